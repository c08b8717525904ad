#include "core/scan/shown_rows.h"

#include <algorithm>

std::uint64_t shown_size(const ScanItem &item, SizeChoice choice)
{
    return choice == SizeChoice::every_level ? std::max(item.size, item.all_levels_size)
                                             : item.size;
}

std::vector<ScanItem> shown_rows(const std::vector<ScanItem> &items, SizeChoice choice,
                                 std::uint64_t min_bytes, std::size_t cap)
{
    std::vector<ScanItem> shown;
    for (const ScanItem &item : items)
        if (shown_size(item, choice) >= min_bytes)
            shown.push_back(item);
    std::stable_sort(shown.begin(), shown.end(), [choice](const ScanItem &a, const ScanItem &b) {
        return shown_size(a, choice) > shown_size(b, choice);
    });
    if (shown.size() > cap)
        shown.resize(cap);
    return shown;
}
