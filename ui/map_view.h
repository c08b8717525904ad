#pragma once
// A map of the folder shown: each direct child a tile as large as what it holds, a folder's tile
// holding its sub-folders and its largest files in turn (core/map/treemap.h), files coloured by
// their type, with a legend of the types seen most. A click highlights the tile's row in the
// table, and a row highlighted outlines its tile; a double click (or Enter) enters a folder; the
// arrow keys move between tiles; a tile's menu is a row's.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/map/treemap.h"
#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class MapView : public QWidget {
    Q_OBJECT
public:
    MapView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
            QWidget *parent = nullptr);

    // The whole path (bytes) of the innermost tile under `point` of the widget; empty where
    // there is none.
    Q_INVOKABLE QByteArray path_at(QPoint point) const;
    // The rectangle in the widget of the tile of `path`; empty when it has none drawn.
    Q_INVOKABLE QRect tile_of(const QByteArray &path) const;
    // The path whose tile is outlined; empty when none is.
    Q_INVOKABLE QByteArray outlined_path() const;

    // Makes the tiles from the results and lays them out at the widget's size now, rather than
    // once the event loop comes round (what the benchmark times).
    void lay_out_now();
    // What the last layout took, in milliseconds: the tree made from the results, the tiles laid
    // out, and the image drawn that a paint copies; and how many tiles it drew.
    struct Timings {
        double build_ms = 0;
        double layout_ms = 0;
        double render_ms = 0;
        std::size_t tiles = 0;
    };
    const Timings &timings() const { return timings_; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A tile's rectangle in whole pixels, edges rounded so that neighbours meet.
    static QRect pixels(const treemap::Rect &rect);
    // What a node of the tree stands for.
    struct Entry {
        enum class Kind : unsigned char { folder, file, other };
        Kind kind = Kind::other;
        // Whole path, bytes, for the root and the direct children only (see path_of).
        std::string path;
        std::string name;
        std::uint64_t size = 0;
        std::uint32_t type = no_type; // index into the summary's types, for a file
        summary::FolderIndex folder = summary::no_folder; // its own, or the one holding it
        FileIdentity identity;
        std::uint32_t parent = treemap::no_node; // the node of the folder holding it
        std::uint64_t disk = 0;                  // a kept file's space on disk
    };
    static constexpr std::uint32_t no_type = UINT32_MAX;

    // The tree made anew from the results (a new scan, the other size, a removal).
    void rebuild();
    // The tiles laid out again at the widget's size and drawn into the image.
    void relayout(bool even_hidden = false);
    void schedule_relayout();
    void render();

    QRect map_area() const;
    int tile_at(QPoint point) const;
    int tile_of_path(const std::string &path) const;
    // The whole path of `node` (bytes), made from its folders' names; the holding folder's for
    // other files.
    std::string path_of(std::uint32_t node) const;
    QRect widget_rect(int tile) const;
    QString tool_tip_of(int tile) const;
    QString type_name(std::uint32_t type) const;
    std::uint32_t type_of_name(const std::string &name) const;
    QColor colour_of(const Entry &entry) const;

    // Outlines `tile` (-1: none) and tells a screen reader; with `row`, its direct child's row
    // becomes the table's current one.
    void outline(int tile, bool row);
    void outline_row(int row);
    void open_menu(int tile, QPoint global);
    void enter(int tile);
    void move_outline(int dx, int dy);

    const ScanResults &results_;
    const WindowWidgets &widgets_;
    ViewHooks hooks_;

    std::vector<treemap::Node> nodes_;
    std::vector<Entry> entries_;
    // The summary's types by name (none and other under names no extension has).
    std::unordered_map<std::string, std::uint32_t> types_by_name_;
    std::vector<treemap::Tile> tiles_;
    std::vector<std::pair<std::uint32_t, double>> legend_; // type, area drawn
    QImage image_;
    QSize laid_for_;
    bool dirty_ = true;
    bool relayout_pending_ = false;
    int outlined_ = -1;
    std::string outlined_path_; // kept across layouts
    bool highlighting_row_ = false;
    Timings timings_;
    // The largest map the tree was made for, in square pixels: what is smaller is left out.
    double built_for_area_ = 0;
};
