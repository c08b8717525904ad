#pragma once
// What changed in a folder between an earlier scan and this one, child by child.

#include <cstdint>
#include <string>
#include <vector>

#include "core/system/file_identity.h"
#include "core/scan/scan_report.h"
#include "core/scanner.h"

// A direct child as an earlier scan recorded it.
struct EarlierChild {
    std::string name; // bytes
    FileKind kind = FileKind::none;
    std::uint64_t size = 0;    // bytes, as ScanItem::size
    std::uint64_t on_disk = 0; // allocated bytes
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool incomplete = false; // a folder beneath it could not be read then
    bool operator==(const EarlierChild &) const = default;
};

struct ChildChange {
    bool is_new = false;    // the earlier scan had no child of this name and kind
    std::int64_t bytes = 0; // size now minus size then; the whole size for a new child
    // Now or then a folder beneath it could not be read: `bytes` may be no change at all, and
    // is never taken for a shrink or a notable growth.
    bool incomplete = false;
    bool operator==(const ChildChange &) const = default;
};

struct ScanComparison {
    // One per child of the scan now, in its order.
    std::vector<ChildChange> changes;
    // Children of the earlier scan that no longer exist (by name and kind), largest first.
    std::vector<EarlierChild> gone;
    std::uint64_t gone_bytes = 0;
    // The folder's total over every direct child now, minus the same then.
    std::int64_t total_difference = 0;
};

// Children are matched by name; a name whose kind changed (a file become a folder) counts as
// one item gone and a new one, since their sizes measure different things.
ScanComparison compare_scans(const std::vector<MeasuredChild> &now,
                             const std::vector<EarlierChild> &before);

// Whether a child below the threshold is still worth a row: it grew by at least half the
// threshold since the earlier scan, so growth is not hidden by the minimum.
bool grew_notably(const ChildChange &change, std::uint64_t min_size_bytes);

// The rows a compared scan shows: its items, each with its change, and after them the children
// below the threshold that grew notably (grew_notably), largest first, made into items of
// `folder` like the scan's own.
struct ComparedRows {
    std::vector<ChildChange> item_changes; // one per item, in order
    std::vector<ScanItem> grown;           // below the threshold
    std::vector<ChildChange> grown_changes;
};
ComparedRows compared_rows(const std::vector<ScanItem> &items, const std::string &folder,
                           const std::vector<MeasuredChild> &children,
                           const ScanComparison &comparison, std::uint64_t min_size_bytes);
