#pragma once
// Which object a name stands for, and on which mount it lies; private to the core.
//
// A scan records the identity of what it lists, and a later action acts only on the very
// object recorded: between the two, any name may have been given to something else.

#include "core/system/native_handle.h"

#include <cstdint>

enum class FileKind : unsigned char {
    none,   // nothing recorded
    file,   // a regular file
    folder, // a folder
    other,  // a link, pipe, socket or device
};

// Device (on Windows the volume serial number), inode (the file id) and kind: what stays the same
// while an object keeps existing, whatever it is called. A default one (kind none) matches nothing
// that exists.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    FileKind kind = FileKind::none;
    // The upper half of a 128-bit file id (Windows's FileIdInfo, ReFS); 0 elsewhere.
    std::uint64_t inode_high = 0;
    bool operator==(const FileIdentity &) const = default;
};

namespace clearloft {

// What tells one mount from another. `mount` is the mount's own number where the system
// gives one (statx STATX_MNT_ID), else the device; `mount_root` says whether the object is
// the top of a mount, where the system can tell (STATX_ATTR_MOUNT_ROOT).
struct MountPlace {
    std::uint64_t mount = 0;
    bool has_mount_id = false;
    bool mount_root = false;
    bool knows_mount_root = false;
};

struct Examined {
    FileIdentity identity;
    MountPlace place;
};

// Examines `name` inside the open folder `dir_fd` without following a final link; an empty
// `name` examines `dir_fd` itself. Returns 0 or the errno of the failure.
int examine(folder_handle dir_fd, const char *name, Examined &out);

// True when `inner`, found directly inside a folder at `outer`, lies on another mount (a bind
// mount of the same file system included) or is the top of one.
inline bool crosses_mount(const MountPlace &inner, const MountPlace &outer)
{
    if (inner.knows_mount_root && inner.mount_root)
        return true;
    return inner.has_mount_id == outer.has_mount_id && inner.mount != outer.mount;
}

} // namespace clearloft
