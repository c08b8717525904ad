/*
 * Matches a folder's children as measured now with those of an earlier scan, by name and kind, and
 * turns the differences into rows. compare_scans() yields one change for each current child, at
 * that child's index, and collects the unmatched earlier ones. compared_rows() looks changes up by
 * that index, so it needs the same `children`, in the same order, that the comparison was made
 * from.
 */
#include "core/scan_comparison.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

ScanComparison compare_scans(const std::vector<MeasuredChild> &now,
                             const std::vector<EarlierChild> &before)
{
    ScanComparison comparison;
    std::unordered_map<std::string_view, const EarlierChild *> earlier;
    earlier.reserve(before.size());
    std::uint64_t total_before = 0;
    for (const EarlierChild &child : before) {
        // Of earlier children with equal names the first is kept; a later one stays unmatched and
        // ends up in `gone`.
        earlier.emplace(child.name, &child);
        total_before += child.size;
    }
    std::vector<bool> matched(before.size(), false);
    std::uint64_t total_now = 0;
    comparison.changes.reserve(now.size());
    for (const MeasuredChild &child : now) {
        total_now += child.size;
        const auto found = earlier.find(child.name);
        // A file replaced by a folder of the same name counts as new, and the earlier file as
        // gone.
        if (found == earlier.end() || found->second->kind != child.identity.kind) {
            comparison.changes.push_back({true, static_cast<std::int64_t>(child.size)});
            continue;
        }
        matched[static_cast<std::size_t>(found->second - before.data())] = true;
        // The unsigned difference wraps and the cast restores its sign: 100 now and 300 before
        // give -200.
        comparison.changes.push_back(
            {false, static_cast<std::int64_t>(child.size - found->second->size)});
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (matched[i])
            continue;
        comparison.gone.push_back(before[i]);
        comparison.gone_bytes += before[i].size;
    }
    std::stable_sort(comparison.gone.begin(), comparison.gone.end(),
                     [](const EarlierChild &a, const EarlierChild &b) { return a.size > b.size; });
    comparison.total_difference = static_cast<std::int64_t>(total_now - total_before);
    return comparison;
}

// Growth of at least half the minimum: with a minimum of 1000, 500 passes and 499 does not. The
// sign is tested before the cast, which would make a shrinkage look huge.
bool grew_notably(const ChildChange &change, std::uint64_t min_size_bytes)
{
    return !change.is_new && change.bytes > 0 &&
        static_cast<std::uint64_t>(change.bytes) * 2 >= min_size_bytes;
}

ComparedRows compared_rows(const std::vector<ScanItem> &items, const std::string &folder,
                           const std::vector<MeasuredChild> &children,
                           const ScanComparison &comparison, std::uint64_t min_size_bytes)
{
    ComparedRows rows;
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        index.emplace(children[i].name, i);
    std::vector<bool> listed(children.size(), false);
    rows.item_changes.reserve(items.size());
    for (const ScanItem &item : items) {
        const auto found = index.find(item.name);
        if (found == index.end() || found->second >= comparison.changes.size()) {
            rows.item_changes.push_back({true, static_cast<std::int64_t>(item.size)});
            continue;
        }
        listed[found->second] = true;
        rows.item_changes.push_back(comparison.changes[found->second]);
    }
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::size_t> grown;
    // Only children below the minimum are added: with 1000, one grown from 300 to 900 gets a row,
    // while one of 1200 that a cap left out does not.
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
                              FileScanner::format_size(child.size), child.disk, child.identity});
        rows.grown_changes.push_back(comparison.changes[i]);
    }
    return rows;
}
