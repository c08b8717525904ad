#pragma once
// How the window shows a file name or path that the core hands over as bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>
#include <string>

// File names are bytes; Qt decodes them the way it decodes every file name it shows. The
// text is for display only: a name that is not valid UTF-8 does not encode back to itself.
inline QString display_name(const std::string &bytes)
{
#ifdef Q_OS_WIN
    // The core's paths are UTF-8 there; a Windows user reads them with backslashes.
    return QDir::toNativeSeparators(QString::fromStdString(bytes));
#else
    return QFile::decodeName(QByteArray::fromStdString(bytes));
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
