#include "ui/scanner_thread.h"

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
    const auto progress_report = [this, &last_whole](const std::string &current_path,
                                                     double percent) {
        // The window shows whole numbers only, so the user sees the same with one event
        // per whole percent as with one per child.
        const int whole = static_cast<int>(percent);
        if (whole == last_whole && !current_path.empty())
            return;
        last_whole = whole;
        emit progress(display_name(current_path), percent);
    };
    ScanOptions options;
    options.keep_largest = max_results;
    options.one_file_system = one_file_system;
    options.leave_out_partial = true;
    options.activity = &activity;
    options.report = &report;
    if (folder)
        options.folder = folder->get();
    // No cap in listing order: the largest are kept instead, however many qualify.
    const std::vector<ScanItem> results =
        scanner.scan_directory(path, progress_report, std::numeric_limits<std::size_t>::max(),
                               min_size, stop_.get_token(), options);
    scanned_folder = scanner.scanned_folder;
    emit finished(results);
}
