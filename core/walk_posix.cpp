// The walk's system calls on other POSIX systems: readdir and fstatat.

#include "core/walk_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace walk::platform {

// readdir on a duplicate, so that closing the stream leaves the caller's descriptor open.
DirStream::DirStream(int fd, char *buffer, std::size_t size)
    : fd_(fd), buffer_(buffer), size_(size)
{
    const int copy = ::dup(fd);
    if (copy >= 0 && !(dir_ = ::fdopendir(copy)))
        ::close(copy);
}

DirStream::~DirStream()
{
    if (dir_)
        ::closedir(dir_);
}

Step DirStream::next(const char *&name, unsigned char &type)
{
    if (!dir_)
        return Step::failed;
    for (;;) {
        errno = 0;
        const dirent *d = ::readdir(dir_);
        if (!d)
            return errno ? Step::failed : Step::end;
        if (hand_out(d->d_name, d->d_type, name, type))
            return Step::entry;
    }
}

bool stat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size)
{
    return fstatat_entry(dir_fd, name, mode, size);
}

} // namespace walk::platform
