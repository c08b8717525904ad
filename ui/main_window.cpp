// The window itself: what it is made of and how it closes, the folder it shows and the way
// to another, and one scan's run from Start Scan to its results. Its rows of widgets are built
// in window_rows.cpp, the results drawn in window_results.cpp, its keys set in window_keys.cpp.

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/row_menu.h"
#include "ui/translations.h"
#include "ui/window_keys.h"

MainWindow::MainWindow()
    : url_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      show_in_folder([this](const std::string &path) {
          row_menu::show_in_file_manager(
              this, path, row_menu::UrlOpener([this](const QUrl &url) { return url_opener(url); }));
      }),
      export_file_chooser([this] {
          return QFileDialog::getSaveFileName(this, tr("Export Results"), QDir::homePath(),
                                              tr("CSV (*.csv);;JSON (*.json)"));
      }),
      removal_flow_(*this, *this, results_,
                    {[this] { clear_results(); },
                     [this](bool enabled) { set_removal_enabled(enabled); },
                     [this] { update_selected_items(); },
                     [this](bool to_trash) { return to_trash ? trasher : remover; }})
{
    qRegisterMetaType<ScanItem>();
    qRegisterMetaType<std::vector<ScanItem>>();
    qRegisterMetaType<std::vector<RemovalOutcome>>();
    connect(this, &MainWindow::protected_items_loaded, this, &MainWindow::take_protected_items,
            Qt::QueuedConnection);

    setWindowTitle(tr("Clearloft - Large File Detector"));
    setGeometry(100, 100, 1400, 800);
    setMinimumSize(1000, 600);
    fit_to_screen(QGuiApplication::primaryScreen());
    init_ui();
    apply_styles();
    // When the window is narrow the texts on the left of the status row wrap; its buttons never
    // shrink below what shows their whole text in the style just applied.
    for (QPushButton *whole : {trash_button, delete_button, clear_button, coffee_button})
        whole->setMinimumWidth(std::max(whole->minimumWidth(), whole->sizeHint().width()));
    window_keys::set_up(
        *this, *this,
        {[this] { stop_scan_clicked(); }, [this] { toggle_select_all(Qt::Checked); },
         [this](int row) { toggle_row_tick(row); }, [this](int row) { enter_row(row); },
         [this](bool to_trash) {
             removal_flow_.run_on_keys(to_trash ? RemovalFlow::Entry::trash_selected
                                                : RemovalFlow::Entry::delete_selected);
         }});
    // Another language's texts may be longer than the English ones the buttons' widths are
    // made for: each button is then as wide as its text, and the window's smallest size the
    // one at which every control shows its whole text.
    if (translations::installed()) {
        ensurePolished(); // the buttons' hints with the style sheet's padding
        for (QAbstractButton *button : findChildren<QAbstractButton *>())
            button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
        // So are the labels given a width of their own.
        for (QLabel *label : findChildren<QLabel *>())
            if (label->minimumWidth() > 0 && !label->wordWrap())
                label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
        // The status line and the selection's summary wrap; room for their longest words.
        const QString status = status_label->text();
        status_label->setText(tr("Stopped: %n item(s) found", nullptr, 5000));
        selection_size_label->setText(tr("%1 selected, frees %2 on disk")
                                          .arg(translations::size_text(1000ull << 30),
                                               translations::size_text(1000ull << 30)));
        setMinimumWidth(std::max(minimumWidth(), centralWidget()->minimumSizeHint().width()));
        status_label->setText(status);
        selection_size_label->clear();
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    // No one waits for the results once the window is gone.
    if (scan_thread)
        scan_thread->request_stop();
    if (removal_flow_.running())
        removal_flow_.abandon();
    QMainWindow::closeEvent(event);
}

bool MainWindow::scan_ended_within(int timeout_ms)
{
    return !scan_thread || scan_thread->wait(QDeadlineTimer(timeout_ms));
}

bool MainWindow::removal_ended_within(int timeout_ms)
{
    return removal_flow_.ended_within(timeout_ms);
}

int run_window(QApplication &app, MainWindow &window)
{
    const int code = app.exec();
    // The window is gone and the walk was asked to stop. A walk that does not end is blocked
    // in a system call no stop request reaches; waiting for it would keep a process nobody
    // can see, so end it here, its threads with it.
    const QDeadlineTimer deadline(2000);
    if (!window.scan_ended_within(int(deadline.remainingTime())) ||
        !window.removal_ended_within(int(deadline.remainingTime()))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

void MainWindow::select_path()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select Drive or Folder to Scan"), QDir::homePath());
    if (!folder.isEmpty()) {
        folder_->show(path_bytes(folder));
        update_up_button();
        // What the last scan could not show or read is about another folder.
        notices_->clear();
    }
}

void MainWindow::update_up_button()
{
    up_button->setEnabled(scan_button->isEnabled() && folder_->chosen() &&
                          !folder_->parent().empty());
}

std::string MainWindow::parent_folder(const std::string &folder)
{
    return ShownFolder::parent_of(folder);
}

void MainWindow::scan_folder(const std::string &folder)
{
    std::error_code error;
    if (!std::filesystem::exists(fs_path(folder), error)) {
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Path does not exist: %1").arg(display_name(folder)));
        return;
    }
    folder_->show(folder);
    update_up_button();
    start_scan();
}

void MainWindow::go_up()
{
    if (!folder_->chosen())
        return;
    const std::string here = folder_->folder();
    const std::string above = ShownFolder::parent_of(here);
    if (above.empty())
        return;
    scan_folder(above);
    if (!scan_button->isEnabled()) // the scan started
        folder_->left = here;
}

void MainWindow::enter_row(int row)
{
    const ScanItem *found = results_.item(results_.index_of(row_path(row)));
    if (!found || !results::row_is_folder(*results_table, row))
        return;
    // Reached from the folder scanned, never through a link: as root over a folder others can
    // write, the row may lead somewhere else by now.
    const ScanItem &item = *found;
    clearloft::UniqueHandle opened = FileScanner::open_scanned_folder(results_.folder(), item);
    if (!opened) {
        notices_->add(tr("%1 changed since the scan").arg(display_name(item.name)));
        return;
    }
    folder_->show(item.path, std::make_shared<const clearloft::UniqueHandle>(std::move(opened)));
    update_up_button();
    start_scan();
}

void MainWindow::open_donation()
{
    url_opener(donation_url(QStringLiteral(CLEARLOFT_DONATION_HOST),
                            QStringLiteral(CLEARLOFT_DONATION_ACCOUNT)));
}

void MainWindow::show_scan_running(bool running)
{
    // Stop first: the keyboard leaves a control disabled here for the next one that takes
    // it, and that is Stop rather than a check box that Space would toggle.
    if (running)
        stop_button->setEnabled(true);
    for (QWidget *control :
         {static_cast<QWidget *>(scan_button), static_cast<QWidget *>(path_button),
          static_cast<QWidget *>(min_size_spinbox)})
        control->setEnabled(!running);
    update_up_button();
    stop_button->setEnabled(running);
    one_filesystem_checkbox->setEnabled(!running);
    progress_bar->setVisible(running);
    activity_label->clear();
    activity_label->setVisible(running);
    if (running) {
        spinner->start();
        activity_timer->start();
    } else {
        spinner->stop();
        activity_timer->stop();
    }
}

void MainWindow::start_scan()
{
    const QString path_text = selected_path_label->text();
    if (!folder_->chosen()) {
        QMessageBox::warning(this, tr("Error"), tr("Please select a folder first"));
        return;
    }
    const std::string path = folder_->folder();
    std::shared_ptr<const clearloft::UniqueHandle> opened = folder_->opened();
    std::error_code error;
    if (!opened && !std::filesystem::exists(fs_path(path), error)) {
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Path does not exist: %1").arg(path_text));
        return;
    }
    const double min_size = min_size_spinbox->value();

    clear_results();
    progress_bar->setValue(0);
    folder_->left.clear();
    // Where the keyboard was: the controls that had it are disabled while the scan runs, and
    // it goes back there when the results come.
    focus_before_scan_ = QApplication::focusWidget();
    show_scan_running(true);
    focus_during_scan_ = QApplication::focusWidget();
    progress_label->setText(tr("Scanning..."));
    status_label->setText(tr("🔍 Scanning %1...").arg(display_name(last_component(path))));

    // The previous worker has handed over its results; replacing it waits for its thread
    // to wind down.
    scan_thread = std::make_unique<ScannerThread>(scanner, path, min_size);
    scan_thread->one_file_system = one_filesystem_checkbox->isChecked();
    scan_thread->folder = std::move(opened);
    connect(scan_thread.get(), &ScannerThread::progress, this, &MainWindow::update_progress);
    connect(scan_thread.get(), &ScannerThread::finished, this, &MainWindow::scan_finished);
    scan_thread->start();
}

void MainWindow::update_progress(const QString &, double progress)
{
    const int whole = static_cast<int>(progress);
    progress_bar->setValue(whole);
    progress_label->setText(tr("%1%").arg(whole));
}

void MainWindow::scan_finished(const std::vector<ScanItem> &results)
{
    // Unless the person took the keyboard elsewhere meanwhile.
    const bool give_focus_back =
        focus_before_scan_ && QApplication::focusWidget() == focus_during_scan_.data();
    show_scan_running(false);
    const bool stopped = scan_thread && scan_thread->report.stopped;
    progress_label->setText(stopped ? tr("Stopped") : tr("Complete"));
    const std::uint64_t min_bytes = scan_thread
        ? static_cast<std::uint64_t>(std::ceil(scan_thread->min_size * FileScanner::bytes_per_mb))
        : 0;
    // Drawn by show_rows() as the results take the scan.
    results_.set_scan(results, scan_thread ? scan_thread->report : ScanReport{}, min_bytes,
                      scan_thread ? scan_thread->scanned_folder : ScannedFolder{});
    // The rows shown, by the size shown: the scan kept those either size asks for. The count
    // follows the rows as they come and go (the other size, a comparison's, a removal).
    found_stopped_ = stopped;
    show_found_count(true);
    // After Up, the folder just left is where the keyboard goes on from.
    const int left = results::row_of_path(*results_table, folder_->left);
    if (left >= 0) {
        results_table->selectionModel()->setCurrentIndex(
            results_table->model()->index(left, results::name_column),
            QItemSelectionModel::NoUpdate);
        results_table->scrollTo(results_table->currentIndex());
    }
    if (give_focus_back) {
        QWidget *back = focus_before_scan_;
        // The table takes it back once it has rows to be in.
        if (back == results_table && results_table->rowCount() == 0)
            back = scan_button;
        if (back->isEnabled() && back->isVisible())
            back->setFocus(Qt::OtherFocusReason);
    }
    focus_before_scan_ = nullptr;
    // Kept and compared once the rows are shown; a stopped scan measured only part.
    if (scan_thread && !scan_thread->report.stopped && scan_thread->report.root_error.empty())
        history->scan_shown(results_.folder(), results_.min_bytes(),
                            std::move(scan_thread->children), {scan_thread->one_file_system},
                            results_.report().unreadable_count > 0);
}

void MainWindow::stop_scan_clicked()
{
    if (!scan_thread || !stop_button->isEnabled())
        return;
    scan_thread->request_stop();
    const bool had_focus = stop_button->hasFocus();
    stop_button->setEnabled(false);
    // The keyboard moved on by itself from the button just disabled: it still goes back to
    // where the scan was started, Start Scan when nothing had it then.
    if (had_focus) {
        focus_during_scan_ = QApplication::focusWidget();
        if (!focus_before_scan_)
            focus_before_scan_ = scan_button;
    }
    progress_label->setText(tr("Stopping..."));
}

void MainWindow::refresh_activity()
{
    if (!scan_thread)
        return;
    const std::string child = scan_thread->activity.child();
    if (child.empty())
        return;
    // Grouped as the window's language writes numbers, like the sizes.
    const QLocale grouping = translations::number_locale();
    activity_label->setText(
        tr("Measuring %1: %2 files, %3 so far")
            .arg(display_name(child),
                 grouping.toString(static_cast<qulonglong>(scan_thread->activity.files())),
                 translations::size_text(scan_thread->activity.bytes())));
}
