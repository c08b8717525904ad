// The walk's stat on other POSIX systems: fstatat.

#include "core/walk_posix.h"

namespace walk::platform {

bool stat_entry(int dir_fd, const char *name, EntryStat &st)
{
    return fstatat_entry(dir_fd, name, st);
}

} // namespace walk::platform
