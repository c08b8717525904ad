#pragma once
// Reading an export back as another program would: through Python's csv and json modules
// (parse_export.py, whose path the build gives as CLEARLOFT_PARSE_EXPORT).

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

namespace export_support {

// The rows of `output` in `format` ("csv" or "json"), one object each with name, type, bytes,
// bytes_on_disk, change ("new", "incomplete", a signed number, or empty) and path, and for JSON
// path_hex, the path's bytes; empty when Python could not read it.
inline QList<QJsonObject> parsed(const QByteArray &output, const QString &format)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(CLEARLOFT_PARSE_EXPORT), format});
    python.write(output);
    python.closeWriteChannel();
    QList<QJsonObject> rows;
    if (!python.waitForFinished() || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return rows;
    }
    for (const QByteArray &line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            rows << QJsonDocument::fromJson(line).object();
    return rows;
}

} // namespace export_support
