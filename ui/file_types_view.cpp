/*
 * Turns the summary of a scan into a table with one row per file type. refresh() reads the summary
 * from the shared ScanResults, leaves out types without files, sorts the rest and hands the rows
 * to the model, which turns them into text only when the table asks. It runs once at construction
 * and again on two signals of the results. Every row keeps its type's index into the summary's
 * types(), so activating a row can pass that index on through type_activated, wherever sorting put
 * the row.
 */
#include "ui/file_types_view.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

#include <algorithm>
#include <utility>

#include "ui/file_names.h"
#include "ui/translations.h"

void FileTypesModel::set_rows(std::vector<Row> rows)
{
    // The swap must stand between these two calls: they make attached views drop their indexes,
    // current row and selection, which would otherwise point into the old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString FileTypesModel::share_text(std::uint64_t bytes, std::uint64_t whole)
{
    // An empty folder gives "0.0%" instead of a division by zero. 1 of 8 bytes gives "12.5%"; a
    // part larger than its whole, such as 3 of 2, is held at "100.0%".
    const double share = whole == 0 ? 0.0 : 100.0 * double(bytes) / double(whole);
    return QLocale::c().toString(std::min(share, 100.0), 'f', 1) + QLatin1Char('%');
}

int FileTypesModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int FileTypesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_count;
}

QVariant FileTypesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case type_column:
            switch (row.total.kind) {
            case summary::TypeTotal::Kind::named:
                return QStringLiteral(".") + display_name(row.total.name);
            case summary::TypeTotal::Kind::none:
                // The model has no Q_OBJECT, so its own tr() would look texts up under its base
                // class; the view's context is used instead.
                return FileTypesView::tr("no extension");
            case summary::TypeTotal::Kind::other:
                return FileTypesView::tr("other types");
            }
            break;
        case files_column:
            return translations::number_locale().toString(qulonglong(row.total.files));
        case size_column:
            return translations::size_text(row.total.bytes);
        case share_column:
            return share_text(row.total.bytes, row.folder_bytes);
        }
        break;
    case Qt::TextAlignmentRole:
        // Figures line up on the right; the type column falls through to an empty value, which
        // leaves the table its default alignment.
        if (index.column() != type_column)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case type_role:
        return row.type;
    case size_role:
        return qulonglong(row.total.bytes);
    }
    return {};
}

QVariant FileTypesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case type_column:
        return FileTypesView::tr("Type");
    case files_column:
        return FileTypesView::tr("Files");
    case size_column:
        return FileTypesView::tr("Size");
    case share_column:
        return FileTypesView::tr("Share");
    }
    return {};
}

FileTypesView::FileTypesView(const ScanResults &results, const WindowWidgets &, ViewHooks,
                             QWidget *parent)
    : QWidget(parent), results_(results)
{
    setAccessibleName(tr("File Types"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    model_ = new FileTypesModel(this);
    file_types_table = new QTableView(this);
    file_types_table->setObjectName(QStringLiteral("file_types_table"));
    file_types_table->setAccessibleName(tr("File types"));
    file_types_table->setAccessibleDescription(
        tr("Enter or a double-click lists the largest files of the type"));
    file_types_table->setToolTip(tr("Double-click a type to list its largest files"));
    // The model comes before the header's settings: those address columns by number, and the
    // header has none until it has a model.
    file_types_table->setModel(model_);
    file_types_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    file_types_table->setSelectionMode(QAbstractItemView::SingleSelection);
    file_types_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    file_types_table->setAlternatingRowColors(true);
    file_types_table->setWordWrap(false);
    file_types_table->setTabKeyNavigation(false);
    file_types_table->verticalHeader()->setVisible(false);
    QHeaderView *header = file_types_table->horizontalHeader();
    // The figures next to their type, not across the width of a wide window.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(FileTypesModel::type_column, QHeaderView::Interactive);
    header->resizeSection(FileTypesModel::type_column, 260);
    // Holds for all columns, so a short figure such as "0.0%" does not shrink its column below 90
    // pixels.
    header->setMinimumSectionSize(90);
    for (const int column :
         {FileTypesModel::files_column, FileTypesModel::size_column, FileTypesModel::share_column})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    layout->addWidget(file_types_table, 1);

    // The row number is only a place in the sorted list, so what is emitted is the type index kept
    // in that row.
    connect(file_types_table, &QTableView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < int(model_->rows().size()))
            emit type_activated(model_->rows()[std::size_t(index.row())].type);
    });
    connect(&results_, &ScanResults::rows_replaced, this, &FileTypesView::refresh);
    connect(&results_, &ScanResults::summary_changed, this, &FileTypesView::refresh);
    // The signals tell only of later changes; results already there are drawn now.
    refresh();
}

void FileTypesView::refresh()
{
    std::vector<FileTypesModel::Row> rows;
    if (const summary::TreeSummary *tree = results_.summary()) {
        // The scanned folder's own entry is read only if the tree has folders; otherwise the whole
        // is 0 and shares read "0.0%".
        const std::uint64_t whole =
            tree->folder_count() > 0 ? tree->folder(summary::scanned_folder).all_levels : 0;
        const std::vector<summary::TypeTotal> &types = tree->types();
        // The index is stored before sorting loses it. Types 0, 1 and 2 with 4, 0 and 2 files and
        // 10, 0 and 50 bytes become two rows, of type 2 and then type 0.
        for (std::uint32_t i = 0; i < types.size(); ++i)
            if (types[i].files > 0)
                rows.push_back({i, types[i], whole});
        // Largest first, equal sizes by name.
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            return a.total.bytes != b.total.bytes ? a.total.bytes > b.total.bytes
                                                  : a.total.name < b.total.name;
        });
    }
    // Reached without a summary too, with no rows, so that an earlier scan's types do not stay on
    // show.
    model_->set_rows(std::move(rows));
}
