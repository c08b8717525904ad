// How many threads a scan measures with: the setting CLEARLOFT_SCAN_THREADS, or a choice made
// for the processors this process may run on.
#include "core/walk/threads.h"

#include "core/walk/walk.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace walk {

namespace {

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

ScanThreads scan_threads_once()
{
    static const ScanThreads threads =
        threads_for(usable_cpus(), std::getenv("CLEARLOFT_SCAN_THREADS"));
    return threads;
}

} // namespace

// Sixteen threads (one per processor where there are more), of which one per processor takes
// folders while the cache serves the walk. A warm walk keeps every thread it runs busy, so a
// thread beyond the processors only takes turns with the others: on four cores (bench/run.sh
// --cores 4, medians of interleaved runs), one thread per core came within 2% of the best count
// on shapes a, b, c and e and took 0.85 to 0.94 of the time of three per core. A cold disk serves
// more reads at once the more it is given (page cache dropped, one core: 16 threads took 0.68 of
// one's time; two cores: 4 threads 0.60 of du's, 8 0.55, 32 0.51), so the gate lets every thread
// in once the walk waits for it.
ScanThreads threads_for(unsigned cpus, const char *setting)
{
    if (const std::optional<unsigned> set = setting_of(setting))
        return {*set, *set};
    cpus = std::max(1u, cpus);
    const unsigned total = std::min(max_threads, std::max(16u, cpus));
    return {total, std::min(total, cpus)};
}

unsigned usable_cpus()
{
#ifdef __linux__
    // Sized for machines beyond CPU_SETSIZE too: the kernel refuses a mask shorter than its own.
    for (std::size_t cpus = CPU_SETSIZE; cpus <= 1u << 16; cpus *= 2) {
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        std::vector<unsigned long> mask((size + sizeof(unsigned long) - 1) / sizeof(unsigned long));
        auto *const set = reinterpret_cast<cpu_set_t *>(mask.data());
        if (::sched_getaffinity(0, size, set) == 0) {
            if (const int count = CPU_COUNT_S(size, set); count > 0)
                return unsigned(count);
            break;
        }
        if (errno != EINVAL)
            break;
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned scan_threads_from(const char *setting)
{
    return threads_for(usable_cpus(), setting).total;
}

unsigned scan_threads() { return scan_threads_once().total; }

unsigned scan_warm_threads() { return scan_threads_once().warm; }

} // namespace walk
