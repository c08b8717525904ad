/*
 * Opens folders relative to a handle already held, so the path above them is not resolved again.
 * The caller owns the handle returned and must check it, since a failed open is passed back.
 */
#include "core/scan/open_folder.h"

#ifdef _WIN32
#include "core/system/windows_system.h"
#else
#include <fcntl.h>
#endif

#include <optional>

namespace scan {

clearloft::folder_handle reopen_folder(clearloft::folder_handle folder)
{
#ifdef _WIN32
    HANDLE opened = nullptr;
    if (!NT_SUCCESS(clearloft::windows::open_relative(
            folder, L"", FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
            FILE_DIRECTORY_FILE, opened)))
        return clearloft::no_folder;
    return opened;
#else
    return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

clearloft::folder_handle open_child_folder(clearloft::folder_handle parent, const std::string &name)
{
#ifdef _WIN32
    const std::optional<std::wstring> wide = clearloft::windows::widen(name);
    HANDLE opened = nullptr;
    // A backslash separates path levels on Windows, so such a name could reach below the direct
    // children.
    if (!wide || name.find('\\') != std::string::npos ||
        !NT_SUCCESS(clearloft::windows::open_relative(
            parent, *wide, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
            FILE_DIRECTORY_FILE, opened)))
        return clearloft::no_folder;
    return opened;
#else
    // O_NOFOLLOW makes a symbolic link fail instead of opening its target.
    return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
#endif
}

} // namespace scan
