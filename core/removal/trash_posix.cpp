// The trash on POSIX systems: the home folder's .Trash and the freedesktop.org Trash, reached
// from the folder that holds an item.
#include "core/removal/trash.h"

#include "core/system/file_systems.h"
#include "core/removal/removal_internal.h"
#include "core/removal/trash_platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace clearloft::trash {
namespace {

struct FreeDeleter {
    void operator()(char *p) const noexcept { std::free(p); }
};

Outcome failure(int err) { return {false, std::strerror(err)}; }

} // namespace

std::string home_folder()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return {};
}

namespace {

// "report.pdf" -> "report 2.pdf"; a leading dot is part of the name, not an extension.
std::string numbered_name(const std::string &name, unsigned number)
{
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " " + std::to_string(number);
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

// Renames `from` in `from_dir` into ~/.Trash under its own name or the first free numbered
// one. `name` is the item's own name, which the trash keeps.
Outcome rename_into_home_trash(folder_handle from_dir, const char *from, const std::string &name)
{
    const std::string home = home_folder();
    if (home.empty())
        return failure(ENOENT);
    // Links on the way to the home are the user's own setting; .Trash itself must be a folder
    // of this user's, not a link or a folder another user who can write the home put there.
    const std::string path = home + "/.Trash";
    const UniqueFd trash(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!trash) {
        const int err = errno;
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return {false, "the trash folder " + path + " is a symbolic link"};
        return failure(err);
    }
    if (::fstat(trash.get(), &st) != 0)
        return failure(errno);
    if (st.st_uid != ::geteuid())
        return {false, "the trash folder " + path + " belongs to another user"};

    constexpr unsigned max_tries = 10000;
    for (unsigned number = 1; number <= max_tries; ++number) {
        const std::string to = number == 1 ? name : numbered_name(name, number);
        if (platform_part::rename_no_replace(from_dir, from, trash.get(), to.c_str()) == 0)
            return {true, {}};
        if (errno != EEXIST && errno != ENOTEMPTY)
            return failure(errno);
    }
    return failure(EEXIST);
}

// The folder that holds what `path` names, as the system resolves it: "link/../x" is the x
// beside the link's target. `name` receives the entry's name in it.
int open_folder_part(const std::string &path, UniqueFd &folder, std::string &name)
{
    removal::PathParts parts = removal::split_path(path);
    if (!removal::is_removable_name(path, parts.name)) {
        const std::unique_ptr<char, FreeDeleter> real(::realpath(path.c_str(), nullptr));
        if (!real)
            return errno;
        parts = removal::split_path(real.get());
        if (!removal::is_removable_name(real.get(), parts.name))
            return EINVAL;
    }
    folder.reset(::open(parts.parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return errno;
    name = std::move(parts.name);
    return 0;
}

bool same_object(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path`, as the system resolves it now, is the entry `name` of the folder `dir_fd`.
bool leads_to(const std::string &path, const std::string &folder, folder_handle dir_fd,
              const char *name)
{
    struct stat by_path {
    }, by_name{}, folder_by_path{}, folder_by_fd{};
    return ::lstat(path.c_str(), &by_path) == 0 &&
        ::fstatat(dir_fd, name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_object(by_path, by_name) && ::stat(folder.c_str(), &folder_by_path) == 0 &&
        ::fstat(dir_fd, &folder_by_fd) == 0 && same_object(folder_by_path, folder_by_fd);
}

// The item `name` of `dir_fd` where the kernel says its folder lies, as its .trashinfo
// records it: what the path given named, resolved.
platform_part::ItemPlace place_by_descriptor(folder_handle dir_fd, const std::string &name)
{
    const std::string folder = walk::path_of(dir_fd, nullptr);
    if (folder.empty() || folder.front() != '/')
        return {};
    std::string path = folder + (folder == "/" ? "" : "/") + name;
    return {path, path};
}

} // namespace

std::optional<Outcome> platform_part::refuse_mounts(folder_handle dir_fd, const std::string &name,
                                                    const MountTable &mounts)
{
    Examined item, folder;
    if (const int err = examine(dir_fd, name.c_str(), item))
        return failure(err);
    if (const int err = examine(dir_fd, "", folder))
        return failure(err);
    if (crosses_mount(item.place, folder.place))
        return Outcome{false, {}, false, std::string()};
    if (item.identity.kind != FileKind::folder)
        return std::nullopt;
    if (mounts.error != 0)
        return Outcome{
            false, "the mount table cannot be read: " + std::string(std::strerror(mounts.error))};
    if (mounts.mounts.empty())
        return std::nullopt;
    // The folder's path as the kernel names its descriptor, which is how the mount table
    // names mount points: the item's own path is never resolved.
    const std::string folder_path = walk::path_of(dir_fd, nullptr);
    if (folder_path.empty() || folder_path.front() != '/')
        return Outcome{false, "the folder's place among the mounts cannot be told"};
    const std::string item_path = folder_path + (folder_path == "/" ? "" : "/") + name;
    if (std::optional<std::string> below = mounts.below(item_path))
        return Outcome{false, {}, false, std::move(below)};
    return std::nullopt;
}

Outcome platform_part::move_checked(folder_handle dir_fd, const std::string &name,
                                    const MountTable &mounts, const ItemPlace &place)
{
    if (platform() == Platform::macos)
        return rename_into_home_trash(dir_fd, name.c_str(), name);
    return desktop_trash(dir_fd, name, mounts, place);
}

Outcome move_entry(folder_handle dir_fd, const std::string &name, const std::string &path,
                   const MountTable &mounts)
{
    if (name.find('\0') != std::string::npos || path.find('\0') != std::string::npos)
        return failure(EINVAL);
    if (std::optional<Outcome> refused = platform_part::refuse_mounts(dir_fd, name, mounts))
        return *refused;
    if (platform() == Platform::windows) {
        if (!leads_to(path, removal::split_path(path).parent, dir_fd, name.c_str()))
            return {false, {}, true};
        return move_to_recycle_bin(path);
    }
    return platform_part::move_checked(dir_fd, name, mounts, place_by_descriptor(dir_fd, name));
}

Outcome move_to_home_trash(const std::string &path)
{
    const removal::PathParts parts = removal::split_path(path);
    if (!removal::is_removable_name(path, parts.name))
        return failure(EINVAL);
    // The whole path, trailing slash included: "file/" is not a folder and fails.
    return rename_into_home_trash(AT_FDCWD, path.c_str(), parts.name);
}

Outcome move_to_freedesktop_trash(const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        return failure(EINVAL);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return failure(errno);
    UniqueFd folder;
    std::string name;
    if (const int err = open_folder_part(path, folder, name))
        return failure(err);
    const MountTable mounts = read_mount_table();
    if (std::optional<Outcome> refused = platform_part::refuse_mounts(folder.get(), name, mounts))
        return *refused;
    return platform_part::desktop_trash(folder.get(), name, mounts,
                                        place_by_descriptor(folder.get(), name));
}

Outcome platform_part::system_recycle_bin(const std::string &)
{
    return {false, "Recycle Bin not available"};
}

} // namespace clearloft::trash
