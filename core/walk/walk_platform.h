#pragma once
// What the walk asks of the system that differs between platforms; private to the core.
// CMake builds one of walk_linux.{h,cpp}, walk_posix.{h,cpp} and walk_windows.{h,cpp}, and
// listing.h includes the header it names in CLEARLOFT_WALK_PLATFORM_HEADER. Each header
// defines DirStream, inline where the system allows, since its next() runs once per entry:
//
//   class DirStream {
//   public:
//       // Lists the open folder `fd`, which stays the caller's. `buffer` is scratch of
//       // `size` bytes for platforms that read listings in blocks.
//       DirStream(folder_handle fd, char *buffer, std::size_t size);
//       // The next entry, "." and ".." left out; the name stays valid until the next call.
//       // On `failed`, errno says why.
//       Step next(const char *&name, unsigned char &type);
//       // What the listing itself says of the entry last handed out (Windows lists each
//       // entry's length and file id), or null where an entry must be looked at apart.
//       const EntryStat *listed() const;
//   };

#include "core/system/native_handle.h"

#include <dirent.h>
#include <sys/types.h>

// The listing's kinds, as <dirent.h> spells them where it has them.
#ifndef DT_UNKNOWN
#define DT_UNKNOWN 0
#define DT_DIR 4
#define DT_REG 8
#define DT_LNK 10
#endif

#include <cstddef>
#include <cstdint>

namespace walk::platform {

using clearloft::folder_handle;

enum class Step { entry, end, failed };

// What one stat tells of an entry.
struct EntryStat {
    mode_t mode = 0;
    std::uint64_t size = 0;      // length in bytes
    std::uint64_t allocated = 0; // st_blocks x 512
    std::uint64_t links = 1;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// The kind, length and space on disk of `name` inside `dir_fd`, links not followed. False
// when it cannot be read.
bool stat_entry(folder_handle dir_fd, const char *name, EntryStat &st);

// stat_entry through fstatat, which every POSIX system has.
bool fstatat_entry(folder_handle dir_fd, const char *name, EntryStat &st);

// Opens the folder `name` inside `dir_fd`, read-only, never through a link (O_DIRECTORY |
// O_NOFOLLOW | O_CLOEXEC); -1 and errno when it cannot. `same_mount` is set only when the
// system has confirmed on the way that the folder lies on the same mount as `dir_fd`, so that
// no stat is needed to tell where it lies.
folder_handle open_folder(folder_handle dir_fd, const char *name, bool &same_mount);

// Opens the folder above the open folder `dir_fd` ("..", never a link); no_folder when it
// cannot.
folder_handle open_parent(folder_handle dir_fd);

// The device and inode of the open folder `fd`, which tell whether it is still the folder met
// earlier. False when they cannot be read.
bool identify_folder(folder_handle fd, std::uint64_t &device, std::uint64_t &inode);

// Another handle on the open folder `fd`, or no_folder.
folder_handle duplicate(folder_handle fd);

// How many descriptors this process may open (getrlimit), the largest value when no limit.
std::uint64_t open_files_limit();

// Blocks this thread has read from a disk so far (where the system counts them per thread,
// otherwise those of the process): a rise means the walk waits for the disk.
std::uint64_t blocks_read();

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

} // namespace walk::platform
