#pragma once
// Finds the large items directly inside one folder, and removes or trashes items.
//
// Sizes are apparent sizes in bytes: a file's length as the file system reports it
// (st_size), not the space allocated for it on disk, which each item carries beside its size
// (ScanItem::disk, from the same stat). Symbolic links are never followed while walking: a
// link counts nothing, wherever it points. A file reachable under several names (hard links)
// is counted once per name. Nothing but a folder is ever opened, so pipes, sockets and
// devices never block a walk.
//
// Paths and names are byte strings exactly as the file system gives them; they are
// never converted through a locale or a text encoding, so any name round-trips.
//
// The scan itself is made in core/scan/: scanner.cpp, and the pieces it hands each job to.

#include "core/scan/disk_usage.h"
#include "core/system/file_identity.h"
#include "core/system/native_handle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/scan/scan_report.h"

struct ScanItem {
    std::string path;       // the scanned folder's path joined with `name`
    std::string name;       // the entry's own name, no folder part
    std::uint64_t size = 0; // bytes: a file's own length, or a folder's total
    std::string type;       // "file" or "folder"
    std::string size_str;   // format_size(size)
    // Its files' space on disk and the multi-link files among them (core/walk/disk_space.h).
    DiskUsage disk;
    // What the scan found under `name`: removal refuses whatever has taken its place since.
    FileIdentity identity;
    // Bytes at every depth: `size` and the files of a folder in its sub-folders at or below
    // the depth limit, which `size` leaves out. A file's own size; never below `size`.
    // Space on disk (`disk`) counts every depth too: a removal removes the whole tree.
    std::uint64_t all_levels_size = 0;
};

// The folder a scan listed, as it was given and as the object it was then.
struct ScannedFolder {
    std::string path;
    FileIdentity identity; // kind none when the folder could not be opened
    // The folders from `path` down to the one that holds the items, each as the scan's walk
    // entered it; empty when the items lie directly in `path`. An action reaches them one at a
    // time from `path`, links not followed, and refuses the items when any is no longer the
    // folder the walk entered ("{name} changed since the scan").
    std::vector<summary::Step> route = {};
};

// Called after each direct child is handled with (its full path, percent done <= 99),
// and once at the end with ("", 100). Runs on the walking thread.
using ProgressCallback = std::function<void(const std::string &current_path, double percent)>;
using CompleteCallback = std::function<void(const std::vector<ScanItem> &items)>;

// Outcome of a removal: successful + failed == number of paths given.
struct RemovalTally {
    std::size_t successful = 0;
    std::size_t failed = 0;
    bool operator==(const RemovalTally &) const = default;
};

// What became of one item given to a removal or a move to the trash.
struct RemovalOutcome {
    std::string path;   // as given
    std::string reason; // why it failed, in the system's or the program's words; empty if not
    bool succeeded() const { return reason.empty(); }
    bool operator==(const RemovalOutcome &) const = default;
};

// Reasons for refusing an item that is no longer what the scan found.
inline constexpr const char *changed_since_scan = "changed since the scan";
inline constexpr const char *folder_changed_since_scan = "its folder changed since the scan";

// Lets a removal of many items report and be stopped from another thread. Both run on the
// removing thread.
struct RemovalControl {
    // Before each item: how many are done, how many were given, and the item's path.
    std::function<void(std::size_t done, std::size_t total, const std::string &path)> progress;
    // Once requested, no further item is begun; the one under way is finished.
    std::stop_token stop;
};

enum class RemovalAction { remove, trash };

class FileScanner {
public:
    static constexpr double bytes_per_mb = 1048576.0;
    static constexpr int default_max_depth = 10;
    static constexpr std::size_t default_max_results = 1000;

    explicit FileScanner(double min_size_mb = 100);
    // Stops a running walk and every scan that scan_directory_async started, also one whose
    // thread has not begun yet, and waits for their threads.
    ~FileScanner();
    FileScanner(const FileScanner &) = delete;
    FileScanner &operator=(const FileScanner &) = delete;

    // Total bytes of `path`: a regular file's size (links followed at the top), or the sum
    // of the regular files beneath a folder. A folder at current_depth >= max_depth counts
    // 0, so a direct child measured at depth 0 counts files down to depth 9 below it.
    // Returns 0 when is_scanning is false; stop_scan() ends it early. Never throws for a
    // file-system failure: an unreadable folder counts 0, and one whose listing fails part-way
    // drops its own partial total while the enclosing folders keep theirs. Sub-folders are measured
    // on several threads (CLEARLOFT_SCAN_THREADS, 1 for none), all ended before it returns.
    std::uint64_t get_size(const std::string &path, int max_depth = default_max_depth,
                           int current_depth = 0);

    // Two decimals and a unit from "B" to "PB" in steps of 1024; the step is taken before
    // rounding, so 1048575 gives "1024.00 KB".
    static std::string format_size(std::uint64_t size_bytes);

    // Measures every direct child of `path` and returns those of at least min_size_bytes,
    // (a folder by its files down to the depth limit; the walk goes on below it for each
    // item's all_levels_size, with no recursion there and few descriptors),
    // largest first (stable), at most max_results of them, taken in listing order while
    // walking. A root that cannot be listed gives an empty list after one ("", 100) call.
    // File-system failures never escape; an exception thrown by progress_callback does,
    // after is_scanning is cleared, with no sort and no final call. A stop requested through
    // `stop` ends the walk as stop_scan() does, and one requested before the call is kept:
    // the walk then handles no child. `options` asks for more than that (core/scan/scan_report.h);
    // left at their defaults they change nothing of the above. Scans of one scanner run one at
    // a time: a call made while another thread's scan runs waits for it to end. Sets
    // scanned_folder.
    std::vector<ScanItem> scan_directory(const std::string &path,
                                         const ProgressCallback &progress_callback = {},
                                         std::size_t max_results = default_max_results,
                                         std::optional<double> min_size_mb = std::nullopt,
                                         std::stop_token stop = {},
                                         const ScanOptions &options = {});

    // Runs scan_directory(path, progress_callback, max_results) on a new thread, then
    // complete_callback with its list. Returns at once; both callbacks run on that thread.
    // A scan asked for while an earlier one runs waits on its thread until that one ends.
    void scan_directory_async(const std::string &path, ProgressCallback progress_callback = {},
                              CompleteCallback complete_callback = {},
                              std::size_t max_results = default_max_results);

    // Clears is_scanning and asks the running scan, if any, to stop; it waits for nothing.
    // The walk notices before its next entry. Before a scan it has no lasting effect.
    void stop_scan();

    // Removes each path for good. Folder trees are removed without following links inside
    // them; a missing path, a dangling link, a pipe or a socket is left alone and counts as
    // successful; a link to a folder given as the path is a failure. Each failure writes
    // "Error removing {path}: {error}" to standard output.
    RemovalTally remove_items(const std::vector<std::string> &paths);

    // Moves each path to the platform's trash. Each failure writes
    // "Error moving {path} to trash: {error}" to standard output; a path that does not
    // exist is a failure. Nothing is ever removed for good here.
    RemovalTally move_to_trash(const std::vector<std::string> &paths);

    // Removes for good, in order, items that a scan of `folder` listed, and only while each
    // is still what the scan found. The folder is opened once; when it is no longer the
    // object scanned, every item is refused. Each item is then reached by its name relative
    // to that folder, links not followed, and refused when its identity or kind differs from
    // the scan's. An item that is gone counts as removed. A tree removal never enters another
    // mount, and an item that is itself a mount point is refused; the reason names the mount
    // point. An item that ProtectedItems (core/removal/protected_items.h, read once per call) names
    // is refused with its reason before anything of it is touched. Writes nothing: one outcome per
    // item handled, fewer than given when stopped.
    static std::vector<RemovalOutcome> remove_scanned(const ScannedFolder &folder,
                                                      const std::vector<ScanItem> &items,
                                                      const RemovalControl &control = {});

    // As remove_scanned, with the same checks, but moves each item to the platform's trash.
    // An item that is gone counts as moved, as nothing of it is left to move; one the trash
    // cannot take stays where it is, and so does one that holds a mount anywhere beneath it
    // (the mount table read once per call), refused with the reason naming the mount point.
    static std::vector<RemovalOutcome> trash_scanned(const ScannedFolder &folder,
                                                     const std::vector<ScanItem> &items,
                                                     const RemovalControl &control = {});

    // Opens the folder `item` that a scan of `folder` listed, to scan it in turn: `folder` is
    // opened and must still be the object scanned, then `item` is reached by its name inside
    // it, a link not followed, and must still be the folder the scan found (device, inode,
    // kind). Nothing else is resolved. Returns the open folder (close-on-exec) for
    // ScanOptions::folder, or none when any of that fails.
    static clearloft::UniqueHandle open_scanned_folder(const ScannedFolder &folder,
                                                       const ScanItem &item);

    // Opens the folder at the end of `folder.route` (`folder` itself when the route is empty),
    // to scan it in turn: `folder` must still be the object scanned, and each step is reached
    // by its name inside the one before, a link not followed, and must still be the folder the
    // walk entered. Returns the open folder (close-on-exec), or none and, in `changed`, the name
    // of the first step that is not (the folder's own path when it is the scanned folder).
    static clearloft::UniqueHandle open_scanned_route(const ScannedFolder &folder,
                                                      std::string *changed = nullptr);

    // The tally of `outcomes`, after writing each failure's line to standard output:
    // "Error removing {path}: {reason}" or "Error moving {path} to trash: {reason}".
    static RemovalTally report(const std::vector<RemovalOutcome> &outcomes, RemovalAction action);

    double min_size_bytes;
    std::vector<ScanItem> results;
    // The folder of the current or last scan, which remove_scanned and trash_scanned take.
    ScannedFolder scanned_folder;
    std::atomic<bool> is_scanning{false};
    std::optional<std::thread> scan_thread;

private:
    // A thread started by scan_directory_async: whether it has run to its end, and the stop
    // request its scan was handed, made before the thread starts so that no stop is lost.
    struct StartedThread {
        std::thread thread;
        std::shared_ptr<const std::atomic<bool>> done;
        std::stop_source stop;
    };
    void reap_finished_threads();
    std::stop_token current_stop();

    // Whether scan_thread has run to its end, and its stop request.
    std::shared_ptr<const std::atomic<bool>> scan_thread_done_;
    std::stop_source scan_thread_stop_;
    // Threads replaced in scan_thread. A later call joins only those that have ended; the
    // destructor joins the rest.
    std::vector<StartedThread> earlier_threads_;
    // What stop_scan() asks to stop: the running scan's own request, made at its start, or a
    // fresh one once that has been used, so that a stop before a scan does not last.
    std::mutex stop_mutex_;
    std::stop_source stop_source_;
    // Held by every walk: two scans of one scanner would share results and flags.
    std::mutex walk_mutex_;
    // Ready once the last scan_directory_async's thread is done; the next one waits for it,
    // so asynchronous scans run one after the other, in the order asked.
    std::shared_future<void> last_async_scan_;
};
