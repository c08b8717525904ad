// The walk's stat on Linux: statx.

#include "core/walk/walk_linux.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace walk::platform {

bool stat_entry(folder_handle dir_fd, const char *name, EntryStat &st)
{
    // statx asked for what the walk uses only costs the kernel less than fstatat (about a
    // tenth of a walk's system time on ext4); blocks, links and inode number lie in the
    // inode beside the size, so asking for them costs nothing more. Kernels or sandboxes
    // that refuse statx get fstatat.
    static std::atomic<bool> statx_refused{false};
    if (!statx_refused.load(std::memory_order_relaxed)) {
        struct statx stx;
        constexpr unsigned wanted =
            STATX_TYPE | STATX_SIZE | STATX_BLOCKS | STATX_NLINK | STATX_INO;
        if (::statx(dir_fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, wanted, &stx) == 0) {
            if ((stx.stx_mask & wanted) == wanted) {
                st.mode = stx.stx_mode;
                st.size = stx.stx_size;
                st.allocated = stx.stx_blocks * 512;
                st.links = stx.stx_nlink;
                st.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
                st.inode = stx.stx_ino;
                return true;
            }
        } else if (errno == ENOSYS || errno == EPERM) {
            statx_refused.store(true, std::memory_order_relaxed);
        } else {
            return false;
        }
    }
    return fstatat_entry(dir_fd, name, st);
}

folder_handle open_folder(folder_handle dir_fd, const char *name, bool &same_mount)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    // openat2 refuses to cross into another mount, so a folder it opens lies where its parent
    // does, which spares the walk a stat per folder; one it refuses is opened again the
    // common way, to be looked at. Kernels or sandboxes without it get openat alone.
    static std::atomic<bool> openat2_refused{false};
    same_mount = false;
    if (!openat2_refused.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = flags;
        how.resolve = RESOLVE_NO_XDEV;
        const long fd = ::syscall(SYS_openat2, dir_fd, name, &how, sizeof how);
        if (fd >= 0) {
            same_mount = true;
            return static_cast<int>(fd);
        }
        if (errno == ENOSYS)
            openat2_refused.store(true, std::memory_order_relaxed);
        else if (errno != EXDEV && errno != EPERM)
            return -1;
    }
    return ::openat(dir_fd, name, flags);
}

std::uint64_t blocks_read()
{
    rusage usage{};
    if (::getrusage(RUSAGE_THREAD, &usage) != 0)
        return 0;
    return static_cast<std::uint64_t>(usage.ru_inblock);
}

} // namespace walk::platform
