#include "ui/scanner_thread.h"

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
    const auto report = [this, &last_whole](const std::string &current_path, double percent) {
        // The window shows whole numbers only, so the user sees the same with one event
        // per whole percent as with one per child.
        const int whole = static_cast<int>(percent);
        if (whole == last_whole && !current_path.empty())
            return;
        last_whole = whole;
        emit progress(display_name(current_path), percent);
    };
    const std::vector<ScanItem> results =
        scanner.scan_directory(path, report, max_results, min_size, stop_.get_token());
    emit finished(results);
}
