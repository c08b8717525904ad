#include "core/scanner.h"

#include "core/mount_table.h"
#include "core/walk.h"

#ifdef _WIN32
#include "core/windows_system.h"
#else
#include <fcntl.h>
#endif
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <deque>
#include <system_error>
#include <utility>

namespace {

// The open folder `folder` opened again: its own listing position, not a shared one.
clearloft::folder_handle reopen_folder(clearloft::folder_handle folder)
{
#ifdef _WIN32
    HANDLE opened = nullptr;
    if (!NT_SUCCESS(clearloft::windows::open_relative(
            folder, L"", FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
            FILE_DIRECTORY_FILE, opened)))
        return clearloft::no_folder;
    return opened;
#else
    return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

// The folder `name` inside the open folder `parent`, a link (or any reparse point) not followed.
clearloft::folder_handle open_child_folder(clearloft::folder_handle parent, const std::string &name)
{
#ifdef _WIN32
    const std::optional<std::wstring> wide = clearloft::windows::widen(name);
    HANDLE opened = nullptr;
    if (!wide || name.find('\\') != std::string::npos ||
        !NT_SUCCESS(clearloft::windows::open_relative(
            parent, *wide, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
            FILE_DIRECTORY_FILE, opened)))
        return clearloft::no_folder;
    return opened;
#else
    return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
#endif
}

// Clears the flag however a scan ends, so a throwing callback still leaves the scanner idle.
class ScanningScope {
public:
    explicit ScanningScope(std::atomic<bool> &flag) : flag_(flag) {}
    ~ScanningScope() { flag_.store(false); }
    ScanningScope(const ScanningScope &) = delete;
    ScanningScope &operator=(const ScanningScope &) = delete;

private:
    std::atomic<bool> &flag_;
};

// size >= threshold, exact for every byte count: above 2^53 a count converted to double
// could round up across the threshold.
bool at_least(std::uint64_t size, double threshold)
{
    if (std::isnan(threshold))
        return false;
    if (threshold <= 0)
        return true;
    if (threshold >= 18446744073709551616.0)
        return false;
    return size >= static_cast<std::uint64_t>(std::ceil(threshold));
}

std::uint64_t size_of(const ScanItem &item) { return item.size; }
std::uint64_t all_levels_size_of(const ScanItem &item) { return item.all_levels_size; }
using Measure = std::uint64_t (*)(const ScanItem &);

// The largest `limit` (> 0) items added by `measure`, of equal sizes the first added. Holds at
// most `limit` items however many are added.
class LargestItems {
public:
    LargestItems(std::size_t limit, Measure measure) : limit_(limit), measure_(measure) {}

    // Whether an item of `size` (by this measure) would be kept, so that one that would not
    // is never built.
    bool takes(std::uint64_t size) const
    {
        return kept_.size() < limit_ || size > measure_(kept_.front().item);
    }

    // `order`: the item's place among all added to any list, so that lists can be joined.
    void add(ScanItem item, std::size_t order)
    {
        Kept kept{std::move(item), order};
        const auto better = [this](const Kept &a, const Kept &b) { return this->better(a, b); };
        if (kept_.size() < limit_) {
            kept_.push_back(std::move(kept));
            std::push_heap(kept_.begin(), kept_.end(), better);
            return;
        }
        std::pop_heap(kept_.begin(), kept_.end(), better);
        kept_.back() = std::move(kept);
        std::push_heap(kept_.begin(), kept_.end(), better);
    }

    // Largest first by size; of equal sizes, the first added first. With `also`, the items
    // of both lists, each once.
    std::vector<ScanItem> sorted(LargestItems *also = nullptr) &&
    {
        if (also) {
            std::sort(also->kept_.begin(), also->kept_.end(), by_order);
            std::sort(kept_.begin(), kept_.end(), by_order);
            std::vector<Kept> joined;
            std::set_union(
                std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()),
                std::make_move_iterator(also->kept_.begin()),
                std::make_move_iterator(also->kept_.end()), std::back_inserter(joined), by_order);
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

private:
    struct Kept {
        ScanItem item;
        std::size_t order;
    };
    static bool by_order(const Kept &a, const Kept &b) { return a.order < b.order; }
    // Ordered by this, the heap's front is the item to give up first.
    bool better(const Kept &a, const Kept &b) const
    {
        const std::uint64_t size_a = measure_(a.item), size_b = measure_(b.item);
        return size_a != size_b ? size_a > size_b : a.order < b.order;
    }

    const std::size_t limit_;
    const Measure measure_;
    std::vector<Kept> kept_;
};

// A file's identity from the stat that measured it, its device numbered as clearloft::examine
// numbers devices, so that it matches what a removal examines.
FileIdentity identity_of(const walk::FileSpace &space)
{
#if defined(__linux__)
    const std::uint64_t device = (std::uint64_t(major(space.device)) << 32) | minor(space.device);
#else
    const std::uint64_t device = space.device;
#endif
    return {device, space.inode, FileKind::file};
}

// Whether identity_of() gives what clearloft::examine would. Not on Windows, whose listing
// names no volume and gives the 64-bit file id only: a kept file is examined there.
#ifdef _WIN32
constexpr bool listed_identity_examined = false;
#else
constexpr bool listed_identity_examined = true;
#endif

} // namespace

FileScanner::FileScanner(double min_size_mb) : min_size_bytes(min_size_mb * bytes_per_mb) {}

FileScanner::~FileScanner()
{
    // Made before each thread started, so a scan whose thread begins only now finds it.
    scan_thread_stop_.request_stop();
    for (auto &earlier : earlier_threads_)
        earlier.stop.request_stop();
    stop_scan();
    const auto finish = [](std::thread &thread) {
        if (!thread.joinable())
            return;
        // Destroyed from its own completion callback: nothing of this scanner is touched
        // after that callback returns, so the thread may simply run out.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    };
    if (scan_thread)
        finish(*scan_thread);
    for (auto &earlier : earlier_threads_)
        finish(earlier.thread);
}

std::uint64_t FileScanner::get_size(const std::string &path, int max_depth, int current_depth)
{
    if (!is_scanning.load(std::memory_order_relaxed))
        return 0;
    std::uint64_t size = 0;
    const std::optional<walk::Kind> kind = walk::kind_of_path(path, size);
    if (kind == walk::Kind::file)
        return size;
    if (kind != walk::Kind::folder || current_depth >= max_depth)
        return 0;
    // Only a folder is opened: if the path has been swapped for a pipe since, it is not.
    const walk::Fd folder = walk::open_folder_path(path);
    if (!folder || walk::on_kernel_file_system(folder.get()))
        return 0;
    walk::Walker walker({.max_depth = max_depth, .stop = current_stop()}, walk::scan_threads());
    return walker.measure(folder.get(), current_depth).value_or(0);
}

std::string FileScanner::format_size(std::uint64_t size_bytes)
{
    static constexpr const char *units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(size_bytes);
    const char *unit = "PB";
    for (const char *candidate : units) {
        if (value < 1024.0) {
            unit = candidate;
            break;
        }
        value /= 1024.0;
    }
    // to_chars rather than printf: the decimal point must not follow the process's locale.
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    std::string formatted(text, end);
    formatted += ' ';
    formatted += unit;
    return formatted;
}

std::vector<ScanItem> FileScanner::scan_directory(const std::string &path,
                                                  const ProgressCallback &progress_callback,
                                                  std::size_t max_results,
                                                  std::optional<double> min_size_mb,
                                                  std::stop_token stop, const ScanOptions &options)
{
    const std::lock_guard one_walk(walk_mutex_);
    if (min_size_mb)
        min_size_bytes = *min_size_mb * bytes_per_mb;
    results = std::vector<ScanItem>();
    scanned_folder = {path, {}};
    // This scan's own stop request, in place before anything may ask for it.
    std::stop_source own;
    {
        const std::lock_guard lock(stop_mutex_);
        stop_source_ = own;
        is_scanning.store(true);
    }
    ScanningScope scanning(is_scanning);
    // Runs at once when the stop was requested before the scan began.
    const std::stop_callback stop_requested(stop, [this, &own] {
        own.request_stop();
        stop_scan();
    });
    const std::stop_token stopped = own.get_token();
    ScanReport unused_report;
    ScanReport &report = options.report ? *options.report : unused_report;
    report = ScanReport();

    // Opened anew from a handle given, so that this scan has its own listing position.
    const walk::Fd root(options.folder != clearloft::no_folder
                            ? reopen_folder(options.folder)
                            : walk::open_folder_path(path).release());
    std::vector<walk::Entry> entries;
    const int error = root ? walk::read_listing(root.get(), entries) : errno;
    // A folder the kernel makes up holds nothing to measure: its sizes mean nothing.
    if (error != 0 || walk::on_kernel_file_system(root.get())) {
        if (error != 0)
            report.root_error = std::generic_category().message(error);
        if (progress_callback)
            progress_callback(std::string(), 100.0);
        return results;
    }
    clearloft::Examined root_examined;
    if (clearloft::examine(root.get(), "", root_examined) == 0)
        scanned_folder.identity = root_examined.identity;
    // Read once, when the first item that tops a mount is kept.
    std::optional<clearloft::MountTable> mount_table;

    const double total = entries.empty() ? 1.0 : static_cast<double>(entries.size());
    const std::string prefix = walk::folder_prefix(path);
    UnreadableFolders unreadable;
    UnreadableFolders mounts;
    // Without a limit the items go straight into `results`, in listing order until the sort.
    // With both sizes, the largest are kept by each.
    std::optional<LargestItems> largest, largest_all_levels;
    if (options.keep_largest > 0) {
        largest.emplace(options.keep_largest, size_of);
        if (options.both_sizes)
            largest_all_levels.emplace(options.keep_largest, all_levels_size_of);
    }
    std::size_t kept_count = 0;
    std::size_t reported = 0;
    {
        // The walk ends on the scan's stop, and also once the children still measured can no
        // longer be reported (the cap is reached, or a callback threw).
        std::stop_source walk_stop;
        const std::stop_callback forward(stopped, [&walk_stop] { walk_stop.request_stop(); });
        // Every child folder is measured by one pool at once: the calling thread opens each in
        // turn and hands it to the pool, which measures all of them together. The children
        // are still reported one by one in listing order, each once it and every child before
        // it are done, so the results, the cap and the progress calls are those of a walk
        // that measures one child after another.
        walk::Walker walker({.max_depth = default_max_depth,
                             .all_levels = true,
                             .stop = walk_stop.get_token(),
                             .one_file_system = options.one_file_system},
                            walk::scan_threads(), walk::scan_warm_threads());
        const walk::Place root_place = walker.place_of_folder(root.get());
        // Destroyed before the walker, whose destructor waits for every measurement begun.
        struct DropOnExit {
            std::stop_source &source;
            ~DropOnExit() { source.request_stop(); }
        } drop{walk_stop};

        // Handled and not reported yet, in listing order.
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
        std::deque<Handled> waiting;
        // Once the cap is reached, or a child was cut short by a stop, no child after it is
        // reported: a walk of one child at a time would not have handled it.
        bool closed = false;

        // Counts a handled child that qualifies, and keeps it.
        const auto keep = [&](const std::string &entry_path, Handled &handled) {
            if (!handled.type)
                return;
            const std::uint64_t all_levels_size = handled.size + handled.deeper;
            const bool qualifies = at_least(handled.size, min_size_bytes);
            const bool qualifies_all_levels =
                options.both_sizes && at_least(all_levels_size, min_size_bytes);
            report.qualifying += qualifies;
            report.qualifying_all_levels += qualifies_all_levels;
            report.deeper += options.both_sizes ? handled.deeper : 0;
            if (!qualifies && !qualifies_all_levels)
                return;
            const bool taken = largest && qualifies && largest->takes(handled.size);
            const bool taken_all_levels = largest_all_levels && qualifies_all_levels &&
                largest_all_levels->takes(all_levels_size);
            if (largest && !taken && !taken_all_levels)
                return;
            const walk::Entry &entry = *handled.entry;
            // What a removal will look for is what was measured: a file as its stat saw it, a
            // folder as it was opened (examined by name when it could not be opened).
            clearloft::Examined examined;
            if (!handled.measurement && listed_identity_examined)
                examined.identity = handled.identity;
            else if (handled.opened)
                examined = *handled.opened;
            else if (clearloft::examine(root.get(), entry.name.c_str(), examined) != 0)
                examined = {};
            if (examined.identity.kind == FileKind::folder &&
                clearloft::crosses_mount(examined.place, root_examined.place)) {
                if (!mount_table)
                    mount_table = clearloft::read_mount_table();
                const clearloft::Mount *mount = examined.place.has_mount_id
                    ? mount_table->by_id(examined.place.mount)
                    : nullptr;
                report.mount_points.emplace_back(entry_path, mount ? mount->type : std::string());
            }
            ScanItem item{entry_path,
                          entry.name,
                          handled.size,
                          handled.type,
                          format_size(handled.size),
                          std::move(handled.disk),
                          examined.identity,
                          all_levels_size};
            const std::size_t order = kept_count++;
            if (taken_all_levels)
                largest_all_levels->add(taken ? item : std::move(item), order);
            if (taken)
                largest->add(std::move(item), order);
            else if (!largest)
                results.push_back(std::move(item));
        };

        const auto measured = [&](const Handled &handled) {
            MeasuredChild child{handled.entry->name, handled.identity, handled.size, handled.disk,
                                handled.incomplete};
            if (!handled.measurement) // a file
                return child;
            if (handled.opened)
                child.identity = handled.opened->identity;
            else if (clearloft::Examined examined;
                     clearloft::examine(root.get(), handled.entry->name.c_str(), examined) == 0)
                child.identity = examined.identity;
            return child;
        };

        const auto report_ready = [&](bool wait) {
            while (!closed && !waiting.empty()) {
                if (report.qualifying >= max_results) {
                    closed = true;
                    walk_stop.request_stop();
                    break;
                }
                Handled &next = waiting.front();
                if (next.measurement) {
                    auto outcome =
                        wait ? walker.wait(*next.measurement) : walker.ended(*next.measurement);
                    if (!outcome)
                        break;
                    next.size = outcome->total;
                    next.deeper = outcome->deeper;
                    next.disk = std::move(outcome->disk);
                    next.incomplete = outcome->unreadable_count > 0;
                    unreadable.merge(outcome->unreadable_count, std::move(outcome->unreadable));
                    mounts.merge(outcome->mounts_count, std::move(outcome->mounts));
                    if (outcome->cut) {
                        closed = true;
                        if (options.leave_out_partial) {
                            report.stopped = true;
                            next.type = nullptr;
                        }
                    }
                }
                ++reported;
                const std::string entry_path = prefix + next.entry->name;
                if (options.children && next.type)
                    options.children->push_back(measured(next));
                keep(entry_path, next);
                waiting.pop_front();
                if (progress_callback)
                    progress_callback(
                        entry_path, std::min(static_cast<double>(reported) / total * 100.0, 99.0));
                if (options.activity && !waiting.empty() && waiting.front().counts)
                    options.activity->follow(waiting.front().entry->name, waiting.front().counts);
            }
        };

        for (const walk::Entry &entry : entries) {
            if (closed || stopped.stop_requested())
                break;
            Handled handled;
            handled.entry = &entry;
            walk::FileSpace space;
            switch (walk::probe(root.get(), entry.name.c_str(), entry.type, handled.size, &space)) {
            case walk::Kind::file:
                handled.type = "file";
                handled.identity = identity_of(space);
                handled.disk.allocated = space.allocated;
                if (space.links > 1)
                    handled.disk.linked = {
                        {space.device, space.inode, space.links, 1, space.allocated}};
                else
                    handled.disk.unshared = space.allocated;
                break;
            case walk::Kind::folder:
                handled.type = "folder";
                if (options.activity) {
                    handled.counts = std::make_shared<RunningCount>();
                    // Files are reported as soon as they are met, so nothing waits before it.
                    if (waiting.empty())
                        options.activity->follow(entry.name, handled.counts);
                }
                handled.measurement =
                    walker.begin_child(root.get(), entry.name.c_str(), 0, handled.counts,
                                       &root_place, &handled.opened);
                break;
            case walk::Kind::other:
                break;
            }
            waiting.push_back(std::move(handled));
            report_ready(false);
        }
        report_ready(true);
        if (reported < entries.size() && stopped.stop_requested())
            report.stopped = true;
    }
    is_scanning.store(false);
    report.unreadable_count = unreadable.count();
    report.unreadable = unreadable.listed();
    report.mounts_not_entered_count = mounts.count();
    report.mounts_not_entered = mounts.listed();

    if (largest)
        results = std::move(*largest).sorted(largest_all_levels ? &*largest_all_levels : nullptr);
    else
        std::stable_sort(results.begin(), results.end(),
                         [](const ScanItem &a, const ScanItem &b) { return a.size > b.size; });
    if (progress_callback)
        progress_callback(std::string(), 100.0);
    return results;
}

void FileScanner::scan_directory_async(const std::string &path, ProgressCallback progress_callback,
                                       CompleteCallback complete_callback, std::size_t max_results)
{
    reap_finished_threads();
    // Make room first: once the thread runs, nothing may fail before it is stored.
    earlier_threads_.reserve(earlier_threads_.size() + 1);
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::stop_source stop;
    std::promise<void> ended;
    std::shared_future<void> earlier = std::exchange(last_async_scan_, ended.get_future().share());
    std::thread thread([this, path, progress = std::move(progress_callback),
                        complete = std::move(complete_callback), max_results, done,
                        token = stop.get_token(), earlier = std::move(earlier),
                        ended = std::move(ended)]() mutable {
        if (earlier.valid())
            earlier.wait();
        try {
            const std::vector<ScanItem> items =
                scan_directory(path, progress, max_results, std::nullopt, token);
            if (complete)
                complete(items);
        } catch (...) {
            // A callback's failure ends this thread only; the scan has already cleared
            // is_scanning, and the rest of the process goes on.
        }
        ended.set_value();
        done->store(true, std::memory_order_release);
    });
    if (scan_thread)
        earlier_threads_.push_back(
            {std::move(*scan_thread), std::move(scan_thread_done_), std::move(scan_thread_stop_)});
    scan_thread = std::move(thread);
    scan_thread_done_ = std::move(done);
    scan_thread_stop_ = std::move(stop);
}

void FileScanner::reap_finished_threads()
{
    std::erase_if(earlier_threads_, [](StartedThread &earlier) {
        if (!earlier.done || !earlier.done->load(std::memory_order_acquire))
            return false;
        earlier.thread.join();
        return true;
    });
}

void FileScanner::stop_scan()
{
    const std::lock_guard lock(stop_mutex_);
    is_scanning.store(false);
    stop_source_.request_stop();
    // Used: a scan that starts later makes its own, and get_size outside a scan gets a
    // request of its own too.
    stop_source_ = std::stop_source();
}

std::stop_token FileScanner::current_stop()
{
    const std::lock_guard lock(stop_mutex_);
    return stop_source_.get_token();
}

clearloft::UniqueHandle FileScanner::open_scanned_folder(const ScannedFolder &folder,
                                                         const ScanItem &item)
{
    if (folder.identity.kind != FileKind::folder || item.identity.kind != FileKind::folder ||
        item.name.empty() || item.name == "." || item.name == ".." ||
        item.name.find('/') != std::string::npos)
        return {};
    const clearloft::UniqueFd parent = walk::open_folder_path(folder.path);
    clearloft::Examined seen;
    if (!parent || clearloft::examine(parent.get(), "", seen) != 0 ||
        seen.identity != folder.identity)
        return {};
    clearloft::UniqueFd opened(open_child_folder(parent.get(), item.name));
    if (!opened || clearloft::examine(opened.get(), "", seen) != 0 ||
        seen.identity != item.identity)
        return {};
    return opened;
}
