// The walk's stat on other POSIX systems: fstatat.

#include "core/walk_posix.h"

#include <sys/resource.h>

namespace walk::platform {

bool stat_entry(int dir_fd, const char *name, EntryStat &st)
{
    return fstatat_entry(dir_fd, name, st);
}

std::uint64_t blocks_read()
{
    rusage usage{};
    // Counts the whole process, so reads by other threads raise the figure too.
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<std::uint64_t>(usage.ru_inblock);
}

} // namespace walk::platform
