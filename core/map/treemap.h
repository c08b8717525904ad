#pragma once
// A squarified treemap (Bruls, Huizing and van Wijk): weights laid out as rectangles whose areas
// are their shares of a rectangle, each as near a square as the row it is placed in allows, and
// a tree of them laid out one level inside another, as deep as tiles stay large enough to see.
// Plain C++: the window draws what this computes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace treemap {

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double area() const { return w * h; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// Rectangles for `weights` filling `bounds`, one per weight in the order given, each with the
// area weight / sum × bounds' area. Placed largest first in rows along the shorter side, a row
// growing while that brings its worst aspect ratio nearer 1. A weight of 0 gets an empty
// rectangle; all weights 0, or empty bounds, give only empty rectangles.
std::vector<Rect> squarify(std::span<const double> weights, Rect bounds);

inline constexpr std::uint32_t no_node = UINT32_MAX;

// One node of the tree to lay out. A node's children are the nodes [first_child, first_child +
// child_count); their weights should add up to the node's own at most: what they leave of it
// stays unlaid, the node's background. A node with children is drawn as a frame around them.
struct Node {
    double weight = 0;
    std::uint32_t first_child = 0;
    std::uint32_t child_count = 0;
};

struct Options {
    // A tile narrower or lower than this is not made, nor anything inside it.
    double min_side = 4;
    // A framed tile's children lie inside it, `inset` from each side and `header` more from the
    // top (where its name may go), when the tile is at least `header_from` high and wide.
    double inset = 2;
    double header = 0;
    double header_from = 0;
    // A tile whose shorter side is below `small_below` is inset by `small_inset` instead: frames
    // that would take most of a small tile leave room for what it holds.
    double small_below = 0;
    double small_inset = 1;
};

// A laid out node.
struct Tile {
    Rect rect;
    Rect inner; // where its children lie; empty for a node without children laid out
    std::uint32_t node = no_node;
    std::uint32_t parent = no_node; // index of the parent's tile; no_node below the root
    std::uint16_t depth = 1;        // 1 for the root's children
};

// Lays out the tree below `root` (which is not a tile itself) in `bounds`: the root's children
// fill them by weight against the root's weight, and each child with children holds them
// inside its inner rectangle in turn. Parents come before their children in the result.
std::vector<Tile> lay_out(std::span<const Node> nodes, std::uint32_t root, Rect bounds,
                          const Options &options = {});

} // namespace treemap
