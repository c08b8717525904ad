// The map: its layout core on made-up trees, then the map in the window, driven through its real
// widgets on the offscreen platform.

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/map/treemap.h"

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
    QTest::newRow("no frames") << 1u << 0.0;
    QTest::newRow("framed") << 2u << 2.0;
    QTest::newRow("framed, another tree") << 3u << 3.0;
}

void TestMap::nested_tiles()
{
    QFETCH(unsigned, seed);
    QFETCH(double, inset);
    const std::vector<Node> nodes = home_like_tree(3000, seed);
    const Rect bounds{0, 0, 1600, 900};
    const treemap::Options options{.min_side = 4, .inset = inset, .header = 12, .header_from = 60};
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

QTEST_MAIN(TestMap)
#include "test_map.moc"
