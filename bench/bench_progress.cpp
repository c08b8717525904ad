// What a folder with very many direct children costs the window while it is scanned: one
// progress signal per child queues one event per child on the GUI thread.
//
//   bench_progress [--unthrottled] [--files N] [--dir DIR]
//
// Without --dir, makes a temporary folder of N empty files (default 1,000,000) and removes
// it afterwards; with --dir, scans DIR as it is (a folder made by an earlier run with
// --keep stays). The scan runs on a worker as the window runs it: the window's own
// ScannerThread, which reports only whole-percent changes and at most ten a second, or with
// --unthrottled a worker that reports every child. Prints the progress events sent, the most
// the window received within any one second, the walk's time, how long the
// results waited behind the queue, the longest gap between ticks of a 10 ms timer on the
// GUI thread, the GUI thread's CPU time, and the peak resident memory (VmHWM) above what it was
// before the scan.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace {

// The same worker as ScannerThread, without its throttle.
class UnthrottledScan : public QThread {
    Q_OBJECT
public:
    UnthrottledScan(FileScanner &scanner, std::string path)
        : scanner_(scanner), path_(std::move(path))
    {
    }
    std::atomic<long> sent{0};
    std::atomic<qint64> walk_end_ns{0};
    QElapsedTimer *clock = nullptr;

signals:
    void progress(const QString &current_path, double percent);
    void finished(const std::vector<ScanItem> &results);

protected:
    void run() override
    {
        const auto results = scanner_.scan_directory(
            path_,
            [this](const std::string &current_path, double percent) {
                ++sent;
                emit progress(QFile::decodeName(QByteArray::fromStdString(current_path)), percent);
            },
            ScannerThread::max_results, 1.0);
        walk_end_ns = clock->nsecsElapsed();
        emit finished(results);
    }

private:
    FileScanner &scanner_;
    std::string path_;
};

long status_kib(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0)
            return std::atol(line.c_str() + n + 1);
    return -1;
}

double thread_cpu_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool make_files(const std::string &dir, long count)
{
    for (long i = 0; i < count; ++i) {
        const std::string path = dir + "/f" + std::to_string(i);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

void remove_files(const std::string &dir, long count)
{
    for (long i = 0; i < count; ++i)
        ::unlink((dir + "/f" + std::to_string(i)).c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bool unthrottled = false;
    bool keep = false;
    long files = 1000000;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--unthrottled")
            unthrottled = true;
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--files" && i + 1 < argc)
            files = std::atol(argv[++i]);
        else if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--unthrottled] [--files N] [--dir DIR] [--keep]\n",
                         argv[0]);
            return 2;
        }
    }

    QTemporaryDir temporary;
    const bool make = dir.empty() || ::access(dir.c_str(), F_OK) != 0;
    if (dir.empty())
        dir = temporary.path().toStdString();
    else if (make && ::mkdir(dir.c_str(), 0755) != 0)
        return 1;
    if (make) {
        QElapsedTimer made;
        made.start();
        if (!make_files(dir, files))
            return 1;
        std::printf("made %ld empty files in %s in %.1f s\n", files, dir.c_str(),
                    double(made.elapsed()) / 1e3);
    }

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QCoreApplication::processEvents();
    const long rss_before = status_kib("VmRSS:");
    const long hwm_before = status_kib("VmHWM:");

    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest_gap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_gap = std::max(longest_gap, now - last_tick);
        last_tick = now;
    });

    QEventLoop loop;
    qint64 results_at = 0;
    long sent = 0;
    qint64 walk_end = 0;
    const auto on_results = [&] {
        results_at = clock.nsecsElapsed();
        loop.quit();
    };

    // When each progress update reached the window, on the GUI thread.
    std::vector<qint64> arrivals;
    const auto arrived = [&](const QString &, double percent) {
        if (percent < 100.0)
            arrivals.push_back(clock.nsecsElapsed());
    };

    std::unique_ptr<QThread> worker;
    std::atomic<qint64> throttled_walk_end{0};
    std::atomic<long> throttled_sent{0};
    if (unthrottled) {
        auto *raw = new UnthrottledScan(window.scanner, dir);
        raw->clock = &clock;
        worker.reset(raw);
        QObject::connect(raw, &UnthrottledScan::progress, &window, &MainWindow::update_progress);
        QObject::connect(raw, &UnthrottledScan::progress, &window, arrived);
        QObject::connect(raw, &UnthrottledScan::finished, &window, &MainWindow::scan_finished);
        QObject::connect(raw, &UnthrottledScan::finished, &window, on_results);
    } else {
        auto *thread = new ScannerThread(window.scanner, dir, 1.0);
        worker.reset(thread);
        QObject::connect(thread, &ScannerThread::progress, &window, &MainWindow::update_progress);
        QObject::connect(thread, &ScannerThread::progress, &window, arrived);
        QObject::connect(
            thread, &ScannerThread::progress, thread, [&] { ++throttled_sent; },
            Qt::DirectConnection);
        QObject::connect(thread, &ScannerThread::finished, &window, &MainWindow::scan_finished);
        QObject::connect(
            thread, &ScannerThread::finished, thread,
            [&] { throttled_walk_end = clock.nsecsElapsed(); }, Qt::DirectConnection);
        QObject::connect(thread, &ScannerThread::finished, &window, on_results);
    }

    const double gui_cpu_before = thread_cpu_ms();
    clock.start();
    ticker.start(10);
    worker->start();
    loop.exec();
    ticker.stop();
    const double gui_cpu = thread_cpu_ms() - gui_cpu_before;
    worker->wait();
    if (unthrottled) {
        auto *raw = static_cast<UnthrottledScan *>(worker.get());
        sent = raw->sent;
        walk_end = raw->walk_end_ns;
    } else {
        sent = throttled_sent;
        walk_end = throttled_walk_end;
    }
    const long hwm_after = status_kib("VmHWM:");

    // The most updates within any one second of the walk (a window sliding over the arrivals).
    std::size_t most_in_a_second = 0;
    for (std::size_t first = 0, last = 0; last < arrivals.size(); ++last) {
        while (arrivals[last] - arrivals[first] >= 1000000000)
            ++first;
        most_in_a_second = std::max(most_in_a_second, last - first + 1);
    }
    std::printf("%s: %ld children, %ld progress events\n",
                unthrottled ? "one event per child" : "whole-percent changes, ten a second at most",
                files, sent);
    std::printf("  most updates in one second %7zu\n", most_in_a_second);
    std::printf("  walk                      %8.0f ms\n", double(walk_end) / 1e6);
    std::printf("  results waited in queue   %8.0f ms\n", double(results_at - walk_end) / 1e6);
    std::printf("  GUI thread CPU time       %8.0f ms\n", gui_cpu);
    std::printf("  longest GUI timer gap     %8.0f ms\n", double(longest_gap) / 1e6);
    std::printf("  peak RSS above start      %8.1f MiB (start %.1f MiB, peak before %.1f MiB)\n",
                double(hwm_after - rss_before) / 1024.0, double(rss_before) / 1024.0,
                double(hwm_before) / 1024.0);

    if (make && !keep)
        remove_files(dir, files);
    return 0;
}

#include "bench_progress.moc"
