#pragma once
// "Safe to clear": the folders beneath the scanned one that a named tool makes again (build
// output, installed packages, caches) or that hold only what was thrown away (the trash), each
// found by what proves it (core/cleanup/cleanup.h). Nothing is ticked for the person; the
// ticked rows go through the window's one removal flow once confirmed. It also tells, in the
// Type cell's tool tip of the main table, which direct children are such folders.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/cleanup/cleanup.h"
#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class CleanupView : public QWidget {
    Q_OBJECT
public:
    // The columns of cleanup_table, left to right.
    enum Column : int { kind_column, path_column, size_column, tool_column, column_count };
    // The data role of every cell that holds the row's place in the list found.
    static constexpr int found_role = Qt::UserRole + 1;
    // The data role that the table's sort compares (the size in bytes for Size on Disk).
    static constexpr int sort_role = Qt::UserRole + 2;

    CleanupView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                QWidget *parent = nullptr);

    // Empties the trash folders given (each the scanned folder with its route down to the
    // trash folder), confirmed and reported by the window's removal flow; what emptying them
    // frees on disk is given for the question. True when the emptying ran. Set by the window.
    std::function<bool(const std::vector<ScannedFolder> &trashes, std::uint64_t frees)> empty_trash;

    // Where the places lie; the user's own unless a test points them at a fixture.
    void set_places(cleanup::Places places);
    const cleanup::Places &places() const { return places_; }

    // The folders listed, in the order found (the rows keep their place in it in found_role).
    const std::vector<cleanup::Found> &found() const { return found_; }
    // The row menu's: ticks (or unticks) every row of `kind`; a kind to review first is never
    // ticked this way.
    void tick_kind(cleanup::Kind kind, bool ticked);
    // Removes the ticked rows: for good, a ticked trash emptied after the other rows (when the
    // person went ahead with them and something went); or to the trash, a trash row left out.
    void remove_ticked(bool to_trash);

    QLabel *cleanup_total_label = nullptr;
    QTableView *cleanup_table = nullptr;
    QPushButton *cleanup_trash_button = nullptr;
    QPushButton *cleanup_delete_button = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The rows made anew from the summary shown; ticks kept on folders still listed.
    void refresh();
    // The main table's Type cells of direct children that are such folders say so.
    void mark_results_table();
    // The total label and the buttons, from the ticks.
    void show_ticked();
    void show_row_menu(const QPoint &pos);
    // The places the person's own session names.
    static cleanup::Places own_places();

    const ScanResults &results_;
    const WindowWidgets &widgets_;
    ViewHooks hooks_;
    cleanup::Places places_;
    QStandardItemModel *model_ = nullptr;
    QSortFilterProxyModel *sorted_ = nullptr; // model_ as cleanup_table shows it
    std::vector<cleanup::Found> found_;
    // The summary the rows were made from, whose folders the ticks are kept on.
    const summary::TreeSummary *shown_summary_ = nullptr;
    bool filling_ = false;
};
