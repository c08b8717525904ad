#pragma once
// Which direct children a scan keeps, and in what order it gives them; private to the scan.
//
// A child qualifies by its size (and, with ScanOptions::both_sizes, by its all-level size) at
// or above the threshold; every one that qualifies is counted in the report. Without
// ScanOptions::keep_largest every qualifying child is kept in listing order and sorted at the
// end; with it, only the largest by each size are held, so memory stays bounded however many
// qualify.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/scanner.h"

namespace scan {

// size >= threshold, exact for every byte count: above 2^53 a count converted to double
// could round up across the threshold.
bool at_least(std::uint64_t size, double threshold);

// The largest `limit` (> 0) items added by one measure, of equal sizes the first added. Holds
// at most `limit` items however many are added.
class LargestItems {
public:
    using Measure = std::uint64_t (*)(const ScanItem &);

    LargestItems(std::size_t limit, Measure measure) : limit_(limit), measure_(measure) {}

    // Whether an item of `size` (by this measure) would be kept, so that one that would not
    // is never built.
    bool takes(std::uint64_t size) const
    {
        return kept_.size() < limit_ || size > measure_(kept_.front().item);
    }

    // `order`: the item's place among all added to any list, so that lists can be joined.
    void add(ScanItem item, std::size_t order);

    // Largest first by size; of equal sizes, the first added first. With `also`, the items
    // of both lists, each once.
    std::vector<ScanItem> sorted(LargestItems *also = nullptr) &&;

private:
    struct Kept {
        ScanItem item;
        std::size_t order;
    };
    static bool by_order(const Kept &a, const Kept &b) { return a.order < b.order; }
    // Ordered by this, the heap's front is the item to give up first.
    bool better(const Kept &a, const Kept &b) const
    {
        const std::uint64_t size_a = measure_(a.item), size_b = measure_(b.item);
        return size_a != size_b ? size_a > size_b : a.order < b.order;
    }

    const std::size_t limit_;
    const Measure measure_;
    std::vector<Kept> kept_;
};

// The children one scan keeps. Qualifying ones are counted in `report` (qualifying,
// qualifying_all_levels, deeper); without a limit the kept ones go straight into `results`,
// in listing order until sort().
class KeptItems {
public:
    KeptItems(double min_size_bytes, const ScanOptions &options, ScanReport &report,
              std::vector<ScanItem> &results);

    // What becomes of a child measured at `size`, with `deeper` bytes below the depth limit.
    struct Verdict {
        bool taken = false;            // among the largest by size
        bool taken_all_levels = false; // among the largest by all-level size
        bool kept = false;             // to be built and added
    };
    // Counts the child in the report; a child whose verdict is not `kept` is never built.
    Verdict judge(std::uint64_t size, std::uint64_t deeper);
    // A child judged `kept`, in listing order.
    void add(ScanItem item, const Verdict &verdict);

    // Leaves in `results` the kept items, largest first (stable).
    void sort();

private:
    const double min_size_bytes_;
    const bool both_sizes_;
    ScanReport &report_;
    std::vector<ScanItem> &results_;
    // With a limit: the largest are kept instead, and with both sizes, the largest by each.
    std::optional<LargestItems> largest_, largest_all_levels_;
    std::size_t added_ = 0;
};

} // namespace scan
