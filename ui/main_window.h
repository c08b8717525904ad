#pragma once
// The program's window: choose a folder, scan it on a worker thread, list what is large,
// remove the items the user ticks. Including this header also gives LoadingSpinner and
// ScannerThread.

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/scanner.h"
#include "ui/loading_spinner.h"
#include "ui/notices.h"
#include "ui/removal_flow.h"
#include "ui/removal_thread.h"
#include "ui/results_table.h"
#include "ui/scan_history.h"
#include "ui/scan_results.h"
#include "ui/scanner_thread.h"
#include "ui/shown_folder.h"
#include "ui/window_widgets.h"

class QApplication;
class QBoxLayout;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QScreen;
class QShowEvent;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

class MainWindow : public QMainWindow, public WindowWidgets {
    Q_OBJECT
    // The results of the scan shown, first of the fields: the others may read it while they
    // are made and destroyed.
    ScanResults results_;

public:
    // The row data role of the Path cell that holds the row's path as exact bytes.
    static constexpr int path_role = results::path_role;

    MainWindow();
    // Stops a running walk and waits for its thread.
    ~MainWindow() override;

    // The path of a results row exactly as the scan found it (bytes, not display text);
    // empty for a row that does not exist.
    std::string row_path(int row) const;

    // Waits up to `timeout_ms` for the worker's thread to end; true when none runs any more.
    bool scan_ended_within(int timeout_ms);
    // The same for a removal's worker, also one left running when the window closed.
    bool removal_ended_within(int timeout_ms);

    // https://{host}/donate?business={account}; the account is one query value whatever
    // characters it holds.
    static QUrl donation_url(const QString &host, const QString &account);
    // "Please visit <link> for more tools like this." with `url` and `name` escaped.
    static QString promo_html(const QString &url, const QString &name);

    // The folder above `folder` (bytes, trailing slashes ignored); empty for the root and for
    // a name without a folder part.
    static std::string parent_folder(const std::string &folder);

    // What removing `paths` (items of the results shown) frees on disk: each multi-link file
    // only when all its links lie among them; nothing for a mount point, which no removal
    // takes.
    std::uint64_t frees_on_disk_of(const std::vector<std::string> &paths) const;
    // The sentence a removal's confirmation adds about the space it gives back: "This frees
    // {size} on disk." or, for the trash, "The space ({size}) is freed when the trash is
    // emptied."
    static QString frees_sentence(std::uint64_t bytes, bool to_trash);

    // How the window hands an address to the desktop (the donation page, a row's "Open");
    // false when nothing there answered. Replaceable so that a check can see the address
    // without a browser.
    std::function<bool(const QUrl &)> url_opener;
    // How "Show in File Manager" shows a path (bytes): the desktop's file manager is asked
    // over D-Bus to select it, and when none answers its folder is opened through
    // url_opener; when that fails too, a warning says so. Replaceable like url_opener.
    std::function<void(const std::string &path)> show_in_folder;
    // Asks where "Export..." saves the rows; an empty name saves nothing. Replaceable like
    // url_opener.
    std::function<QString()> export_file_chooser;

    FileScanner scanner;
    // Declared after `scanner`, so it is destroyed first: its destructor stops the walk and
    // waits for it.
    std::unique_ptr<ScannerThread> scan_thread;
    // Paths of the ticked rows in row order, exact bytes: what Delete Selected removes. The
    // results' selection, which they alone write.
    const std::vector<std::string> &selected_items = results_.selection();

    // What Delete Selected and Move to Trash do with the ticked items, on a worker thread;
    // replaceable so that a check can hold or watch the work.
    Remover remover = &FileScanner::remove_scanned;
    Remover trasher = &FileScanner::trash_scanned;
    // Keeps each finished scan and compares the rows with an earlier scan of the folder.
    ScanHistory *history = nullptr;

public slots:
    void select_path();
    void open_donation();
    void start_scan();
    void update_progress(const QString &current_path, double progress);
    void scan_finished(const std::vector<ScanItem> &results);
    void clear_results();
    // Asks the running walk to end; its results come as usual, without the child being
    // measured at the time.
    void stop_scan_clicked();
    void on_item_checked(int row, int state);
    // Rebuilds selected_items from the tick boxes and shows their count.
    void update_selected_items();
    // Ticks (state == Qt::Checked) or unticks every row without per-row handling, then
    // updates the selection once.
    void toggle_select_all(int state);
    // Confirms, removes selected_items for good on a worker thread while a progress dialog
    // shows how far it got, reports the tally, clears the results.
    void delete_selected();
    // Confirms, moves selected_items to the trash on a worker thread, reports the tally; the
    // rows that moved leave the table, the rows that failed stay ticked with the reason.
    void trash_selected();

    // Scans `folder` (bytes) with the spin box's minimum size, and shows it in the path
    // label; refused with the same warning as Start Scan when nothing exists there.
    void scan_folder(const std::string &folder);
    // Scans the folder above the one the path label shows.
    void go_up();
    // Scans the folder of `row`, reached from the folder scanned without following a link and
    // only while it is still the folder the scan found; otherwise a notice says it changed and
    // the window stays where it is. A file's row is left alone.
    void enter_row(int row);
    // Ticks `row`'s box, or unticks it.
    void toggle_row_tick(int row);
    // The context menu of the row at `pos` (viewport coordinates), if there is one.
    void show_row_menu(const QPoint &pos);
    // The results header's menu: "Export...".
    void show_header_menu(const QPoint &pos);
    // Saves the rows as they stand to `file`, CSV or JSON by its suffix; a failure is shown.
    void export_results(const QString &file);

public:
    // What notice_label shows; a check may add to it.
    Notices &notices() { return *notices_; }
    // The results of the scan shown, for reading.
    const ScanResults &results() const { return results_; }

protected:
    // Asks a running walk or removal to stop. The window goes at once, also while a removal's
    // progress dialog is open; run_window decides how long the process waits for the worker.
    void closeEvent(QCloseEvent *event) override;
    // The first time, fits the window to its screen again, its frame now counted.
    void showEvent(QShowEvent *event) override;
    // Folds a row in two when it does not fit on one line at the window's new width.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Keeps the window inside the free area of `screen` when 1400 x 800 at (100, 100) does not
    // fit there, lowering the minimum size to that area.
    void fit_to_screen(const QScreen *screen);
    // The rows of the window, top to bottom, each added to `rows`.
    void init_ui();
    void add_header_row(QBoxLayout *rows);
    void add_path_row(QBoxLayout *rows);
    void add_settings_row(QBoxLayout *rows);
    void add_progress_row(QBoxLayout *rows);
    void add_results(QBoxLayout *rows);
    void add_status_row(QBoxLayout *rows);
    // The tool buttons of the views into `heading`, the table and the views below it into
    // `rows` (window_views.cpp).
    void add_views(QBoxLayout *heading, QBoxLayout *rows);
    // Shows or hides the view `view` as its action says.
    void show_view(QWidget *view, const QString &title, bool shown);
    // Scans the folder `index` of the shown scan's summary, reached one level at a time from
    // the folder scanned; a notice names the folder on the way that changed.
    void enter_summary_folder(summary::FolderIndex index);
    void apply_styles();
    // What changes between a running scan and an idle window: which controls take input,
    // the progress bar, the spinner.
    void show_scan_running(bool running);
    // Up takes input when a scan could start and the folder shown has one above it.
    void update_up_button();

    void refresh_activity();

    // Shows the last scan's items by the size all_levels_checkbox asks for.
    void show_results();
    // Draws the rows anew from the results, and what the scan could not show.
    void show_rows();
    // A removal took the items at `paths`: their rows leave the table.
    void rows_removed(const std::unordered_set<std::string> &paths);
    // Connects a new row's tick box, for the item of `index`.
    void connect_box(QCheckBox *box, int index);
    // The selection's size and what removing it frees, in selection_size_label.
    void show_selection_summary();
    // The status "✓ Found {count} item(s)" (or "Stopped: ...") counts the rows shown, while it
    // is the status shown, or when `scan_ended`.
    void show_found_count(bool scan_ended = false);
    QString found_status_; // as last written; empty once something else was
    bool found_stopped_ = false;
    // Where the keyboard was when a scan started, and where the scan's start put it.
    QPointer<QWidget> focus_before_scan_;
    QPointer<QWidget> focus_during_scan_;
    // Delete Selected and Move to Trash are enabled and disabled together.
    void set_removal_enabled(bool enabled);

    // The window's other jobs, each in a room of its own, made with the widgets they draw in.
    std::unique_ptr<ShownFolder> folder_;
    std::unique_ptr<Notices> notices_;
    bool fitted_with_frame_ = false;
    // A row of two parts, side by side or, on a window too narrow for that, one above the
    // other: the settings row (the scan's controls, the check boxes) and the bottom row (its
    // texts, the buttons).
    struct FoldingRow {
        QBoxLayout *row;
        QBoxLayout *first;
        QBoxLayout *second;
    };
    std::vector<FoldingRow> folding_rows_;
    // Adds `first` and `second` to `rows` as one row that folds; side by side they take the
    // room left over by their stretch factors.
    void add_folding_row(QBoxLayout *rows, QBoxLayout *first, QBoxLayout *second, int stretch_first,
                         int stretch_second);
    RemovalFlow removal_flow_;
    // What no removal may touch, read once on a worker after the first scan's results are
    // shown and handed to the results, so that the selection's summary does not count it among
    // what a removal frees. The removal reads them again. Declared last: the worker ends
    // before anything it reaches.
    std::mutex loaded_protected_items_mutex_;
    std::optional<ProtectedItems> loaded_protected_items_; // the loader's, until taken
    std::jthread protected_items_loader_;
    void load_protected_items();
    void take_protected_items();

signals:
    // From the loader's thread, once the protected items wait in loaded_protected_items_.
    void protected_items_loaded(QPrivateSignal);
};

// Runs the event loop until the window closes and returns its code. A walk or a removal blocked
// in the kernel (a hung network or FUSE mount) does not keep the process: if the worker has not
// ended two seconds after the loop, the process ends at once with the loop's code.
int run_window(QApplication &app, MainWindow &window);
