#pragma once
// What a scan can tell besides its items: running counts while it walks, and afterwards what
// it could not read and how many items it did not keep; the options that ask for them.

#include "core/scan/disk_usage.h"
#include "core/summary/tree_summary.h"
#include "core/system/file_identity.h"
#include "core/walk/tallies.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/system/native_handle.h"

// The direct child a scan is waiting for: the first in listing order not yet reported, which
// several threads may be measuring along with the children after it, and its running counts.
// Any thread may read it while the scan writes it.
class ScanActivity {
public:
    // The child's name (bytes), empty before the first.
    std::string child() const;
    std::uint64_t files() const;
    std::uint64_t bytes() const;

    // Written by the scan: the child now waited for, and the counts the walk keeps for it.
    void follow(const std::string &name, std::shared_ptr<const RunningCount> counts);

private:
    mutable std::mutex mutex_;
    std::string child_;
    std::shared_ptr<const RunningCount> counts_;
};

// Filled in by a scan that is given one.
struct ScanReport {
    // Why the scanned folder itself could not be listed; empty when it was.
    std::string root_error;
    // Direct children at or above the threshold, including those a cap or keep_largest left
    // out.
    std::size_t qualifying = 0;
    // The walk ended on a stop request before it had handled every direct child.
    bool stopped = false;
    // Folders beneath the scanned one that could not be opened or listed (vanished ones and
    // those refused for want of descriptors included), and the first of them.
    std::uint64_t unreadable_count = 0;
    std::vector<UnreadableFolder> unreadable;
    // Items kept that are themselves the top of another mount (a bind mount included): their
    // paths (bytes), each with its file system's type ("tmpfs"; empty where the mount table
    // does not say). Measured like any folder, but removing one frees nothing.
    std::vector<std::pair<std::string, std::string>> mount_points;
    // With ScanOptions::one_file_system: folders on another mount that were not entered, and
    // the first of them (reasons empty).
    std::uint64_t mounts_not_entered_count = 0;
    std::vector<UnreadableFolder> mounts_not_entered;
    // With ScanOptions::both_sizes: the direct children whose all-level size is at or above
    // the threshold (as `qualifying` counts those whose size is).
    std::size_t qualifying_all_levels = 0;
    // With ScanOptions::both_sizes: the bytes of the files below the depth limit, which only
    // all-level sizes count, in every direct child whether it qualified or not.
    std::uint64_t deeper = 0;
    // With ScanOptions::keep_summary: what the walk saw of the whole tree (core/summary/), null
    // when the folder could not be listed. Whoever holds the report owns it.
    std::shared_ptr<summary::TreeSummary> summary;
};

// One direct child that a scan measured in full, whether it qualified or not.
struct MeasuredChild {
    std::string name;      // bytes
    FileIdentity identity; // as the scan found it; kind file or folder
    std::uint64_t size = 0;
    DiskUsage disk;          // disk.allocated is its size on disk
    bool incomplete = false; // a folder beneath it could not be read: its size may fall short
};

struct ScanOptions {
    // When not 0, only this many items are kept: the largest ones, of those of equal size the
    // first found. Memory stays bounded by it however many qualify.
    std::size_t keep_largest = 0;
    // Folders on another mounted file system than their parent's (bind mounts included) are
    // not entered and count nothing, as `du -x`.
    bool one_file_system = false;
    // A stop leaves out the folder being measured at the time, whose total is partial.
    bool leave_out_partial = false;
    // Items are kept for two views, by `size` and by `all_levels_size`: those at or above the
    // threshold by either, and with keep_largest the largest by either (up to twice as many
    // items). The threshold and the limits then no longer apply to `size` alone: a reader
    // showing one view filters and trims the list by that view's measure.
    bool both_sizes = false;
    // What to keep up to date while walking, and where to report; either may be null.
    ScanActivity *activity = nullptr;
    ScanReport *report = nullptr;
    // When not no_folder, the folder to scan, already open, which `path` then only names (the
    // items' paths are joined to it): the scan reads that very folder and never resolves
    // `path`, so a folder reached without following links stays the one scanned. The caller
    // keeps it open.
    clearloft::folder_handle folder = clearloft::no_folder;
    // When set, receives every direct child measured, in listing order: those below the
    // threshold and beyond a cap too, not one that a stop cut short or that was never reached.
    std::vector<MeasuredChild> *children = nullptr;
    // Keeps a summary of the whole tree in ScanReport::summary (with a report to keep it in).
    bool keep_summary = false;
};
