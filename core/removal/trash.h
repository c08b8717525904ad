#pragma once
// The trash that FileScanner::move_to_trash moves items into, one per kind of platform.
//
// The platform is the one the program was built for unless it is switched at run time, so
// the trashes that can work on this machine can be exercised on it. Nothing here ever
// removes an item for good: a move either happens whole or fails and leaves the item where
// it was.

#include "core/system/native_handle.h"

#include <functional>
#include <optional>
#include <string>

#include "core/removal/trash_outcome.h"
#include "core/system/mount_table.h"

namespace clearloft::trash {

// Moves one file or folder to the Recycle Bin, or says why not.
using RecycleBin = std::function<Outcome(const std::string &path)>;

// The platform this program was built for.
Platform built_platform();

// The user's home folder: $HOME, else the user database's entry for this user; empty when
// neither says.
std::string home_folder();

// The trash folder of platform() that lies in `home`: ~/.Trash on macOS, else the
// freedesktop.org home trash, $XDG_DATA_HOME/Trash ($XDG_DATA_HOME when it is an absolute
// path, else `home`/.local/share). Empty for the Recycle Bin, which has no folder of its own.
std::string home_trash_folder(const std::string &home);

// The platform whose trash `move` uses: built_platform() unless switched.
Platform platform();
void set_platform(Platform platform);

// Replaces the Recycle Bin facility; an empty function restores the default one: on Windows
// the shell's Recycle Bin; elsewhere there is none, so by default every move to it fails.
void set_recycle_bin(RecycleBin recycle_bin);

// Moves `path` into the trash of platform(), as the move_to_* function below for it does.
Outcome move(const std::string &path);

// Moves the entry `name` of the open folder `dir_fd` into the trash of platform(), so that
// no swap of a folder above it can redirect the move. An entry that is a mount point or holds
// one anywhere beneath it (by `mounts`, read once for many moves) is refused. `path` names the
// same entry, for the Recycle Bin, which takes only a path: it is checked to lead to that very
// entry, and through a folder that is `dir_fd`, right before it is handed over; otherwise
// nothing moves and the outcome says `redirected`. The instant between that check and the
// move is not covered. The home trash and the freedesktop.org Trash move the entry by the
// descriptor and never resolve `path`.
Outcome move_entry(folder_handle dir_fd, const std::string &name, const std::string &path,
                   const MountTable &mounts);

// Renames the item into .Trash in the home folder ($HOME, else the user database entry),
// under its own name or, when the trash already holds that name, the first free one of
// "name 2", "name 3"... (before the extension: "report 2.pdf"). Never overwrites anything
// in the trash. The trash folder is not created: without it the move fails, as it does when
// .Trash is a link or another user's. Nothing is copied: an item on another volume than the
// trash fails (EXDEV).
Outcome move_to_home_trash(const std::string &path);

// Hands the path, untouched, to the Recycle Bin facility: one path per request.
Outcome move_to_recycle_bin(const std::string &path);

// Moves the item, a link as a link, into the freedesktop.org Trash, laid out as desktops
// read it, with nothing but renames: the item's own entry is renamed into the trash folder's
// files/ after its .trashinfo (the original path, percent-encoded byte for byte, and the local
// time of deletion) was made in info/, without replacing anything in either. The trash is the
// home trash (home_trash_folder(home_folder()), made mode 700 where missing) when the item
// lies on its file system, else the top folder of the item's mount: its .Trash/$uid when
// .Trash is a real folder with the sticky bit, else its .Trash-$uid (made mode 700 where
// missing). A trash folder, its files/ or its info/ is refused when it is a link, not a
// folder, or another user's. A rename that would cross mounts goes to the top folder's trash;
// nothing is ever copied. A path that does not exist fails, and so does every path where the
// program was built without that trash. The path names what the system resolves it to:
// "link/../x" is the x beside the link's target, not a sibling of the link.
Outcome move_to_freedesktop_trash(const std::string &path);

} // namespace clearloft::trash
