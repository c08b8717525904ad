#pragma once
// Pieces shared by removal and the trash, private to the core. Tests include this header for
// the seams at its end.

#include "core/unique_fd.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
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

// Removes the folder `name` inside the open folder `parent_fd`, with everything beneath it,
// never following a symbolic link. `top` is that folder, already opened with O_NOFOLLOW.
// Every entry is reached relative to its own folder's descriptor, so neither depth nor
// path length is a limit. Stops at the first entry that cannot be removed and returns its
// errno; what was removed before stays removed. Returns 0 when the folder is gone.
int remove_tree(int parent_fd, const std::string &name, UniqueFd top);

// Test seams. Set them only while no removal runs.
namespace seams {
// Called after a folder has been listed, right before each of its sub-folders is opened,
// with the listed folder's descriptor and the sub-folder's name. Unset in the program.
inline std::function<void(int folder_fd, const char *name)> before_open_subfolder;
// Most folder descriptors one tree removal holds open (at least 1). Deeper folders close
// their farthest ancestors and reach them again through "..".
inline std::size_t max_open_folders = 64;
} // namespace seams

} // namespace clearloft::removal
