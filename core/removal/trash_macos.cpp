// macOS: the home folder's .Trash is the trash; there is no freedesktop.org Trash.
#include "core/removal/trash_platform.h"

#include <stdio.h>

namespace clearloft::trash::platform_part {

Platform native() { return Platform::macos; }

int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to)
{
    return ::renameatx_np(from_dir, from, to_dir, to, RENAME_EXCL);
}

Outcome desktop_trash(folder_handle, const std::string &, const MountTable &, const ItemPlace &)
{
    return {false, "The freedesktop.org Trash is not available on this system"};
}

} // namespace clearloft::trash::platform_part
