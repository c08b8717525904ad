#pragma once
// The program's window: choose a folder, scan it on a worker thread, list what is large,
// remove the items the user ticks. Including this header also gives LoadingSpinner and
// ScannerThread.

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "ui/loading_spinner.h"
#include "ui/results_table.h"
#include "ui/scanner_thread.h"

class QBoxLayout;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The row data role of the Path cell that holds the row's path as exact bytes.
    static constexpr int path_role = results::path_role;

    MainWindow();
    // Stops a running walk and waits for its thread.
    ~MainWindow() override;

    // The path of a results row exactly as the scan found it (bytes, not display text);
    // empty for a row that does not exist.
    std::string row_path(int row) const;

    // https://{host}/donate?business={account}; the account is one query value whatever
    // characters it holds.
    static QUrl donation_url(const QString &host, const QString &account);
    // "Please visit <link> for more tools like this." with `url` and `name` escaped.
    static QString promo_html(const QString &url, const QString &name);

    // How open_donation hands its address to the desktop; replaceable so that a check can
    // see the address without a browser.
    std::function<void(const QUrl &)> url_opener;

    FileScanner scanner;
    // Declared after `scanner`, so it is destroyed first: its destructor stops the walk and
    // waits for it.
    std::unique_ptr<ScannerThread> scan_thread;
    // Paths of the ticked rows in row order, exact bytes: what Delete Selected removes.
    std::vector<std::string> selected_items;

    QPushButton *path_button = nullptr;
    QLabel *selected_path_label = nullptr;
    QSpinBox *min_size_spinbox = nullptr;
    QPushButton *scan_button = nullptr;
    LoadingSpinner *spinner = nullptr;
    QProgressBar *progress_bar = nullptr;
    QLabel *progress_label = nullptr;
    QTableWidget *results_table = nullptr;
    QLabel *status_label = nullptr;
    QCheckBox *select_all_checkbox = nullptr;
    QPushButton *delete_button = nullptr;
    QPushButton *clear_button = nullptr;
    QPushButton *coffee_button = nullptr;
    QLabel *promo_label = nullptr;

public slots:
    void select_path();
    void open_donation();
    void start_scan();
    void update_progress(const QString &current_path, double progress);
    void scan_finished(const std::vector<ScanItem> &results);
    void clear_results();
    void on_item_checked(int row, int state);
    // Rebuilds selected_items from the tick boxes and shows their count.
    void update_selected_items();
    // Ticks (state == Qt::Checked) or unticks every row without per-row handling, then
    // updates the selection once.
    void toggle_select_all(int state);
    // Confirms, removes selected_items for good on this thread, reports the tally, clears
    // the results.
    void delete_selected();

protected:
    // Asks a running walk to stop; the worker's destructor waits for it.
    void closeEvent(QCloseEvent *event) override;

private:
    // The rows of the window, top to bottom, each added to `rows`.
    void init_ui();
    void add_header_row(QBoxLayout *rows);
    void add_path_row(QBoxLayout *rows);
    void add_settings_row(QBoxLayout *rows);
    void add_progress_row(QBoxLayout *rows);
    void add_results(QBoxLayout *rows);
    void add_status_row(QBoxLayout *rows);
    void apply_styles();
    // What changes between a running scan and an idle window: which controls take input,
    // the progress bar, the spinner.
    void show_scan_running(bool running);
};
