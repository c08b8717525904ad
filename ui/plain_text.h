#pragma once
// Texts built from file names and paths, shown as the very characters they hold. Qt takes a
// text for markup when its first line starts like a tag ("<b>", "<table>"), and then a name
// can hide or rewrite whatever is shown beside it: a label, box or tool tip that may hold a
// name goes through one of these.

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTextDocument>

// A tool tip that shows `text` as written. QToolTip has no plain-text mode: a text it would
// take for markup is escaped inside a paragraph that keeps its spaces and line breaks; any
// other text is left as it is, and shown as it is.
inline QString plain_tool_tip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + escaped + QStringLiteral("</p>");
}

// Shows `box`'s text and informative text as plain text. Call it once both are set; the
// detailed text is plain already.
inline void make_plain(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    // Qt gives the informative text a label of its own, with no format of its own to set.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

// A modal box with the single button OK whose text (a name, a path) is plain text: for
// QMessageBox::warning and its kin, which show markup.
inline void plain_message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                          const QString &text, const QString &details = {})
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    make_plain(box);
    box.exec();
}
