/*
 * Decides which measured children are worth building into items, and orders those kept. judge()
 * counts a child and gives a verdict, add() files the item by that verdict, and sort() produces
 * the final list. A verdict holds only for the lists as they stood, so add() has to follow its
 * judge() before the next child is judged.
 */
#include "core/scan/kept_items.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace scan {

bool at_least(std::uint64_t size, double threshold)
{
    // NaN would pass both range checks below and reach the integer cast, which is undefined for
    // it.
    if (std::isnan(threshold))
        return false;
    if (threshold <= 0)
        return true;
    // This is 2^64, the first value too large for the cast below.
    if (threshold >= 18446744073709551616.0)
        return false;
    // Rounding up keeps fractions exact: a threshold of 10.5 becomes 11, so 10 fails and 11
    // passes.
    return size >= static_cast<std::uint64_t>(std::ceil(threshold));
}

void LargestItems::add(ScanItem item, std::size_t order)
{
    Kept kept{std::move(item), order};
    const auto better = [this](const Kept &a, const Kept &b) { return this->better(a, b); };
    if (kept_.size() < limit_) {
        kept_.push_back(std::move(kept));
        std::push_heap(kept_.begin(), kept_.end(), better);
        return;
    }
    // The list is full and takes() is not asked again here, so the caller must have: pop_heap
    // moves the least item to the back, where the new one overwrites it.
    std::pop_heap(kept_.begin(), kept_.end(), better);
    kept_.back() = std::move(kept);
    std::push_heap(kept_.begin(), kept_.end(), better);
}

std::vector<ScanItem> LargestItems::sorted(LargestItems *also) &&
{
    if (also) {
        // set_union needs both lists sorted by the order it compares. An item held in both has the
        // same order number in each, so it comes out once.
        std::sort(also->kept_.begin(), also->kept_.end(), by_order);
        std::sort(kept_.begin(), kept_.end(), by_order);
        std::vector<Kept> joined;
        std::set_union(std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()),
                       std::make_move_iterator(also->kept_.begin()),
                       std::make_move_iterator(also->kept_.end()), std::back_inserter(joined),
                       by_order);
        kept_ = std::move(joined);
    }
    std::sort(kept_.begin(), kept_.end(), [](const Kept &a, const Kept &b) {
        return a.item.size != b.item.size ? a.item.size > b.item.size : a.order < b.order;
    });
    std::vector<ScanItem> items;
    items.reserve(kept_.size());
    for (Kept &kept : kept_)
        items.push_back(std::move(kept.item));
    return items;
}

namespace {

std::uint64_t size_of(const ScanItem &item) { return item.size; }
std::uint64_t all_levels_size_of(const ScanItem &item) { return item.all_levels_size; }

} // namespace

KeptItems::KeptItems(double min_size_bytes, const ScanOptions &options, ScanReport &report,
                     std::vector<ScanItem> &results)
    : min_size_bytes_(min_size_bytes), both_sizes_(options.both_sizes), report_(report),
      results_(results)
{
    if (options.keep_largest > 0) {
        largest_.emplace(options.keep_largest, size_of);
        if (options.both_sizes)
            largest_all_levels_.emplace(options.keep_largest, all_levels_size_of);
    }
}

KeptItems::Verdict KeptItems::judge(std::uint64_t size, std::uint64_t deeper)
{
    // With a threshold of 100, size 80 and deeper 30 fail by size but qualify by all levels, at
    // 110.
    const std::uint64_t all_levels_size = size + deeper;
    const bool qualifies = at_least(size, min_size_bytes_);
    const bool qualifies_all_levels = both_sizes_ && at_least(all_levels_size, min_size_bytes_);
    report_.qualifying += qualifies;
    report_.qualifying_all_levels += qualifies_all_levels;
    report_.deeper += both_sizes_ ? deeper : 0;
    Verdict verdict;
    if (!qualifies && !qualifies_all_levels)
        return verdict;
    verdict.taken = largest_ && qualifies && largest_->takes(size);
    verdict.taken_all_levels =
        largest_all_levels_ && qualifies_all_levels && largest_all_levels_->takes(all_levels_size);
    verdict.kept = !largest_ || verdict.taken || verdict.taken_all_levels;
    return verdict;
}

void KeptItems::add(ScanItem item, const Verdict &verdict)
{
    const std::size_t order = added_++;
    // The item is copied only when both lists take it; otherwise it is moved.
    if (verdict.taken_all_levels)
        largest_all_levels_->add(verdict.taken ? item : std::move(item), order);
    if (verdict.taken)
        largest_->add(std::move(item), order);
    else if (!largest_)
        results_.push_back(std::move(item));
}

void KeptItems::sort()
{
    if (largest_)
        results_ =
            std::move(*largest_).sorted(largest_all_levels_ ? &*largest_all_levels_ : nullptr);
    else
        std::stable_sort(results_.begin(), results_.end(),
                         [](const ScanItem &a, const ScanItem &b) { return a.size > b.size; });
}

} // namespace scan
