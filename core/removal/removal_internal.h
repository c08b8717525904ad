#pragma once
// Pieces shared by removal and the trash, private to the core. Tests include this header for
// the seams at its end.

#include "core/system/file_identity.h"
#include "core/system/mount_table.h"
#include "core/scanner.h"
#include "core/system/unique_fd.h"
#include "core/removal/reasons.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// Removes one path as FileScanner::remove_items promises: its folder part is resolved once,
// and every later step acts relative to that folder. No failure when it is gone.
Failure remove_path(const std::string &path);

// What ends a scanned item's name before its end: a separator, on Windows also a colon (which
// names a stream of a file).
#ifdef _WIN32
inline constexpr const char *name_breaks = "/\\:";
#else
inline constexpr const char *name_breaks = "/";
#endif

// A folder of a removal's own inside the scanned folder (removal_posix.cpp).
class PrivateFolder;

// The scanned folder, opened for a removal of its items.
struct OpenedFolder {
    UniqueFd handle;
    MountPlace place;
    MountTable mounts; // read for a move to the trash only
    // For every item when the folder cannot be used; empty without a handle when the folder
    // is gone with everything in it.
    std::string refusal;
    // On POSIX systems, where each item is taken aside before it is acted on: made for the first
    // item, and removed when empty before `handle` is closed.
    mutable std::shared_ptr<PrivateFolder> own;
    bool usable() const { return handle && refusal.empty(); }
};

// Opens `folder`, links followed as the path given to the scan was, and refuses it unless it
// is still the object scanned.
// With a route, the items' folder is its last step, reached from the folder scanned one level at
// a time: a step that is no longer the folder the walk entered refuses every item with "{name}
// changed since the scan".
OpenedFolder open_scanned_folder(const ScannedFolder &folder, RemovalAction action);

// The folder at the end of `folder.route`, its refusal in `refusal` when a step changed; for
// open_scanned_folder once `folder` itself has passed its checks.
UniqueFd open_route_end(const ScannedFolder &folder, std::string &refusal);

// The path of the folder that holds `folder`'s items: its own, or its route's last step.
std::string items_folder_path(const ScannedFolder &folder);

// Removes or trashes `item`, an entry of `folder` by its name alone, only while it is what the
// scan found; its reason, empty when done or gone. Protected items were refused before. On
// POSIX systems the entry is first renamed into a folder of the removal's own inside `folder`,
// checked there and only then acted on; an entry that is not the item goes back under its
// name, and the reason says where it is when that name was taken meanwhile.
std::string act_on_scanned(const OpenedFolder &folder, const ScanItem &item, RemovalAction action);

// Hands `item`, found to be what the scan found, to the trash by its entry in `folder`; its
// reason, empty when moved or gone meanwhile. On POSIX systems only for the Recycle Bin.
std::string trash_scanned_item(const OpenedFolder &folder, const ScanItem &item);

// Test seams. Set them only while no removal runs.
namespace seams {
// Called after a folder has been listed, right before each of its sub-folders is opened,
// with the listed folder's descriptor and the sub-folder's name. Unset in the program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_open_subfolder;
// Most folder descriptors one tree removal holds open (at least 1). Deeper folders close
// their farthest ancestors and reach them again through "..".
inline std::size_t max_open_folders = 64;
// Called once an item has been found to be what it should be, right before it is removed or
// moved (on POSIX systems: right before its entry is taken out of its folder into a folder of
// the removal's own), with its folder's descriptor and its name. Unset in the program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_acting;
// Called right before an entry taken out of its folder for a removal is put back under its
// name (it was not the item scanned, or it could not go), with its folder's descriptor and its
// name. Unset in the program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_putting_back;
// Called by the freedesktop.org Trash right before it renames an item into a trash folder,
// once the trash folder is open and the item's .trashinfo written, with the descriptor of the
// folder it is renamed from (a scanned item's: the removal's own) and its name. Unset in the
// program.
inline std::function<void(folder_handle folder_fd, const char *name)> before_trash_rename;
// Asked right before a folder of the removal's own is made in the folder with the descriptor
// given (on POSIX systems); an errno it returns fails the making with it, as a full file
// system would. Unset in the program.
inline std::function<int(folder_handle folder_fd)> own_folder_error;
} // namespace seams

} // namespace clearloft::removal
