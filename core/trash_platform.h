#pragma once
// What each kind of platform provides to the trash; one source file per kind defines it.
// Private to the core.

#include "core/trash.h"

namespace clearloft::trash::platform_part {

Platform native();

// For POSIX systems only: renames `from` in `from_dir` to `to` in `to_dir`, failing with EEXIST
// instead of replacing what is there, atomically: nothing that lands in the trash meanwhile is
// overwritten. Returns 0 or -1 with errno set (ENOSYS where the system has no such rename).
int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to);

// Moves the entry `name` of the open folder `dir_fd` into the freedesktop.org Trash, as
// move_to_freedesktop_trash says, finding the top folder of its mount in `mounts`.
Outcome desktop_trash(folder_handle dir_fd, const std::string &name, const MountTable &mounts);

// $XDG_DATA_HOME/Trash, or `home`/.local/share/Trash.
std::string freedesktop_home_trash(const std::string &home);

// The system's own Recycle Bin, used when no other was set: the shell's on Windows, none
// elsewhere.
Outcome system_recycle_bin(const std::string &path);

} // namespace clearloft::trash::platform_part
