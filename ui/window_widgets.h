#pragma once
// The window's widgets, each under the name its object carries, for whatever draws in them or
// reads them: the window derives from this, and a part of the window that needs a widget takes
// this rather than the window.

class CleanupView;
class FileTypesView;
class LargestFilesView;
class LoadingSpinner;
class MapView;
class QAction;
class QSplitter;
class QTabWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

struct WindowWidgets {
    QPushButton *path_button = nullptr;
    QPushButton *up_button = nullptr;
    QLabel *selected_path_label = nullptr;
    QSpinBox *min_size_spinbox = nullptr;
    QPushButton *scan_button = nullptr;
    // Enabled only while a scan runs; Escape does the same.
    QPushButton *stop_button = nullptr;
    // Ticked, the scan does not enter folders on another mounted file system.
    QCheckBox *one_filesystem_checkbox = nullptr;
    // Ticked, the Size column counts the files at every depth rather than ten levels down.
    QCheckBox *all_levels_checkbox = nullptr;
    LoadingSpinner *spinner = nullptr;
    QProgressBar *progress_bar = nullptr;
    QLabel *progress_label = nullptr;
    // Which direct child is being measured and its running counts, while a scan runs.
    QLabel *activity_label = nullptr;
    // Refreshes activity_label from the walk's counters about ten times a second.
    QTimer *activity_timer = nullptr;
    // What the last scan could not show: items beyond the largest listed, folders it could
    // not read (their paths and reasons in the tool tip).
    QLabel *notice_label = nullptr;
    // Which earlier scan of the folder the rows are compared with, "Last scan" first; shown
    // only when there is one, with history_label ("Compare with:") before it.
    QLabel *history_label = nullptr;
    QComboBox *history_combo = nullptr;
    QTableWidget *results_table = nullptr;
    QLabel *status_label = nullptr;
    // What the ticked items take and what removing them frees on disk; empty when none are.
    QLabel *selection_size_label = nullptr;
    QCheckBox *select_all_checkbox = nullptr;
    QPushButton *trash_button = nullptr;
    QPushButton *delete_button = nullptr;
    QPushButton *clear_button = nullptr;
    QPushButton *coffee_button = nullptr;
    QLabel *promo_label = nullptr;

    // The views beside the table, each shown and hidden by its checkable action (and the tool
    // button in the results' heading that carries it): the largest files at any depth, the file
    // types, a map of the folder, what is safe to clear. None is shown at first.
    QAction *show_largest_files_action = nullptr;
    QAction *show_file_types_action = nullptr;
    QAction *show_map_action = nullptr;
    QAction *show_cleanup_action = nullptr;
    // The table above, the views shown below it, one tab each; hidden while none is shown.
    QSplitter *views_splitter = nullptr;
    QTabWidget *views_tabs = nullptr;
    LargestFilesView *largest_files_view = nullptr;
    FileTypesView *file_types_view = nullptr;
    MapView *map_view = nullptr;
    CleanupView *cleanup_view = nullptr;
};
