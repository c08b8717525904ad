// The map's drawing: the colour of each type, the tiles drawn once per layout into an image,
// and each paint, that image and the outline.
#include "ui/map_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/file_names.h"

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

} // namespace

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
