// bench_history [--runs N] FOLDER...: what keeping a scan in the history costs beside the scan.
//
// For each folder, N times in turn: the scan as the window runs it (every direct child handed
// back), then what the window's history does with it: read the folder's earlier scans and the
// newest one's children, keep the new scan in one transaction, and compare the two. The
// database lies in a fresh temporary folder. Prints the median of each, and the ratio of the
// three together to the scan. Then
// keeps a made-up scan of 1,000,000 children in a fresh database, N times, and prints the
// median: what a folder of a million files costs to keep, whatever the disk holds.

#include "core/history/history.h"
#include "core/history/scan_comparison.h"
#include "core/scanner.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of this thread, user and system, in seconds.
double cpu_seconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::filesystem::path fresh_folder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench_history-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            folders.push_back(arg);
    }
    if (!history::in_build()) {
        std::fputs("bench_history: this build keeps no history\n", stderr);
        return 2;
    }

    std::printf("%-28s %9s %9s %9s %9s %8s %9s\n", "folder", "scan s", "read s", "keep s",
                "compare s", "ratio", "children");
    for (const std::string &folder : folders) {
        const std::filesystem::path data = fresh_folder();
        history::Store store((data / "history.sqlite3").string());
        std::vector<double> scans;
        std::vector<double> reads;
        std::vector<double> keeps;
        std::vector<double> compares;
        std::size_t children_count = 0;
        for (int run = 0; run < runs; ++run) {
            FileScanner scanner(0);
            ScanActivity activity;
            ScanReport report;
            std::vector<MeasuredChild> children;
            ScanOptions options;
            options.keep_largest = 5000;
            options.leave_out_partial = true;
            options.activity = &activity;
            options.report = &report;
            options.children = &children;
            auto start = Clock::now();
            const auto items = scanner.scan_directory(
                folder, {}, std::numeric_limits<std::size_t>::max(), 100.0, {}, options);
            scans.push_back(seconds_since(start));

            // The window's worker reads and keeps; its GUI thread then compares.
            start = Clock::now();
            const std::vector<history::StoredScan> earlier = store.scans_of(scanner.scanned_folder);
            const std::vector<EarlierChild> last =
                earlier.empty() ? std::vector<EarlierChild>() : store.children_of(earlier[0].id);
            reads.push_back(seconds_since(start));
            start = Clock::now();
            const bool kept = store.add(scanner.scanned_folder, run, 100 * 1048576, children) > 0;
            keeps.push_back(seconds_since(start));
            if (!kept) {
                std::fprintf(stderr, "bench_history: %s\n", store.problem().c_str());
                return 1;
            }
            start = Clock::now();
            const ScanComparison comparison = compare_scans(children, last);
            const ComparedRows rows = compared_rows(items, scanner.scanned_folder.path, children,
                                                    comparison, 100 * 1048576);
            compares.push_back(seconds_since(start));
            children_count = children.size();
            (void)rows;
        }
        const double scan = median(scans);
        const double all = median(reads) + median(keeps) + median(compares);
        std::printf("%-28s %9.3f %9.3f %9.3f %9.3f %7.1f%% %9zu\n", folder.c_str(), scan,
                    median(reads), median(keeps), median(compares), 100 * all / scan,
                    children_count);
        std::filesystem::remove_all(data);
    }

    // A million children, kept in a fresh database each time.
    std::vector<MeasuredChild> million;
    million.reserve(1000000);
    for (std::uint64_t i = 0; i < 1000000; ++i)
        million.push_back({"file-" + std::to_string(i) + ".dat",
                           {2049, 1000000 + i, FileKind::file},
                           i * 4096,
                           {i * 4096, i * 4096, {}}});
    std::vector<double> keeps;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const std::filesystem::path data = fresh_folder();
        history::Store store((data / "history.sqlite3").string());
        const ScannedFolder folder{"/million", {2049, 7, FileKind::folder}};
        const auto start = Clock::now();
        const double cpu_start = cpu_seconds();
        if (store.add(folder, 1, 0, million) == 0) {
            std::fprintf(stderr, "bench_history: %s\n", store.problem().c_str());
            return 1;
        }
        keeps.push_back(seconds_since(start));
        cpu.push_back(cpu_seconds() - cpu_start);
        std::filesystem::remove_all(data);
    }
    std::printf("1,000,000 children kept in %.3f s, %.3f s of processor time (medians of %d)\n",
                median(keeps), median(cpu), runs);
    return 0;
}
