#pragma once
// The program's window: choose a folder, scan it on a worker thread, list what is large,
// remove the items the user ticks.

#include <QMainWindow>
#include <QMetaType>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scanner.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QPaintEvent;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

Q_DECLARE_METATYPE(ScanItem)
Q_DECLARE_METATYPE(std::vector<ScanItem>)

// A ring of twelve fading dashes, 40 x 40, that turns clockwise while a scan runs.
class LoadingSpinner : public QWidget {
    Q_OBJECT
public:
    explicit LoadingSpinner(QWidget *parent = nullptr);

    // Restarts from angle 0, turning 12 degrees every 50 ms.
    void start();
    // Stands still at the current angle; harmless when already stopped.
    void stop();

    int angle = 0;            // degrees of the brightest dash clockwise from straight up
    QTimer *timer = nullptr;  // owned by the spinner

public slots:
    void rotate();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Runs one scan of `path` on its own thread. `progress` and `finished` are emitted on that
// thread; a receiver on the GUI thread gets them queued, in order.
class ScannerThread : public QThread {
    Q_OBJECT
public:
    static constexpr std::size_t max_results = 5000;

    // `scanner` must outlive the thread; nothing runs until start().
    ScannerThread(FileScanner &scanner, std::string path, double min_size);

    FileScanner &scanner;
    std::string path;  // bytes as the file system takes them
    double min_size;   // megabytes

signals:
    // Emitted only when the whole percentage changes, and always for the final ("", 100):
    // a folder with a million children would otherwise queue a million events.
    void progress(const QString &current_path, double percent);
    // The sorted result list, the last act of run(). Hides QThread::finished on purpose:
    // connect to &QThread::finished explicitly for the end of the thread itself.
    void finished(const std::vector<ScanItem> &results);

protected:
    void run() override;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The row data role of the Path cell that holds the row's path as exact bytes.
    static constexpr int path_role = Qt::UserRole + 1;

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
    // Declared after `scanner`, so it is destroyed first.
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
    void closeEvent(QCloseEvent *event) override;

private:
    void init_ui();
    void apply_styles();
    void stop_running_scan();
    void fill_table(const std::vector<ScanItem> &results);
};
