// The walk's system calls that every POSIX system shares, Linux included; Windows has its own
// in walk_windows.cpp.
#include "core/walk/walk.h"
#include "core/walk/walk_platform.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace walk {

bool platform::fstatat_entry(folder_handle dir_fd, const char *name, EntryStat &entry)
{
    struct stat st;
    if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    entry.mode = st.st_mode;
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.allocated = static_cast<std::uint64_t>(st.st_blocks) * 512;
    entry.links = static_cast<std::uint64_t>(st.st_nlink);
    entry.device = static_cast<std::uint64_t>(st.st_dev);
    entry.inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

folder_handle platform::open_parent(folder_handle dir_fd)
{
    return ::openat(dir_fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool platform::identify_folder(folder_handle fd, std::uint64_t &device, std::uint64_t &inode)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    device = static_cast<std::uint64_t>(st.st_dev);
    inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

folder_handle platform::duplicate(folder_handle fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

std::uint64_t platform::open_files_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return ~std::uint64_t(0);
    return std::uint64_t(limit.rlim_cur);
}

Fd open_folder_path(const std::string &path)
{
    return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<Kind> kind_of_path(const std::string &path, std::uint64_t &size)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISREG(st.st_mode)) {
        size = static_cast<std::uint64_t>(st.st_size);
        return Kind::file;
    }
    if (S_ISDIR(st.st_mode))
        return Kind::folder;
    return std::nullopt;
}

} // namespace walk
