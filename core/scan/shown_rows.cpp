#include "core/scan/shown_rows.h"

#include <algorithm>

std::uint64_t shown_size(const ScanItem &item, SizeChoice choice)
{
    return choice == SizeChoice::every_level ? std::max(item.size, item.all_levels_size)
                                             : item.size;
}

std::vector<ScanItem> shown_rows(std::vector<ScanItem> items, SizeChoice choice,
                                 std::uint64_t min_bytes, std::size_t cap)
{
    std::erase_if(items, [choice, min_bytes](const ScanItem &item) {
        return shown_size(item, choice) < min_bytes;
    });
    const auto larger = [choice](const ScanItem &a, const ScanItem &b) {
        return shown_size(a, choice) > shown_size(b, choice);
    };
    // A scan by one size gives them in this order already: then nothing is sorted, and a
    // list of a million items costs no buffer of as many.
    if (!std::is_sorted(items.begin(), items.end(), larger))
        std::stable_sort(items.begin(), items.end(), larger);
    if (items.size() > cap)
        items.resize(cap);
    return items;
}
