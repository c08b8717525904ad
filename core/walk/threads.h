#pragma once
// The choice behind scan_threads() and scan_warm_threads() (walk.h), apart from the process it
// runs in, so that it can be asked for any machine.

namespace walk {

struct ScanThreads {
    unsigned total = 1; // the calling thread included
    unsigned warm = 1;  // of those, the ones that take folders while the cache serves the walk
};

// The threads for a process that may run on `cpus` processors, given the setting
// CLEARLOFT_SCAN_THREADS (null when unset): the setting, when it is exactly a number from 1 to
// max_threads, sets both counts.
ScanThreads threads_for(unsigned cpus, const char *setting);

// The processors this process may run on: its affinity mask where the system has one (taskset,
// a container's cpuset), not the processors the machine has.
unsigned usable_cpus();

} // namespace walk
