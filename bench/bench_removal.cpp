// What deleting a folder of very many files costs, through the window and beside rm -rf.
//
//   bench_removal [--files N] [--rounds R] [--dir DIR]
//
// Each round makes two identical folders inside DIR (default: a temporary folder), each
// holding N empty files (default 1,000,000) and one 10 MiB sparse file so that the window
// lists it, each made and synced right before its removal. One is removed by `rm -rf`,
// timed from outside. The other is scanned through the real window (offscreen), ticked and
// deleted with Delete Selected, every box answered here. Rounds alternate which goes first. Prints,
// per round: rm's time; the window's removal time on its worker and from Yes to the outcome box;
// their ratio to rm's; and the longest gap between ticks of a 5 ms timer on the GUI thread while
// the removal ran.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/removal_progress.h"

namespace {

// root/big/{f0 ... f<count-1>, zz (10 MiB, sparse)}.
bool make_tree(const std::string &root, long count)
{
    const std::string big = root + "/big";
    if (::mkdir(root.c_str(), 0755) != 0 || ::mkdir(big.c_str(), 0755) != 0)
        return false;
    const int dir = ::open(big.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool ok = true;
    for (long i = 0; i < count && ok; ++i) {
        const int fd =
            ::openat(dir, ("f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ok = fd >= 0;
        if (ok)
            ::close(fd);
    }
    const int sparse = ::openat(dir, "zz", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ok = ok && sparse >= 0 && ::ftruncate(sparse, 10 << 20) == 0;
    if (sparse >= 0)
        ::close(sparse);
    ::close(dir);
    return ok;
}

double thread_cpu_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Seconds that `rm -rf path` took, or a negative number when it failed.
double time_rm(const std::string &path)
{
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("rm", "rm", "-rf", "--", path.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status))
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

struct WindowRun {
    bool ok = false;
    double worker_s = 0;     // the removal on the worker thread
    double yes_to_box_s = 0; // from Yes to the outcome box
    double longest_gap_ms = 0;
    double gap_at_s = 0;   // when it began, from the start of the removal
    double gui_cpu_ms = 0; // the GUI thread's CPU time while the removal ran
    QString outcome;
};

// Scans `root` through the window, ticks its one row and deletes it.
WindowRun delete_through_window(const std::string &root)
{
    WindowRun run;
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return run;
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(QFile::decodeName(QByteArray::fromStdString(root)));
    window.scan_button->click();
    if (!QTest::qWaitFor(
            [&] {
                return window.scan_button->isEnabled() && window.scan_thread &&
                    window.scan_thread->isFinished();
            },
            30 * 60 * 1000) ||
        window.results_table->rowCount() != 1)
        return run;
    window.select_all_checkbox->click();

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> work_start{0}, work_end{0};
    window.remover = [&](const ScannedFolder &folder, const std::vector<ScanItem> &items,
                         const RemovalControl &control) {
        work_start = clock.nsecsElapsed();
        auto outcomes = FileScanner::remove_scanned(folder, items, control);
        work_end = clock.nsecsElapsed();
        return outcomes;
    };

    std::vector<qint64> ticks;
    ticks.reserve(1 << 16);
    double gui_cpu_start = -1, gui_cpu_end = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &window, [&] {
        ticks.push_back(clock.nsecsElapsed());
        if (work_start.load() > 0 && gui_cpu_start < 0)
            gui_cpu_start = thread_cpu_ms();
        if (work_end.load() == 0)
            gui_cpu_end = thread_cpu_ms();
    });
    ticker.start(5);

    qint64 yes_at = 0, box_at = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
            yes_at = clock.nsecsElapsed();
            yes->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            box_at = clock.nsecsElapsed();
            run.outcome = box->text();
            ok->click();
        }
    });
    answerer.start(5);
    window.delete_button->click();
    ticker.stop();
    answerer.stop();

    qint64 gap = 0, gap_at = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i] >= work_start.load() && ticks[i - 1] <= work_end.load() &&
            ticks[i] - ticks[i - 1] > gap) {
            gap = ticks[i] - ticks[i - 1];
            gap_at = ticks[i - 1] - work_start.load();
        }
    run.gap_at_s = double(gap_at) / 1e9;
    run.gui_cpu_ms = gui_cpu_end - gui_cpu_start;
    run.ok = work_end.load() > 0 && box_at > 0;
    run.worker_s = double(work_end.load() - work_start.load()) / 1e9;
    run.yes_to_box_s = double(box_at - yes_at) / 1e9;
    run.longest_gap_ms = double(gap) / 1e6;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    long files = 1000000;
    int rounds = 1;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--files" && i + 1 < argc)
            files = std::atol(argv[++i]);
        else if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--files N] [--rounds R] [--dir DIR]\n", argv[0]);
            return 2;
        }
    }
    QTemporaryDir temporary(dir.empty() ? QDir::tempPath() + "/bench_removal-XXXXXX"
                                        : QString::fromStdString(dir) + "/bench_removal-XXXXXX");
    if (!temporary.isValid())
        return 1;
    const std::string base = temporary.path().toStdString();

    std::printf("%ld empty files in one folder, %d round(s), in %s\n", files, rounds, base.c_str());
    std::printf("round  rm -rf s  worker s  ratio  yes-to-box s  longest GUI gap ms (at s)"
                "  GUI CPU ms\n");
    bool all_ok = true;
    for (int round = 0; round < rounds; ++round) {
        const std::string by_rm = base + "/rm" + std::to_string(round);
        const std::string by_window = base + "/window" + std::to_string(round);
        // Each tree is made and written out right before its own removal, so that neither
        // removal pays for the other's writeback.
        double rm_s = -1;
        WindowRun window;
        const auto by_rm_now = [&] {
            if (make_tree(by_rm, files)) {
                ::sync();
                rm_s = time_rm(by_rm);
            }
        };
        const auto by_window_now = [&] {
            if (make_tree(by_window, files)) {
                ::sync();
                window = delete_through_window(by_window);
            }
        };
        if (round % 2 == 0) {
            by_rm_now();
            by_window_now();
        } else {
            by_window_now();
            by_rm_now();
        }
        const bool ok = rm_s > 0 && window.ok &&
            window.outcome == QStringLiteral("Successfully deleted 1 item(s)") &&
            ::access((by_window + "/big").c_str(), F_OK) != 0;
        all_ok = all_ok && ok;
        std::printf("%5d  %8.2f  %8.2f  %5.2f  %12.2f  %18.1f (%5.2f)  %10.1f%s\n", round + 1, rm_s,
                    window.worker_s, window.worker_s / rm_s, window.yes_to_box_s,
                    window.longest_gap_ms, window.gap_at_s, window.gui_cpu_ms,
                    ok ? "" : "  FAILED");
        std::fflush(stdout);
    }
    return all_ok ? 0 : 1;
}
