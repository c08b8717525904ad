#pragma once
// How the window draws text when the Windows build runs under wine; built on Windows only.
// Windows itself keeps Qt's own choices.

class QApplication;

namespace wine_fonts {

// Before the application object: under wine, and unless the user chose a platform
// (QT_QPA_PLATFORM, -platform), asks Qt for its FreeType font engine, as its default one
// crashes in wine's DirectWrite. True when running under wine.
bool choose_engine();

// After the application object, under wine: the window's text in the host's own sans-serif
// (DejaVu Sans, Noto Sans or Liberation Sans, the first one there), where wine would give
// Qt's first font, and the symbols of its labels and buttons from the host's colour emoji
// (Noto Color Emoji), read through GDI into Qt's own font database, which scales it to the
// text as on Linux: through wine's GDI it comes in one fixed size, several times too large.
// Changes nothing where none of those fonts is there.
void use_host_fonts(QApplication &app);

} // namespace wine_fonts
