// Removal on Windows. Every item is opened by its name relative to its folder's handle, as
// itself (a symbolic link, junction or mount point is never followed), compared with what the
// scan found, and deleted through that very handle: POSIX semantics where the system has them
// (the name goes at once, and a read-only file goes as on Linux), the classic disposition
// otherwise.
#include "core/removal/removal_internal.h"
#include "core/scanner.h"
#include "core/removal/trash.h"
#include "core/walk/walk.h"
#include "core/walk/walk_platform.h"
#include "core/system/windows_system.h"

#include <vector>

#ifndef FILE_DIRECTORY_FILE
#define FILE_DIRECTORY_FILE 0x00000001
#endif
#ifndef FILE_NON_DIRECTORY_FILE
#define FILE_NON_DIRECTORY_FILE 0x00000040
#endif
#ifndef FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE
#define FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE 0x00000010
#endif

namespace clearloft::removal {

PathParts split_path(const std::string &path)
{
    const std::size_t root = windows::root_length(path);
    std::size_t end = path.size();
    while (end > root && end > 1 && windows::is_separator(path[end - 1]))
        --end;
    if (end <= root)
        return {root ? path.substr(0, root) : ".", ""};
    std::size_t cut = end;
    while (cut > root && !windows::is_separator(path[cut - 1]))
        --cut;
    const std::string name = path.substr(cut, end - cut);
    if (cut == 0)
        return {".", name};
    if (cut == root)
        return {path.substr(0, root), name};
    return {path.substr(0, cut - 1), name};
}

// On Windows, `error` is a Win32 error code.
std::string describe(const Failure &failure, const std::string &path)
{
    if (!failure.mount_point)
        return windows::message(DWORD(failure.error));
    return std::string(mounted_at) + path;
}

namespace {

Failure system_failure(DWORD error) { return {int(error), std::nullopt}; }

// FileDispositionInfoEx, which mingw-w64's headers give only past Windows 10 1607.
constexpr auto disposition_info_ex = FILE_INFO_BY_HANDLE_CLASS(21);

constexpr ACCESS_MASK item_access = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES;
constexpr ACCESS_MASK folder_access = item_access | FILE_LIST_DIRECTORY | FILE_TRAVERSE;

// Nothing of that name, or no such drive or share: nothing below it can exist.
bool is_gone(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_DIRECTORY || error == ERROR_INVALID_DRIVE || error == ERROR_BAD_NETPATH ||
        error == ERROR_BAD_NET_NAME;
}

// Opens `name` in `folder` as itself; 0 or the Win32 error.
DWORD open_item(folder_handle folder, const std::string &name, ACCESS_MASK access, ULONG options,
                UniqueHandle &opened)
{
    const std::optional<std::wstring> wide = windows::widen(name);
    if (!wide)
        return ERROR_INVALID_NAME;
    HANDLE handle = nullptr;
    const NTSTATUS status = windows::open_relative(folder, *wide, access, options, handle);
    if (!NT_SUCCESS(status))
        return windows::win32_error(status);
    opened.reset(handle);
    return 0;
}

// Marks the open object for deletion; it goes when the handle closes (at once with POSIX
// semantics). 0 or the Win32 error.
DWORD delete_by_handle(HANDLE handle)
{
    FILE_DISPOSITION_INFO_EX posix{FILE_DISPOSITION_FLAG_DELETE |
                                   FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                   FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    if (::SetFileInformationByHandle(handle, disposition_info_ex, &posix, sizeof posix))
        return 0;
    DWORD error = ::GetLastError();
    // Systems before Windows 10 1709, and file systems without POSIX semantics (FAT).
    if (error != ERROR_INVALID_PARAMETER && error != ERROR_INVALID_FUNCTION &&
        error != ERROR_NOT_SUPPORTED)
        return error;
    FILE_DISPOSITION_INFO classic{TRUE};
    if (::SetFileInformationByHandle(handle, FileDispositionInfo, &classic, sizeof classic))
        return 0;
    error = ::GetLastError();
    // A read-only file goes all the same, as it would on Linux: the attribute is cleared
    // through the same handle, and put back if the deletion still fails.
    FILE_BASIC_INFO basic{};
    if (error != ERROR_ACCESS_DENIED ||
        !::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) ||
        !(basic.FileAttributes & FILE_ATTRIBUTE_READONLY))
        return error;
    const DWORD attributes = basic.FileAttributes;
    FILE_BASIC_INFO writable{};
    writable.FileAttributes = attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (writable.FileAttributes == 0)
        writable.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(handle, FileBasicInfo, &writable, sizeof writable))
        return error;
    if (::SetFileInformationByHandle(handle, FileDispositionInfo, &classic, sizeof classic))
        return 0;
    error = ::GetLastError();
    FILE_BASIC_INFO restore{};
    restore.FileAttributes = attributes;
    ::SetFileInformationByHandle(handle, FileBasicInfo, &restore, sizeof restore);
    return error;
}

// One folder on the way down, open for listing and deletion.
struct Frame {
    UniqueHandle handle;
    std::vector<walk::Entry> entries;
    std::size_t next = 0;
};

} // namespace

Failure remove_tree(folder_handle parent_fd, const std::string &name, UniqueFd top)
{
    (void)parent_fd;
    (void)name;
    std::vector<Frame> stack;
    const auto enter = [&](UniqueHandle handle) -> Failure {
        Frame frame{std::move(handle), {}, 0};
        if (const int err = walk::read_listing(frame.handle.get(), frame.entries))
            return system_failure(windows::error_of(err));
        stack.push_back(std::move(frame));
        return {};
    };
    if (Failure failure = enter(std::move(top)))
        return failure;

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next < frame.entries.size()) {
            const walk::Entry &entry = frame.entries[frame.next++];
            UniqueHandle child;
            if (entry.type == DT_DIR) {
                if (seams::before_open_subfolder)
                    seams::before_open_subfolder(frame.handle.get(), entry.name.c_str());
                if (const DWORD error = open_item(frame.handle.get(), entry.name, folder_access,
                                                  FILE_DIRECTORY_FILE, child)) {
                    if (error == ERROR_FILE_NOT_FOUND)
                        continue;
                    // Swapped for a file since the listing (ERROR_DIRECTORY): not entered.
                    return system_failure(error);
                }
                FileIdentity identity;
                DWORD error = 0;
                if (!windows::identity_of(child.get(), identity, error))
                    return system_failure(error);
                // Swapped for a junction since the listing: removed as a link, never entered.
                if (identity.kind == FileKind::folder) {
                    if (Failure failure = enter(std::move(child))) // moves `frame`
                        return failure;
                    continue;
                }
            } else if (const DWORD error =
                           open_item(frame.handle.get(), entry.name, item_access, 0, child)) {
                if (error == ERROR_FILE_NOT_FOUND)
                    continue;
                return system_failure(error);
            }
            // A file, or a link of any kind, removed as itself.
            if (const DWORD error = delete_by_handle(child.get()))
                return system_failure(error);
            continue;
        }
        // Everything inside is gone: the folder goes through its own handle.
        const DWORD error = delete_by_handle(frame.handle.get());
        stack.pop_back();
        if (error)
            return system_failure(error);
    }
    return {};
}

namespace {

// Opens `path`'s folder part, links followed as a path given by the user is.
DWORD open_parent(const std::string &parent, UniqueHandle &opened)
{
    errno = 0;
    walk::Fd folder = walk::open_folder_path(parent);
    if (!folder)
        return windows::error_of(errno);
    opened = std::move(folder);
    return 0;
}

} // namespace

Failure remove_path(const std::string &path)
{
    if (path.empty())
        return system_failure(ERROR_FILE_NOT_FOUND);
    const PathParts parts = split_path(path);
    if (!is_removable_name(path, parts.name))
        return system_failure(ERROR_INVALID_NAME);
    UniqueHandle parent;
    if (const DWORD error = open_parent(parts.parent, parent))
        return is_gone(error) ? Failure{} : system_failure(error);
    // The kind that decides what to do is that of what the path leads to.
    std::uint64_t size = 0;
    const std::optional<walk::Kind> target = walk::kind_of_path(path, size);
    if (!target) {
        Examined itself;
        // A dangling link, or nothing at all: nothing to do. Anything else cannot be looked at,
        // and saying it was deleted would be a lie.
        const int err = examine(parent.get(), parts.name.c_str(), itself);
        if (err == ENOENT || (err == 0 && itself.identity.kind == FileKind::other))
            return {};
        return err != 0 ? system_failure(windows::error_of(err))
                        : system_failure(ERROR_ACCESS_DENIED);
    }
    if (windows::is_separator(path.back()) && target != walk::Kind::folder)
        return system_failure(ERROR_DIRECTORY);
    if (target == walk::Kind::file) {
        // The entry itself: a link to a file goes as a link.
        UniqueHandle item;
        if (const DWORD error = open_item(parent.get(), parts.name, item_access, 0, item))
            return is_gone(error) ? Failure{} : system_failure(error);
        if (seams::before_acting)
            seams::before_acting(parent.get(), parts.name.c_str());
        if (const DWORD error = delete_by_handle(item.get()))
            return system_failure(error);
        return {};
    }
    UniqueHandle top;
    if (const DWORD error =
            open_item(parent.get(), parts.name, folder_access, FILE_DIRECTORY_FILE, top))
        return error == ERROR_FILE_NOT_FOUND ? Failure{} : system_failure(error);
    FileIdentity opened;
    DWORD error = 0;
    if (!windows::identity_of(top.get(), opened, error))
        return system_failure(error);
    // A link or junction to a folder given as the path is left in place.
    if (opened.kind != FileKind::folder)
        return system_failure(ERROR_DIRECTORY);
    if (seams::before_acting)
        seams::before_acting(parent.get(), parts.name.c_str());
    return remove_tree(parent.get(), parts.name, std::move(top));
}

OpenedFolder open_scanned_folder(const ScannedFolder &folder, RemovalAction)
{
    OpenedFolder opened;
    errno = 0;
    opened.handle = walk::open_folder_path(folder.path);
    if (!opened.handle) {
        // Gone with everything in it: nothing of it is left to remove.
        if (errno != ENOENT)
            opened.refusal = errno == ENOTDIR ? folder_changed_since_scan
                                              : windows::message(windows::error_of(errno));
        return opened;
    }
    Examined seen;
    if (const int err = examine(opened.handle.get(), "", seen))
        opened.refusal = windows::message(windows::error_of(err));
    else if (folder.identity.kind != FileKind::folder || seen.identity != folder.identity)
        opened.refusal = folder_changed_since_scan;
    else
        opened.place = seen.place;
    if (opened.usable() && !folder.route.empty()) {
        opened.handle = open_route_end(folder, opened.refusal);
        if (opened.handle) {
            if (const int err = examine(opened.handle.get(), "", seen))
                opened.refusal = windows::message(windows::error_of(err));
            else
                opened.place = seen.place;
        }
    }
    return opened;
}

std::string act_on_scanned(const OpenedFolder &folder, const ScanItem &item, RemovalAction action)
{
    const bool is_folder = item.identity.kind == FileKind::folder;
    UniqueHandle opened;
    if (const DWORD error =
            open_item(folder.handle.get(), item.name, is_folder ? folder_access : item_access,
                      is_folder ? FILE_DIRECTORY_FILE : FILE_NON_DIRECTORY_FILE, opened)) {
        if (error == ERROR_FILE_NOT_FOUND)
            return {}; // gone: nothing to do
        // Swapped for a file, or a file for a folder, since the scan.
        if (error == ERROR_DIRECTORY || error == ERROR_ACCESS_DENIED) {
            Examined seen;
            if (examine(folder.handle.get(), item.name.c_str(), seen) == 0 &&
                seen.identity != item.identity)
                return changed_since_scan;
        }
        return windows::message(error);
    }
    // The handle pins the object: from here on nothing can swap what is acted on.
    FileIdentity seen;
    DWORD error = 0;
    if (!windows::identity_of(opened.get(), seen, error))
        return windows::message(error);
    if (seen != item.identity || item.identity.kind == FileKind::other)
        return changed_since_scan;
    if (action == RemovalAction::trash) {
        // Released before the shell opens the item by its path.
        opened.reset();
        return trash_scanned_item(folder, item);
    }
    if (seams::before_acting)
        seams::before_acting(folder.handle.get(), item.name.c_str());
    if (!is_folder) {
        if (const DWORD failure = delete_by_handle(opened.get()))
            return windows::message(failure);
        return {};
    }
    if (const Failure failure = remove_tree(folder.handle.get(), item.name, std::move(opened)))
        return describe(failure, item.path);
    return {};
}

} // namespace clearloft::removal
