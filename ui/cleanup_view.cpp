/*
 * Lists the folders that cleanup::find picks out of the current scan summary, lets the person tick
 * them, and hands the ticked ones on for removal. refresh() drives it: it fills found_, then makes
 * one model row per entry, each cell holding in found_role its index into found_. The label, the
 * row menu, ticking by kind and the removal all go from a row back to its folder through that
 * index, so found_ and the rows have to be replaced together. A changed summary leads back to
 * refresh(), which is how removed folders leave the list. mark_results_table() reads the same
 * found_ and so has to run after refresh().
 */
#include "ui/cleanup_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/system/data_home.h"
#include "core/walk/walk.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/results_table.h"
#include "ui/translations.h"

namespace {

using cleanup::Kind;

// How each kind is put into words: what it is, what makes it again (its column), and the
// sentence the main table's tool tip adds after the kind ("cargo build makes it again").
struct KindText {
    // Source strings, not shown text: QT_TRANSLATE_NOOP marks them for extraction and tr_view
    // looks them up at each use, since this table is built before a translator can be installed.
    const char *kind;
    const char *tool;
    const char *sentence; // null: "{tool} makes it again"
};

// Indexed by cleanup::Kind.
const KindText kind_texts[cleanup::kind_count] = {
    {QT_TRANSLATE_NOOP("CleanupView", "installed packages (npm)"),
     QT_TRANSLATE_NOOP("CleanupView", "npm, yarn or pnpm install"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "build output (Cargo)"),
     QT_TRANSLATE_NOOP("CleanupView", "cargo build"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "build folder (CMake)"),
     QT_TRANSLATE_NOOP("CleanupView", "cmake"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "bytecode cache (Python)"),
     QT_TRANSLATE_NOOP("CleanupView", "Python"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "build output (Gradle)"),
     QT_TRANSLATE_NOOP("CleanupView", "gradle"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "test environments (tox)"),
     QT_TRANSLATE_NOOP("CleanupView", "tox"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "test environments (nox)"),
     QT_TRANSLATE_NOOP("CleanupView", "nox"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "virtual environment (Python)"),
     QT_TRANSLATE_NOOP("CleanupView",
                       "python -m venv (review first: packages must be installed again)"),
     QT_TRANSLATE_NOOP("CleanupView",
                       "python -m venv makes it again (review first: packages "
                       "must be installed again)")},
    {QT_TRANSLATE_NOOP("CleanupView", "cache"),
     QT_TRANSLATE_NOOP("CleanupView", "the programs that use it"),
     QT_TRANSLATE_NOOP("CleanupView", "the programs that use it make it again")},
    {QT_TRANSLATE_NOOP("CleanupView", "package cache (npm)"),
     QT_TRANSLATE_NOOP("CleanupView", "npm"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "package cache (Cargo)"),
     QT_TRANSLATE_NOOP("CleanupView", "cargo"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "package cache (pip)"),
     QT_TRANSLATE_NOOP("CleanupView", "pip"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "package cache (Gradle)"),
     QT_TRANSLATE_NOOP("CleanupView", "gradle"), nullptr},
    {QT_TRANSLATE_NOOP("CleanupView", "trash"),
     QT_TRANSLATE_NOOP("CleanupView", "nothing: emptying the trash deletes it for good"),
     QT_TRANSLATE_NOOP("CleanupView", "emptying the trash deletes what it holds for good")},
    {QT_TRANSLATE_NOOP("CleanupView", "package cache (apt)"),
     QT_TRANSLATE_NOOP("CleanupView", "apt, which downloads them again"),
     QT_TRANSLATE_NOOP("CleanupView", "apt downloads its .deb files again")},
};

// The context has to be the same "CleanupView" that the QT_TRANSLATE_NOOP entries name, or the
// lookup falls back to the source text.
QString tr_view(const char *text) { return QCoreApplication::translate("CleanupView", text); }

// The kind is an unchecked index: a new Kind needs its entry in kind_texts at the same position,
// or the kinds after it get each other's words.
QString kind_name(Kind kind) { return tr_view(kind_texts[int(kind)].kind); }

QString tool_name(Kind kind) { return tr_view(kind_texts[int(kind)].tool); }

// "build output (Cargo): cargo build makes it again"
QString made_again(Kind kind)
{
    const KindText &text = kind_texts[int(kind)];
    // The general sentence takes the tool's name as its subject; an entry whose tool column would
    // not read well there brings a whole sentence. For the trash, "nothing: emptying the trash..."
    // could not be followed by "makes it again".
    const QString sentence = text.sentence
        ? tr_view(text.sentence)
        : QCoreApplication::translate("CleanupView", "%1 makes it again").arg(tool_name(kind));
    // Both arguments go into one arg() call, which fills them in a single pass, so a "%1" or "%2"
    // inside a translated name would not be replaced in its turn.
    return QCoreApplication::translate("CleanupView", "%1: %2").arg(kind_name(kind), sentence);
}

// "The evidence: Cargo.toml beside it"
QString evidence_text(const cleanup::Found &found)
{
    const QString name = QString::fromStdString(found.evidence);
    switch (found.proof) {
    case cleanup::Proof::beside:
        return QCoreApplication::translate("CleanupView", "Found by %1 beside it").arg(name);
    case cleanup::Proof::inside:
        return QCoreApplication::translate("CleanupView", "Found by %1 inside it").arg(name);
    // A folder known by its place has no evidence file to name, so it leaves the switch for the
    // sentence below.
    case cleanup::Proof::place:
        break;
    }
    return QCoreApplication::translate("CleanupView", "Found by its place");
}

// An empty relative path means the scanned folder itself, which keeps its path exactly as given,
// with no separator added at the end.
std::string joined(const std::string &folder, const std::string &relative)
{
    if (relative.empty())
        return folder;
    return walk::folder_prefix(folder) + relative;
}

} // namespace

// results and widgets are kept as references and have to outlive the view. The widgets, the model
// and the connections come first and refresh() last, because refresh() uses the table, the label
// and both buttons.
CleanupView::CleanupView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                         QWidget *parent)
    : QWidget(parent), results_(results), widgets_(widgets), hooks_(std::move(hooks)),
      places_(own_places())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *top = new QHBoxLayout;
    cleanup_total_label = new QLabel(this);
    cleanup_total_label->setObjectName(QStringLiteral("cleanup_total_label"));
    cleanup_total_label->setTextFormat(Qt::PlainText);
    cleanup_total_label->setWordWrap(true);
    top->addWidget(cleanup_total_label, 1);
    cleanup_trash_button = new QPushButton(tr("Move to Trash"), this);
    cleanup_trash_button->setObjectName(QStringLiteral("cleanup_trash_button"));
    cleanup_trash_button->setToolTip(tr("Move the ticked folders to the trash (Delete)"));
    cleanup_delete_button = new QPushButton(tr("Delete"), this);
    cleanup_delete_button->setObjectName(QStringLiteral("cleanup_delete_button"));
    cleanup_delete_button->setToolTip(
        tr("Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)"));
    top->addWidget(cleanup_trash_button);
    top->addWidget(cleanup_delete_button);
    layout->addLayout(top);

    model_ = new QStandardItemModel(0, column_count, this);
    model_->setHorizontalHeaderLabels(
        {tr("Kind"), tr("Folder"), tr("Size on Disk"), tr("Made Again By")});
    model_->setSortRole(sort_role);
    // The rows sorted by a proxy, the items never: a QStandardItemModel once sorted takes over a
    // second to let go of 20,000 rows (a cache folder scanned itself), sorted by the proxy a few
    // milliseconds. Sorted again only when asked: not once per row while the rows are made.
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(sort_role);
    sorted_->setDynamicSortFilter(false);
    cleanup_table = new QTableView(this);
    cleanup_table->setObjectName(QStringLiteral("cleanup_table"));
    // The view's indexes belong to the proxy, so a row number in the table is not a row number in
    // model_. Code that starts from the view reads found_role through the index, which the proxy
    // passes on; code that walks model_ uses model rows.
    cleanup_table->setModel(sorted_);
    cleanup_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    cleanup_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cleanup_table->setSortingEnabled(true);
    cleanup_table->sortByColumn(kind_column, Qt::AscendingOrder);
    cleanup_table->verticalHeader()->setVisible(false);
    cleanup_table->setWordWrap(false);
    QHeaderView *header = cleanup_table->horizontalHeader();
    header->setSectionResizeMode(kind_column, QHeaderView::ResizeToContents);
    // The path takes the width that the other columns leave over, as they are sized to their
    // contents.
    header->setSectionResizeMode(path_column, QHeaderView::Stretch);
    header->setSectionResizeMode(size_column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(tool_column, QHeaderView::ResizeToContents);
    // Both are watched because the events arrive at different widgets: keys go to the focused
    // table, a right click to its viewport.
    cleanup_table->installEventFilter(this);
    cleanup_table->viewport()->installEventFilter(this);
    layout->addWidget(cleanup_table, 1);

    // itemChanged comes once per changed item. While tick_kind sets many rows, filling_ holds the
    // recount back; otherwise each tick would walk every row again.
    connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        if (!filling_ && item->column() == kind_column)
            show_ticked();
    });
    connect(cleanup_trash_button, &QPushButton::clicked, this, [this] { remove_ticked(true); });
    connect(cleanup_delete_button, &QPushButton::clicked, this, [this] { remove_ticked(false); });
    // Made after the window's own: the main table is filled before its Type cells are marked.
    connect(&results_, &ScanResults::rows_replaced, this, [this] {
        // refresh() goes first because the marks are taken from found_, which still describes the
        // earlier scan until then.
        refresh();
        mark_results_table();
    });
    connect(&results_, &ScanResults::summary_changed, this, &CleanupView::refresh);
    refresh();
}

cleanup::Places CleanupView::own_places()
{
    cleanup::Places places;
    const char *home = std::getenv("HOME");
    // Only an absolute path is taken; with HOME unset, empty or relative, places.home keeps its
    // default.
    if (home && *home == '/')
        places.home = home;
    // The XDG rules have a relative path ignored, so "cache" is passed over while "/var/tmp/cache"
    // is taken.
    if (const char *cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        places.cache_home = cache;
#ifndef _WIN32
    // An empty home is passed as no home at all. The view points into places.home, which stays
    // unchanged during the call.
    places.data_home = clearloft::data_home(
        places.home.empty() ? std::nullopt : std::optional<std::string_view>(places.home));
    // The real user id says whose places these are, while the effective id below decides whether
    // the process has root's rights; the two can differ.
    places.uid = unsigned(::getuid());
    places.root = ::geteuid() == 0;
#endif
    return places;
}

void CleanupView::set_places(cleanup::Places places)
{
    places_ = std::move(places);
    refresh();
    mark_results_table();
}

// Runs in a fixed order: collect the ticks through the old found_, clear it, remove the rows, find
// again, fill, sort, recount. Ticks are remembered by folder and not by row, so a folder that was
// entry 3 and is now entry 2 keeps its tick.
void CleanupView::refresh()
{
    const summary::TreeSummary *tree = results_.summary();
    std::set<summary::FolderIndex> ticked;
    // A folder index means something only within its own summary. After a new scan the same number
    // may stand for another folder, so the ticks are dropped unless the summary is the same object
    // as before.
    if (tree && tree == shown_summary_) {
        for (int row = 0; row < model_->rowCount(); ++row)
            if (const QStandardItem *item = model_->item(row, kind_column);
                item && item->checkState() == Qt::Checked)
                ticked.insert(found_[item->data(found_role).toInt()].folder);
    }
    shown_summary_ = tree;
    // From here until the old rows are removed, their found_role points at entries that are gone,
    // so nothing may look a row up in between; filling_ keeps the itemChanged handler from doing
    // so.
    found_.clear();
    filling_ = true;
    // Not sorted while rows go and come: a sorted view sorts again after each.
    const bool sorting = cleanup_table->isSortingEnabled();
    cleanup_table->setSortingEnabled(false);
    model_->removeRows(0, model_->rowCount());
    if (tree) {
        // A copy, so that the scanned folder is set for this search alone and places_ keeps just
        // what own_places or set_places gave.
        cleanup::Places places = places_;
        places.scanned = results_.folder().path;
        found_ = cleanup::find(*tree, places);
    }
    const QIcon review_icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (std::size_t at = 0; at < found_.size(); ++at) {
        const cleanup::Found &found = found_[at];
        // tree cannot be null in this loop: without a summary found_ is empty.
        const std::string path = joined(results_.folder().path, tree->relative_path(found.folder));
        const QString shown_path = display_name(path);
        auto *kind = new QStandardItem(kind_name(found.kind));
        kind->setCheckable(true);
        kind->setCheckState(ticked.contains(found.folder) ? Qt::Checked : Qt::Unchecked);
        // Grouped by kind, each kind's folders by path.
        kind->setData(kind_name(found.kind) + QChar(0) + shown_path, sort_role);
        kind->setToolTip(plain_tool_tip(made_again(found.kind)));
        // The icon marks the kinds that tick_kind refuses to tick all at once.
        if (cleanup::review_first(found.kind))
            kind->setIcon(review_icon);
        auto *where = new QStandardItem(shown_path);
        where->setData(shown_path, sort_role);
        where->setToolTip(plain_tool_tip(shown_path + QLatin1Char('\n') + evidence_text(found)));
        auto *size = new QStandardItem(translations::size_text(found.disk));
        // Sorted as a number: as text, "10 MB" would come before "9 KB".
        size->setData(QVariant::fromValue<qulonglong>(found.disk), sort_role);
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *tool = new QStandardItem(tool_name(found.kind));
        tool->setData(tool_name(found.kind), sort_role);
        // All four cells carry the index, so the row menu finds the folder whichever column was
        // clicked.
        for (QStandardItem *cell : {kind, where, size, tool})
            cell->setData(int(at), found_role);
        // The model takes ownership of the four items and deletes them when their row is removed.
        model_->appendRow({kind, where, size, tool});
    }
    // With dynamic sorting off the proxy does not put the new rows in order by itself. They are
    // sorted by the header's indicator, so the column and direction the person chose outlast the
    // refill.
    cleanup_table->setSortingEnabled(sorting);
    if (sorting)
        sorted_->sort(cleanup_table->horizontalHeader()->sortIndicatorSection(),
                      cleanup_table->horizontalHeader()->sortIndicatorOrder());
    filling_ = false;
    // Ticks restored on items before they joined the model raised no itemChanged, so the label and
    // buttons are brought up to date here.
    show_ticked();
}

void CleanupView::mark_results_table()
{
    QTableWidget *table = widgets_.results_table;
    const summary::TreeSummary *tree = results_.summary();
    if (!table || !tree)
        return;
    // The found direct children by path, then one pass over the rows: a cache folder scanned
    // itself has every child found, and a search per child would cost rows times children.
    std::unordered_map<std::string, Kind> direct;
    const std::string prefix = walk::folder_prefix(results_.folder().path);
    // Depth 1 is a direct child of the scanned folder, the only depth that can have a row of its
    // own there. With "/src" scanned, "/src/target" is entered and "/src/app/target" is not.
    for (const cleanup::Found &found : found_)
        if (tree->folder(found.folder).depth == 1)
            direct.emplace(prefix + std::string(tree->name_of(found.folder)), found.kind);
    // Cells are collected first and changed afterwards: a change can make a sorted table move its
    // rows, which would upset a loop by row number, while the item pointers stay good.
    std::vector<std::pair<QTableWidgetItem *, Kind>> cells;
    // Stops once every entry of direct has its cell: with two such children, the rows after the
    // second match are not looked at.
    for (int row = 0; row < table->rowCount() && cells.size() < direct.size(); ++row)
        if (const auto found = direct.find(results::row_path(*table, row)); found != direct.end())
            if (QTableWidgetItem *cell = table->item(row, results::type_column))
                cells.emplace_back(cell, found->second);
    if (cells.empty())
        return;
    // In one pass: a sorted table sorts its rows again after each cell's change.
    const results::BulkChange bulk(*table);
    for (const auto &[cell, kind] : cells) {
        // After what the cell says already (a mount point's type), once.
        const QString mark = plain_tool_tip(made_again(kind));
        const QString tip = cell->toolTip();
        if (!tip.contains(mark))
            cell->setToolTip(tip.isEmpty() ? mark : tip + QLatin1Char('\n') + mark);
    }
}

// Counts afresh from the model each time instead of keeping a running total, so it is right after
// a single tick, a whole kind or a refill alike.
void CleanupView::show_ticked()
{
    std::uint64_t frees = 0;
    int ticked = 0;
    bool movable = false;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QStandardItem *item = model_->item(row, kind_column);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        const cleanup::Found &found = found_[item->data(found_role).toInt()];
        ++ticked;
        frees += found.disk;
        // A trash cannot be moved to the trash. With only a trash ticked, Delete is enabled and
        // Move to Trash is not; one ticked folder of another kind enables both.
        movable = movable || found.kind != Kind::trash;
    }
    cleanup_trash_button->setEnabled(movable);
    cleanup_delete_button->setEnabled(ticked > 0);
    // The missing summary is tested first because found_ is empty then too, and the label would
    // otherwise claim that a search had found nothing.
    if (!results_.summary())
        cleanup_total_label->setText(tr("Scan a folder to see what is safe to clear in it."));
    else if (found_.empty())
        cleanup_total_label->setText(tr("Nothing found that a tool makes again."));
    else if (ticked == 0)
        cleanup_total_label->setText(
            tr("%n folder(s) found. Tick those to clear.", nullptr, int(found_.size())));
    else
        cleanup_total_label->setText(
            tr("Clearing the %n ticked folder(s) frees %1 on disk.", nullptr, ticked)
                .arg(translations::size_text(frees)));
}

void CleanupView::tick_kind(Kind kind, bool ticked)
{
    // Only ticking is refused; rows of such a kind that were ticked by hand can still be unticked
    // together.
    if (ticked && cleanup::review_first(kind))
        return;
    filling_ = true;
    for (int row = 0; row < model_->rowCount(); ++row)
        if (QStandardItem *item = model_->item(row, kind_column);
            item && found_[item->data(found_role).toInt()].kind == kind)
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    // Cleared before the single recount, so that later ticks by hand are counted again. It is set
    // to false outright, not to its earlier value, so this method must not be called while
    // refresh() is filling.
    filling_ = false;
    show_ticked();
}

// pos is in the viewport's coordinates, as indexAt and the mapToGlobal below expect. Below the
// last row there is no valid index and so no menu.
void CleanupView::show_row_menu(const QPoint &pos)
{
    const QModelIndex index = cleanup_table->indexAt(pos);
    if (!index.isValid())
        return;
    const cleanup::Found &found = found_[index.data(found_role).toInt()];
    // The kind and the path are copied for the actions: popup() returns at once, and a refresh
    // while the menu is open would leave a reference into found_ dangling.
    const Kind kind = found.kind;
    const summary::TreeSummary *tree = results_.summary();
    const std::string path = joined(results_.folder().path, tree->relative_path(found.folder));
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("cleanup_row_menu"));
    // No one waits for the menu to close, so it deletes itself then; without this each right click
    // would leave one behind until the view goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *tick = menu->addAction(tr("Tick All of This Kind"));
    tick->setObjectName(QStringLiteral("tick_kind_action"));
    // A virtual environment's packages would have to be installed again: each is ticked by
    // hand, after a look, or not at all.
    tick->setEnabled(!cleanup::review_first(kind));
    connect(tick, &QAction::triggered, this, [this, kind] { tick_kind(kind, true); });
    QAction *untick = menu->addAction(tr("Untick All of This Kind"));
    untick->setObjectName(QStringLiteral("untick_kind_action"));
    connect(untick, &QAction::triggered, this, [this, kind] { tick_kind(kind, false); });
    if (hooks_.show_in_folder) {
        menu->addSeparator();
        QAction *show = menu->addAction(tr("Show in File Manager"));
        show->setObjectName(QStringLiteral("show_in_folder_action"));
        // Queued: a box it opens comes after the menu is gone.
        connect(
            show, &QAction::triggered, this, [this, path] { hooks_.show_in_folder(path); },
            Qt::QueuedConnection);
    }
    menu->popup(cleanup_table->viewport()->mapToGlobal(pos));
}

// Sorts the ticked rows into two lists before anything is removed: items for the window's removal
// hook, and trash folders to be emptied. Both hold their own copies, because a removal that
// changes the summary runs refresh() in the middle of this method and replaces found_ and the
// rows.
void CleanupView::remove_ticked(bool to_trash)
{
    const summary::TreeSummary *tree = results_.summary();
    if (!tree)
        return;
    std::vector<BeneathItem> items;
    std::vector<ScannedFolder> trashes;
    std::uint64_t trash_frees = 0;
    const std::string &folder = results_.folder().path;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QStandardItem *cell = model_->item(row, kind_column);
        if (!cell || cell->checkState() != Qt::Checked)
            continue;
        const cleanup::Found &found = found_[cell->data(found_role).toInt()];
        const summary::FolderRecord &record = tree->folder(found.folder);
        if (found.kind == Kind::trash) {
            // Its entries go, never the trash folder itself; moving them to the trash is no
            // emptying.
            if (to_trash)
                continue;
            // The scanned folder's own record with the route down to the trash added, the form
            // that empty_trash takes.
            ScannedFolder trash = results_.folder();
            trash.route = tree->route_to(found.folder);
            trashes.push_back(std::move(trash));
            trash_frees += found.disk;
            continue;
        }
        if (found.kind == Kind::apt_archives) {
            // Its .deb files, as apt-get clean takes them; the folder stays.
            for (const summary::FileRecord &file : found.files)
                items.push_back(
                    beneath_file(*tree, file, joined(folder, tree->relative_path(file))));
            continue;
        }
        ScanItem item;
        item.path = joined(folder, tree->relative_path(found.folder));
        item.name = std::string(tree->name_of(found.folder));
        item.size = record.size;
        item.all_levels_size = record.all_levels;
        item.type = "folder";
        item.size_str = FileScanner::format_size(record.size);
        // The summary counts a file with several names once, wherever its other names lie.
        item.disk.allocated = item.disk.unshared = record.disk;
        // The device and inode recorded by the scan go along, so the item says which folder was
        // seen and not only where.
        item.identity = FileIdentity{record.device, record.inode, FileKind::folder};
        // The route leads to the parent, because the folder itself is the entry to be taken out of
        // it.
        items.push_back({tree->route_to(record.parent), std::move(item)});
    }
    if (!items.empty() && hooks_.remove) {
        // Answered No, or nothing went: the trash is not asked about after it.
        bool went = false;
        // The hook's outcome is read from whether the summary changed while it ran, which needs
        // the signal to come before the hook returns. The lambda writes to a local variable, so
        // the connection is cut straight after the call.
        const QMetaObject::Connection watch =
            connect(&results_, &ScanResults::summary_changed, this, [&went] { went = true; });
        hooks_.remove(items, to_trash);
        disconnect(watch);
        // Example: a build folder and a trash are ticked for Delete and the question about the
        // build folder is answered No; the trash then stays as it is. With only a trash ticked,
        // items is empty and this test is not reached.
        if (!went)
            return;
    }
    // An emptied trash leaves the summary with what it held, and so its row goes.
    if (!trashes.empty() && empty_trash)
        empty_trash(trashes, trash_frees);
}

// Returning true ends the event here, and the table does not see it; whatever is not handled goes
// on to the base class.
bool CleanupView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != cleanup_table && watched != cleanup_table->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        // The pointer's row, or from the keyboard (the Menu key) the current row.
        const auto *menu_event = static_cast<QContextMenuEvent *>(event);
        // Taken from the global position because the event may come from the table or from its
        // viewport, whose local coordinates differ by the header.
        QPoint pos = cleanup_table->viewport()->mapFromGlobal(menu_event->globalPos());
        if (menu_event->reason() == QContextMenuEvent::Keyboard) {
            const QModelIndex current = cleanup_table->currentIndex();
            if (!current.isValid())
                return true;
            // visualRect is in viewport coordinates already, so the menu opens over the current
            // cell.
            pos = cleanup_table->visualRect(current).center();
        }
        show_row_menu(pos);
        return true;
    }
    // Delete and Shift+Delete are the window's keys too: with the table focused they are the
    // table's, on its ticked rows.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift is masked out since it only chooses between trash and delete, and the keypad flag
        // so that the keypad's Delete works too. Ctrl+Delete or Alt+Delete is left to others.
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (key->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
            // Qt asks with ShortcutOverride before it runs a shortcut. Accepting it makes the key
            // arrive as an ordinary KeyPress instead, and only that second event removes anything,
            // so one press acts once.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                const bool to_trash = !(key->modifiers() & Qt::ShiftModifier);
                // The key does what a click could do: with the matching button disabled nothing is
                // removed.
                if ((to_trash ? cleanup_trash_button : cleanup_delete_button)->isEnabled())
                    remove_ticked(to_trash);
            }
            // Consumed even when nothing was ticked, so that a Delete pressed in this table does
            // not go on to the widgets around it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
