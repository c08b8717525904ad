#include "core/map/treemap.h"

#include <algorithm>
#include <numeric>

namespace treemap {
namespace {

// The worst aspect ratio (≥ 1) in a row of areas summing to `sum`, the largest `largest` and the
// smallest `smallest`, laid along a side of length `side`.
double worst(double sum, double largest, double smallest, double side)
{
    const double side2 = side * side;
    const double sum2 = sum * sum;
    return std::max(side2 * largest / sum2, sum2 / (side2 * smallest));
}

} // namespace

std::vector<Rect> squarify(std::span<const double> weights, Rect bounds)
{
    std::vector<Rect> out(weights.size(), Rect{bounds.x, bounds.y, 0, 0});
    double total = 0;
    std::vector<std::size_t> order;
    order.reserve(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0) {
            total += weights[i];
            order.push_back(i);
        }
    if (total <= 0 || bounds.w <= 0 || bounds.h <= 0)
        return out;
    // Largest first: the rows then fill with like sizes, and ties keep the order given.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    const double scale = bounds.area() / total;
    Rect free = bounds;
    std::size_t begin = 0;
    double left = total * scale; // area not yet placed
    while (begin < order.size()) {
        const double side = std::min(free.w, free.h);
        // Grow the row while its worst ratio does not get worse.
        std::size_t end = begin + 1;
        double sum = weights[order[begin]] * scale;
        const double largest = sum;
        double smallest = sum;
        double ratio = worst(sum, largest, smallest, side);
        while (end < order.size()) {
            const double next = weights[order[end]] * scale;
            const double grown = worst(sum + next, largest, std::min(smallest, next), side);
            if (grown > ratio)
                break;
            ratio = grown;
            sum += next;
            smallest = std::min(smallest, next);
            ++end;
        }
        const bool last = end == order.size();
        // The last row takes what is left exactly, so that rounding never leaves a sliver.
        const bool wide = free.w >= free.h;
        const double thickness = last ? (wide ? free.w : free.h)
                                      : (left > 0 ? (wide ? free.w : free.h) * sum / left : 0);
        double at = wide ? free.y : free.x;
        const double along = wide ? free.h : free.w;
        for (std::size_t k = begin; k < end; ++k) {
            const double share = sum > 0 ? weights[order[k]] * scale / sum : 0;
            double length = along * share;
            if (k + 1 == end)
                length = (wide ? free.bottom() : free.right()) - at;
            out[order[k]] =
                wide ? Rect{free.x, at, thickness, length} : Rect{at, free.y, length, thickness};
            at += length;
        }
        if (wide) {
            free.x += thickness;
            free.w = std::max(0.0, free.w - thickness);
        } else {
            free.y += thickness;
            free.h = std::max(0.0, free.h - thickness);
        }
        left -= sum;
        begin = end;
    }
    return out;
}

std::vector<Tile> lay_out(std::span<const Node> nodes, std::uint32_t root, Rect bounds,
                          const Options &options)
{
    std::vector<Tile> tiles;
    if (root >= nodes.size())
        return tiles;
    struct Pending {
        std::uint32_t node;
        std::uint32_t tile; // no_node for the root
        Rect inner;
        std::uint16_t depth;
    };
    std::vector<Pending> stack{{root, no_node, bounds, 1}};
    std::vector<double> weights;
    while (!stack.empty()) {
        const Pending at = stack.back();
        stack.pop_back();
        const Node &parent = nodes[at.node];
        if (parent.child_count == 0 || parent.first_child >= nodes.size())
            continue;
        const std::uint32_t count = std::min<std::uint32_t>(
            parent.child_count, std::uint32_t(nodes.size()) - parent.first_child);
        // What the children leave of the parent's weight is laid out with them, as one more
        // weight, and left as the parent's background.
        weights.assign(count + 1, 0.0);
        double children = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            weights[i] = std::max(0.0, nodes[parent.first_child + i].weight);
            children += weights[i];
        }
        weights[count] = std::max(0.0, parent.weight - children);
        const std::vector<Rect> rects = squarify(weights, at.inner);
        const std::size_t first_pushed = stack.size();
        for (std::uint32_t i = 0; i < count; ++i) {
            const Rect &rect = rects[i];
            if (rect.w < options.min_side || rect.h < options.min_side)
                continue;
            const std::uint32_t node = parent.first_child + i;
            Tile tile{rect, Rect{rect.x, rect.y, 0, 0}, node, at.tile, at.depth};
            if (nodes[node].child_count > 0) {
                const bool header = options.header > 0 && rect.w >= options.header_from &&
                    rect.h >= options.header_from;
                const double inset = std::min(rect.w, rect.h) < options.small_below
                    ? options.small_inset
                    : options.inset;
                const double top = inset + (header ? options.header : 0);
                const Rect inner{rect.x + inset, rect.y + top, rect.w - 2 * inset,
                                 rect.h - top - inset};
                if (inner.w >= options.min_side && inner.h >= options.min_side) {
                    tile.inner = inner;
                    stack.push_back(
                        {node, std::uint32_t(tiles.size()), inner, std::uint16_t(at.depth + 1)});
                }
            }
            tiles.push_back(tile);
        }
        // Depth first in the children's order: reversed, since the stack hands out its last.
        std::reverse(stack.begin() + std::ptrdiff_t(first_pushed), stack.end());
    }
    return tiles;
}

} // namespace treemap
