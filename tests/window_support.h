#pragma once
// Helpers shared by the window's tests: result rows, scans run through the real window, and
// modal boxes answered by the test.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/main_window.h"
#include "ui/removal_progress.h"

namespace window_support {

constexpr std::uint64_t mib = 1024 * 1024;
constexpr int scan_timeout_ms = 120000;

// A path as the window shows it.
inline QString qpath(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

inline ScanItem item_of(const std::string &folder, const std::string &name, std::uint64_t size,
                        const char *type)
{
    return {folder + "/" + name, name, size, type, FileScanner::format_size(size), {}, {}};
}

// True once the last scan has delivered its results and its thread has ended.
inline bool wait_for_scan_end(MainWindow &window)
{
    return QTest::qWaitFor(
        [&] {
            return window.scan_button->isEnabled() && window.scan_thread &&
                window.scan_thread->isFinished();
        },
        scan_timeout_ms);
}

// Scans `folder` with a 1 MB threshold through Start Scan and waits for the rows.
inline bool scan_through_window(MainWindow &window, const std::string &folder)
{
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(folder));
    window.scan_button->click();
    return wait_for_scan_end(window);
}

// What a modal widget showed before the test answered it.
struct Modal {
    QString class_name;
    QString title;
    QString text;        // a message box's; empty for other widgets
    QString informative; // a message box's informative text
    QString details;     // a message box's detailed text, behind Show Details
    int icon = -1;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    QWidget *parent = nullptr;
    bool modal = false;
};

// Acts on a modal widget, usually by closing it one way or another.
using Answer = std::function<void(QWidget *)>;

// Presses a message box's standard button `which`.
inline Answer press(QMessageBox::StandardButton which)
{
    return [which](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            if (QAbstractButton *button = box->button(which))
                button->click();
    };
}

// Acts on a removal's progress dialog while the removal runs.
using ProgressWatch = std::function<void(RemovalProgress *)>;

// While it lives, answers the modal widgets that appear, one answer per widget in turn. A
// widget beyond the answers, or one that an answer left open, is recorded and rejected, so
// a test never hangs on it. Polls, because a box only appears once the call under test has
// entered the box's own event loop. A removal's progress dialog closes by itself when the
// work ends: it is not answered but handed once to `watch`, if there is one.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::vector<Answer> answers, ProgressWatch watch = {})
        : answers_(std::move(answers)), watch_(std::move(watch))
    {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer_.start(5); // fires inside the boxes' own event loops too
    }
    std::vector<Modal> seen;
    int progress_dialogs = 0;

private:
    void poll()
    {
        QWidget *widget = QApplication::activeModalWidget();
        if (!widget)
            return;
        if (auto *progress = qobject_cast<RemovalProgress *>(widget)) {
            if (progress == last_progress_)
                return;
            last_progress_ = progress;
            ++progress_dialogs;
            if (watch_)
                watch_(progress);
            return;
        }
        Modal modal;
        modal.class_name = QString::fromLatin1(widget->metaObject()->className());
        modal.title = widget->windowTitle();
        modal.parent = widget->parentWidget();
        modal.modal = widget->isModal();
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            modal.text = box->text();
            modal.informative = box->informativeText();
            modal.details = box->detailedText();
            modal.icon = box->icon();
            modal.buttons = box->standardButtons();
            modal.default_button = box->standardButton(box->defaultButton());
        }
        seen.push_back(modal);
        if (seen.size() <= answers_.size())
            answers_[seen.size() - 1](widget);
        if (QApplication::activeModalWidget() == widget) {
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
            else
                widget->close();
        }
    }

    std::vector<Answer> answers_;
    ProgressWatch watch_;
    QPointer<RemovalProgress> last_progress_;
    QTimer timer_;
};

// Clicks `button` and answers the modal widgets that it opens; what they showed, in order.
inline std::vector<Modal> click_answering(QAbstractButton *button, std::vector<Answer> answers,
                                          ProgressWatch watch = {})
{
    ModalAnswerer answerer(std::move(answers), std::move(watch));
    button->click();
    return answerer.seen;
}

} // namespace window_support
