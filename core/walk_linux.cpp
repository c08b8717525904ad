// The walk's system calls on Linux: getdents64 and statx.

#include "core/walk_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace walk::platform {

// getdents64 reads straight into the caller's buffer: no DIR allocation per folder and no
// copy per entry.
DirStream::DirStream(int fd, char *buffer, std::size_t size)
    : fd_(fd), buffer_(buffer), size_(size)
{
}

DirStream::~DirStream() = default;

Step DirStream::next(const char *&name, unsigned char &type)
{
    for (;;) {
        if (pos_ >= len_) {
            const ssize_t n = ::getdents64(fd_, buffer_, size_);
            if (n < 0)
                return Step::failed;
            if (n == 0)
                return Step::end;
            len_ = static_cast<std::size_t>(n);
            pos_ = 0;
        }
        const auto *d = reinterpret_cast<const dirent64 *>(buffer_ + pos_);
        pos_ += d->d_reclen;
        if (hand_out(d->d_name, d->d_type, name, type))
            return Step::entry;
    }
}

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
