// The map: its layout core on made-up trees, then the map in the window, driven through its real
// widgets on the offscreen platform.

#include <QAccessible>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <random>
#include <vector>

#include "core/map/treemap.h"
#include "test_support.h"
#include "ui/file_names.h"
#include "ui/map_view.h"
#include "ui/results_table.h"
#include "window_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;
using namespace window_support;

using treemap::Node;
using treemap::Rect;
using treemap::Tile;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

bool overlap(const Rect &a, const Rect &b)
{
    constexpr double slack = 1e-6;
    return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.bottom() &&
        b.y + slack < a.bottom();
}

bool inside(const Rect &inner, const Rect &outer)
{
    constexpr double slack = 1e-6;
    return inner.x + slack >= outer.x && inner.y + slack >= outer.y &&
        inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

double aspect(const Rect &r) { return std::max(r.w / r.h, r.h / r.w); }

// A tree shaped like a used home folder: a few dozen direct children, one or two holding most of
// the folders, up to 12 levels, sizes from bytes to gigabytes. Node 0 is the root; each folder's
// children are contiguous, its weight the sum of theirs and of its own small files.
std::vector<Node> home_like_tree(std::uint32_t folders, unsigned seed)
{
    std::mt19937 random(seed);
    struct Draft {
        std::uint32_t parent;
        int depth;
        double own;
        std::vector<std::uint32_t> children;
    };
    std::vector<Draft> drafts{{treemap::no_node, 0, 0, {}}};
    std::lognormal_distribution<double> size(16, 3);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::uint32_t i = 1; i < folders; ++i) {
        std::uint32_t parent = 0;
        if (i > 40) {
            // Mostly beneath the first few direct children, deeper where there are more.
            parent = std::uint32_t(unit(random) < 0.7 ? 1 + random() % 2 : 1 + random() % (i - 1));
            while (drafts[parent].depth < 11 && unit(random) < 0.8 &&
                   !drafts[parent].children.empty())
                parent = drafts[parent].children[random() % drafts[parent].children.size()];
        }
        drafts[parent].children.push_back(i);
        drafts.push_back({parent, drafts[parent].depth + 1, size(random), {}});
    }
    // Breadth first, so that each folder's children are contiguous.
    std::vector<Node> nodes(drafts.size());
    std::vector<std::uint32_t> order{0}, place(drafts.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        for (std::uint32_t child : drafts[order[at]].children)
            order.push_back(child);
    for (std::uint32_t i = 0; i < order.size(); ++i)
        place[order[i]] = i;
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        const Draft &draft = drafts[order[i]];
        nodes[i].child_count = std::uint32_t(draft.children.size());
        nodes[i].first_child = draft.children.empty() ? 0 : place[draft.children.front()];
    }
    for (std::uint32_t i = std::uint32_t(order.size()); i-- > 0;) {
        double weight = drafts[order[i]].own;
        for (std::uint32_t c = 0; c < nodes[i].child_count; ++c)
            weight += nodes[nodes[i].first_child + c].weight;
        nodes[i].weight = weight;
    }
    return nodes;
}

} // namespace

class TestMap : public QObject {
    Q_OBJECT
private slots:
    void squarify_data();
    void squarify();
    void nested_tiles_data();
    void nested_tiles();
    void home_tree_tiles_are_near_square();
    void nothing_to_lay_out_data();
    void nothing_to_lay_out();

    void click_highlights_row_and_row_outlines_tile();
    void tiles_coloured_by_type();
    void double_click_enters_innermost_folder();
    void keys_move_enter_and_open_menu();
    void menu_removes_beneath();
    void every_level_changes_areas_without_scan();
    void nothing_to_draw_data();
    void nothing_to_draw();
};

void TestMap::squarify_data()
{
    QTest::addColumn<std::vector<double>>("weights");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("paper's example") << std::vector<double>{6, 6, 4, 3, 2, 2, 1} << 6.0 << 4.0;
    QTest::newRow("unsorted, tall") << std::vector<double>{1, 9, 3, 3, 27, 0.5} << 90.0 << 700.0;
    QTest::newRow("one huge, many tiny")
        << std::vector<double>{1e12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1000.0 << 500.0;
    QTest::newRow("equal") << std::vector<double>(100, 7.0) << 800.0 << 300.0;
    QTest::newRow("zeros among them") << std::vector<double>{0, 5, 0, 5, 10} << 200.0 << 200.0;
    QTest::newRow("one") << std::vector<double>{42} << 300.0 << 20.0;
}

void TestMap::squarify()
{
    QFETCH(std::vector<double>, weights);
    QFETCH(double, width);
    QFETCH(double, height);
    const Rect bounds{10, 20, width, height};
    const std::vector<Rect> rects = treemap::squarify(weights, bounds);
    QCOMPARE(rects.size(), weights.size());
    double total = 0;
    for (double w : weights)
        total += w;
    double covered = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Each tile's share of the area is its weight's share, within a tenth of a percentage
        // point (far closer in fact: only rounding).
        QVERIFY2(std::abs(rects[i].area() / bounds.area() - weights[i] / total) < 0.001,
                 qPrintable(QString::number(i)));
        QVERIFY(inside(rects[i], bounds));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!overlap(rects[i], rects[j]),
                     qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        covered += rects[i].area();
    }
    QVERIFY(std::abs(covered - bounds.area()) < 1e-6 * bounds.area());
}

void TestMap::nested_tiles_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<double>("inset");
    QTest::addColumn<double>("small_below"); // tiles with a shorter side framed by 1 px
    QTest::newRow("no frames") << 1u << 0.0 << 0.0;
    QTest::newRow("framed") << 2u << 2.0 << 0.0;
    QTest::newRow("framed, another tree") << 3u << 3.0 << 0.0;
    QTest::newRow("framed, small ones thinly") << 4u << 2.0 << 24.0;
}

void TestMap::nested_tiles()
{
    QFETCH(unsigned, seed);
    QFETCH(double, inset);
    QFETCH(double, small_below);
    const std::vector<Node> nodes = home_like_tree(3000, seed);
    const Rect bounds{0, 0, 1600, 900};
    const treemap::Options options{.min_side = 4,
                                   .inset = inset,
                                   .header = 12,
                                   .header_from = 60,
                                   .small_below = small_below,
                                   .small_inset = 1};
    const std::vector<Tile> tiles = treemap::lay_out(nodes, 0, bounds, options);
    QVERIFY(tiles.size() > 100);
    std::vector<std::vector<std::size_t>> children(tiles.size() + 1); // the root's last
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles[i];
        QVERIFY(tile.rect.w >= options.min_side && tile.rect.h >= options.min_side);
        if (tile.parent == treemap::no_node) {
            QCOMPARE(tile.depth, std::uint16_t(1));
            // A direct child's share of the whole map, within 1 percentage point.
            QVERIFY(std::abs(tile.rect.area() / bounds.area() -
                             nodes[tile.node].weight / nodes[0].weight) < 0.01);
            children.back().push_back(i);
            continue;
        }
        QVERIFY(tile.parent < i); // parents first
        const Tile &parent = tiles[tile.parent];
        QCOMPARE(tile.depth, std::uint16_t(parent.depth + 1));
        QVERIFY(inside(tile.rect, parent.inner));
        QVERIFY(inside(parent.inner, parent.rect));
        // Within its parent, its share of what the parent's frame leaves for its children, within
        // 1 %.
        const double share = nodes[tile.node].weight / nodes[parent.node].weight;
        const double drawn = tile.rect.area() / parent.inner.area();
        QVERIFY2(std::abs(drawn - share) <= 0.01 * share,
                 qPrintable(QStringLiteral("%1 drawn %2, share %3").arg(i).arg(drawn).arg(share)));
        children[tile.parent].push_back(i);
    }
    for (const std::vector<std::size_t> &siblings : children)
        for (std::size_t a = 0; a < siblings.size(); ++a)
            for (std::size_t b = 0; b < a; ++b)
                QVERIFY(!overlap(tiles[siblings[a]].rect, tiles[siblings[b]].rect));
}

void TestMap::home_tree_tiles_are_near_square()
{
    // The benchmark's tree: 20,000 folders; the map at the size of a window's lower half.
    const std::vector<Node> nodes = home_like_tree(20000, 7);
    const std::vector<Tile> tiles =
        treemap::lay_out(nodes, 0, Rect{0, 0, 1200, 500},
                         {.min_side = 4, .inset = 2, .header = 14, .header_from = 60});
    std::size_t large = 0, squarish = 0;
    for (const Tile &tile : tiles)
        if (tile.rect.w > 16 && tile.rect.h > 16) {
            ++large;
            squarish += aspect(tile.rect) < 3;
        }
    QVERIFY(large > 200);
    QVERIFY2(double(squarish) >= 0.9 * double(large),
             qPrintable(QStringLiteral("%1 of %2 under 3").arg(squarish).arg(large)));
}

void TestMap::nothing_to_lay_out_data()
{
    QTest::addColumn<std::vector<double>>("weights"); // the root's children, all leaves
    QTest::addColumn<double>("root");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("tiles");
    QTest::newRow("no children") << std::vector<double>{} << 0.0 << 100.0 << 0;
    QTest::newRow("children of nothing") << std::vector<double>{0, 0} << 0.0 << 100.0 << 0;
    QTest::newRow("one file, the whole folder") << std::vector<double>{10} << 10.0 << 100.0 << 1;
    QTest::newRow("one empty file") << std::vector<double>{0} << 0.0 << 100.0 << 0;
    QTest::newRow("no room") << std::vector<double>{1, 2} << 3.0 << 0.0 << 0;
    QTest::newRow("too small to see") << std::vector<double>{1, 1e9} << 1e9 << 100.0 << 1;
}

void TestMap::nothing_to_lay_out()
{
    QFETCH(std::vector<double>, weights);
    QFETCH(double, root);
    QFETCH(double, width);
    QFETCH(int, tiles);
    std::vector<Node> nodes{{root, 1, std::uint32_t(weights.size())}};
    for (double weight : weights)
        nodes.push_back({weight, 0, 0});
    const std::vector<Tile> laid = treemap::lay_out(nodes, 0, Rect{0, 0, width, 80});
    QCOMPARE(int(laid.size()), tiles);
    for (const Tile &tile : laid)
        QVERIFY(std::isfinite(tile.rect.area()) && tile.rect.area() > 0);
}

namespace {

// A folder with a realistic mix: two folders of videos and code (one nested), and files beside
// them. Sizes in MiB, sparse.
struct MixedFolder {
    QTemporaryDir dir;
    std::string root = dir.path().toStdString();
    std::string path(const char *relative) const { return root + "/" + relative; }
    bool make() const
    {
        return dir.isValid() && make_dir(path("videos")) && make_dir(path("code")) &&
            make_dir(path("code/src")) && make_sparse_file(path("videos/movie.mp4"), 400 * mib) &&
            make_sparse_file(path("videos/clip.mkv"), 150 * mib) &&
            make_sparse_file(path("code/src/engine.c"), 60 * mib) &&
            make_sparse_file(path("code/src/trailer.mp4"), 50 * mib) &&
            make_sparse_file(path("code/libbig.so"), 80 * mib) &&
            make_sparse_file(path("photo.jpg"), 120 * mib) &&
            make_sparse_file(path("notes.txt"), 30 * mib);
    }
};

QByteArray bytes(const std::string &path) { return QByteArray::fromStdString(path); }

QByteArray path_at(MainWindow &window, QPoint point)
{
    QByteArray path;
    QMetaObject::invokeMethod(window.map_view, "path_at", Q_RETURN_ARG(QByteArray, path),
                              Q_ARG(QPoint, point));
    return path;
}

QRect tile_of(MainWindow &window, const std::string &path)
{
    QRect rect;
    QMetaObject::invokeMethod(window.map_view, "tile_of", Q_RETURN_ARG(QRect, rect),
                              Q_ARG(QByteArray, bytes(path)));
    return rect;
}

QByteArray outlined(MainWindow &window)
{
    QByteArray path;
    QMetaObject::invokeMethod(window.map_view, "outlined_path", Q_RETURN_ARG(QByteArray, path));
    return path;
}

// The window at a desktop size, `folder` scanned, the map shown and painted.
bool show_map(MainWindow &window, const std::string &folder)
{
    window.resize(1200, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !scan_through_window(window, folder))
        return false;
    window.show_map_action->setChecked(true);
    QCoreApplication::processEvents();
    return window.map_view->isVisible() && window.map_view->width() > 200 &&
        window.map_view->height() > 150;
}

// A point of the tile of `path` that no tile inside it covers, or none.
std::optional<QPoint> own_point(MainWindow &window, const std::string &path)
{
    const QRect rect = tile_of(window, path);
    for (int y = rect.top(); y <= rect.bottom(); y += 2)
        for (int x = rect.left(); x <= rect.right(); x += 2)
            if (path_at(window, {x, y}) == bytes(path))
                return QPoint(x, y);
    return std::nullopt;
}

QColor pixel(const QImage &image, QPoint point)
{
    return image.pixelColor(point * image.devicePixelRatio());
}

} // namespace

void TestMap::click_highlights_row_and_row_outlines_tile()
{
    MixedFolder folder;
    QVERIFY(folder.make());
    MainWindow window;
    QVERIFY(show_map(window, folder.root));
    MapView &map = *window.map_view;
    QTableWidget &table = *window.results_table;

    // A file deep in a folder: its direct child's row becomes the current one, the file's tile is
    // outlined.
    const std::string engine = folder.path("code/src/engine.c");
    const QRect engine_tile = tile_of(window, engine);
    QVERIFY(!engine_tile.isEmpty());
    QTest::mouseClick(&map, Qt::LeftButton, {}, engine_tile.center());
    QCOMPARE(outlined(window), bytes(engine));
    QCOMPARE(table.currentRow(), results::row_of_path(table, folder.path("code")));
    QVERIFY(table.selectionModel()->isRowSelected(table.currentRow(), {}));
    // The outline is drawn on the tile's edge, in the highlight colour.
    const QImage shot = map.grab().toImage();
    QCOMPARE(pixel(shot, engine_tile.topLeft() + QPoint(1, 1)).rgb(),
             map.palette().color(QPalette::Highlight).rgb());

    // Highlighting a row outlines its tile.
    const int photo_row = results::row_of_path(table, folder.path("photo.jpg"));
    QVERIFY(photo_row >= 0);
    table.selectionModel()->setCurrentIndex(table.model()->index(photo_row, results::name_column),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    QCOMPARE(outlined(window), bytes(folder.path("photo.jpg")));
    // Outside every tile, nothing.
    QCOMPARE(path_at(window, {-5, -5}), QByteArray());
    QVERIFY(tile_of(window, folder.path("no such file")).isEmpty());
}

void TestMap::tiles_coloured_by_type()
{
    MixedFolder folder;
    QVERIFY(folder.make());
    MainWindow window;
    QVERIFY(show_map(window, folder.root));
    const QImage shot = window.map_view->grab().toImage();
    const auto colour_of = [&](const char *relative) {
        const std::optional<QPoint> at = own_point(window, folder.path(relative));
        return at ? pixel(shot, *at) : QColor();
    };
    const QColor movie = colour_of("videos/movie.mp4");
    QVERIFY(movie.isValid());
    // One type, one colour, wherever the file lies; another type, another; files drawn in colour,
    // not in the grey of a folder.
    QCOMPARE(colour_of("code/src/trailer.mp4"), movie);
    QVERIFY(colour_of("photo.jpg") != movie);
    QVERIFY(colour_of("code/src/engine.c") != colour_of("photo.jpg"));
    QVERIFY(movie.hsvSaturation() > 60);
    QVERIFY(colour_of("code").hsvSaturation() < 50);
    // The same colour in the legend, beside the type's name.
    const int legend_top = window.map_view->height() - window.map_view->fontMetrics().height() - 4;
    bool in_legend = false;
    for (int x = 0; x < shot.width() / int(shot.devicePixelRatio()) && !in_legend; ++x)
        in_legend =
            pixel(shot, {x, legend_top + 2}) == movie || pixel(shot, {x, legend_top + 4}) == movie;
    QVERIFY(in_legend);
}

void TestMap::double_click_enters_innermost_folder()
{
    MixedFolder folder;
    QVERIFY(folder.make());
    MainWindow window;
    QVERIFY(show_map(window, folder.root));
    // On a file inside code/src: the folder entered is src, not code.
    const QRect engine = tile_of(window, folder.path("code/src/engine.c"));
    QVERIFY(!engine.isEmpty());
    QTest::mouseDClick(window.map_view, Qt::LeftButton, {}, engine.center());
    QTRY_COMPARE(window.selected_path_label->text(), qpath(folder.path("code/src")));
    QVERIFY(wait_for_scan_end(window));
    QVERIFY(results::row_of_path(*window.results_table, folder.path("code/src/engine.c")) >= 0);
    // The map follows the new scan.
    QTRY_VERIFY(!tile_of(window, folder.path("code/src/trailer.mp4")).isEmpty());
    QVERIFY(tile_of(window, folder.path("photo.jpg")).isEmpty());
}

void TestMap::keys_move_enter_and_open_menu()
{
    MixedFolder folder;
    QVERIFY(folder.make());
    MainWindow window;
    QVERIFY(show_map(window, folder.root));
    MapView &map = *window.map_view;
    map.setFocus();
    QTRY_VERIFY(map.hasFocus());
    // The keyboard starts on the largest direct child.
    QCOMPARE(outlined(window), bytes(folder.path("videos")));
    QCOMPARE(map.accessibleName(), QStringLiteral("videos"));
    QVERIFY(map.accessibleDescription().contains(QStringLiteral("550.00 MB")));

    // Each arrow goes to a tile of the same level whose centre lies that way, and back.
    const auto centre = [&] {
        return QRectF(tile_of(window, outlined(window).toStdString())).center();
    };
    const std::pair<Qt::Key, QPointF> moves[] = {{Qt::Key_Right, {1, 0}},
                                                 {Qt::Key_Down, {0, 1}},
                                                 {Qt::Key_Left, {-1, 0}},
                                                 {Qt::Key_Up, {0, -1}}};
    int moved = 0;
    for (const auto &[key, way] : moves) {
        const QByteArray before = outlined(window);
        const QPointF from = centre();
        QTest::keyClick(&map, key);
        if (outlined(window) == before)
            continue; // nothing that way
        ++moved;
        const QPointF step = centre() - from;
        QVERIFY2(step.x() * way.x() + step.y() * way.y() > 0, qPrintable(QString::number(key)));
        // Direct children only, and the screen reader told which.
        QCOMPARE(last_component(outlined(window).toStdString()),
                 map.accessibleName().toStdString());
        QVERIFY(outlined(window).lastIndexOf('/') == qsizetype(folder.root.size()));
    }
    QVERIFY(moved >= 2);

    // The Menu key opens a row's menu for the tile outlined, Shift+F10 too.
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
        QTest::keyClick(&map, keys.key(), keys.keyboardModifiers());
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("trash_action")));
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("delete_action")));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Enter enters the folder outlined.
    QTest::mouseClick(&map, Qt::LeftButton, {}, *own_point(window, folder.path("videos")));
    QCOMPARE(outlined(window), bytes(folder.path("videos")));
    QTest::keyClick(&map, Qt::Key_Return);
    QTRY_COMPARE(window.selected_path_label->text(), qpath(folder.path("videos")));
    QVERIFY(wait_for_scan_end(window));
}

// A tile's menu removes what the tile stands for, deep in a direct child, through the window's
// one removal flow: a file, then a folder; their tiles leave the map, the child's stays.
void TestMap::menu_removes_beneath()
{
    MixedFolder folder;
    QVERIFY(folder.make());
    MainWindow window;
    QVERIFY(show_map(window, folder.root));
    MapView &map = *window.map_view;
    for (const char *relative : {"code/src/engine.c", "code/src"}) {
        const std::string target = folder.path(relative);
        const std::optional<QPoint> at = own_point(window, target);
        QVERIFY(at);
        QContextMenuEvent click(QContextMenuEvent::Mouse, *at, map.mapToGlobal(*at));
        QApplication::sendEvent(&map, &click);
        QCOMPARE(outlined(window), bytes(target));
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QAction *remove = menu->findChild<QAction *>(QStringLiteral("delete_action"));
        QVERIFY(remove);
        std::vector<Modal> seen;
        {
            ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
            remove->trigger();
            menu->close();
            QTRY_COMPARE(answerer.seen.size(), std::size_t(2));
            seen = answerer.seen;
        }
        QVERIFY2(seen[0].text.contains(qpath(target)), qPrintable(seen[0].text));
        QVERIFY(!test_support::exists_here(target));
        QTRY_VERIFY(tile_of(window, target).isEmpty());
        QVERIFY(!tile_of(window, folder.path("code")).isEmpty());
    }
    QVERIFY(test_support::exists_here(folder.path("code/libbig.so")));
}

void TestMap::every_level_changes_areas_without_scan()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // 12 levels down, a file that only every level counts; 1 MiB above, so the folder shows.
    std::string deep = root + "/deep";
    QVERIFY(make_dir(deep) && make_sparse_file(deep + "/top.bin", 20 * mib));
    for (int level = 0; level < 12; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/bottom.iso", 200 * mib));
    QVERIFY(make_sparse_file(root + "/beside.bin", 100 * mib));
    MainWindow window;
    QVERIFY(show_map(window, root));
    const auto share = [&] {
        const QRect tile = tile_of(window, root + "/deep");
        return double(tile.width()) * tile.height();
    };
    const double ten_levels = share();
    QVERIFY(ten_levels > 0);
    const ScannerThread *scan = window.scan_thread.get();
    window.all_levels_checkbox->click();
    QCoreApplication::processEvents();
    // 220 of 320 MiB rather than 20 of 120: the tile grows about fourfold, with no new scan.
    QVERIFY2(share() > 3 * ten_levels,
             qPrintable(QStringLiteral("%1 then %2").arg(ten_levels).arg(share())));
    QCOMPARE(window.scan_thread.get(), scan);
    window.all_levels_checkbox->click();
    QCoreApplication::processEvents();
    QCOMPARE(share(), ten_levels);
}

void TestMap::nothing_to_draw_data()
{
    QTest::addColumn<bool>("one_file");
    QTest::newRow("empty folder") << false;
    QTest::newRow("one file") << true;
}

void TestMap::nothing_to_draw()
{
    QFETCH(bool, one_file);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    if (one_file)
        QVERIFY(make_sparse_file(root + "/only.bin", 5 * mib));
    MainWindow window;
    QVERIFY(show_map(window, root));
    MapView &map = *window.map_view;
    const QPoint middle = map.rect().center();
    if (one_file) {
        // The one file fills the map.
        QCOMPARE(path_at(window, middle), bytes(root + "/only.bin"));
        const QRect tile = tile_of(window, root + "/only.bin");
        QVERIFY(tile.width() > map.width() - 10 && tile.height() > map.height() / 2);
    } else {
        QCOMPARE(path_at(window, middle), QByteArray());
        // A text says so, in the middle; the rest is blank.
        const QImage shot = map.grab().toImage();
        const QColor blank = pixel(shot, {2, 2});
        int written = 0;
        for (int x = middle.x() - 40; x < middle.x() + 40; ++x)
            for (int y = middle.y() - 8; y < middle.y() + 8; ++y)
                written += pixel(shot, {x, y}) != blank;
        QVERIFY(written > 20);
        // The keys find nothing to move to, and say nothing wrong.
        map.setFocus();
        QTest::keyClick(&map, Qt::Key_Right);
        QTest::keyClick(&map, Qt::Key_Return);
        QCOMPARE(outlined(window), QByteArray());
    }
}

QTEST_MAIN(TestMap)
#include "test_map.moc"
