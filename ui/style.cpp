/*
 * Reads style sheets from the resources, strips their comments and keeps the result in a table by
 * name, so later calls for a name skip the file.
 */
#include "ui/style.h"

#include <QFile>
#include <QHash>

namespace {

QString without_comments(QString text)
{
    for (qsizetype start; (start = text.indexOf(QLatin1String("/*"))) >= 0;) {
        const qsizetype close = text.indexOf(QLatin1String("*/"), start + 2);
        qsizetype end = close < 0 ? text.size() : close + 2;
        if (end < text.size() && text[end] == QLatin1Char('\n'))
            ++end;
        text.remove(start, end - start);
    }
    return text;
}

} // namespace

const QString &style::sheet(const QString &name)
{
    static QHash<QString, QString> sheets;
    auto found = sheets.find(name);
    if (found == sheets.end()) {
        QFile file(QStringLiteral(":/clearloft/styles/%1.qss").arg(name));
        QString text;
        if (file.open(QIODevice::ReadOnly))
            text = without_comments(QString::fromUtf8(file.readAll()));
        found = sheets.insert(name, text);
    }
    return *found;
}
