#pragma once
// What each kind of platform provides to the trash; one source file per kind defines it.
// Private to the core; trash.h and trash.cpp are built on it, and it needs neither.

#include "core/removal/trash_outcome.h"
#include "core/system/data_home.h"
#include "core/system/mount_table.h"
#include "core/system/native_handle.h"

#include <optional>
#include <string>

namespace clearloft::trash::platform_part {

Platform native();

// For POSIX systems only: renames `from` in `from_dir` to `to` in `to_dir`, failing with EEXIST
// instead of replacing what is there, atomically: nothing that lands in the trash meanwhile is
// overwritten. Returns 0 or -1 with errno set (ENOSYS where the system has no such rename).
int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to);

// Where an item to be trashed lies. `recorded` is the absolute path its .trashinfo keeps;
// `located` the same place as the kernel names its folder's descriptor, which is how the mount
// table names mount points.
struct ItemPlace {
    std::string recorded;
    std::string located;
};

// Moves the entry `name` of the open folder `dir_fd` into the freedesktop.org Trash, as
// move_to_freedesktop_trash says, finding the top folder of its mount in `mounts`. The item
// lies at `place`, whatever `dir_fd` is now called.
Outcome desktop_trash(folder_handle dir_fd, const std::string &name, const MountTable &mounts,
                      const ItemPlace &place);

// For POSIX systems only: a refusal of the entry `name` of `dir_fd` when it is a mount point or
// holds one (by `mounts`), or when that cannot be told; nothing when it may move.
std::optional<Outcome> refuse_mounts(folder_handle dir_fd, const std::string &name,
                                     const MountTable &mounts);

// For POSIX systems only: moves the entry `name` of `dir_fd`, whose mounts were refused
// already, into the home folder's .Trash or the freedesktop.org Trash, by platform(); it lies at
// `place`. Not for the Recycle Bin.
Outcome move_checked(folder_handle dir_fd, const std::string &name, const MountTable &mounts,
                     const ItemPlace &place);

// $XDG_DATA_HOME/Trash, or `home`/.local/share/Trash.
inline std::string freedesktop_home_trash(const std::string &home)
{
    return clearloft::data_home(home) + "/Trash";
}

// The system's own Recycle Bin, used when no other was set: the shell's on Windows, none
// elsewhere.
Outcome system_recycle_bin(const std::string &path);

} // namespace clearloft::trash::platform_part
