#pragma once
// The trash that FileScanner::move_to_trash moves items into, one per kind of platform.
//
// The platform is the one the program was built for unless it is switched at run time, so
// each kind of trash can be exercised on any machine. Nothing here ever removes an item for
// good: a move either happens whole or fails and leaves the item where it was.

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
};

// Moves one file or folder to the Recycle Bin, or says why not.
using RecycleBin = std::function<Outcome(const std::string &path)>;

constexpr Platform built_platform()
{
#if defined(__APPLE__)
    return Platform::macos;
#elif defined(_WIN32)
    return Platform::windows;
#else
    return Platform::freedesktop;
#endif
}

// The platform whose trash `move` uses: built_platform() unless switched.
Platform platform();
void set_platform(Platform platform);

// Replaces the Recycle Bin facility; an empty function restores the default one. This
// build has no Recycle Bin of its own, so by default every move to it fails.
void set_recycle_bin(RecycleBin recycle_bin);

// Moves `path` into the trash of platform(), as the move_to_* function below for it does.
Outcome move(const std::string &path);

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
// fails. The path names what the system resolves it to: "link/../x" is the x beside the
// link's target, not a sibling of the link.
Outcome move_to_freedesktop_trash(const std::string &path);

} // namespace clearloft::trash
