#pragma once
// What each kind of platform provides to the trash; one source file per kind defines it.
// Private to the core.

#include "core/trash.h"

namespace clearloft::trash::platform_part {

Platform native();

// Renames `from` in `from_dir` to `to` in `to_dir`, failing with EEXIST instead of replacing
// what is there, atomically: nothing that lands in the trash meanwhile is overwritten.
// Returns 0 or -1 with errno set (ENOSYS where the system has no such rename).
int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to);

// Hands the absolute, resolved `path` to the freedesktop.org Trash.
Outcome desktop_trash(const std::string &path);

} // namespace clearloft::trash::platform_part
