#pragma once
// What the walk asks of the system that differs between platforms; private to the core.
// CMake builds one implementation: walk_linux.cpp or walk_posix.cpp.

#include <dirent.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace walk::platform {

enum class Step { entry, end, failed };

// Reads the listing of an open folder entry by entry, "." and ".." left out. The folder's
// descriptor stays the caller's. `buffer` is scratch of `size` bytes for platforms that read
// listings in blocks; a name handed out stays valid until the next call to next().
class DirStream {
public:
    DirStream(int fd, char *buffer, std::size_t size);
    ~DirStream();
    DirStream(const DirStream &) = delete;
    DirStream &operator=(const DirStream &) = delete;

    // On `failed`, errno says why.
    Step next(const char *&name, unsigned char &type);

private:
    int fd_;
    char *buffer_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    DIR *dir_ = nullptr; // where the listing is read through readdir
};

// The kind and length of `name` inside `dir_fd`, links not followed. False when it cannot
// be read.
bool stat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size);

// For DirStream::next: hands out an entry read from the listing, unless it is "." or "..".
inline bool hand_out(const char *d_name, unsigned char d_type, const char *&name,
                     unsigned char &type)
{
    if (d_name[0] == '.' && (d_name[1] == '\0' || (d_name[1] == '.' && d_name[2] == '\0')))
        return false;
    name = d_name;
    type = d_type;
    return true;
}

// stat_entry through fstatat, which every POSIX system has.
bool fstatat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size);

} // namespace walk::platform
