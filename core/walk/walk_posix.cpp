// The walk's stat on other POSIX systems: fstatat.

#include "core/walk/walk_posix.h"

#include <fcntl.h>
#include <sys/resource.h>

namespace walk::platform {

// Passes stat on to fstatat_entry, opens subfolders relative to their parent's descriptor, and
// takes the count of blocks read from getrusage.
bool stat_entry(folder_handle dir_fd, const char *name, EntryStat &st)
{
    return fstatat_entry(dir_fd, name, st);
}

folder_handle open_folder(folder_handle dir_fd, const char *name, bool &same_mount)
{
    same_mount = false;
    // With O_NOFOLLOW, a name that has become a symbolic link fails to open.
    return ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::uint64_t blocks_read()
{
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<std::uint64_t>(usage.ru_inblock);
}

} // namespace walk::platform
