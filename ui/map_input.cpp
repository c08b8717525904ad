// What the mouse and the keys do on the map: the outline and the row it highlights, entering a
// folder, a tile's menu, moving between tiles.
#include "ui/map_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/file_names.h"
#include "ui/results_table.h"
#include "ui/row_menu.h"
#include "ui/translations.h"

// Every change of the outlined tile ends here: clicks, arrow keys, gaining focus and, through
// outline_row, a row of the results table. A negative tile clears the outline and its path. With
// row true, the table's current row follows the map; callers that must leave the table as it is
// pass false.
void MapView::outline(int tile, bool row)
{
    outlined_ = tile;
    outlined_path_ = tile < 0 ? std::string() : path_of(tiles_[std::size_t(tile)].node);
    update();
    if (tile >= 0 && row && widgets_.results_table) {
        // The direct child that holds the tile.
        int top = tile;
        // A tile's parent is an index into tiles_, while an entry's parent is an index into
        // entries_, so the climb stays among tiles and turns to entries_ only at the end. For a
        // file two folders deep it stops at the outer folder, whose row is then selected.
        while (tiles_[std::size_t(top)].parent != treemap::no_node)
            top = int(tiles_[std::size_t(top)].parent);
        QTableWidget &table = *widgets_.results_table;
        const int found = results::row_of_path(table, entries_[tiles_[std::size_t(top)].node].path);
        // When the table has no row for that path, its current row stays as it was.
        if (found >= 0) {
            // Set only while the table is being changed from here, so that a handler run by that
            // change can tell it from the user's own choice of a row.
            highlighting_row_ = true;
            table.selectionModel()->setCurrentIndex(
                table.model()->index(found, results::name_column),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table.scrollTo(table.currentIndex());
            highlighting_row_ = false;
        }
    }
    // What a screen reader says of the tile outlined.
    if (tile >= 0) {
        const Entry &entry = entries_[tiles_[std::size_t(tile)].node];
        // Entry 0 stands for the scanned folder, so an entry without a parent is measured against
        // it.
        const Entry &holder = entries_[entry.parent == treemap::no_node ? 0 : entry.parent];
        // The share is of the folder directly holding the entry, not of the whole scan: 250 bytes
        // in a folder of 1000 read as 25.0%. A holder of size 0 gives 0 instead of a division by
        // zero.
        const double share = holder.size > 0 ? 100.0 * double(entry.size) / double(holder.size) : 0;
        setAccessibleName(display_name(entry.name));
        setAccessibleDescription(tr("%1, %2% of %3")
                                     .arg(translations::size_text(entry.size),
                                          translations::number_locale().toString(share, 'f', 1),
                                          display_name(holder.name)));
    } else {
        setAccessibleName(tr("Map"));
        setAccessibleDescription({});
    }
    // The setters above tell of the new name and description; focus moved to the tile is said
    // again as focus, as a list's current item is.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MapView::outline_row(int row)
{
    if (!widgets_.results_table || row < 0) {
        outline(-1, false);
        return;
    }
    // The call came from a row, so false keeps outline from setting the table's current row in
    // turn.
    outline(tile_of_path(results::row_path(*widgets_.results_table, row)), false);
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    // The right button outlines too, so the tile is already marked when its context menu is asked
    // for.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        outline(tile_at(event->position().toPoint()), true);
    QWidget::mousePressEvent(event);
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The innermost folder under the pointer: the tile's own, or the one holding it.
    int tile = tile_at(event->position().toPoint());
    // The test for a negative tile comes first because it guards the indexing after it. A file
    // lying directly in the scanned folder has no parent tile, so the climb ends at -1 and enter
    // does nothing.
    while (tile >= 0 && entries_[tiles_[std::size_t(tile)].node].kind != Entry::Kind::folder)
        tile = tiles_[std::size_t(tile)].parent == treemap::no_node
            ? -1
            : int(tiles_[std::size_t(tile)].parent);
    enter(tile);
}

void MapView::enter(int tile)
{
    if (tile < 0 || !hooks_.enter_folder)
        return;
    const Entry &entry = entries_[tiles_[std::size_t(tile)].node];
    // Entries without a folder index are refused, and so is the scanned folder, which is already
    // the one shown.
    if (entry.kind == Entry::Kind::folder && entry.folder != summary::no_folder &&
        entry.folder != summary::scanned_folder)
        hooks_.enter_folder(entry.folder);
}

void MapView::contextMenuEvent(QContextMenuEvent *event)
{
    // A menu asked for by keyboard belongs to the outlined tile, wherever the pointer happens to
    // be.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        open_menu(outlined_, mapToGlobal(widget_rect(outlined_).center()));
        return;
    }
    const int tile = tile_at(event->pos());
    if (tile != outlined_)
        outline(tile, true);
    open_menu(tile, event->globalPos());
}

void MapView::open_menu(int tile, QPoint global)
{
    if (tile < 0)
        return;
    // A copy, because the remove action below keeps it until the user chooses, and its path is
    // filled in without touching entries_.
    Entry entry = entries_[tiles_[std::size_t(tile)].node];
    if (entry.kind == Entry::Kind::other)
        return;
    entry.path = path_of(tiles_[std::size_t(tile)].node);
    const row_menu::Actions actions{
        .open_url = [this](const QUrl &url) { hooks_.open_url(url); },
        .show_in_folder = [this](const std::string &path) { hooks_.show_in_folder(path); },
        .remove =
            [this, entry](const std::string &, bool to_trash) {
                const summary::TreeSummary *tree = results_.summary();
                // The menu may outlive the scan it was opened on: an index past the summary now
                // shown reads nothing (a route that no longer fits the path is refused anyway).
                if (tree && entry.folder != summary::no_folder &&
                    entry.folder >= tree->folder_count())
                    return;
                BeneathItem beneath;
                // Only entries directly in the scanned folder are looked up among the results; for
                // deeper ones the item is put together from the entry below.
                const int index = entry.parent == 0 ? results_.index_of(entry.path) : -1;
                if (const ScanItem *item = results_.item(index)) {
                    beneath.item = *item;
                } else {
                    beneath.item.path = entry.path;
                    beneath.item.name = entry.name;
                    beneath.item.type = entry.kind == Entry::Kind::folder ? "folder" : "file";
                    beneath.item.size = entry.size;
                    beneath.item.all_levels_size = entry.size;
                    // The entry carries a single disk figure, so both fields take it.
                    beneath.item.disk.allocated = beneath.item.disk.unshared = entry.disk;
                    beneath.item.identity = entry.identity;
                    if (tree && entry.kind == Entry::Kind::folder &&
                        entry.folder < tree->folder_count()) {
                        // Both sizes, as a row's item has them, whichever the map shows.
                        const summary::FolderRecord &record = tree->folder(entry.folder);
                        beneath.item.size = record.size;
                        beneath.item.all_levels_size = record.all_levels;
                        beneath.item.disk.allocated = beneath.item.disk.unshared = record.disk;
                    }
                    // Formatted last, once a folder's record may have replaced the size.
                    beneath.item.size_str = FileScanner::format_size(beneath.item.size);
                    if (tree && entry.parent != 0) {
                        // The folder holding it, reached from the scanned folder step by step.
                        const summary::FolderIndex holder = entry.kind == Entry::Kind::folder
                            ? tree->folder(entry.folder).parent
                            : entry.folder;
                        beneath.route = tree->route_to(holder);
                    }
                }
                if (hooks_.remove)
                    hooks_.remove({beneath}, to_trash);
            },
    };
    QMenu *menu = row_menu::make(window(), entry.path, entry.kind == Entry::Kind::folder, actions);
    // popup returns at once, so the actions run later, from the event loop.
    menu->popup(global);
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

// The direction is a unit step, with y growing downwards: (0, -1) is up.
void MapView::move_outline(int dx, int dy)
{
    if (tiles_.empty())
        return;
    if (outlined_ < 0) {
        outline(0, true);
        return;
    }
    const treemap::Tile &from = tiles_[std::size_t(outlined_)];
    const double cx = from.rect.x + from.rect.w / 2, cy = from.rect.y + from.rect.h / 2;
    int best = -1;
    double best_cost = std::numeric_limits<double>::max();
    // The nearest centre that way among the tiles of the same level; off to the side costs
    // more than straight ahead.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const treemap::Tile &tile = tiles_[i];
        if (int(i) == outlined_ || tile.depth != from.depth ||
            entries_[tile.node].kind == Entry::Kind::other)
            continue;
        const double ox = tile.rect.x + tile.rect.w / 2 - cx,
                     oy = tile.rect.y + tile.rect.h / 2 - cy;
        // Distance along the direction, then across it. Moving right, a centre 30 ahead and 10
        // aside costs 30 + 2 * 10 = 50 and loses to one 45 straight ahead.
        const double ahead = ox * dx + oy * dy;
        const double aside = std::abs(ox * dy - oy * dx);
        // Drops tiles that lie behind or level with the current one.
        if (ahead <= 0.5)
            continue;
        const double cost = ahead + 2 * aside;
        // On equal cost the earlier tile stays; if no tile qualifies, the outline does not move.
        if (cost < best_cost) {
            best_cost = cost;
            best = int(i);
        }
    }
    if (best >= 0)
        outline(best, true);
}

void MapView::keyPressEvent(QKeyEvent *event)
{
    // Without this, the keypad's Enter and arrows would count as modified and miss the switch
    // below.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        open_menu(outlined_, mapToGlobal(widget_rect(outlined_).center()));
        return;
    }
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            move_outline(-1, 0);
            return;
        case Qt::Key_Right:
            move_outline(1, 0);
            return;
        case Qt::Key_Up:
            move_outline(0, -1);
            return;
        case Qt::Key_Down:
            move_outline(0, 1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enter(outlined_);
            return;
        default:
            break;
        }
    }
    // Keys not handled here, arrows with a modifier among them, go on to the base class.
    QWidget::keyPressEvent(event);
}

// An outline left from before is kept. The starting one passes false, so merely tabbing into the
// map does not change the table's row.
void MapView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Where the keyboard starts: the largest direct child.
    if (outlined_ < 0 && !tiles_.empty())
        outline(0, false);
    update();
}
