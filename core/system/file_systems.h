#pragma once
// Which file system an open folder lies on, and what the walk makes of it; private to the core.

#include "core/system/native_handle.h"

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace walk {

using clearloft::folder_handle;

// Where a folder lies: the device of its file system and, when asked for, the id of its
// mount. Two bind mounts of one file system share a device and differ in mount id.
struct Place {
    dev_t dev = 0;
    std::uint64_t mount = 0; // 0 where the system does not tell
};

// The place of the open folder `fd`; false when it cannot be read.
bool place_of(folder_handle fd, bool with_mount, Place &place);

// Whether the open folder `fd` lies on a file system the kernel makes up (proc, sysfs,
// cgroup, debugfs and their like): its files are not data, and their sizes mean nothing.
// Told by the file system's type, never by path. tmpfs is data, and devtmpfs cannot be told
// from it by type; it holds device nodes, which count nothing anyway.
bool on_kernel_file_system(folder_handle fd);

// The path of `name` inside the open folder `dir_fd` (of the folder itself when `name` is
// null), for telling a user which folder failed; as near as the system can say.
std::string path_of(folder_handle dir_fd, const char *name);

} // namespace walk
