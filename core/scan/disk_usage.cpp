/*
 * Adds up the single-link space of all items, then pools their multi-link entries and counts each
 * file whose links are all accounted for.
 */
#include "core/scan/disk_usage.h"

#include <algorithm>
#include <functional>

std::uint64_t frees_on_disk(const std::vector<const DiskUsage *> &items)
{
    std::uint64_t freed = 0;
    std::size_t linked = 0;
    for (const DiskUsage *item : items) {
        freed += item->unshared;
        linked += item->linked.size();
    }
    if (linked == 0)
        return freed;
    // One file may be met under several items: its names there add up.
    std::vector<LinkedFile> all;
    all.reserve(linked);
    for (const DiskUsage *item : items)
        all.insert(all.end(), item->linked.begin(), item->linked.end());
    // Brings the entries of one file together, as the run-by-run count below needs.
    std::sort(all.begin(), all.end());
    for (auto first = all.begin(); first != all.end();) {
        auto last = first;
        std::uint64_t seen = 0;
        for (; last != all.end() && last->device == first->device && last->inode == first->inode;
             ++last)
            seen += last->links_seen;
        // With 3 links, 2 seen under one item and 1 under another free the space once; 2 alone
        // free nothing.
        if (seen >= first->links)
            freed += first->allocated;
        first = last;
    }
    return freed;
}
