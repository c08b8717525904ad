#pragma once
// The modal dialog that shows a removal under way and lets the user stop it.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Shows "{done} of {total} item(s)", a bar and the item being handled. Stop (or Escape, or
// closing the dialog) asks for the removal to end after the current item, and the dialog then
// names the item it waits for; it stays until the owner closes it with finish(), when the work
// has ended. Closing it again while it waits asks to leave altogether (leave_requested).
class RemovalProgress : public QDialog {
    Q_OBJECT
public:
    RemovalProgress(const QString &title, const QString &heading, int total, QWidget *parent);

    void show_progress(int done, int total, const QString &current_path);
    // Closes the dialog; nothing else does.
    void finish();

    QLabel *count_label = nullptr;
    QProgressBar *progress_bar = nullptr;
    QLabel *current_label = nullptr;
    QPushButton *stop_button = nullptr;

signals:
    void stop_requested();
    void leave_requested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void show_current();

    bool finished_ = false;
    bool stopping_ = false;
    QString current_path_;
};
