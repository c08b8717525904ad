#include "ui/results_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/style.h"
#include "ui/translations.h"

namespace results {
namespace {

const QColor accent_blue(0x19, 0x76, 0xd2); // #1976d2

QString translated(const char *text) { return QCoreApplication::translate("ResultsTable", text); }

bool is_folder(const ScanItem &item) { return item.type == "folder"; }

// The order of the user's locale as it is now; made again only when the locale changes.
const NaturalOrder &natural_order()
{
    static std::optional<NaturalOrder> order;
    const QLocale locale;
    if (!order || order->locale() != locale)
        order.emplace(locale);
    return *order;
}

// A cell that sorts as its column does: Size by the bytes it holds, the others by their text
// in natural order. Equal cells keep their rows' order (the table's sort is stable).
class Cell : public QTableWidgetItem {
public:
    Cell(const QString &text, int column) : QTableWidgetItem(text), column_(column) {}

    bool operator<(const QTableWidgetItem &other) const override
    {
        if (column_ == size_column)
            return data(size_role).toULongLong() < other.data(size_role).toULongLong();
        if (column_ == change_column)
            return data(change_role).toLongLong() < other.data(change_role).toLongLong();
        return natural_order().less(text(), other.text());
    }

private:
    int column_;
};

QTableWidgetItem *name_cell(const ScanItem &item, bool all_levels)
{
    const QString size_shown = all_levels
        ? translations::size_text(item.all_levels_size)
        : translations::localized_size(QString::fromStdString(item.size_str));
    auto *cell = new Cell(display_name(item.name), name_column);
    // The column may be too narrow for a long name: the tool tip holds all of it.
    cell->setToolTip(plain_tool_tip(cell->text()));
    // What a screen reader says after the name: the rest of the row.
    cell->setData(Qt::AccessibleDescriptionRole,
                  QCoreApplication::translate("ResultsTable", "%1, %2, %3")
                      .arg(is_folder(item) ? translated(QT_TRANSLATE_NOOP("ResultsTable", "folder"))
                                           : translated(QT_TRANSLATE_NOOP("ResultsTable", "file")),
                           size_shown, display_name(item.path)));
    return cell;
}

QTableWidgetItem *type_cell(const ScanItem &item, bool)
{
    auto *cell = new Cell(is_folder(item) ? translated(QT_TRANSLATE_NOOP("ResultsTable", "FOLDER"))
                                          : translated(QT_TRANSLATE_NOOP("ResultsTable", "FILE")),
                          type_column);
    cell->setData(folder_role, is_folder(item));
    if (is_folder(item))
        cell->setForeground(accent_blue);
    return cell;
}

QTableWidgetItem *size_cell(const ScanItem &item, bool all_levels)
{
    const std::uint64_t size = all_levels ? item.all_levels_size : item.size;
    auto *cell =
        new Cell(all_levels ? translations::size_text(size)
                            : translations::localized_size(QString::fromStdString(item.size_str)),
                 size_column);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setData(size_role, QVariant::fromValue<qulonglong>(size));
    const QString on_disk = QCoreApplication::translate("ResultsTable", "On disk: %1")
                                .arg(translations::size_text(item.disk.allocated));
    if (item.all_levels_size == item.size) {
        cell->setToolTip(on_disk);
    } else {
        cell->setToolTip(QCoreApplication::translate("ResultsTable",
                                                     "Files up to 10 levels deep: %1\n"
                                                     "Files at every level: %2\n%3")
                             .arg(translations::size_text(item.size),
                                  translations::size_text(item.all_levels_size), on_disk));
    }
    return cell;
}

QTableWidgetItem *path_cell(const ScanItem &item, bool)
{
    const QString text = display_name(item.path);
    auto *cell = new Cell(text, path_column);
    cell->setToolTip(plain_tool_tip(text));
    // What Delete removes: the shown text of a name that is not valid UTF-8 would encode
    // back to another name, possibly another file's.
    cell->setData(path_role, QByteArray::fromStdString(item.path));
    return cell;
}

struct ColumnSpec {
    Column column;
    const char *header; // UTF-8, translated in the context "ResultsTable"
    QHeaderView::ResizeMode mode;
    int width; // set once after the modes; 0 for none
    // Null for the tick box; the flag asks for the sizes at every level.
    QTableWidgetItem *(*make_cell)(const ScanItem &, bool);
};

constexpr std::array<ColumnSpec, column_count> columns = {{
    {tick_column, "\u2713", QHeaderView::ResizeToContents, 40, nullptr},
    {name_column, QT_TRANSLATE_NOOP("ResultsTable", "Name"), QHeaderView::Interactive, 250,
     name_cell},
    {type_column, QT_TRANSLATE_NOOP("ResultsTable", "Type"), QHeaderView::ResizeToContents, 80,
     type_cell},
    {size_column, QT_TRANSLATE_NOOP("ResultsTable", "Size"), QHeaderView::ResizeToContents, 100,
     size_cell},
    {path_column, QT_TRANSLATE_NOOP("ResultsTable", "Path"), QHeaderView::Stretch, 0, path_cell},
}};

constexpr bool in_column_order()
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].column != static_cast<Column>(i))
            return false;
    return columns[tick_column].make_cell == nullptr;
}
static_assert(in_column_order(), "one entry per Column, in order, the tick box first");

// Gives each row's tick box its whole cell, with the indicator centred across it. The
// default delegate gives a cell widget only the text area that the items' padding leaves,
// smaller than the indicator, which then shows cut off: an unticked box all but vanishes.
class TickBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        const int indicator =
            editor->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, editor);
        const int inset = std::max(0, (option.rect.width() - indicator) / 2);
        editor->setGeometry(option.rect.adjusted(inset, 0, 0, 0));
    }

    // The cell beneath the box holds its state for screen readers only: no second indicator.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
    }
};

// Read-only: what Delete removes is the row's path, and an edited cell must never become it.
void set_cell(QTableWidget &table, int row, int column, QTableWidgetItem *cell)
{
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    table.setItem(row, column, cell);
}

// Adds a row per item after the last, the first item's index being `first_index`. Sorting is
// off meanwhile, so that the rows stay where they are added.
void add_rows(QTableWidget &table, const std::vector<ScanItem> &items, int first_index,
              const std::function<void(QCheckBox *box, int row)> &connect_box, bool all_levels)
{
    const int first_row = table.rowCount();
    table.setRowCount(first_row + static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ScanItem &item = items[i];
        const int row = first_row + static_cast<int>(i);
        auto *box = new QCheckBox(table.viewport());
        // Keys stay with the table, whose Space ticks the current row.
        box->setFocusPolicy(Qt::NoFocus);
        const QString select =
            QCoreApplication::translate("ResultsTable", "Select %1").arg(display_name(item.name));
        // A screen reader walks the table's cells, not the widgets over them: the cell under
        // the box carries its name and, kept in step by sync_tick_cells, its state.
        auto *tick_cell = new QTableWidgetItem;
        tick_cell->setFlags(Qt::ItemIsEnabled); // highlighting a row leaves it as it was
        tick_cell->setData(Qt::AccessibleTextRole, select);
        tick_cell->setData(Qt::CheckStateRole, Qt::Unchecked);
        table.setItem(row, tick_column, tick_cell);
        box->setAccessibleName(select);
        connect_box(box, first_index + static_cast<int>(i));
        table.setCellWidget(row, tick_column, box);
        for (const ColumnSpec &spec : columns) {
            if (!spec.make_cell)
                continue;
            set_cell(table, row, spec.column, spec.make_cell(item, all_levels));
        }
    }
}

// Elides a long text in its middle, so that a path keeps its start and its file name. The
// view's own eliding measures the cell without the items' padding from the style sheet, which
// then cuts the elided text off again at its end.
class MiddleElidingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The padding of 6 on each side, and the style's own text margins.
        constexpr int room_taken = 2 * 6 + 2 * 6;
        option->text = option->fontMetrics.elidedText(
            option->text, Qt::ElideMiddle, std::max(0, option->rect.width() - room_taken));
    }
};

} // namespace

void set_up(QTableWidget &table)
{
    table.setColumnCount(column_count);
    QStringList headers;
    for (const ColumnSpec &spec : columns)
        headers << translated(spec.header);
    table.setHorizontalHeaderLabels(headers);
    // The tick boxes' column, which shows a symbol, as a screen reader names it.
    table.horizontalHeaderItem(tick_column)
        ->setData(Qt::AccessibleTextRole,
                  translated(QT_TRANSLATE_NOOP("ResultsTable", "Selected for removal")));
    // Tab leaves the table for the next control; the arrows move within it.
    table.setTabKeyNavigation(false);
    QHeaderView *header = table.horizontalHeader();
    for (const ColumnSpec &spec : columns)
        header->setSectionResizeMode(spec.column, spec.mode);
    for (const ColumnSpec &spec : columns)
        if (spec.width > 0)
            table.setColumnWidth(spec.column, spec.width);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.setAlternatingRowColors(true);
    // A long path keeps its start and its file name; the tool tip holds all of it.
    table.setTextElideMode(Qt::ElideMiddle);
    table.setItemDelegateForColumn(tick_column, new TickBoxDelegate(&table));
    table.setItemDelegateForColumn(name_column, new MiddleElidingDelegate(&table));
    table.setItemDelegateForColumn(path_column, new MiddleElidingDelegate(&table));
    table.setStyleSheet(style::sheet(QStringLiteral("results_table")));

    header->setSortIndicator(size_column, Qt::DescendingOrder);
    table.setSortingEnabled(true);
    // The tick boxes' column has no cells to sort by: a click on its header puts back the
    // order the rows had, indicator included.
    auto shown = std::make_shared<std::pair<int, Qt::SortOrder>>(size_column, Qt::DescendingOrder);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, &table,
                     [header, shown](int section, Qt::SortOrder order) {
                         if (section != tick_column) {
                             *shown = {section, order};
                             return;
                         }
                         header->setSortIndicator(shown->first, shown->second);
                     });
}

namespace {

// How many BulkChange live over a table: only the outermost lays the table out again.
constexpr const char *bulk_depth = "results_bulk_change_depth";

bool in_bulk_change(const QTableWidget &table) { return table.property(bulk_depth).toInt() > 0; }

// The resize mode a column has outside a bulk change.
QHeaderView::ResizeMode own_mode(int column)
{
    return column < column_count ? columns[std::size_t(column)].mode
                                 : QHeaderView::ResizeToContents;
}

} // namespace

BulkChange::BulkChange(QTableWidget &table) : table_(table)
{
    const int depth = table.property(bulk_depth).toInt();
    table.setProperty(bulk_depth, depth + 1);
    outermost_ = depth == 0;
    if (!outermost_)
        return;
    // Up to 5000 rows, each with a widget of its own. Every change that moves or resizes
    // those widgets while the table can paint marks each one dirty, and the repaint then
    // costs the square of their number; so the rows are laid out once, unseen.
    was_updating_ = table.updatesEnabled();
    table.setUpdatesEnabled(false);
    table.setSortingEnabled(false); // rows would move while their cells are set
    QHeaderView *header = table.horizontalHeader();
    for (int column = 0; column < table.columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Fixed); // no measuring per cell
}

BulkChange::~BulkChange()
{
    table_.setProperty(bulk_depth, table_.property(bulk_depth).toInt() - 1);
    if (!outermost_)
        return;
    table_.setSortingEnabled(true); // sorts by the header's indicator
    QHeaderView *header = table_.horizontalHeader();
    for (int column = 0; column < table_.columnCount(); ++column)
        if (own_mode(column) == QHeaderView::ResizeToContents)
            table_.resizeColumnToContents(column);
    for (int column = 0; column < table_.columnCount(); ++column)
        header->setSectionResizeMode(column, own_mode(column));
    table_.doItemsLayout(); // places every tick box now, while nothing can paint
    table_.setUpdatesEnabled(was_updating_);
}

void fill(QTableWidget &table, const std::vector<ScanItem> &items,
          const std::function<void(QCheckBox *box, int row)> &connect_box, bool all_levels)
{
    const BulkChange change(table);
    table.setRowCount(0);
    add_rows(table, items, 0, connect_box, all_levels);
    // The items come largest first; the stable sort keeps their order among equal sizes.
    table.horizontalHeader()->setSortIndicator(size_column, Qt::DescendingOrder);
}

void append(QTableWidget &table, const std::vector<ScanItem> &items, int first_index,
            const std::function<void(QCheckBox *box, int row)> &connect_box, bool all_levels)
{
    if (items.empty())
        return;
    const BulkChange change(table);
    add_rows(table, items, first_index, connect_box, all_levels);
}

void show_change_column(QTableWidget &table, bool shown)
{
    if (!shown) {
        table.setColumnCount(column_count);
        return;
    }
    if (table.columnCount() > change_column)
        return;
    table.setColumnCount(change_column + 1);
    table.setHorizontalHeaderItem(
        change_column, new QTableWidgetItem(QCoreApplication::translate("results", "Change")));
    QHeaderView *header = table.horizontalHeader();
    header->moveSection(header->visualIndex(change_column), header->visualIndex(size_column) + 1);
    header->setSectionResizeMode(
        change_column, in_bulk_change(table) ? QHeaderView::Fixed : QHeaderView::ResizeToContents);
}

QString change_text(const ChildChange &change)
{
    // Checked first: an unread folder is no sign that the item is new or what it grew by.
    if (change.incomplete)
        return QCoreApplication::translate("results", "incomplete");
    if (change.is_new)
        return QCoreApplication::translate("results", "new");
    if (change.bytes == 0)
        return {};
    const std::uint64_t size = change.bytes > 0 ? std::uint64_t(change.bytes)
                                                : std::uint64_t(0) - std::uint64_t(change.bytes);
    return (change.bytes > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
        translations::size_text(size);
}

void set_changes(QTableWidget &table,
                 const std::function<ChildChange(const std::string &path)> &change_of)
{
    const BulkChange bulk(table);
    for (int row = 0; row < table.rowCount(); ++row) {
        const ChildChange change = change_of(row_path(table, row));
        auto *cell = new Cell(change_text(change), change_column);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell->setData(change_role, QVariant::fromValue<qlonglong>(change.bytes));
        set_cell(table, row, change_column, cell);
    }
}

std::string row_path(const QTableWidget &table, int row)
{
    const QTableWidgetItem *cell = table.item(row, path_column);
    if (!cell)
        return {};
    return cell->data(path_role).toByteArray().toStdString();
}

QCheckBox *tick_box(const QTableWidget &table, int row)
{
    return qobject_cast<QCheckBox *>(table.cellWidget(row, tick_column));
}

std::vector<std::string> row_paths(const QTableWidget &table)
{
    std::vector<std::string> paths;
    paths.reserve(std::size_t(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        paths.push_back(row_path(table, row));
    return paths;
}

void show_ticks(QTableWidget &table, const std::function<bool(const std::string &path)> &ticked)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (QCheckBox *box = tick_box(table, row)) {
            const QSignalBlocker blocker(box);
            box->setChecked(ticked(row_path(table, row)));
        }
    }
}

void remove_rows(QTableWidget &table, const std::unordered_set<std::string> &paths)
{
    for (int row = table.rowCount() - 1; row >= 0; --row)
        if (paths.contains(row_path(table, row)))
            table.removeRow(row);
}

void sync_tick_cells(QTableWidget &table)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const QCheckBox *box = tick_box(table, row);
        QTableWidgetItem *cell = table.item(row, tick_column);
        if (!box || !cell)
            continue;
        const Qt::CheckState state = box->isChecked() ? Qt::Checked : Qt::Unchecked;
        if (cell->checkState() != state)
            cell->setCheckState(state);
    }
}

bool row_is_folder(const QTableWidget &table, int row)
{
    const QTableWidgetItem *cell = table.item(row, type_column);
    return cell && cell->data(folder_role).toBool();
}

int row_of_path(const QTableWidget &table, const std::string &path)
{
    for (int row = 0; row < table.rowCount(); ++row)
        if (row_path(table, row) == path)
            return row;
    return -1;
}

} // namespace results
