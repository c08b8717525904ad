/*
 * Turns the user's ways out of a running removal into requests and leaves the closing to the
 * owner, who feeds show_progress() meanwhile. Stop, Escape and a first close all lead to reject(),
 * which emits stop_requested once and sets stopping_; a close after that emits leave_requested.
 * finish() sets finished_, and from then on reject() and closeEvent() pass through to QDialog.
 */
#include "ui/removal_progress.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/plain_text.h"

namespace {

QString count_text(int done, int total)
{
    // The count that decides the plural is the total: "3 of 10 items".
    return RemovalProgress::tr("%1 of %n item(s)", nullptr, total).arg(done);
}

} // namespace

RemovalProgress::RemovalProgress(const QString &title, const QString &heading, int total,
                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("removal_progress"));
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(460);

    auto *rows = new QVBoxLayout(this);
    rows->setSpacing(10);
    rows->setContentsMargins(20, 20, 20, 20);
    auto *heading_label = new QLabel(heading);
    QFont bold = heading_label->font();
    bold.setBold(true);
    heading_label->setFont(bold);
    rows->addWidget(heading_label);

    count_label = new QLabel(count_text(0, total));
    count_label->setObjectName(QStringLiteral("count_label"));
    rows->addWidget(count_label);
    progress_bar = new QProgressBar;
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setRange(0, total);
    progress_bar->setValue(0);
    progress_bar->setTextVisible(false);
    progress_bar->setFixedHeight(8);
    rows->addWidget(progress_bar);
    current_label = new QLabel;
    current_label->setObjectName(QStringLiteral("current_label"));
    current_label->setStyleSheet(QStringLiteral("color: #666;"));
    // Without this, a path that happens to hold tags could be taken for rich text and shown
    // altered.
    current_label->setTextFormat(Qt::PlainText);
    rows->addWidget(current_label);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    stop_button = new QPushButton(tr("Stop"));
    stop_button->setObjectName(QStringLiteral("stop_button"));
    stop_button->setMinimumWidth(100);
    connect(stop_button, &QPushButton::clicked, this, &RemovalProgress::reject);
    buttons->addWidget(stop_button);
    rows->addLayout(buttons);
}

void RemovalProgress::show_progress(int done, int total, const QString &current_path)
{
    count_label->setText(count_text(done, total));
    // The maximum goes first because QProgressBar ignores a value outside its range: with a range
    // of 0 to 10, setting 12 before the new maximum of 12 would leave the bar behind. A total of 0
    // shows a busy indicator.
    progress_bar->setMaximum(total);
    progress_bar->setValue(done);
    current_path_ = current_path;
    show_current();
}

void RemovalProgress::show_current()
{
    // Once stopping, the item under way is what the removal waits for, which may hang in the
    // kernel: say so, rather than leave a path that looks like progress.
    const QString text =
        stopping_ ? tr("Waiting for %1 to finish").arg(current_path_) : current_path_;
    // A long path is shortened in its middle, where it says least, so the dialog keeps its size.
    const int width = current_label->contentsRect().width();
    // A label not laid out yet may report hardly any width, hence the floor: 90 becomes 200, while
    // 420 stays 420.
    current_label->setText(QFontMetrics(current_label->font())
                               .elidedText(text, Qt::ElideMiddle, std::max(width, 200)));
    current_label->setToolTip(plain_tool_tip(current_path_));
}

void RemovalProgress::finish()
{
    // Set before done(), so that a close event or reject() arising from it is let through.
    finished_ = true;
    done(QDialog::Accepted);
}

void RemovalProgress::reject()
{
    if (finished_)
        return QDialog::reject();
    // The disabled button marks that a stop was already asked for: another Escape neither emits
    // again nor closes the dialog.
    if (!stop_button->isEnabled())
        return;
    stop_button->setEnabled(false);
    stop_button->setText(tr("Stopping..."));
    // Must precede show_current(), which chooses its wording by this flag.
    stopping_ = true;
    show_current();
    emit stop_requested();
}

void RemovalProgress::closeEvent(QCloseEvent *event)
{
    if (finished_)
        return QDialog::closeEvent(event);
    event->ignore();
    if (stopping_)
        emit leave_requested();
    else
        reject();
}
