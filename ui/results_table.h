#pragma once
// The results table: its columns, one row per found item, and a row's path read back as the
// bytes the scan found. A new column is one entry of the column list in results_table.cpp
// and one value of Column. Clicking a header sorts by that column: Size by bytes, the text
// columns in natural order; tick boxes, paths and items stay with their rows.

#include <QColor>
#include <QLocale>
#include <QString>
#include <Qt>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/history/scan_comparison.h"
#include "core/scanner.h"
#include "ui/natural_order.h"

class QCheckBox;
class QTableWidget;

namespace results {

// The columns, left to right.
enum Column : int { tick_column, name_column, type_column, size_column, path_column, column_count };

// The data role of the Path cell that holds the row's path as exact bytes.
inline constexpr int path_role = Qt::UserRole + 1;
// The data role of the Size cell that holds the size in bytes, which its sort compares.
inline constexpr int size_role = Qt::UserRole + 3;
// The data role of the Type cell that is true for a folder's row, whatever its text says in
// the window's language.
inline constexpr int folder_role = Qt::UserRole + 4;

// The column "Change", there only while the rows are compared with an earlier scan: added
// after the others and shown after Size. Its cells hold the signed change in bytes (a new
// item's whole size) in change_role, which its sort compares.
inline constexpr int change_column = column_count;
inline constexpr int change_role = Qt::UserRole + 5;
// The colour of a Size cell whose row is listed below the minimum because it grew: the
// notices' colour.
inline constexpr QRgb grown_colour = 0x8d4e00;

// Gives an empty table its columns (headers, resize modes, first widths), the tick-box
// delegate, its own style sheet, whole-row, several-at-once selection with alternating row
// colours, and sorting by a click on any header but the tick boxes'.
void set_up(QTableWidget &table);

// While one lives, the table takes changes to many of its rows in one pass: no cell is
// measured or painted as it is set (the columns that fit their contents are fitted once, when
// the outermost one ends), and the rows stay where they are until then, when they are sorted
// once as the header's indicator says. Without it, each cell set in a table whose columns fit
// their contents measures the whole column again: the square of the rows.
class BulkChange {
public:
    explicit BulkChange(QTableWidget &table);
    ~BulkChange();
    BulkChange(const BulkChange &) = delete;
    BulkChange &operator=(const BulkChange &) = delete;

private:
    QTableWidget &table_;
    bool outermost_;
    bool was_updating_ = true;
};

// Replaces the rows with one per item, in order: a new unticked tick box without text,
// handed to `connect_box` with its item's index in `items` before the row's cells exist, then
// read-only cells for the other columns. Columns that fit their contents are fitted once, at the
// end. The rows then stand sorted by Size, largest first, and keep the items' order among equals.
// With `all_levels`, Size shows each item's all_levels_size; a row whose two sizes differ
// gives both in its Size tool tip either way.
void fill(QTableWidget &table, const std::vector<ScanItem> &items,
          const std::function<void(QCheckBox *box, int index)> &connect_box,
          bool all_levels = false);

// Adds a row per item after the rows there are, as fill() makes them; the first item's index,
// handed to `connect_box`, is `first_index`. The rows then stand sorted as the header says.
void append(QTableWidget &table, const std::vector<ScanItem> &items, int first_index,
            const std::function<void(QCheckBox *box, int index)> &connect_box,
            bool all_levels = false);

// Adds the Change column, or takes it away with its cells.
void show_change_column(QTableWidget &table, bool shown);

// "+1.20 GB", "−300.00 MB" (a minus sign), "new", "incomplete" when a folder beneath could not
// be read now or then, or empty for no change.
QString change_text(const ChildChange &change);

// Gives every row its Change cell: change_of(the row's path).
void set_changes(QTableWidget &table,
                 const std::function<ChildChange(const std::string &path)> &change_of);

// The path of `row` exactly as the scan found it (bytes, not display text); empty for a row
// that does not exist.
std::string row_path(const QTableWidget &table, int row);

// The tick box of `row`, or null.
QCheckBox *tick_box(const QTableWidget &table, int row);

// The rows' paths, in the order the rows stand: what the results map to their items.
std::vector<std::string> row_paths(const QTableWidget &table);

// Ticks each row's box as `ticked(its path)` says, without the boxes' own handling.
void show_ticks(QTableWidget &table, const std::function<bool(const std::string &path)> &ticked);

// Takes away the rows whose path is one of `paths`.
void remove_rows(QTableWidget &table, const std::unordered_set<std::string> &paths);

// Copies each row's tick into the cell beneath its box, where screen readers read it.
void sync_tick_cells(QTableWidget &table);

// True when `row` lists a folder.
bool row_is_folder(const QTableWidget &table, int row);

// The row whose path is `path` exactly, or -1.
int row_of_path(const QTableWidget &table, const std::string &path);

} // namespace results
