#pragma once
// The rows a scan's items show for the size chosen: the window's table and the command line's
// export both show these.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/scanner.h"

// The size an item is shown by, and filtered and ordered by.
enum class SizeChoice {
    ten_levels,  // ScanItem::size: the files down to the depth limit
    every_level, // ScanItem::all_levels_size: the files at every depth
};

// `item`'s size by `choice`. An all-level size below the size (an item not made by a scan,
// which leaves it out) counts as the size.
std::uint64_t shown_size(const ScanItem &item, SizeChoice choice);

// The items of at least `min_bytes` by `choice`, largest first by it, items of equal size in
// the order given, at most `cap` of them. A scan asked for both sizes keeps the items that
// either size qualifies (ScanOptions::both_sizes): this is the list one of them shows. The
// items of a scan by size alone, with the same minimum, come out by ten_levels as they went in.
std::vector<ScanItem> shown_rows(std::vector<ScanItem> items, SizeChoice choice,
                                 std::uint64_t min_bytes,
                                 std::size_t cap = std::numeric_limits<std::size_t>::max());
