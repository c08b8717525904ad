#pragma once
// The mounts this process sees; private to the core.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace clearloft {

struct Mount {
    std::uint64_t id = 0;     // the mount's own number, as statx's STATX_MNT_ID gives it
    std::uint64_t device = 0; // as FileIdentity::device: major << 32 | minor
    std::string point;        // where it is mounted, as this process's root sees it
    std::string type;         // the file system's type: "ext4", "tmpfs"
};

struct MountTable {
    std::vector<Mount> mounts;
    // The errno when the table could not be read; 0 also where the system keeps none (then
    // the table is empty, and only a mount on an item itself can be told, by its mount id).
    int error = 0;

    const Mount *by_id(std::uint64_t id) const;
    // The first mount, by its place in the path, at or below the absolute path `path`: its
    // point relative to `path` ("" when `path` is one), or nothing.
    std::optional<std::string> below(const std::string &path) const;
};

// Reads the whole table at once (Linux: /proc/self/mountinfo).
MountTable read_mount_table();

} // namespace clearloft
