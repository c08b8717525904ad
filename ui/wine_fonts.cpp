/*
 * Sets up Qt's font engine and the application's font for running under wine. choose_engine()
 * works through an environment variable that Qt reads while the application object is built, so it
 * has to come first; use_host_fonts() then changes the font of the existing application. It
 * gathers family names in order of preference, the emoji font's bytes passing from GDI to Qt's
 * font database on the way.
 */
#include "ui/wine_fonts.h"

#include "core/system/windows_system.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>

#include <cwchar>
#include <memory>
#include <type_traits>

namespace wine_fonts {

namespace {

constexpr const wchar_t *emoji_family = L"Noto Color Emoji";

struct DcDeleter {
    void operator()(HDC dc) const noexcept { ::DeleteDC(dc); }
};
struct FontDeleter {
    void operator()(HFONT font) const noexcept { ::DeleteObject(font); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The whole font file of the family GDI gives for `family`, or nothing when GDI gives
// another family in its place.
QByteArray font_file(const wchar_t *family)
{
    const UniqueDc dc(::CreateCompatibleDC(nullptr));
    LOGFONTW spec{};
    std::wcsncpy(spec.lfFaceName, family, LF_FACESIZE - 1);
    spec.lfCharSet = DEFAULT_CHARSET;
    const UniqueFont font(::CreateFontIndirectW(&spec));
    if (!dc || !font)
        return {};
    // The previous font is selected back before returning, because GDI should not delete a font
    // still selected into a DC, and font, declared after dc, is destroyed first.
    const HGDIOBJ before = ::SelectObject(dc.get(), font.get());
    QByteArray data;
    wchar_t face[LF_FACESIZE] = {};
    if (::GetTextFaceW(dc.get(), LF_FACESIZE, face) > 0 && std::wcscmp(face, family) == 0) {
        const DWORD size = ::GetFontData(dc.get(), 0, 0, nullptr, 0);
        if (size != GDI_ERROR && size > 0) {
            data.resize(qsizetype(size));
            // A short read is dropped, so the caller gets the whole file or nothing.
            if (::GetFontData(dc.get(), 0, 0, data.data(), size) != size)
                data.clear();
        }
    }
    ::SelectObject(dc.get(), before);
    return data;
}

} // namespace

bool choose_engine()
{
    if (!clearloft::windows::running_under_wine())
        return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    return true;
}

void use_host_fonts(QApplication &app)
{
    QStringList families;
    for (const char *sans : {"DejaVu Sans", "Noto Sans", "Liberation Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(sans))) {
            families << QString::fromLatin1(sans);
            break;
        }
    }
    if (const QByteArray emoji = font_file(emoji_family);
        !emoji.isEmpty() && QFontDatabase::addApplicationFontFromData(emoji) >= 0)
        families << QString::fromWCharArray(emoji_family);
    if (families.isEmpty())
        return;
    QFont font = QApplication::font();
    // With the emoji font alone, the current family goes in front; otherwise the emoji font would
    // be tried first for ordinary text, digits included.
    if (families.size() == 1 && families.front() == QString::fromWCharArray(emoji_family))
        families.prepend(font.family());
    font.setFamilies(families);
    app.setFont(font);
}

} // namespace wine_fonts
