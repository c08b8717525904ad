// The walk's stat on Linux: statx.

#include "core/walk_linux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace walk::platform {

bool stat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size)
{
    // statx asked for kind and size only costs the kernel less than fstatat (about a tenth
    // of a walk's system time on ext4). Kernels or sandboxes that refuse it get fstatat.
    static std::atomic<bool> statx_refused{false};
    if (!statx_refused.load(std::memory_order_relaxed)) {
        struct statx stx;
        constexpr unsigned wanted = STATX_TYPE | STATX_SIZE;
        if (::statx(dir_fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, wanted, &stx) == 0) {
            if ((stx.stx_mask & wanted) == wanted) {
                mode = stx.stx_mode;
                size = stx.stx_size;
                return true;
            }
        } else if (errno == ENOSYS || errno == EPERM) {
            statx_refused.store(true, std::memory_order_relaxed);
        } else {
            return false;
        }
    }
    return fstatat_entry(dir_fd, name, mode, size);
}

} // namespace walk::platform
