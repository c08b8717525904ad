#pragma once
// What the window says and offers differently on Windows: the Recycle Bin for the trash, File
// Explorer for the file manager, a path as cmd reads it, no "Stay on this file system". On
// every other system each of these is what the window has always said and offered.

#include <QString>

#include <span>
#include <string>

class QCoreApplication;
class QTranslator;

namespace platform_words {

// On Windows, installs on `app` (replacing the one installed before) a translator, ahead of
// every other, that gives each text naming the trash or the file manager its Windows form,
// translated by `window_texts` (the window's own translation; null in English). Elsewhere does
// nothing. Called by translations::install after it has installed the window's translation.
void install(QCoreApplication &app, QTranslator *window_texts);

// The Windows form of the text `source` in `context` ("Move to Trash" in RowMenu gives "Move to
// Recycle Bin"), or null when the text names neither the trash nor the file manager.
const char *windows_source(const char *context, const char *source);

// Every text that has a Windows form, with that form.
struct WindowsText {
    const char *context;
    const char *source;
    const char *windows;
};
std::span<const WindowsText> windows_texts();

// What Copy Path puts on the clipboard as text for `path` (bytes): on Windows the path with
// backslashes, in double quotes where cmd needs them (windows_quote); elsewhere
// row_menu::shell_quoted, a POSIX shell's form.
QString copied_path(const std::string &path);

// Whether the window offers "Stay on this file system". Not on Windows: there the walk never
// enters a mount point (nor a junction or link, which are reparse points like it), and another
// volume is reached only through one, so every scan stays on its volume and the box would
// change nothing.
bool offers_stay_on_file_system();

} // namespace platform_words
