// Time from the end of a rescan's walk to a table that answers clicks, with the comparison with
// the first scan shown: the rows, the Change column and the notices.
//
//   bench_rescan [children...]     (default 5000 100000; offscreen unless QT_QPA_PLATFORM says)
//
// For each count, makes a folder of that many sparse files of 1 to 7 MB, scans it through the
// window with a 1 MB minimum (printing the time from the walk's end to a filled table, for
// comparison), then scans it again and prints, for the second scan: the time
// until the comparison is shown, until a click on a row has selected it, and the longest
// stretch in which the GUI thread handled no event (what a user feels as a freeze). The
// history lives in a temporary XDG_DATA_HOME.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool make_children(const std::string &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string path = folder + "/file-" + std::to_string(i) + ".bin";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const off_t size = off_t(1 + i % 7) * 1048576 + i;
        const bool sized = ::ftruncate(fd, size) == 0;
        ::close(fd);
        if (!sized)
            return false;
    }
    return true;
}

// Starts a scan of the folder shown at a 1 MB minimum; `walk_end` gets the time the walk
// ended, stamped on the worker thread as it hands over.
void start_scan(MainWindow &window, std::atomic<Clock::rep> &walk_end)
{
    window.min_size_spinbox->setValue(1);
    window.scan_button->click();
    QObject::connect(
        window.scan_thread.get(), &ScannerThread::finished, &window,
        [&walk_end](const std::vector<ScanItem> &) {
            walk_end = Clock::now().time_since_epoch().count();
        },
        Qt::DirectConnection);
}

// The first scan: returns the time from the walk's end to a filled table, or a negative figure
// when it did not end.
double first_scan(MainWindow &window, const std::string &folder)
{
    window.selected_path_label->setText(QString::fromStdString(folder));
    std::atomic<Clock::rep> walk_end{0};
    start_scan(window, walk_end);
    if (!QTest::qWaitFor([&] { return walk_end != 0 && window.results_table->rowCount() > 0; },
                         600000))
        return -1;
    const double filled_ms = ms_since(Clock::time_point{Clock::duration(walk_end.load())});
    if (!QTest::qWaitFor(
            [&] {
                return window.scan_button->isEnabled() && window.scan_thread->isFinished() &&
                    window.history->idle();
            },
            600000))
        return -1;
    return filled_ms;
}

int run(int children)
{
    QTemporaryDir home;
    QTemporaryDir tree;
    if (!home.isValid() || !tree.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const std::string folder = tree.path().toStdString();
    if (!make_children(folder, children))
        return 1;

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    const double first_ms = first_scan(window, folder);
    if (first_ms < 0)
        return 2;

    // The second scan.
    std::atomic<Clock::rep> walk_end{0};
    start_scan(window, walk_end);
    // The longest gap between two turns of a 5 ms timer, from the walk's end on.
    Clock::time_point last_turn = Clock::now();
    double longest_gap = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &window, [&] {
        const Clock::time_point now = Clock::now();
        if (walk_end != 0)
            longest_gap = std::max(
                longest_gap, std::chrono::duration<double, std::milli>(now - last_turn).count());
        last_turn = now;
    });
    ticker.start();
    if (!QTest::qWaitFor([&] { return walk_end != 0; }, 600000))
        return 3;
    const Clock::time_point end{Clock::duration(walk_end.load())};
    if (!QTest::qWaitFor(
            [&] {
                return window.history->idle() && !window.history->notices().isEmpty() &&
                    window.results_table->columnCount() > results::change_column;
            },
            600000))
        return 4;
    const double compared_ms = ms_since(end);
    QTableWidget &table = *window.results_table;
    const QRect first = table.visualRect(table.model()->index(0, results::name_column));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, first.center());
    if (!table.selectionModel()->isRowSelected(0, {}))
        return 5;
    const double answered_ms = ms_since(end);
    ticker.stop();
    std::printf("%7d children, %4d rows: first scan's table %8.1f ms; rescan: comparison shown "
                "%8.1f ms, click answered %8.1f ms, longest freeze %8.1f ms\n",
                children, table.rowCount(), first_ms, compared_ms, answered_ms, longest_gap);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {5000, 100000};
    for (const int count : counts)
        if (const int failed = run(count)) {
            std::fprintf(stderr, "bench_rescan: %d children failed at step %d\n", count, failed);
            return failed;
        }
    return 0;
}
