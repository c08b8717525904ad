#pragma once
// The walk's listing on other POSIX systems: readdir.

#include "core/walk/walk_platform.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace walk::platform {

class DirStream {
public:
    // Reads a duplicate, so that closing the stream leaves the caller's descriptor open.
    DirStream(folder_handle fd, char *, std::size_t)
    {
        const int copy = ::dup(fd);
        if (copy >= 0 && !(dir_ = ::fdopendir(copy)))
            ::close(copy);
    }
    ~DirStream()
    {
        if (dir_)
            ::closedir(dir_);
    }
    DirStream(const DirStream &) = delete;
    DirStream &operator=(const DirStream &) = delete;

    Step next(const char *&name, unsigned char &type)
    {
        if (!dir_)
            return Step::failed;
        for (;;) {
            errno = 0;
            const dirent *d = ::readdir(dir_);
            if (!d)
                return errno ? Step::failed : Step::end;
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
    DIR *dir_ = nullptr;
    std::uint64_t inode_ = 0;
};

} // namespace walk::platform
