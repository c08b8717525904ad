/*
 * Keeps the notices and their tool tip lines in two lists and redraws the label from both after
 * each change. A scan's report replaces both lists, while later additions pile up behind it until
 * the next report or a clear.
 */
#include "ui/notices.h"

#include <QLabel>

#include "ui/file_names.h"

// Drawing the still empty lists hides the label from the start.
Notices::Notices(QLabel *label) : label_(label) { draw(); }

void Notices::show_scan(const ScanReport &report, std::size_t shown, const QString &folder)
{
    notices_.clear();
    details_.clear();
    if (!report.root_error.empty()) {
        // Both values go into one arg call, so a "%2" within the folder's name is not filled in
        // with the reason.
        notices_ << QStringLiteral("Could not read %1: %2")
                        .arg(folder, QString::fromLocal8Bit(report.root_error.c_str()));
    }
    if (report.qualifying > shown) {
        notices_ << QStringLiteral("Showing the %1 largest of %2 items")
                        .arg(shown)
                        .arg(report.qualifying);
    }
    if (report.unreadable_count > 0) {
        notices_ << QStringLiteral("%1 folder(s) could not be read; their contents are not counted")
                        .arg(report.unreadable_count);
        for (const UnreadableFolder &unread : report.unreadable)
            details_ << QStringLiteral("%1: %2").arg(display_name(unread.path),
                                                     QString::fromLocal8Bit(unread.reason.c_str()));
        // The count can exceed the folders listed: 25 counted with 20 listed adds "and 5 more".
        if (report.unreadable_count > report.unreadable.size())
            details_ << QStringLiteral("and %1 more")
                            .arg(report.unreadable_count - report.unreadable.size());
    }
    draw();
}

void Notices::add(const QString &notice, const QStringList &details)
{
    notices_ << notice;
    details_ << details;
    draw();
}

void Notices::clear()
{
    notices_.clear();
    details_.clear();
    draw();
}

void Notices::draw()
{
    label_->setText(notices_.join(QStringLiteral("  \u00B7  ")));
    label_->setToolTip(details_.join(QLatin1Char('\n')));
    label_->setVisible(!notices_.isEmpty());
}
