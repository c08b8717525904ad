/*
 * Lists the largest files of the current summary, of every type or of one, and sends removals of
 * them to the window's hooks. refresh() alone makes the rows and the notice: the constructor, the
 * signals of the results, show_type() and the button for all types lead to it. The type index and
 * the summary pointer kept beside it belong together, since an index means something only in the
 * summary it came from. Mouse and keyboard share one path to the row menu, and both the menu and
 * the Delete keys turn row numbers into removal items through items_of().
 */
#include "ui/largest_files_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/walk/walk.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/row_menu.h"
#include "ui/translations.h"

namespace {

// The keys of a row of the table: Delete and Shift+Delete, taken before the window's keys of
// the same name (which act on the main table's rows); the row menu by Menu or Shift+F10 at the
// current row, wherever the pointer is.
class RowKeys : public QObject {
public:
    // The table becomes the parent, so it deletes this filter and table_ stays valid as long as
    // the filter is in use.
    RowKeys(QTableView *table, std::function<void(bool to_trash)> remove)
        : QObject(table), table_(table), remove_(std::move(remove))
    {
    }

    // Returning true ends the event here; false lets the table handle it as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != table_)
            return false;
        // Only a menu asked for by keyboard is taken. One asked for by mouse goes on to the table,
        // whose context menu policy emits the signal itself.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            open_menu();
            return true;
        }
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Delete carries an extra modifier; without this mask it would match neither
        // combination below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Menu ||
             (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier))) {
            open_menu();
            return true;
        }
        // Other combinations, such as Ctrl+Delete, are left to the table and the window.
        if (key->key() != Qt::Key_Delete ||
            (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        // Qt asks with a ShortcutOverride before it tries shortcuts. Accepting that makes the key
        // arrive as a plain KeyPress instead of setting off the window's shortcut. Removal waits
        // for the KeyPress, so the two events ask for it once.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            remove_(modifiers == Qt::NoModifier);
        return true;
    }

private:
    void open_menu()
    {
        const QModelIndex current = table_->currentIndex();
        if (!current.isValid())
            return;
        // Acts as a right click on the middle of the current row, in the viewport coordinates that
        // show_row_menu() expects. The slot runs within this call and opens the menu without
        // waiting for a choice, so the menu can be found right after. If none was opened, the cast
        // below gives null and nothing happens.
        emit table_->customContextMenuRequested(table_->visualRect(current).center());
        // Opened by a key, a menu starts at its first item, which a screen reader then reads.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
    }

    QTableView *table_;
    std::function<void(bool)> remove_;
};

} // namespace

void LargestFilesModel::set_rows(std::vector<Row> rows)
{
    // The reset makes the table forget its selection and current row, so no highlight carries over
    // to a different file that lands on the same row.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int LargestFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int LargestFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_count;
}

QVariant LargestFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case name_column:
            return display_name(row.file.name);
        case size_column:
            return translations::size_text(row.file.size);
        case path_column:
            return display_name(row.relative);
        }
        break;
    case Qt::ToolTipRole:
        // Given for all columns, so the whole path can be read over a name or a size too.
        return plain_tool_tip(display_name(row.path));
    case Qt::TextAlignmentRole:
        if (index.column() == size_column)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case path_role:
        // The raw bytes, not the display text: a file name need not be valid UTF-8, and a path to
        // act on must match the disk exactly.
        return QByteArray::fromStdString(row.path);
    case size_role:
        return qulonglong(row.file.size);
    }
    return {};
}

QVariant LargestFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case name_column:
        return LargestFilesView::tr("Name");
    case size_column:
        return LargestFilesView::tr("Size");
    case path_column:
        return LargestFilesView::tr("Path");
    }
    return {};
}

LargestFilesView::LargestFilesView(const ScanResults &results, const WindowWidgets &,
                                   ViewHooks hooks, QWidget *parent)
    : QWidget(parent), results_(results), hooks_(std::move(hooks))
{
    setAccessibleName(tr("Largest Files"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto *notice_row = new QHBoxLayout;
    type_notice_label = new QLabel(this);
    type_notice_label->setObjectName(QStringLiteral("type_notice_label"));
    // The notice quotes an extension found on disk. Left to guess, the label could take one that
    // looks like markup for rich text.
    type_notice_label->setTextFormat(Qt::PlainText);
    all_types_button = new QPushButton(tr("All types"), this);
    all_types_button->setObjectName(QStringLiteral("all_types_button"));
    all_types_button->setToolTip(tr("List the largest files of every type again"));
    notice_row->addWidget(type_notice_label, 1);
    notice_row->addWidget(all_types_button);
    layout->addLayout(notice_row);
    type_notice_label->setVisible(false);
    all_types_button->setVisible(false);

    model_ = new LargestFilesModel(this);
    largest_files_table = new QTableView(this);
    largest_files_table->setObjectName(QStringLiteral("largest_files_table"));
    largest_files_table->setAccessibleName(tr("Largest files"));
    // Set before the header below is configured, as the header has no columns to address until
    // then.
    largest_files_table->setModel(model_);
    largest_files_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    largest_files_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    largest_files_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    largest_files_table->setAlternatingRowColors(true);
    largest_files_table->setWordWrap(false);
    largest_files_table->setTabKeyNavigation(false);
    largest_files_table->verticalHeader()->setVisible(false);
    QHeaderView *header = largest_files_table->horizontalHeader();
    header->setSectionResizeMode(LargestFilesModel::name_column, QHeaderView::Interactive);
    header->setSectionResizeMode(LargestFilesModel::size_column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LargestFilesModel::path_column, QHeaderView::Stretch);
    header->resizeSection(LargestFilesModel::name_column, 260);
    // Makes the table emit customContextMenuRequested, the signal RowKeys also emits for the
    // keyboard.
    largest_files_table->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(largest_files_table, 1);

    largest_files_table->installEventFilter(
        new RowKeys(largest_files_table, [this](bool to_trash) { remove_highlighted(to_trash); }));
    connect(largest_files_table, &QTableView::customContextMenuRequested, this,
            &LargestFilesView::show_row_menu);
    // Clearing the type is enough: refresh() then lists every type and hides both the notice and
    // this button.
    connect(all_types_button, &QPushButton::clicked, this, [this] {
        type_.reset();
        refresh();
    });
    connect(&results_, &ScanResults::rows_replaced, this, &LargestFilesView::refresh);
    connect(&results_, &ScanResults::summary_changed, this, &LargestFilesView::refresh);
    refresh();
}

void LargestFilesView::show_type(std::uint32_t type)
{
    // Recorded before refresh(), which drops the type whenever the summary differs from the one
    // last drawn; otherwise a type chosen just after a change could be lost at once.
    drawn_ = results_.summary();
    type_ = type;
    refresh();
}

void LargestFilesView::refresh()
{
    const summary::TreeSummary *tree = results_.summary();
    // A type of another scan's summary means nothing in this one.
    if (tree != drawn_)
        type_.reset();
    // Kept only to be compared with the next summary; it is not read through.
    drawn_ = tree;
    // From here on, a type that is set implies a summary and an index within types(), which the
    // notice below relies on. An index out of range falls back to every type.
    if (type_ && (!tree || *type_ >= tree->types().size()))
        type_.reset();
    std::vector<LargestFilesModel::Row> rows;
    if (tree) {
        const bool every_level = results_.every_level();
        // Only largest() can be told how deep to count. The list of one type has no such choice,
        // so the loop leaves out its files in folders deeper than the limit; a folder exactly at
        // the limit stays in.
        const std::vector<summary::FileRecord> &files =
            type_ ? tree->largest_of_type(*type_) : tree->largest(every_level);
        const std::string prefix = walk::folder_prefix(results_.folder().path);
        // An upper bound, since the loop may skip files.
        rows.reserve(files.size());
        for (const summary::FileRecord &file : files) {
            // A type's list holds every depth; the table's Size may count ten levels only.
            if (type_ && !every_level &&
                tree->folder(file.folder).depth > FileScanner::default_max_depth)
                continue;
            // The whole path is joined while the relative one is still intact; only then are both
            // moved into the row.
            std::string relative = tree->relative_path(file);
            std::string path = prefix + relative;
            rows.push_back({file, std::move(relative), std::move(path)});
        }
        // Largest first, equal sizes by path bytes.
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            // Plain byte order, whatever the language: of two files of equal size, "/d/B" comes
            // before "/d/a", because B is 66 and a is 97.
            return a.file.size != b.file.size ? a.file.size > b.file.size : a.path < b.path;
        });
    }
    // Without a summary this empties the table.
    model_->set_rows(std::move(rows));

    if (type_) {
        const summary::TypeTotal &type = tree->types()[*type_];
        switch (type.kind) {
        case summary::TypeTotal::Kind::named:
            type_notice_label->setText(
                tr("Only %1 files are listed.").arg(QStringLiteral(".") + display_name(type.name)));
            break;
        case summary::TypeTotal::Kind::none:
            type_notice_label->setText(tr("Only files without an extension are listed."));
            break;
        case summary::TypeTotal::Kind::other:
            type_notice_label->setText(tr("Only files of other types are listed."));
            break;
        }
    }
    // Hidden again whenever the type was dropped above, so an old notice text is never seen beside
    // the full list.
    type_notice_label->setVisible(type_.has_value());
    all_types_button->setVisible(type_.has_value());
}

std::vector<BeneathItem> LargestFilesView::items_of(const std::vector<int> &rows) const
{
    std::vector<BeneathItem> items;
    const summary::TreeSummary *tree = results_.summary();
    // No summary means nothing to remove, and callers take an empty list as nothing to do.
    if (!tree)
        return items;
    for (const int row : rows) {
        // Numbers outside the model are skipped, so the result can be shorter than the list given.
        if (row < 0 || row >= int(model_->rows().size()))
            continue;
        const LargestFilesModel::Row &shown = model_->rows()[std::size_t(row)];
        // The file's record names its folder by number in the tree, so the rows must have been
        // drawn from this same summary.
        items.push_back(beneath_file(*tree, shown.file, shown.path));
    }
    return items;
}

void LargestFilesView::show_row_menu(const QPoint &pos)
{
    // The position is in viewport coordinates. Below the last row there is no index, and so no
    // menu.
    const QModelIndex index = largest_files_table->indexAt(pos);
    if (!index.isValid())
        return;
    // The menu is for the row under the position alone, even when several are highlighted.
    std::vector<BeneathItem> items = items_of({index.row()});
    if (items.empty())
        return;
    // The callbacks hold copies of the hook and the item, not a row number: the choice is made
    // after this method has returned, and by then a refresh may have put other files on the rows.
    const row_menu::Actions actions{
        [open = hooks_.open_url](const QUrl &url) { open(url); }, hooks_.show_in_folder,
        [remove = hooks_.remove, items](const std::string &, bool to_trash) {
            remove(items, to_trash);
        }};
    QMenu *menu = row_menu::make(window(), items.front().item.path, false, actions);
    // popup() returns while the menu is open. RowKeys needs that to highlight the first item; a
    // call that waited would return only once the menu had closed.
    menu->popup(largest_files_table->viewport()->mapToGlobal(pos));
}

void LargestFilesView::remove_highlighted(bool to_trash)
{
    std::vector<int> rows;
    // One index for each highlighted row, not one for each cell, so no file is asked for twice.
    for (const QModelIndex &index : largest_files_table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection comes in no promised order. Rows 7, 2 and 4 become 2, 4 and 7, so the files
    // are passed on as listed, largest first.
    std::sort(rows.begin(), rows.end());
    const std::vector<BeneathItem> items = items_of(rows);
    // With nothing highlighted, the Delete keys do not start the removal flow at all.
    if (!items.empty())
        hooks_.remove(items, to_trash);
}
