#pragma once
// The worker that runs one scan off the GUI thread.

#include <QMetaType>
#include <QString>
#include <QThread>

#include <chrono>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "core/scanner.h"

Q_DECLARE_METATYPE(ScanItem)
Q_DECLARE_METATYPE(std::vector<ScanItem>)

// Runs one scan of `path` on its own thread. `progress` and `finished` are emitted on that
// thread; a receiver on the GUI thread gets them queued, in order.
//
// The thread owns its stop request, made before the walk can start, so a stop is never
// lost; destroying the worker requests it and waits for the thread to end, so the owner
// only has to drop it.
class ScannerThread : public QThread {
    Q_OBJECT
public:
    // The window lists the 5000 largest items; the report counts all that qualify.
    static constexpr std::size_t max_results = 5000;
    // The least time between two progress signals during a walk: ten a second at most.
    static constexpr std::chrono::milliseconds progress_interval{100};

    // `scanner` must outlive the thread; nothing runs until start().
    ScannerThread(FileScanner &scanner, std::string path, double min_size);
    // Requests a stop and waits for the thread.
    ~ScannerThread() override;

    // Asks the walk to end before its next entry; `finished` still comes, with what was
    // measured. Any thread may call it, before start() too.
    void request_stop();
    // The request the walk reads.
    std::stop_token stop_token() const { return stop_.get_token(); }

    FileScanner &scanner;
    std::string path; // bytes as the file system takes them
    double min_size;  // megabytes
    // Set before start(): folders on other mounted file systems are not entered.
    bool one_file_system = false;
    // Set before start(), or null: the folder already open, which the scan reads in place of
    // resolving `path` (a folder entered from the results, reached without following links).
    std::shared_ptr<const clearloft::UniqueHandle> folder;

    // Running counts of the walk, for any thread to read while it runs.
    ScanActivity activity;
    // Written by the walk before `finished` is emitted; read it once `finished` has come.
    ScanReport report;
    // The folder as the scan found it, set before `finished` is emitted: what a removal of
    // the results checks them against.
    ScannedFolder scanned_folder;
    // Every direct child measured, for the history; written before `finished` is emitted.
    std::vector<MeasuredChild> children;

signals:
    // Emitted only when the whole percentage changes, at most once every progress_interval,
    // and always for the final ("", 100): a folder with a million children would otherwise
    // queue a million events.
    void progress(const QString &current_path, double percent);
    // The sorted result list, the last act of run(). Hides QThread::finished on purpose:
    // connect to &QThread::finished explicitly for the end of the thread itself.
    void finished(const std::vector<ScanItem> &results);

protected:
    void run() override;

private:
    std::stop_source stop_;
};
