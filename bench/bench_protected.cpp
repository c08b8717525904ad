// Times ProtectedItems::load over the package lists, the work every removal does once first.
//
//   build/bench/bench_protected [DPKG_INFO] [--rounds N]
#include "core/removal/protected_items.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Loads the package lists afresh each round, then prints the spread of the wall times beside the
// processor time averaged over the rounds.
int main(int argc, char **argv)
{
    std::string info = ProtectedItems::default_dpkg_info();
    int rounds = 10;
    for (int i = 1; i < argc; ++i) {
        // A count that is zero, negative or not a number becomes 1, so there is a sample to read
        // at the end.
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            info = argv[i];
    }
    // Counts the processor time of the whole process, whichever thread spends it.
    const auto cpu_ms = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval &t) {
            return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
        };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    };
    const double cpu_start = cpu_ms();
    std::vector<double> ms;
    std::size_t paths = 0, lists = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const ProtectedItems items = ProtectedItems::load(info);
        // The clock is read while `items` still lives, so freeing it falls outside the wall time
        // but inside the processor time.
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        paths = items.package_paths();
        lists = items.package_lists();
    }
    // Sorted, the ends are the extremes; with 10 rounds the median printed is index 5, the sixth
    // fastest.
    std::sort(ms.begin(), ms.end());
    std::printf("%zu lists, %zu paths: load median %.1f ms, fastest %.1f ms, slowest %.1f ms, "
                "processor time %.1f ms a load (%d rounds)\n",
                lists, paths, ms[ms.size() / 2], ms.front(), ms.back(),
                (cpu_ms() - cpu_start) / rounds, rounds);
}
