// The walk's stat on other POSIX systems: fstatat.

#include "core/walk_posix.h"

namespace walk::platform {

bool stat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size)
{
    return fstatat_entry(dir_fd, name, mode, size);
}

} // namespace walk::platform
