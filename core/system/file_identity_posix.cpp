#include "core/system/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace clearloft {

// Without statx, the device is all that tells mounts apart: a bind mount of the same file
// system goes unnoticed here.
int examine(folder_handle dir_fd, const char *name, Examined &out)
{
    struct stat st {};
    const int rc = *name ? ::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) : ::fstat(dir_fd, &st);
    if (rc != 0)
        return errno;
    const FileKind kind = S_ISREG(st.st_mode) ? FileKind::file
        : S_ISDIR(st.st_mode)                 ? FileKind::folder
                                              : FileKind::other;
    out.identity = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), kind};
    out.place = {std::uint64_t(st.st_dev), false, false, false};
    return 0;
}

} // namespace clearloft
