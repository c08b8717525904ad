#pragma once
// The results table: its columns, one row per found item, and a row's path read back as the
// bytes the scan found. A new column is one entry of the column list in results_table.cpp
// and one value of Column.

#include <Qt>

#include <functional>
#include <string>
#include <vector>

#include "core/scanner.h"

class QCheckBox;
class QTableWidget;

namespace results {

// The columns, left to right.
enum Column : int { tick_column, name_column, type_column, size_column, path_column, column_count };

// The data role of the Path cell that holds the row's path as exact bytes.
inline constexpr int path_role = Qt::UserRole + 1;

// Gives an empty table its columns (headers, resize modes, first widths), the tick-box
// delegate, its own style sheet, and whole-row, several-at-once selection with alternating
// row colours.
void set_up(QTableWidget &table);

// Replaces the rows with one per item, in order: a new unticked tick box without text,
// handed to `connect_box` with its row before the row's cells exist, then read-only cells
// for the other columns. Columns that fit their contents are fitted once, at the end.
void fill(QTableWidget &table, const std::vector<ScanItem> &items,
          const std::function<void(QCheckBox *box, int row)> &connect_box);

// The path of `row` exactly as the scan found it (bytes, not display text); empty for a row
// that does not exist.
std::string row_path(const QTableWidget &table, int row);

// The tick box of `row`, or null.
QCheckBox *tick_box(const QTableWidget &table, int row);

} // namespace results
