#pragma once
// The trash that FileScanner::move_to_trash moves items into, one per kind of platform.
//
// The platform is the one the program was built for unless it is switched at run time, so
// the trashes that can work on this machine can be exercised on it. Nothing here ever
// removes an item for good: a move either happens whole or fails and leaves the item where
// it was.

#include "core/native_handle.h"

#include <functional>
#include <string>

namespace clearloft::trash {

enum class Platform {
    macos,       // ~/.Trash
    windows,     // the Recycle Bin
    freedesktop, // the freedesktop.org Trash, through GIO
};

struct Outcome {
    bool moved = false;
    std::string error; // why not, in the system's words; empty when moved
    // The path no longer led to the entry that was to move, so nothing was handed over.
    bool redirected = false;
};

// Moves one file or folder to the Recycle Bin, or says why not.
using RecycleBin = std::function<Outcome(const std::string &path)>;

// The platform this program was built for.
Platform built_platform();

// The platform whose trash `move` uses: built_platform() unless switched.
Platform platform();
void set_platform(Platform platform);

// Replaces the Recycle Bin facility; an empty function restores the default one: on Windows
// the shell's Recycle Bin; elsewhere there is none, so by default every move to it fails.
void set_recycle_bin(RecycleBin recycle_bin);

// Moves `path` into the trash of platform(), as the move_to_* function below for it does.
Outcome move(const std::string &path);

// Moves the entry `name` of the open folder `dir_fd` into the trash of platform(), so that
// no swap of a folder above it can redirect the move. `path` names the same entry, for the
// trashes that take only a path (the freedesktop.org Trash, the Recycle Bin): it is checked
// to lead to that very entry, and through a folder that is `dir_fd`, right before it is
// handed over; otherwise nothing moves and the outcome says `redirected`. The instant between
// that check and the move is not covered. The home trash moves the entry by the descriptor.
Outcome move_entry(folder_handle dir_fd, const std::string &name, const std::string &path);

// Renames the item into .Trash in the home folder ($HOME, else the user database entry),
// under its own name or, when the trash already holds that name, the first free one of
// "name 2", "name 3"... (before the extension: "report 2.pdf"). Never overwrites anything
// in the trash. The trash folder is not created: without it the move fails. Nothing is
// copied: an item on another volume than the trash fails (EXDEV).
Outcome move_to_home_trash(const std::string &path);

// Hands the path, untouched, to the Recycle Bin facility: one path per request.
Outcome move_to_recycle_bin(const std::string &path);

// Moves the item, a link as a link, into the freedesktop.org Trash: the home trash under
// $XDG_DATA_HOME, or the trash folder of the item's own volume. A path that does not exist
// fails, and so does every path where the program was built without that trash. The path
// names what the system resolves it to: "link/../x" is the x beside the link's target, not a
// sibling of the link.
Outcome move_to_freedesktop_trash(const std::string &path);

} // namespace clearloft::trash
