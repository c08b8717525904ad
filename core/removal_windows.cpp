// Removal on Windows. Every item is opened by its name relative to its folder's handle, as
// itself (a symbolic link, junction or mount point is never followed), compared with what the
// scan found, and deleted through that very handle: POSIX semantics where the system has them
// (the name goes at once, and a read-only file goes as on Linux), the classic disposition
// otherwise.
#include "core/file_systems.h"
#include "core/protected_items.h"
#include "core/removal_internal.h"
#include "core/scanner.h"
#include "core/trash.h"
#include "core/walk.h"
#include "core/walk_platform.h"
#include "core/windows_system.h"

#include <iostream>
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

bool is_removable_name(const std::string &path, const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && path.find('\0') == std::string::npos;
}

// On Windows, `error` is a Win32 error code.
std::string describe(const Failure &failure, const std::string &path)
{
    if (!failure.mount_point)
        return windows::message(DWORD(failure.error));
    return "another file system is mounted at " + path;
}

namespace {

Failure system_failure(DWORD error) { return {int(error), std::nullopt}; }

// FileDispositionInfoEx, which mingw-w64's headers give only past Windows 10 1607.
constexpr auto disposition_info_ex = FILE_INFO_BY_HANDLE_CLASS(21);

constexpr ACCESS_MASK item_access = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES;
constexpr ACCESS_MASK folder_access = item_access | FILE_LIST_DIRECTORY | FILE_TRAVERSE;

bool is_gone(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_DIRECTORY;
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
            return system_failure(err == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_READ_FAULT);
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
        return errno == ENOENT ? ERROR_FILE_NOT_FOUND
            : errno == ENOTDIR ? ERROR_DIRECTORY
                               : ERROR_ACCESS_DENIED;
    opened = std::move(folder);
    return 0;
}

// Removes one path as remove_items promises; its folder part is opened once and every step
// acts relative to it.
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
        // A dangling link, or nothing at all: nothing to do. Anything else cannot be looked at.
        if (examine(parent.get(), parts.name.c_str(), itself) != 0 ||
            itself.identity.kind == FileKind::other)
            return {};
        return system_failure(ERROR_ACCESS_DENIED);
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

void write_line(const std::string &line) { std::cout << line << '\n' << std::flush; }

// Removes or trashes scanned items, each only while it is what the scan found.
class ScannedItems {
public:
    ScannedItems(const ScannedFolder &folder, RemovalAction action)
        : folder_(folder), action_(action), protected_(ProtectedItems::load())
    {
        errno = 0;
        folder_handle_ = walk::open_folder_path(folder.path);
        if (!folder_handle_) {
            // Gone with everything in it: nothing of it is left to remove.
            if (errno == ENOENT)
                refusal_ =
                    action == RemovalAction::remove ? "" : windows::message(ERROR_PATH_NOT_FOUND);
            else
                refusal_ = errno == ENOTDIR ? folder_changed_since_scan
                                            : windows::message(ERROR_ACCESS_DENIED);
            return;
        }
        Examined seen;
        if (examine(folder_handle_.get(), "", seen) != 0)
            refusal_ = windows::message(ERROR_ACCESS_DENIED);
        else if (folder.identity.kind != FileKind::folder || seen.identity != folder.identity)
            refusal_ = folder_changed_since_scan;
        opened_ = refusal_.empty() && folder_handle_;
        // The folder as the system names it now: the same folder may be reached by another
        // spelling (a junction above it, a short 8.3 name).
        if (opened_)
            folder_real_ = walk::path_of(folder_handle_.get(), nullptr);
    }

    std::vector<RemovalOutcome> run(const std::vector<ScanItem> &items,
                                    const RemovalControl &control)
    {
        std::vector<RemovalOutcome> outcomes;
        outcomes.reserve(items.size());
        for (const ScanItem &item : items) {
            if (control.stop.stop_requested())
                break;
            if (control.progress)
                control.progress(outcomes.size(), items.size(), item.path);
            std::string reason = protection(item);
            if (reason.empty())
                reason = opened_ ? handle(item) : refusal_;
            outcomes.push_back({item.path, std::move(reason)});
        }
        return outcomes;
    }

private:
    // Why the item is never to be removed, or nothing.
    std::string protection(const ScanItem &item) const
    {
        if (std::string reason = protected_.reason(item.path); !reason.empty())
            return reason;
        if (folder_real_.empty() || item.name.empty() ||
            item.name.find_first_of("/\\:") != std::string::npos)
            return {};
        return protected_.reason(walk::folder_prefix(folder_real_) + item.name);
    }

    std::string handle(const ScanItem &item)
    {
        if (!is_removable_name(item.path, item.name) ||
            item.name.find_first_of("/\\:") != std::string::npos ||
            item.path != walk::folder_prefix(folder_.path) + item.name)
            return "not an item of the scanned folder";
        const bool folder = item.identity.kind == FileKind::folder;
        UniqueHandle opened;
        if (const DWORD error =
                open_item(folder_handle_.get(), item.name, folder ? folder_access : item_access,
                          folder ? FILE_DIRECTORY_FILE : FILE_NON_DIRECTORY_FILE, opened)) {
            if (error == ERROR_FILE_NOT_FOUND)
                return action_ == RemovalAction::remove ? std::string() : windows::message(error);
            // Swapped for a file, or a file for a folder, since the scan.
            if (error == ERROR_DIRECTORY || error == ERROR_ACCESS_DENIED) {
                Examined seen;
                if (examine(folder_handle_.get(), item.name.c_str(), seen) == 0 &&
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
        if (action_ == RemovalAction::trash) {
            opened.reset();
            return trash(item);
        }
        if (seams::before_acting)
            seams::before_acting(folder_handle_.get(), item.name.c_str());
        if (!folder) {
            if (const DWORD failure = delete_by_handle(opened.get()))
                return windows::message(failure);
            return {};
        }
        if (const Failure failure = remove_tree(folder_handle_.get(), item.name, std::move(opened)))
            return describe(failure, item.path);
        return {};
    }

    std::string trash(const ScanItem &item)
    {
        if (seams::before_acting)
            seams::before_acting(folder_handle_.get(), item.name.c_str());
        const trash::Outcome outcome =
            trash::move_entry(folder_handle_.get(), item.name, item.path, {});
        if (outcome.redirected)
            return folder_changed_since_scan;
        if (!outcome.moved)
            return outcome.error.empty() ? std::string("Unknown error") : outcome.error;
        return {};
    }

    const ScannedFolder &folder_;
    const RemovalAction action_;
    UniqueHandle folder_handle_;
    const ProtectedItems protected_;
    std::string folder_real_;
    bool opened_ = false;
    std::string refusal_; // for every item when the folder cannot be used
};

} // namespace
} // namespace clearloft::removal

RemovalTally FileScanner::report(const std::vector<RemovalOutcome> &outcomes, RemovalAction action)
{
    RemovalTally tally;
    for (const RemovalOutcome &outcome : outcomes) {
        if (outcome.succeeded()) {
            ++tally.successful;
            continue;
        }
        ++tally.failed;
        clearloft::removal::write_line(
            action == RemovalAction::remove
                ? "Error removing " + outcome.path + ": " + outcome.reason
                : "Error moving " + outcome.path + " to trash: " + outcome.reason);
    }
    return tally;
}

RemovalTally FileScanner::remove_items(const std::vector<std::string> &paths)
{
    std::vector<RemovalOutcome> outcomes;
    outcomes.reserve(paths.size());
    for (const std::string &path : paths) {
        const clearloft::removal::Failure failure = clearloft::removal::remove_path(path);
        outcomes.push_back({path, failure ? clearloft::removal::describe(failure, path) : ""});
    }
    return report(outcomes, RemovalAction::remove);
}

RemovalTally FileScanner::move_to_trash(const std::vector<std::string> &paths)
{
    std::vector<RemovalOutcome> outcomes;
    outcomes.reserve(paths.size());
    for (const std::string &path : paths) {
        const clearloft::trash::Outcome outcome = clearloft::trash::move(path);
        outcomes.push_back({path,
                            outcome.moved               ? ""
                                : outcome.error.empty() ? "Unknown error"
                                                        : outcome.error});
    }
    return report(outcomes, RemovalAction::trash);
}

std::vector<RemovalOutcome> FileScanner::remove_scanned(const ScannedFolder &folder,
                                                        const std::vector<ScanItem> &items,
                                                        const RemovalControl &control)
{
    return clearloft::removal::ScannedItems(folder, RemovalAction::remove).run(items, control);
}

std::vector<RemovalOutcome> FileScanner::trash_scanned(const ScannedFolder &folder,
                                                       const std::vector<ScanItem> &items,
                                                       const RemovalControl &control)
{
    return clearloft::removal::ScannedItems(folder, RemovalAction::trash).run(items, control);
}
