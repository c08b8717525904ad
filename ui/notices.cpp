#include "ui/notices.h"

#include <QLabel>

#include "core/scanner.h"
#include "ui/file_names.h"
#include "ui/translations.h"

Notices::Notices(QLabel *label) : label_(label) { draw(); }

void Notices::show_scan(const ScanReport &report, std::size_t shown, const QString &folder,
                        std::size_t qualifying, std::uint64_t deeper)
{
    notices_.clear();
    details_.clear();
    if (!report.root_error.empty()) {
        notices_ << tr("Could not read %1: %2")
                        .arg(folder, QString::fromUtf8(report.root_error.c_str()));
    }
    if (qualifying > shown) {
        notices_ << tr("Showing the %1 largest of %n items", nullptr, int(qualifying)).arg(shown);
    }
    if (deeper > 0) {
        notices_ << tr("Sizes count files up to 10 levels deep; %1 lies deeper")
                        .arg(translations::size_text(deeper));
    }
    if (report.unreadable_count > 0) {
        notices_ << tr("%n folder(s) could not be read; their contents are not counted", nullptr,
                       int(report.unreadable_count));
        for (const UnreadableFolder &unread : report.unreadable)
            details_ << QStringLiteral("%1: %2").arg(display_name(unread.path),
                                                     QString::fromUtf8(unread.reason.c_str()));
        if (report.unreadable_count > report.unreadable.size())
            details_ << tr("and %n more", nullptr,
                           int(report.unreadable_count - report.unreadable.size()));
    }
    if (report.mounts_not_entered_count > 0) {
        const auto count = report.mounts_not_entered_count;
        notices_ << tr("%n mount(s) not entered", nullptr, int(count));
        for (const UnreadableFolder &mount : report.mounts_not_entered)
            details_ << tr("Not entered: %1").arg(display_name(mount.path));
        if (count > report.mounts_not_entered.size())
            details_ << tr("and %1 more mount(s)").arg(count - report.mounts_not_entered.size());
    }
    draw();
}

void Notices::add(const QString &notice, const QStringList &details)
{
    if (notices_.contains(notice))
        return;
    notices_ << notice;
    details_ << details;
    draw();
}

void Notices::show_history(const QStringList &notices, const QString &details)
{
    history_notices_ = notices;
    history_details_ = details;
    draw();
}

void Notices::clear()
{
    notices_.clear();
    details_.clear();
    history_notices_.clear();
    history_details_.clear();
    draw();
}

void Notices::draw()
{
    const QStringList notices = notices_ + history_notices_;
    QString details = details_.join(QLatin1Char('\n'));
    if (!history_details_.isEmpty())
        details += (details.isEmpty() ? QString() : QStringLiteral("\n\n")) + history_details_;
    label_->setText(notices.join(QStringLiteral("  \u00B7  ")));
    label_->setToolTip(details);
    label_->setVisible(!notices.isEmpty());
}
