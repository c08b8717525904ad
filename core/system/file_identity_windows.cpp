// Windows: an object's identity is its volume serial number and file id, read through a
// handle opened relative to its folder, never through a reparse point.
#include "core/system/file_identity.h"

#include "core/system/windows_system.h"

#include <cerrno>

namespace clearloft {

int examine(folder_handle dir_fd, const char *name, Examined &out)
{
    UniqueHandle object;
    if (*name) {
        const std::optional<std::wstring> wide = windows::widen(name);
        if (!wide)
            return EINVAL;
        HANDLE opened = nullptr;
        const NTSTATUS status =
            windows::open_relative(dir_fd, *wide, FILE_READ_ATTRIBUTES, 0, opened);
        if (!NT_SUCCESS(status))
            return windows::errno_of(windows::win32_error(status));
        object.reset(opened);
    }
    DWORD error = 0;
    if (!windows::identity_of(*name ? object.get() : dir_fd, out.identity, error))
        return windows::errno_of(error);
    // A volume is told by its serial number; a folder on another volume is reached only
    // through a mount point, a reparse point the walk never enters.
    out.place = {out.identity.device, false, false, false};
    return 0;
}

} // namespace clearloft
