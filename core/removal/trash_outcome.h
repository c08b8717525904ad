#pragma once
// The kinds of trash and what a move to one comes to: what trash.h's callers and each platform's
// part of the trash (trash_platform.h) both speak of, so that the platforms' part needs nothing
// of trash.h, which is built on it.

#include <optional>
#include <string>

namespace clearloft::trash {

enum class Platform {
    macos,       // ~/.Trash
    windows,     // the Recycle Bin
    freedesktop, // the freedesktop.org Trash
};

struct Outcome {
    bool moved = false;
    std::string error; // why not, in the system's words; empty when moved
    // The path no longer led to the entry that was to move, so nothing was handed over.
    bool redirected = false;
    // Another mount lies at or below the item, here relative to it ("" when the item is a
    // mount point): nothing moved, as a move would carry the live mount into the trash.
    std::optional<std::string> mount_point = {};
};

} // namespace clearloft::trash
