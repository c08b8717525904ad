#pragma once
// Pieces shared by removal and the trash, private to the core. Tests include this header for
// the seams at its end.

#include "core/file_identity.h"
#include "core/unique_fd.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace clearloft::removal {

using clearloft::UniqueFd;

// A path cut before its last component, trailing slashes ignored: "a/b/" gives ("a", "b"),
// "b" gives (".", "b"), "/b" gives ("/", "b"), "/" gives ("/", "").
struct PathParts {
    std::string parent;
    std::string name;
};
PathParts split_path(const std::string &path);

// True when `name` is a component that can be moved or removed by name in its parent:
// not empty, ".", "..", and nothing of it lost to a NUL byte in the path.
bool is_removable_name(const std::string &path, const std::string &name);

// Why a removal stopped: the system's errno, or a mount point it would not enter.
struct Failure {
    int error = 0;
    // Where another mount begins, relative to the item removed ("" when it is the item).
    std::optional<std::string> mount_point;
    explicit operator bool() const { return error != 0 || mount_point.has_value(); }
};

// The reason for `failure` of the item at `path`, in words: the system's description of the
// errno, or "another file system is mounted at {mount point's path}".
std::string describe(const Failure &failure, const std::string &path);

// Removes the folder `name` inside the open folder `parent_fd`, with everything beneath it,
// never following a symbolic link and never entering another mount (the folder itself on
// one included): a mount point met ends the removal before anything on it is touched.
// `top` is that folder, already opened with O_NOFOLLOW. Every entry is reached relative to
// its own folder's descriptor, so neither depth nor path length is a limit. Stops at the
// first entry that cannot be removed; what was removed before stays removed. Returns no
// failure when the folder is gone.
Failure remove_tree(folder_handle parent_fd, const std::string &name, UniqueFd top);

// Test seams. Set them only while no removal runs.
namespace seams {
// Called after a folder has been listed, right before each of its sub-folders is opened,
// with the listed folder's descriptor and the sub-folder's name. Unset in the program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_open_subfolder;
// Most folder descriptors one tree removal holds open (at least 1). Deeper folders close
// their farthest ancestors and reach them again through "..".
inline std::size_t max_open_folders = 64;
// Called once an item has been found to be what it should be, right before it is removed or
// moved, with its folder's descriptor and its name. Unset in the program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_acting;
} // namespace seams

} // namespace clearloft::removal
