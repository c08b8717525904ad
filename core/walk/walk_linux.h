#pragma once
// The walk's listing on Linux: getdents64 straight into the caller's buffer, so no DIR is
// allocated per folder and no entry is copied.

#include "core/walk/walk_platform.h"

#include <dirent.h>
#include <unistd.h>

namespace walk::platform {

class DirStream {
public:
    DirStream(folder_handle fd, char *buffer, std::size_t size)
        : fd_(fd), buffer_(buffer), size_(size)
    {
    }

    Step next(const char *&name, unsigned char &type)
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
            inode_ = d->d_ino;
            if (hand_out(d->d_name, d->d_type, name, type))
                return Step::entry;
        }
    }

    // The inode number the listing gives for the entry last handed out.
    std::uint64_t inode() const { return inode_; }
    // The listing gives no length: an entry is looked at apart.
    const EntryStat *listed() const { return nullptr; }

private:
    folder_handle fd_;
    char *buffer_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::uint64_t inode_ = 0;
};

} // namespace walk::platform
