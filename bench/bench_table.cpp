// Time to fill the results table with a full result list (5000 rows, a tick box each) on
// the GUI thread, as the window does when a scan ends.
//
//   bench_table [repetitions]     (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Prints the median and the range, in wall-clock and GUI-thread CPU time, of: the fill
// itself (scan_finished), and the fill up to the table's first paint (the layouts and the
// repaint that follow it). Each repetition fills a new window, as after a first scan.

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace {

std::vector<ScanItem> make_items(std::size_t count)
{
    std::vector<ScanItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool folder = i % 4 == 0;
        const std::string name =
            (folder ? "project-" : "video-") + std::to_string(i) + (folder ? "" : ".mkv");
        const std::uint64_t size = (count - i) * 1048576ULL + i;
        items.push_back({"/home/user/Downloads/" + name,
                         name,
                         size,
                         folder ? "folder" : "file",
                         FileScanner::format_size(size),
                         {},
                         {}});
    }
    return items;
}

// CPU time of the calling thread: steadier than wall time on a busy machine.
double thread_cpu_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("%-32s median %8.1f ms   min %8.1f   max %8.1f   (n=%zu)\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    const std::vector<ScanItem> items = make_items(ScannerThread::max_results);
    std::vector<double> fill_ms;
    std::vector<double> painted_ms;
    std::vector<double> fill_cpu_ms;
    std::vector<double> painted_cpu_ms;
    for (int i = 0; i < repetitions; ++i) {
        // A new window each time: the first fill of a window is the one a user waits for.
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        const double cpu_start = thread_cpu_ms();
        clock.start();
        window.scan_finished(items);
        fill_ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        fill_cpu_ms.push_back(thread_cpu_ms() - cpu_start);
        QCoreApplication::processEvents(); // delayed layouts, header sizes, the repaint
        window.results_table->viewport()->repaint();
        painted_ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        painted_cpu_ms.push_back(thread_cpu_ms() - cpu_start);

        if (window.results_table->rowCount() != int(items.size()))
            return 2;
    }
    std::printf("%zu rows, %d repetitions\n", items.size(), repetitions);
    report("fill (scan_finished), wall", fill_ms);
    report("fill (scan_finished), CPU", fill_cpu_ms);
    report("fill and first paint, wall", painted_ms);
    report("fill and first paint, CPU", painted_cpu_ms);
    return 0;
}
