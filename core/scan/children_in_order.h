#pragma once
// The direct children of the scanned folder, measured together and reported in listing order;
// private to the scan.
//
// Every child folder is measured by one pool at once: the calling thread opens each in turn and
// hands it to the pool, which measures all of them together. The children are still reported
// one by one in listing order, each once it and every child before it are done, so the
// results, the cap and the progress calls are those of a walk that measures one child after
// another.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/system/file_identity.h"
#include "core/scan/kept_items.h"
#include "core/summary/builder.h"
#include "core/scan/mount_points.h"
#include "core/scan/scan_report.h"
#include "core/scanner.h"
#include "core/walk/walk.h"

namespace scan {

// What one scan of a folder's children is given, set once at its start.
struct ChildScan {
    clearloft::folder_handle root;            // the folder scanned, open
    const clearloft::Examined &root_examined; // what clearloft::examine said of it
    std::string prefix; // its path and separator, which items' paths begin with
    const ScanOptions &options;
    const ProgressCallback &progress;
    std::size_t max_results; // once this many qualify, no child after is reported
    std::stop_token stop;    // the scan's own stop request
    // With ScanOptions::keep_summary: what the walk keeps of the tree, the children's files too.
    summary::Builder *summary = nullptr;
};

// Handles the children of one folder and reports each in listing order: into `kept` when it
// qualifies, into ScanOptions::children when asked, with a progress call after each. What the
// walk beneath them could not read, or did not enter, goes to `unreadable` and
// `mounts_not_entered`. The destructor ends every measurement still running and waits for it.
class ChildrenInOrder {
public:
    ChildrenInOrder(const ChildScan &scan, ScanReport &report, KeptItems &kept,
                    UnreadableFolders &unreadable, UnreadableFolders &mounts_not_entered);
    ~ChildrenInOrder();
    ChildrenInOrder(const ChildrenInOrder &) = delete;
    ChildrenInOrder &operator=(const ChildrenInOrder &) = delete;

    // Handles `entries` in order until every one is reported, the cap is reached or the scan
    // is stopped; marks the report stopped when a stop left any child unreported.
    void run(const std::vector<walk::Entry> &entries);

private:
    // A child handled and not reported yet.
    struct Handled {
        const walk::Entry *entry = nullptr;
        const char *type = nullptr; // "file", "folder", or null for an entry that is skipped
        std::uint64_t size = 0;
        std::uint64_t deeper = 0; // a folder's files at or below the depth limit
        DiskUsage disk;
        std::optional<std::size_t> measurement;    // a folder being measured
        std::shared_ptr<RunningCount> counts;      // its running counts, when asked for
        FileIdentity identity;                     // a file's, from its stat
        std::optional<clearloft::Examined> opened; // a folder's, as opened to be measured
        bool incomplete = false;                   // a folder beneath it could not be read
    };

    // Probes `entry`: a file is measured at once, a folder's measurement begun.
    Handled handle(const walk::Entry &entry);
    // Reports the children at the front whose measurements have ended, in order; with `wait`,
    // waits for each in turn.
    void report_ready(bool wait);
    // Takes the outcome of `next`'s measurement into it; false while it is still measured.
    bool take_outcome(Handled &next, bool wait);
    // Counts a handled child that qualifies, and keeps it.
    void keep(const std::string &entry_path, Handled &handled);
    // What a removal will look for is what was measured: a file as its stat saw it, a folder as
    // it was opened (examined by name when it could not be opened).
    clearloft::Examined examined(const Handled &handled) const;
    MeasuredChild measured(const Handled &handled) const;

    const ChildScan &scan_;
    ScanReport &report_;
    KeptItems &kept_;
    UnreadableFolders &unreadable_;
    UnreadableFolders &mounts_not_entered_;
    MountPoints mount_points_;
    double total_ = 1.0; // the children listed, for the percentage
    std::size_t reported_ = 0;
    // The walk ends on the scan's stop, and also once the children still measured can no
    // longer be reported (the cap is reached, or a callback threw).
    std::stop_source walk_stop_;
    struct Forward {
        std::stop_source *to;
        void operator()() const { to->request_stop(); }
    };
    const std::stop_callback<Forward> forward_;
    walk::Walker walker_;
    const walk::Place root_place_;
    // Handled and not reported yet, in listing order.
    std::deque<Handled> waiting_;
    // Once the cap is reached, or a child was cut short by a stop, no child after it is
    // reported: a walk of one child at a time would not have handled it.
    bool closed_ = false;
};

} // namespace scan
