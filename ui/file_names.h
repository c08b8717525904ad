#pragma once
// How the window shows a file name or path that the core hands over as bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>

// A name's characters that would act on the text around them rather than be read: control
// characters (a newline would start a line of its own in a question) and the bidirectional
// controls (U+202E shows "gpj.exe" as "exe.jpg", and reorders the words after it). Each is shown
// as its code instead, \x0a or \u202e; every other character is shown as it is.
inline QString shown_controls(QString text)
{
    const auto acts = [](char16_t c) {
        return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x061c || c == 0x200e || c == 0x200f ||
            (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return acts(c.unicode()); }))
        return text;
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!acts(c.unicode()))
            shown += c;
        else if (c.unicode() < 0x100)
            shown += QStringLiteral("\\x%1").arg(unsigned(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(unsigned(c.unicode()), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

// File names are bytes; Qt decodes them the way it decodes every file name it shows, and its
// controls are shown by their codes (shown_controls). The text is for display only: a name that
// is not valid UTF-8, or that holds a control character, does not encode back to itself.
inline QString display_name(const std::string &bytes)
{
#ifdef Q_OS_WIN
    // The core's paths are UTF-8 there; a Windows user reads them with backslashes.
    return shown_controls(QDir::toNativeSeparators(QString::fromStdString(bytes)));
#else
    return shown_controls(QFile::decodeName(QByteArray::fromStdString(bytes)));
#endif
}

// The bytes the core takes for a path the user chose or typed: the file system's own on POSIX
// systems, UTF-8 on Windows (where QFile::encodeName would give the ANSI code page).
inline std::string path_bytes(const QString &text)
{
#ifdef Q_OS_WIN
    return text.toStdString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

// std::filesystem's path for the core's bytes.
inline std::filesystem::path fs_path(const std::string &bytes)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
#else
    return std::filesystem::path(bytes);
#endif
}

// The last component of the core's path, as bytes.
inline std::string last_component(const std::string &bytes)
{
    const std::u8string name = fs_path(bytes).filename().u8string();
    return std::string(name.begin(), name.end());
}
