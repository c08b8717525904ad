// Windows: a folder's place is its volume; no file system there is made up by the kernel.
#include "core/system/file_systems.h"

#include "core/system/windows_system.h"

#include <vector>

namespace walk {

bool place_of(folder_handle fd, bool, Place &place)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(fd, &info))
        return false;
    place.dev = dev_t(info.dwVolumeSerialNumber);
    place.mount = 0;
    return true;
}

bool on_kernel_file_system(folder_handle) { return false; }

std::string path_of(folder_handle dir_fd, const char *name)
{
    std::string path;
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetFinalPathNameByHandleW(dir_fd, buffer.data(), DWORD(buffer.size()),
                                                    FILE_NAME_NORMALIZED);
        if (n == 0)
            break;
        if (n < buffer.size()) {
            std::wstring_view wide(buffer.data(), n);
            // Shown to a user: "C:\x" rather than "\\?\C:\x", "\\server\share" for a share.
            if (wide.starts_with(L"\\\\?\\UNC\\")) {
                path = "\\\\" + clearloft::windows::narrow(wide.substr(8));
            } else {
                if (wide.starts_with(L"\\\\?\\"))
                    wide.remove_prefix(4);
                path = clearloft::windows::narrow(wide);
            }
            break;
        }
        buffer.resize(n + 1);
    }
    if (name) {
        if (!path.empty() && !path.ends_with('\\'))
            path += '\\';
        path += name;
    }
    return path;
}

} // namespace walk
