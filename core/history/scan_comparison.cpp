// How a scan's children compare with an earlier scan's (scan_comparison.h).
#include "core/history/scan_comparison.h"

#include "core/walk/walk.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

ScanComparison compare_scans(const std::vector<MeasuredChild> &now,
                             const std::vector<EarlierChild> &before)
{
    ScanComparison comparison;
    comparison.changes.resize(now.size());
    std::vector<bool> matched(before.size(), false);
    // Matched with a child measured short now or then.
    std::vector<bool> uncertain(before.size(), false);
    const auto added = [&](std::size_t i) {
        comparison.changes[i] = {true, static_cast<std::int64_t>(now[i].size), now[i].incomplete};
    };
    const auto match = [&](std::size_t i, std::size_t j) {
        const MeasuredChild &child = now[i];
        if (before[j].kind != child.identity.kind) {
            added(i);
            return;
        }
        matched[j] = true;
        uncertain[j] = child.incomplete || before[j].incomplete;
        comparison.changes[i] = {false, static_cast<std::int64_t>(child.size - before[j].size),
                                 uncertain[j]};
    };
    // A folder lists its entries in the same order from one scan to the next while they stay,
    // so most children are met at the same place; only the others are looked up by name.
    std::vector<std::size_t> elsewhere;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i < before.size() && now[i].name == before[i].name)
            match(i, i);
        else
            elsewhere.push_back(i);
    }
    if (!elsewhere.empty()) {
        std::unordered_map<std::string_view, std::size_t> earlier;
        for (std::size_t j = 0; j < before.size(); ++j)
            if (j >= now.size() || now[j].name != before[j].name)
                earlier.emplace(before[j].name, j);
        for (const std::size_t i : elsewhere) {
            const auto found = earlier.find(now[i].name);
            if (found == earlier.end())
                added(i);
            else
                match(i, found->second);
        }
    }
    // A child measured short now or then changed by no amount anyone knows: it stays out of
    // both totals, so that what could not be read never passes for a shrink. One gone is gone
    // whatever it measured.
    std::uint64_t total_now = 0;
    std::uint64_t total_before = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!comparison.changes[i].incomplete)
            total_now += now[i].size;
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (!uncertain[j])
            total_before += before[j].size;
        if (matched[j])
            continue;
        comparison.gone.push_back(before[j]);
        comparison.gone_bytes += before[j].size;
    }
    std::stable_sort(comparison.gone.begin(), comparison.gone.end(),
                     [](const EarlierChild &a, const EarlierChild &b) { return a.size > b.size; });
    comparison.total_difference = static_cast<std::int64_t>(total_now - total_before);
    return comparison;
}

bool grew_notably(const ChildChange &change, std::uint64_t min_size_bytes)
{
    return !change.is_new && !change.incomplete && change.bytes > 0 &&
        static_cast<std::uint64_t>(change.bytes) * 2 >= min_size_bytes;
}

ComparedRows compared_rows(const std::vector<ScanItem> &items, const std::string &folder,
                           const std::vector<MeasuredChild> &children,
                           const ScanComparison &comparison, std::uint64_t min_size_bytes)
{
    ComparedRows rows;
    // The items are few (the table's), the children possibly a million: only the items are
    // looked up by name.
    std::unordered_map<std::string_view, std::size_t> item_of;
    item_of.reserve(items.size());
    // A child measured smaller than every item is none of them. Not the minimum: an item shown
    // by its size at every level may lie below it.
    std::uint64_t smallest_item = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t k = 0; k < items.size(); ++k) {
        item_of.emplace(items[k].name, k);
        smallest_item = std::min(smallest_item, items[k].size);
    }
    rows.item_changes.assign(items.size(), ChildChange{true, 0});
    for (std::size_t k = 0; k < items.size(); ++k)
        rows.item_changes[k].bytes = static_cast<std::int64_t>(items[k].size);
    std::vector<bool> listed(children.size(), false);
    for (std::size_t i = 0; i < children.size() && i < comparison.changes.size(); ++i) {
        if (children[i].size < smallest_item)
            continue;
        const auto found = item_of.find(children[i].name);
        if (found == item_of.end())
            continue;
        listed[i] = true;
        rows.item_changes[found->second] = comparison.changes[i];
    }
    const std::string prefix = walk::folder_prefix(folder);
    std::vector<std::size_t> grown;
    for (std::size_t i = 0; i < children.size() && i < comparison.changes.size(); ++i)
        if (!listed[i] && children[i].size < min_size_bytes &&
            grew_notably(comparison.changes[i], min_size_bytes))
            grown.push_back(i);
    std::stable_sort(grown.begin(), grown.end(), [&](std::size_t a, std::size_t b) {
        return children[a].size > children[b].size;
    });
    for (const std::size_t i : grown) {
        const MeasuredChild &child = children[i];
        rows.grown.push_back({prefix + child.name, child.name, child.size,
                              child.identity.kind == FileKind::folder ? "folder" : "file",
                              FileScanner::format_size(child.size), child.disk, child.identity,
                              // Only the ten-level size is measured per child: never below it.
                              child.size});
        rows.grown_changes.push_back(comparison.changes[i]);
    }
    return rows;
}
