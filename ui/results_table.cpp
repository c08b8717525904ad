#include "ui/results_table.h"

#include <QCheckBox>
#include <QColor>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <array>

#include "ui/file_names.h"
#include "ui/style.h"

namespace results {
namespace {

const QColor accent_blue(0x19, 0x76, 0xd2);  // #1976d2

QTableWidgetItem *name_cell(const ScanItem &item)
{
    return new QTableWidgetItem(display_name(item.name));
}

QTableWidgetItem *type_cell(const ScanItem &item)
{
    auto *cell = new QTableWidgetItem(QString::fromStdString(item.type).toUpper());
    if (item.type == "folder")
        cell->setForeground(accent_blue);
    return cell;
}

QTableWidgetItem *size_cell(const ScanItem &item)
{
    auto *cell = new QTableWidgetItem(QString::fromStdString(item.size_str));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

QTableWidgetItem *path_cell(const ScanItem &item)
{
    const QString text = display_name(item.path);
    auto *cell = new QTableWidgetItem(text);
    cell->setToolTip(text);
    // What Delete removes: the shown text of a name that is not valid UTF-8 would encode
    // back to another name, possibly another file's.
    cell->setData(path_role, QByteArray::fromStdString(item.path));
    return cell;
}

struct ColumnSpec {
    Column column;
    const char16_t *header;
    QHeaderView::ResizeMode mode;
    int width;                                    // set once after the modes; 0 for none
    QTableWidgetItem *(*make_cell)(const ScanItem &);  // null for the tick box
};

constexpr std::array<ColumnSpec, column_count> columns = {{
    {tick_column, u"\u2713", QHeaderView::ResizeToContents, 40, nullptr},
    {name_column, u"Name", QHeaderView::Interactive, 250, name_cell},
    {type_column, u"Type", QHeaderView::ResizeToContents, 80, type_cell},
    {size_column, u"Size", QHeaderView::ResizeToContents, 100, size_cell},
    {path_column, u"Path", QHeaderView::Stretch, 0, path_cell},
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
};

} // namespace

void set_up(QTableWidget &table)
{
    table.setColumnCount(column_count);
    QStringList headers;
    for (const ColumnSpec &spec : columns)
        headers << QString::fromUtf16(spec.header);
    table.setHorizontalHeaderLabels(headers);
    QHeaderView *header = table.horizontalHeader();
    for (const ColumnSpec &spec : columns)
        header->setSectionResizeMode(spec.column, spec.mode);
    for (const ColumnSpec &spec : columns)
        if (spec.width > 0)
            table.setColumnWidth(spec.column, spec.width);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.setAlternatingRowColors(true);
    table.setItemDelegateForColumn(tick_column, new TickBoxDelegate(&table));
    table.setStyleSheet(style::sheet(QStringLiteral("results_table")));
}

void fill(QTableWidget &table, const std::vector<ScanItem> &items,
          const std::function<void(QCheckBox *box, int row)> &connect_box)
{
    // Up to 5000 rows, each with a widget of its own. Every change that moves or resizes
    // those widgets while the table can paint marks each one dirty, and the repaint then
    // costs the square of their number; so the rows are laid out once, unseen.
    QHeaderView *header = table.horizontalHeader();
    for (const ColumnSpec &spec : columns)
        header->setSectionResizeMode(spec.column, QHeaderView::Fixed);  // no measuring per row
    table.setUpdatesEnabled(false);

    const int rows = static_cast<int>(items.size());
    table.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const ScanItem &item = items[static_cast<std::size_t>(row)];
        auto *box = new QCheckBox(table.viewport());
        connect_box(box, row);
        table.setCellWidget(row, tick_column, box);
        for (const ColumnSpec &spec : columns) {
            if (!spec.make_cell)
                continue;
            QTableWidgetItem *cell = spec.make_cell(item);
            // What Delete removes is the row's path: an edited cell must never become it.
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table.setItem(row, spec.column, cell);
        }
    }
    for (const ColumnSpec &spec : columns)
        if (spec.mode == QHeaderView::ResizeToContents)
            table.resizeColumnToContents(spec.column);
    for (const ColumnSpec &spec : columns)
        header->setSectionResizeMode(spec.column, spec.mode);
    table.doItemsLayout();  // places every tick box now, while nothing can paint
    table.setUpdatesEnabled(true);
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

} // namespace results
