#include "core/scanner.h"

FileScanner::FileScanner(double min_size_mb) : min_size_bytes(min_size_mb * bytes_per_mb) {}

FileScanner::~FileScanner()
{
    stop_scan();
    if (scan_thread && scan_thread->joinable())
        scan_thread->join();
    for (auto &t : earlier_threads_)
        if (t.joinable())
            t.join();
}

std::uint64_t FileScanner::get_size(const std::string &, int, int) { return 0; }
std::string FileScanner::format_size(std::uint64_t) { return {}; }
std::vector<ScanItem> FileScanner::scan_directory(const std::string &, const ProgressCallback &,
                                                  std::size_t, std::optional<double>)
{
    return {};
}
void FileScanner::scan_directory_async(const std::string &, ProgressCallback, CompleteCallback,
                                       std::size_t)
{
}
void FileScanner::stop_scan() { is_scanning = false; }
