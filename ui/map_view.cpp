#include "ui/map_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "core/summary/builder.h"
#include "core/walk/walk.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/results_table.h"
#include "ui/row_menu.h"
#include "ui/translations.h"

namespace {

// The space of what is too small to draw one by one, and of files the summary did not keep.
constexpr QRgb other_colour = 0xd6d6d6;
constexpr QRgb folder_band_colour = 0xbcc1c7;
constexpr QRgb folder_line_colour = 0x737a82;
constexpr QRgb background_colour = 0xf2f2f2;

// FNV-1a, its bits mixed (as in MurmurHash3's finish): the same colour for a type in every scan
// and every run.
std::uint32_t name_hash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash;
}

QColor type_colour(std::string_view key)
{
    const std::uint32_t hash = name_hash(key);
    // The hue from the hash, and one of three saturations and three values from other bits: two
    // types whose hues come out close still differ in how deep or light they are.
    static constexpr int saturations[] = {95, 165, 230};
    static constexpr int values[] = {165, 210, 245};
    return QColor::fromHsv(int(hash % 360), saturations[(hash >> 10) % 3],
                           values[(hash >> 14) % 3]);
}

// A name's type as the summary names it (its extension, without the dot); empty for none.
std::string extension_of(std::string_view name)
{
    summary::TypeKey key;
    return summary::type_of(name.data(), name.size(), key) ? key.text() : std::string();
}

// A tile's rectangle in whole pixels, edges rounded so that neighbours meet.
QRect pixels(const treemap::Rect &rect)
{
    const int left = int(std::lround(rect.x));
    const int top = int(std::lround(rect.y));
    const int right = int(std::lround(rect.right()));
    const int bottom = int(std::lround(rect.bottom()));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace

MapView::MapView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                 QWidget *parent)
    : QWidget(parent), results_(results), widgets_(widgets), hooks_(std::move(hooks))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 80);
    setAccessibleName(tr("Map"));
    connect(&results_, &ScanResults::rows_replaced, this, &MapView::rebuild);
    connect(&results_, &ScanResults::summary_changed, this, &MapView::rebuild);
    connect(&results_, &ScanResults::rows_removed, this, &MapView::rebuild);
    if (widgets_.results_table && widgets_.results_table->selectionModel())
        connect(widgets_.results_table->selectionModel(), &QItemSelectionModel::currentRowChanged,
                this, [this](const QModelIndex &current) {
                    if (!highlighting_row_)
                        outline_row(current.row());
                });
    rebuild();
}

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
    entries_.push_back({Entry::Kind::folder, results_.folder().path,
                        last_component(results_.folder().path), 0, no_type, summary::scanned_folder,
                        results_.folder().identity, treemap::no_node});
    if (!results_.has_scan()) {
        dirty_ = true;
        relayout();
        return;
    }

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
        std::unordered_set<std::string> seen;
        const auto keep = [&](const summary::FileRecord &file) {
            // Without every level, a file counts only in a folder above the depth limit, and
            // every such folder that holds a file of any size counts something.
            if (file.size == 0 || file.folder >= tree->folder_count() ||
                (!every && tree->folder(file.folder).size == 0))
                return;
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
    const auto add = [&](Entry entry, std::uint64_t weight) {
        nodes_.push_back({double(weight), 0, 0});
        entries_.push_back(std::move(entry));
        return std::uint32_t(nodes_.size() - 1);
    };
    std::uint64_t root_weight = tree ? weight_of(summary::scanned_folder) : 0;
    std::uint64_t smallest = 0;
    const QSize desktop = screen() ? screen()->virtualSize() : QSize(3840, 2160);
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
                        add({Entry::Kind::folder, item.path, item.name, size, no_type,
                             summary::no_folder, item.identity, at},
                            size);
                        used += size;
                    }
            root_weight = std::max(root_weight, used);
            entries_[0].size = root_weight;
            nodes_[0].weight = double(root_weight);
            // Below the direct children, what could not be drawn 4 × 4 pixels even on the largest
            // map the screens hold stays in its folder's other files, and so does all beneath it.
            smallest = std::uint64_t(double(root_weight) * 16.0 / built_for_area_);
        }
        const std::uint64_t own = entries_[at].size;
        if (own > used)
            add({Entry::Kind::other, {}, {}, own - used, no_type, folder, {}, at}, own - used);
        nodes_[at].first_child = first;
        nodes_[at].child_count = std::uint32_t(nodes_.size()) - first;
    }
    timings_.build_ms = double(clock.nsecsElapsed()) / 1e6;
    dirty_ = true;
    relayout();
}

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
    const int legend = fontMetrics().height() + 8;
    return QRect(0, 0, width(), std::max(0, height() - legend));
}

void MapView::relayout(bool even_hidden)
{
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
    outlined_ = outlined_path_.empty() ? -1 : tile_of_path(outlined_path_);
    if (outlined_ < 0)
        outlined_path_.clear();
    clock.restart();
    render();
    timings_.render_ms = double(clock.nsecsElapsed()) / 1e6;
    update();
}

QColor MapView::colour_of(const Entry &entry) const
{
    if (entry.kind != Entry::Kind::file || entry.type == no_type || !results_.summary())
        return QColor(other_colour);
    const summary::TypeTotal &type = results_.summary()->types()[entry.type];
    switch (type.kind) {
    case summary::TypeTotal::Kind::named:
        return type_colour(type.name);
    case summary::TypeTotal::Kind::none:
        return type_colour("\x01none");
    case summary::TypeTotal::Kind::other:
        break;
    }
    return type_colour("\x01other");
}

QString MapView::type_name(std::uint32_t type) const
{
    const summary::TreeSummary *tree = results_.summary();
    if (!tree || type >= tree->types().size())
        return tr("unknown type");
    const summary::TypeTotal &total = tree->types()[type];
    switch (total.kind) {
    case summary::TypeTotal::Kind::named:
        return QStringLiteral(".") + display_name(total.name);
    case summary::TypeTotal::Kind::none:
        return tr("no extension");
    case summary::TypeTotal::Kind::other:
        break;
    }
    return tr("other types");
}

void MapView::render()
{
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(QColor(background_colour));
    QPainter painter(&image_);
    painter.setFont(font());
    legend_.clear();
    if (tiles_.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, tr("Nothing to draw"));
        return;
    }
    std::unordered_map<std::uint32_t, double> areas;
    // A folder none of whose files or folders could be drawn is one area of other files, with a
    // faint line round it: a frame and a band round nothing only add noise.
    std::vector<char> holds_tiles(tiles_.size(), 0);
    for (const treemap::Tile &tile : tiles_)
        if (tile.parent != treemap::no_node && entries_[tile.node].kind != Entry::Kind::other)
            holds_tiles[tile.parent] = 1;
    const QFontMetrics metrics = fontMetrics();
    for (const treemap::Tile &tile : tiles_) {
        const Entry &entry = entries_[tile.node];
        const QRect box = pixels(tile.rect);
        if (box.isEmpty())
            continue;
        switch (entry.kind) {
        case Entry::Kind::folder: {
            if (!holds_tiles[std::size_t(&tile - tiles_.data())]) {
                painter.fillRect(box, QColor(other_colour));
                painter.setPen(QColor(folder_line_colour).lighter(135));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
                break;
            }
            painter.fillRect(box, QColor(folder_band_colour));
            painter.setPen(QColor(folder_line_colour));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            const QRect inner = pixels(tile.inner);
            if (!inner.isEmpty()) {
                painter.fillRect(inner, QColor(other_colour));
                if (inner.top() - box.top() > metrics.height() / 2 + 2) {
                    const QRect band(box.left() + 3, box.top() + 1, box.width() - 6,
                                     inner.top() - box.top() - 1);
                    painter.setPen(QColor(0x1e, 0x22, 0x28));
                    painter.drawText(
                        band, Qt::AlignLeft | Qt::AlignVCenter,
                        metrics.elidedText(display_name(entry.name), Qt::ElideRight, band.width()));
                }
            }
            break;
        }
        case Entry::Kind::file: {
            const QColor colour = colour_of(entry);
            painter.fillRect(box, colour);
            painter.setPen(colour.darker(150));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            if (entry.type != no_type)
                areas[entry.type] += tile.rect.area();
            break;
        }
        case Entry::Kind::other:
            painter.fillRect(box, QColor(other_colour));
            break;
        }
    }
    // The legend: the types that take the most of the map, as many as fit.
    legend_.assign(areas.begin(), areas.end());
    std::sort(legend_.begin(), legend_.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    const QRect strip(0, map_area().bottom() + 1, width(), height() - map_area().height());
    int x = 6;
    const int swatch = metrics.height() - 4;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto &[type, area] : legend_) {
        const QString name = type_name(type);
        const int needed = swatch + 4 + metrics.horizontalAdvance(name) + 12;
        if (x + needed > strip.right())
            break;
        const QRect square(x, strip.center().y() - swatch / 2, swatch, swatch);
        Entry sample;
        sample.kind = Entry::Kind::file;
        sample.type = type;
        const QColor colour = colour_of(sample);
        painter.fillRect(square, colour);
        painter.setPen(colour.darker(150));
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x + swatch + 4, strip.top(), needed, strip.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        x += needed;
    }
}

void MapView::lay_out_now()
{
    rebuild();
    // Laid out even when hidden: the benchmark's map need not be on a screen.
    relayout(true);
}

bool MapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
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
        QToolTip::showText(help->globalPos(), plain_tool_tip(tool_tip_of(raw)), this,
                           widget_rect(raw));
        return true;
    }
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
    const double share = holder.size > 0 ? 100.0 * double(entry.size) / double(holder.size) : 0;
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

int MapView::tile_of_path(const std::string &path) const
{
    // One pass, parents before their children: a tile matches when its parent matched the path
    // up to the tile's name.
    constexpr std::size_t no_match = std::string::npos;
    std::vector<std::size_t> matched(tiles_.size(), no_match); // bytes of `path` matched
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const treemap::Tile &tile = tiles_[i];
        const Entry &entry = entries_[tile.node];
        if (entry.kind == Entry::Kind::other)
            continue;
        std::size_t end = 0;
        if (tile.parent == treemap::no_node) {
            if (!path.starts_with(entry.path))
                continue;
            end = entry.path.size();
        } else {
            const std::size_t from = matched[tile.parent];
            if (from == no_match || path.compare(from, entry.name.size(), entry.name) != 0)
                continue;
            end = from + entry.name.size();
        }
        if (end == path.size())
            return int(i);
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

QRect MapView::tile_of(const QByteArray &path) const
{
    return widget_rect(tile_of_path(path.toStdString()));
}

QByteArray MapView::outlined_path() const { return QByteArray::fromStdString(outlined_path_); }

void MapView::paintEvent(QPaintEvent *)
{
    if (dirty_ || laid_for_ != size())
        relayout();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (outlined_ < 0)
        return;
    const QRect box = widget_rect(outlined_);
    // Two lines, dark and light, so that the outline shows on every colour.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box.adjusted(2, 2, -3, -3));
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void MapView::outline(int tile, bool row)
{
    outlined_ = tile;
    outlined_path_ = tile < 0 ? std::string() : path_of(tiles_[std::size_t(tile)].node);
    update();
    if (tile >= 0 && row && widgets_.results_table) {
        // The direct child that holds the tile.
        int top = tile;
        while (tiles_[std::size_t(top)].parent != treemap::no_node)
            top = int(tiles_[std::size_t(top)].parent);
        QTableWidget &table = *widgets_.results_table;
        const int found = results::row_of_path(table, entries_[tiles_[std::size_t(top)].node].path);
        if (found >= 0) {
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
        const Entry &holder = entries_[entry.parent == treemap::no_node ? 0 : entry.parent];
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
    outline(tile_of_path(results::row_path(*widgets_.results_table, row)), false);
}

void MapView::mousePressEvent(QMouseEvent *event)
{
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
    if (entry.kind == Entry::Kind::folder && entry.folder != summary::no_folder &&
        entry.folder != summary::scanned_folder)
        hooks_.enter_folder(entry.folder);
}

void MapView::contextMenuEvent(QContextMenuEvent *event)
{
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
                const int index = entry.parent == 0 ? results_.index_of(entry.path) : -1;
                if (const ScanItem *item = results_.item(index)) {
                    beneath.item = *item;
                } else {
                    beneath.item.path = entry.path;
                    beneath.item.name = entry.name;
                    beneath.item.type = entry.kind == Entry::Kind::folder ? "folder" : "file";
                    beneath.item.size = entry.size;
                    beneath.item.all_levels_size = entry.size;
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
    menu->popup(global);
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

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
        const double ahead = ox * dx + oy * dy;
        const double aside = std::abs(ox * dy - oy * dx);
        if (ahead <= 0.5)
            continue;
        const double cost = ahead + 2 * aside;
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
    QWidget::keyPressEvent(event);
}

void MapView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Where the keyboard starts: the largest direct child.
    if (outlined_ < 0 && !tiles_.empty())
        outline(0, false);
    update();
}
