// Windows: the Recycle Bin, through the facility set with set_recycle_bin.
#include "core/trash_platform.h"

#include <cerrno>

namespace clearloft::trash::platform_part {

Platform native() { return Platform::windows; }

int rename_no_replace(folder_handle, const char *, folder_handle, const char *)
{
    errno = ENOSYS;
    return -1;
}

Outcome desktop_trash(const std::string &)
{
    return {false, "The freedesktop.org Trash is not available on this system"};
}

} // namespace clearloft::trash::platform_part
