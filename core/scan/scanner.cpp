#include "core/scanner.h"

#include "core/scan/children_in_order.h"
#include "core/scan/kept_items.h"
#include "core/scan/open_folder.h"
#include "core/summary/builder.h"
#include "core/walk/walk.h"

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

namespace {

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

// The last name of `path`, trailing separators left out ("" for a root).
std::string own_name(const std::string &path)
{
#ifdef _WIN32
    constexpr const char *separators = "/\\";
#else
    constexpr const char *separators = "/";
#endif
    const std::size_t end = path.find_last_not_of(separators);
    if (end == std::string::npos)
        return std::string();
    const std::size_t start = path.find_last_of(separators, end);
    return path.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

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
    ScanReport unused_report;
    ScanReport &report = options.report ? *options.report : unused_report;
    report = ScanReport();

    // Opened anew from a handle given, so that this scan has its own listing position.
    const walk::Fd root(options.folder != clearloft::no_folder
                            ? scan::reopen_folder(options.folder)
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

    UnreadableFolders unreadable;
    UnreadableFolders mounts;
    scan::KeptItems kept(min_size_bytes, options, report, results);
    std::unique_ptr<summary::Builder> summary;
    if (options.keep_summary && options.report)
        summary = std::make_unique<summary::Builder>(own_name(path), root_examined.identity.device,
                                                     root_examined.identity.inode);
    {
        const scan::ChildScan given{.root = root.get(),
                                    .root_examined = root_examined,
                                    .prefix = walk::folder_prefix(path),
                                    .options = options,
                                    .progress = progress_callback,
                                    .max_results = max_results,
                                    .stop = own.get_token(),
                                    .summary = summary.get()};
        scan::ChildrenInOrder children(given, report, kept, unreadable, mounts);
        children.run(entries);
    }
    // Every thread of the walk has ended with the children's scan.
    if (summary)
        report.summary = summary->finish();
    is_scanning.store(false);
    report.unreadable_count = unreadable.count();
    report.unreadable = unreadable.listed();
    report.mounts_not_entered_count = mounts.count();
    report.mounts_not_entered = mounts.listed();

    kept.sort();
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
    clearloft::UniqueFd opened(scan::open_child_folder(parent.get(), item.name));
    if (!opened || clearloft::examine(opened.get(), "", seen) != 0 ||
        seen.identity != item.identity)
        return {};
    return opened;
}
