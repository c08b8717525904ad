#pragma once
// Empties a freedesktop.org trash folder that a scan found: each entry of its files/ goes for
// good, and then its info/<name>.trashinfo, so that the desktop's view of the trash lists
// nothing that is no longer there.

#include "core/scanner.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cleanup {

// Why a trash folder that another user owns is not emptied.
inline constexpr const char *another_users_trash = "the trash of another user";

// What emptying one trash folder did.
struct Emptied {
    // Why nothing was touched ("{name} changed since the scan", or the system's reason files/ or
    // info/ could not be opened); empty when the emptying ran.
    std::string refusal;
    std::size_t removed = 0; // entries of files/ that went (or were gone already)
    // Entries that did not go, or whose .trashinfo stayed, by their whole path, with why.
    std::vector<RemovalOutcome> failed;
    bool stopped = false; // a stop request left entries untouched
};

// `trash` is the scanned folder with its route down to the trash folder itself, which is
// reached one level at a time from the scanned folder, each step checked against the walk
// (FileScanner::open_scanned_route). files/ and info/ are opened inside it without following a
// link and must lie on its mount. A trash folder this user does not own is refused. Each entry of
// files/ is then removed relative to files/: a folder as a tree that never follows a link and never
// enters another mount, anything else by its name (a link as a link). Progress goes to `control`
// per entry; a stop begins no further one. Not on Windows, where the refusal says so.
Emptied empty_trash(const ScannedFolder &trash, const RemovalControl &control = {});

// The whole path of the trash folder at the end of `trash`'s route, as its refusals and
// failures name it.
std::string trash_folder_path(const ScannedFolder &trash);

} // namespace cleanup
