// The map: its tree made from the scan's summary, its layout, and where a point or a path lies
// on it. Its drawing is in map_painting.cpp, what the mouse and keys do in map_input.cpp.
#include "ui/map_view.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/summary/builder.h"
#include "core/walk/walk.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/translations.h"

namespace {

// A name's type as the summary names it (its extension, without the dot); empty for none.
std::string extension_of(std::string_view name)
{
    // The key's text is read only when type_of reports a type; otherwise the empty string stands
    // for none, which type_of_name then looks up under its own key.
    summary::TypeKey key;
    return summary::type_of(name.data(), name.size(), key) ? key.text() : std::string();
}

} // namespace

// Rounds the four edges, not the size. A tile from 10.4 to 15.6 covers pixels 10 up to 16, six
// wide, and the neighbour that begins at 15.6 starts at 16; rounding its width of 5.2 to 5 would
// leave a gap between them.
QRect MapView::pixels(const treemap::Rect &rect)
{
    const int left = int(std::lround(rect.x));
    const int top = int(std::lround(rect.y));
    const int right = int(std::lround(rect.right()));
    const int bottom = int(std::lround(rect.bottom()));
    // The size never goes below zero: a QRect of zero width contains no point, so tile_at passes
    // over a tile that rounds away, while one of negative width could still claim points.
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Results and widgets are kept as references, so both must outlive the map. The table may be null,
// and then no row is followed.
MapView::MapView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                 QWidget *parent)
    : QWidget(parent), results_(results), widgets_(widgets), hooks_(std::move(hooks))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 80);
    setAccessibleName(tr("Map"));
    // A new scan, a changed summary and a removal all change sizes up to the root, so each makes
    // the whole tree anew.
    connect(&results_, &ScanResults::rows_replaced, this, &MapView::rebuild);
    connect(&results_, &ScanResults::summary_changed, this, &MapView::rebuild);
    connect(&results_, &ScanResults::rows_removed, this, &MapView::rebuild);
    if (widgets_.results_table && widgets_.results_table->selectionModel())
        connect(widgets_.results_table->selectionModel(), &QItemSelectionModel::currentRowChanged,
                this, [this](const QModelIndex &current) {
                    // A change of row made while the flag is set is not turned back into an
                    // outline. Rows stand for direct children only, so otherwise an outline on a
                    // deeper tile would jump up to the direct child that holds it.
                    if (!highlighting_row_)
                        outline_row(current.row());
                });
    rebuild();
}

// Fills nodes_ and entries_ in step: one index means the same node in both, and 0 is the root. The
// summary's kept files are first grouped by folder; then a queue of folders is worked through,
// each getting its sub-folders, its files and one node for whatever its size still leaves over.
void MapView::rebuild()
{
    QElapsedTimer clock;
    clock.start();
    nodes_.clear();
    entries_.clear();
    types_by_name_.clear();
    const bool every = results_.every_level();
    const summary::TreeSummary *tree = results_.summary();
    const std::string prefix = walk::folder_prefix(results_.folder().path);

    // Root: the folder shown.
    nodes_.push_back({});
    // The root's size is 0 for now; it is set once its direct children have been added up.
    entries_.push_back({Entry::Kind::folder, results_.folder().path,
                        last_component(results_.folder().path), 0, no_type, summary::scanned_folder,
                        results_.folder().identity, treemap::no_node});
    if (!results_.has_scan()) {
        dirty_ = true;
        relayout();
        return;
    }

    // Reads through `tree`, so it may be called only when there is a summary.
    const auto weight_of = [&](summary::FolderIndex index) {
        const summary::FolderRecord &record = tree->folder(index);
        return every ? record.all_levels : record.size;
    };
    // Each folder's kept files: the largest at any depth, and the largest of each type, each once.
    std::unordered_map<summary::FolderIndex, std::vector<const summary::FileRecord *>> files;
    if (tree) {
        const std::vector<summary::TypeTotal> &types = tree->types();
        for (std::uint32_t i = 0; i < types.size(); ++i)
            if (types[i].kind == summary::TypeTotal::Kind::named)
                types_by_name_.emplace(types[i].name, i);
            else
                types_by_name_.emplace(
                    types[i].kind == summary::TypeTotal::Kind::none ? "\x01none" : "\x01other", i);
        // The largest files overall and the largest of each type overlap, so the same file may be
        // offered twice; counted twice, it would take space from its folder's other files.
        std::unordered_set<std::string> seen;
        const auto keep = [&](const summary::FileRecord &file) {
            // Without every level, a file counts only in a folder above the depth limit, and
            // every such folder that holds a file of any size counts something.
            if (file.size == 0 || file.folder >= tree->folder_count() ||
                (!every && tree->folder(file.folder).size == 0))
                return;
            // A name is unique only within its folder, so the key joins both: "notes.txt" in
            // folder 12 becomes "12/notes.txt". The number holds no slash, so two different files
            // cannot share a key.
            std::string key = std::to_string(file.folder);
            key += '/';
            key += file.name;
            if (seen.insert(std::move(key)).second)
                files[file.folder].push_back(&file);
        };
        for (const summary::FileRecord &file : tree->largest(every))
            keep(file);
        for (std::uint32_t i = 0; i < types.size() && i < summary::TreeSummary::types_with_files;
             ++i)
            for (const summary::FileRecord &file : tree->largest_of_type(i))
                keep(file);
    }

    // Breadth first, so that each folder's children are one run of nodes.
    std::deque<std::uint32_t> waiting{0};
    // Adds to both vectors at once and returns the new index. Either vector may move its elements
    // as it grows, so the loop below goes by index and holds no reference to an entry across a
    // call.
    const auto add = [&](Entry entry, std::uint64_t weight) {
        nodes_.push_back({double(weight), 0, 0});
        entries_.push_back(std::move(entry));
        return std::uint32_t(nodes_.size() - 1);
    };
    std::uint64_t root_weight = tree ? weight_of(summary::scanned_folder) : 0;
    // Stays 0 while the root's children are added, so none of them is left out for being small.
    // Then it is set from the root's size: 8,294,400,000 bytes on 3840 × 2160 pixels is 1000 bytes
    // a pixel, so deeper folders and files under 16,000 bytes are left out.
    std::uint64_t smallest = 0;
    const QSize desktop = screen() ? screen()->virtualSize() : QSize(3840, 2160);
    // The widget's own area counts too, so the relayout that ends this function does not find the
    // map larger than the tree was made for.
    built_for_area_ =
        std::max(double(desktop.width()) * desktop.height(), double(width()) * height());
    while (!waiting.empty()) {
        const std::uint32_t at = waiting.front();
        waiting.pop_front();
        const summary::FolderIndex folder = entries_[at].folder;
        // Only the direct children keep their whole path: a path per node of a deep chain
        // would cost the square of its depth.
        const std::string base = at == 0 ? prefix : std::string();
        const std::uint32_t first = std::uint32_t(nodes_.size());
        std::uint64_t used = 0;
        if (tree)
            for (summary::FolderIndex child = tree->folder(folder).first_child;
                 child != summary::no_folder; child = tree->folder(child).next_sibling) {
                const summary::FolderRecord &record = tree->folder(child);
                const std::uint64_t weight = weight_of(child);
                // A folder skipped here is not added to `used`, so whatever part of it the
                // parent's size holds shows among the parent's other files.
                if ((record.flags & summary::FolderRecord::removed) || weight == 0 ||
                    weight < smallest)
                    continue;
                std::string name(tree->name_of(child));
                if (at == 0 && results_.removed(base + name))
                    continue;
                const std::uint32_t node =
                    add({Entry::Kind::folder, at == 0 ? base + name : std::string(), name, weight,
                         no_type, child,
                         FileIdentity{record.device, record.inode, FileKind::folder}, at},
                        weight);
                used += weight;
                waiting.push_back(node);
            }
        std::unordered_set<std::string_view> named;
        if (at == 0) {
            // The direct children that are files, as the rows list them.
            for (const ScanItem &item : results_.scanned())
                if (item.type == "file" && !results_.removed(item.path)) {
                    const std::uint64_t size = results_.size_shown(item);
                    if (size == 0)
                        continue;
                    add({Entry::Kind::file, item.path, item.name, size, type_of_name(item.name),
                         summary::scanned_folder, item.identity, at},
                        size);
                    // The kept files below may include this same file; its name recorded here
                    // makes them pass over it, so it is neither drawn nor counted twice.
                    named.insert(item.name);
                    used += size;
                }
        }
        if (const auto kept = files.find(folder); kept != files.end())
            for (const summary::FileRecord *file : kept->second) {
                if (file->size < smallest || named.contains(file->name) ||
                    (at == 0 && results_.removed(base + file->name)))
                    continue;
                add({Entry::Kind::file, at == 0 ? base + file->name : std::string(), file->name,
                     file->size, file->type, folder,
                     FileIdentity{file->device, file->inode, FileKind::file}, at, file->disk},
                    file->size);
                used += file->size;
            }
        if (at == 0) {
            // Without a summary, the folders of the rows, drawn whole.
            if (!tree)
                for (const ScanItem &item : results_.scanned())
                    if (item.type == "folder" && !results_.removed(item.path)) {
                        const std::uint64_t size = results_.size_shown(item);
                        // Not put in `waiting`, and given no folder index: without a summary there
                        // is no record to read its children from.
                        add({Entry::Kind::folder, item.path, item.name, size, no_type,
                             summary::no_folder, item.identity, at},
                            size);
                        used += size;
                    }
            // The rows may add up to more than the summary's total, or there may be no summary and
            // a total of 0; the root is then as large as its children together, so that they fit
            // in it.
            root_weight = std::max(root_weight, used);
            entries_[0].size = root_weight;
            nodes_[0].weight = double(root_weight);
            // Below the direct children, what could not be drawn 4 × 4 pixels even on the largest
            // map the screens hold stays in its folder's other files, and so does all beneath it.
            smallest = std::uint64_t(double(root_weight) * 16.0 / built_for_area_);
        }
        // Compared before subtracting, as both are unsigned. Children of 900 bytes in a folder of
        // 1000 leave a node of 100 for the other files; children that reach or pass the folder's
        // size leave none.
        const std::uint64_t own = entries_[at].size;
        if (own > used)
            add({Entry::Kind::other, {}, {}, own - used, no_type, folder, {}, at}, own - used);
        // Nothing else is added while a folder is being worked on, so its children are all the
        // nodes since `first`: with `first` 5 and 9 nodes now, they are 5 to 8.
        nodes_[at].first_child = first;
        nodes_[at].child_count = std::uint32_t(nodes_.size()) - first;
    }
    timings_.build_ms = double(clock.nsecsElapsed()) / 1e6;
    dirty_ = true;
    relayout();
}

// A name with an extension the summary does not list falls back to the type for other; a name
// without one does not, and gets no_type if the summary has no type for none.
std::uint32_t MapView::type_of_name(const std::string &name) const
{
    const std::string extension = extension_of(name);
    auto found = types_by_name_.find(extension.empty() ? std::string("\x01none") : extension);
    if (found == types_by_name_.end() && !extension.empty())
        found = types_by_name_.find("\x01other");
    return found == types_by_name_.end() ? no_type : found->second;
}

QRect MapView::map_area() const
{
    // One line of text and 8 pixels are kept at the bottom: a font 16 pixels high leaves 176 of a
    // height of 200. A widget lower than the legend gets an area of height 0, not a negative one.
    const int legend = fontMetrics().height() + 8;
    return QRect(0, 0, width(), std::max(0, height() - legend));
}

void MapView::relayout(bool even_hidden)
{
    // A hidden map is only marked; the Show event sees the mark and lays it out then.
    if (!isVisible() && !even_hidden) {
        dirty_ = true;
        return;
    }
    if (double(width()) * height() > built_for_area_) {
        rebuild(); // larger than the screens: what was too small may show now
        return;
    }
    const QRect area = map_area().adjusted(1, 1, -1, -1);
    const double header = fontMetrics().height() + 2;
    // With a font 16 pixels high, `header` is 18 and `header_from` 54; a font of 14 pixels or less
    // leaves `header_from` at its floor of 48.
    const treemap::Options options{.min_side = 4,
                                   .inset = 2,
                                   .header = header,
                                   .header_from = std::max(48.0, 3 * header),
                                   .small_below = 24,
                                   .small_inset = 1};
    QElapsedTimer clock;
    clock.start();
    tiles_ = treemap::lay_out(nodes_, 0,
                              treemap::Rect{double(area.x()), double(area.y()),
                                            double(area.width()), double(area.height())},
                              options);
    timings_.layout_ms = double(clock.nsecsElapsed()) / 1e6;
    timings_.tiles = tiles_.size();
    laid_for_ = size();
    dirty_ = false;
    // A tile's index holds for one layout only, so the outlined tile is looked up again by its
    // path. When the path no longer has a tile, the outline is dropped.
    outlined_ = outlined_path_.empty() ? -1 : tile_of_path(outlined_path_);
    if (outlined_ < 0)
        outlined_path_.clear();
    clock.restart();
    render();
    timings_.render_ms = double(clock.nsecsElapsed()) / 1e6;
    update();
}

void MapView::lay_out_now()
{
    // This skips or repeats nothing that matters to a hidden map: rebuild's own relayout stops
    // early there, and the forced one below does the work.
    rebuild();
    // Laid out even when hidden: the benchmark's map need not be on a screen.
    relayout(true);
}

bool MapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Searched here rather than with tile_at, which answers with the folder for its other
        // files; the tool tip has a text of its own for those.
        int raw = -1;
        for (int i = int(tiles_.size()) - 1; i >= 0; --i)
            if (pixels(tiles_[std::size_t(i)].rect).contains(help->pos())) {
                raw = i;
                break;
            }
        if (raw < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Given the tile's rectangle, Qt hides the tip once the mouse leaves it, so the next tile
        // asks for its own.
        QToolTip::showText(help->globalPos(), plain_tool_tip(tool_tip_of(raw)), this,
                           widget_rect(raw));
        return true;
    }
    // The size is compared as well as the mark, so tiles laid out for another size are not shown.
    if (event->type() == QEvent::Show && (dirty_ || laid_for_ != size())) {
        const bool result = QWidget::event(event);
        relayout();
        return result;
    }
    return QWidget::event(event);
}

QString MapView::tool_tip_of(int index) const
{
    const treemap::Tile &tile = tiles_[std::size_t(index)];
    const Entry &entry = entries_[tile.node];
    // The root has no holder and is measured against itself.
    const Entry &holder = entries_[entry.parent == treemap::no_node ? 0 : entry.parent];
    QStringList lines;
    switch (entry.kind) {
    case Entry::Kind::folder:
        lines << display_name(path_of(tile.node)) << tr("Folder");
        break;
    case Entry::Kind::file:
        lines << display_name(path_of(tile.node))
              << tr("File of type %1").arg(type_name(entry.type));
        break;
    case Entry::Kind::other:
        lines << display_name(path_of(tile.node)) << tr("Other files, each too small to show");
        break;
    }
    lines << translations::size_text(entry.size);
    // An empty holder gives 0 rather than a division by zero; 250 bytes in a folder of 1000 give
    // 25.0.
    const double share = holder.size > 0 ? 100.0 * double(entry.size) / double(holder.size) : 0;
    // Both values go into one arg call, which fills the places together: a folder whose name
    // contains "%1" is shown as it is, not filled in.
    lines << tr("%1% of %2")
                 .arg(translations::number_locale().toString(share, 'f', 1),
                      display_name(holder.name));
    return lines.join(QLatin1Char('\n'));
}

QRect MapView::widget_rect(int tile) const
{
    return tile < 0 ? QRect() : pixels(tiles_[std::size_t(tile)].rect);
}

int MapView::tile_at(QPoint point) const
{
    // Children come after their parents: the last tile holding the point is the innermost.
    for (int i = int(tiles_.size()) - 1; i >= 0; --i) {
        // A tile's parent is an index into tiles_, whereas an entry's parent is an index into
        // entries_; the two must not be mixed.
        const treemap::Tile &tile = tiles_[std::size_t(i)];
        if (!pixels(tile.rect).contains(point))
            continue;
        // A folder's other files are the folder's own space.
        if (entries_[tile.node].kind == Entry::Kind::other)
            return tile.parent == treemap::no_node ? -1 : int(tile.parent);
        return i;
    }
    return -1;
}

std::string MapView::path_of(std::uint32_t node) const
{
    // A folder's other files are found at the folder's path.
    if (node < entries_.size() && entries_[node].kind == Entry::Kind::other)
        node = entries_[node].parent;
    if (node >= entries_.size())
        return {};
    // Climbs, noting nodes, until an entry that keeps its whole path, then adds the names back
    // from the top down. For y.txt in x in the direct child /home/docs, `up` holds y.txt then x,
    // and the result is /home/docs/x/y.txt.
    std::vector<std::uint32_t> up;
    for (std::uint32_t at = node; at != treemap::no_node && entries_[at].path.empty();
         at = entries_[at].parent)
        up.push_back(at);
    std::string path = up.empty() ? entries_[node].path : entries_[entries_[up.back()].parent].path;
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        path += '/';
        path += entries_[*it].name;
    }
    return path;
}

// For "/home/docs/a.txt" with the root "/home", the root matches 5 bytes and its children go on
// from byte 6; "docs" ends at 10, so its children go on from 11; "a.txt" ends at 16, the path's
// length, and is the tile sought.
int MapView::tile_of_path(const std::string &path) const
{
    // One pass, parents before their children: a tile matches when its parent matched the path
    // up to the tile's name.
    constexpr std::size_t no_match = std::string::npos;
    std::vector<std::size_t> matched(tiles_.size(), no_match); // bytes of `path` matched
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const treemap::Tile &tile = tiles_[i];
        const Entry &entry = entries_[tile.node];
        // Other files have no path of their own; path_of gives their folder's, and that finds the
        // folder's tile.
        if (entry.kind == Entry::Kind::other)
            continue;
        std::size_t end = 0;
        if (tile.parent == treemap::no_node) {
            if (!path.starts_with(entry.path))
                continue;
            end = entry.path.size();
        } else {
            const std::size_t from = matched[tile.parent];
            // A tile whose parent did not match is passed over, and so in turn is all beneath it.
            // When fewer bytes are left than the name has, the comparison is unequal.
            if (from == no_match || path.compare(from, entry.name.size(), entry.name) != 0)
                continue;
            end = from + entry.name.size();
        }
        if (end == path.size())
            return int(i);
        // `end` is short of the path's length here, so the byte exists and `end + 1` is still a
        // valid start for the children's comparison. The slash keeps "docs" from matching the
        // beginning of "docs2".
        if (path[end] == '/' && entry.kind == Entry::Kind::folder)
            matched[i] = end + 1;
    }
    return -1;
}

QByteArray MapView::path_at(QPoint point) const
{
    const int tile = tile_at(point);
    return tile < 0 ? QByteArray()
                    : QByteArray::fromStdString(path_of(tiles_[std::size_t(tile)].node));
}

// A path without a tile gives -1 from the search, which widget_rect turns into an empty rectangle.
QRect MapView::tile_of(const QByteArray &path) const
{
    return widget_rect(tile_of_path(path.toStdString()));
}

QByteArray MapView::outlined_path() const { return QByteArray::fromStdString(outlined_path_); }

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
