#pragma once
// How the window shows a file name or path that the core hands over as bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// File names are bytes; Qt decodes them the way it decodes every file name it shows. The
// text is for display only: a name that is not valid UTF-8 does not encode back to itself.
inline QString display_name(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
