#include "ui/scanner_thread.h"

#include <chrono>
#include <limits>
#include <utility>

#include "ui/file_names.h"

ScannerThread::ScannerThread(FileScanner &scanner_, std::string path_, double min_size_)
    : QThread(nullptr), scanner(scanner_), path(std::move(path_)), min_size(min_size_)
{
}

ScannerThread::~ScannerThread()
{
    // Destroying a QThread whose thread still runs aborts the process.
    request_stop();
    wait();
}

void ScannerThread::request_stop() { stop_.request_stop(); }

void ScannerThread::run()
{
    int last_whole = -1;
    std::chrono::steady_clock::time_point next_allowed;
    const auto progress_report = [this, &last_whole, &next_allowed](const std::string &current_path,
                                                                    double percent) {
        // The window shows whole numbers only, so the user sees the same with one event
        // per whole percent as with one per child; and a person reads no more than a few a
        // second, so at most one every progress_interval, whatever the number of children.
        const int whole = static_cast<int>(percent);
        if (!current_path.empty()) {
            if (whole == last_whole)
                return;
            const auto now = std::chrono::steady_clock::now();
            if (now < next_allowed)
                return;
            next_allowed = now + progress_interval;
        }
        last_whole = whole;
        emit progress(display_name(current_path), percent);
    };
    ScanOptions options;
    options.keep_largest = max_results;
    // The window shows either size without scanning again.
    options.both_sizes = true;
    options.one_file_system = one_file_system;
    options.leave_out_partial = true;
    options.activity = &activity;
    options.report = &report;
    if (folder)
        options.folder = folder->get();
    options.children = &children;
    // The views beside the table show what lies below the direct children.
    options.keep_summary = true;
    // No cap in listing order: the largest are kept instead, however many qualify.
    const std::vector<ScanItem> results =
        scanner.scan_directory(path, progress_report, std::numeric_limits<std::size_t>::max(),
                               min_size, stop_.get_token(), options);
    scanned_folder = scanner.scanned_folder;
    emit finished(results);
}
