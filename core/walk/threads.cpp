// How many threads a scan measures with: the setting CLEARLOFT_SCAN_THREADS, or a choice made
// for this machine.
#include "core/walk/walk.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

namespace walk {

namespace {

// Sixteen threads (one per core where there are more), of which three per core take folders
// while the cache serves the walk. On two cores (bench/run.sh --threads, medians of interleaved
// runs, times as a fraction of du's): warm, every count from 4 to 8 came within noise of the
// others on most shapes (a tree of 220,000 entries: 2 threads 0.48, 4 to 8 0.44, 16 0.45, 32
// 0.47), but on 5,000 small children 16 threads took 0.66 and 32 0.74 against 0.52 to 0.54 for
// 4 to 8, the threads beyond the cores only taking turns. With the page cache dropped, more
// threads kept paying (4 threads 0.60, 8 0.55, 32 0.51), as a disk serves more reads at once
// the more it is given.
unsigned cores() { return std::max(1u, std::thread::hardware_concurrency()); }
unsigned default_threads() { return std::min(max_threads, std::max(16u, cores())); }

std::optional<unsigned> setting_of(const char *setting)
{
    if (!setting)
        return std::nullopt;
    unsigned value = 0;
    const char *end = setting + std::strlen(setting);
    const auto [ptr, ec] = std::from_chars(setting, end, value);
    if (ec == std::errc() && ptr == end && value >= 1 && value <= max_threads)
        return value;
    return std::nullopt;
}

} // namespace

unsigned scan_threads_from(const char *setting)
{
    return setting_of(setting).value_or(default_threads());
}
unsigned scan_threads()
{
    static const unsigned threads = scan_threads_from(std::getenv("CLEARLOFT_SCAN_THREADS"));
    return threads;
}

unsigned scan_warm_threads()
{
    // Never fewer than two, so that a thread takes the sub-folders that the caller hands out
    // while it lists the children's own entries.
    static const unsigned threads = setting_of(std::getenv("CLEARLOFT_SCAN_THREADS"))
        ? scan_threads()
        : std::min(scan_threads(), std::max(2u, 3 * cores()));
    return threads;
}

} // namespace walk
