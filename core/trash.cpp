/*
 * Moves items into the trash of the platform selected at run time, either by path or as an entry
 * of an open folder. The home trash is reached by a rename that never replaces; the other two take
 * only a path, so move_entry first has leads_to confirm that the path still names the entry. Paths
 * for the desktop trash go through resolve_for_gio first. The selected platform is atomic and the
 * Recycle Bin function is guarded by a mutex, so either can be switched while other threads move
 * items.
 */
#include "core/trash.h"

#include "core/removal_internal.h"
#include "core/trash_platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace clearloft::trash {
namespace {

std::atomic<Platform> current_platform{platform_part::native()};

std::mutex recycle_bin_mutex;
RecycleBin recycle_bin_facility; // empty: none

Outcome failure(int err) { return {false, std::strerror(err)}; }

std::string home_folder()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving `found` null, so both tests
    // are needed. pw_dir points into `buffer` and is copied into the returned string before that
    // goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return {};
}

// "report.pdf" -> "report 2.pdf"; a leading dot is part of the name, not an extension.
std::string numbered_name(const std::string &name, unsigned number)
{
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " " + std::to_string(number);
    // ".profile" becomes ".profile 2". Only the last dot counts otherwise, so "archive.tar.gz"
    // becomes "archive.tar 2.gz".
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
    // Opened once, so that every try below lands in the same folder even if the path comes to name
    // another.
    const UniqueFd trash(::open((home + "/.Trash").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!trash)
        return failure(errno);

    constexpr unsigned max_tries = 10000;
    for (unsigned number = 1; number <= max_tries; ++number) {
        const std::string to = number == 1 ? name : numbered_name(name, number);
        // The rename itself finds out whether the name is taken. A separate check beforehand would
        // leave a gap in which another item could take it.
        if (platform_part::rename_no_replace(from_dir, from, trash.get(), to.c_str()) == 0)
            return {true, {}};
        // Only a taken name leads to the next number; any other failure, such as another volume,
        // would repeat for each name.
        if (errno != EEXIST && errno != ENOTEMPTY)
            return failure(errno);
    }
    return failure(EEXIST);
}

// realpath allocates its result with malloc when given no buffer, so it has to go back through
// free.
struct FreeDeleter {
    void operator()(char *p) const noexcept { std::free(p); }
};

// GIO folds "." and ".." out of a path as text, while the system resolves ".." after
// following the link before it. Resolving the folder part first makes both name the same
// item. `folder` receives the resolved folder part.
int resolve_for_gio(const std::string &path, std::string &resolved, std::string &folder)
{
    // For "link/../x" only "link/.." is resolved and "x" is appended, so an item that is itself a
    // link stays a link. When the last part is not a removable name, the whole path is resolved
    // and `folder` equals `resolved`.
    const removal::PathParts parts = removal::split_path(path);
    const bool whole = !removal::is_removable_name(path, parts.name);
    const std::unique_ptr<char, FreeDeleter> real(
        ::realpath(whole ? path.c_str() : parts.parent.c_str(), nullptr));
    if (!real)
        return errno;
    folder = resolved = real.get();
    if (!whole)
        resolved += (resolved == "/" ? "" : "/") + parts.name;
    return 0;
}

// Inode numbers are unique only within one device, so both must match.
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
    // Comparing the item alone is not enough: a hard link in another folder has the same device
    // and inode. The folders are therefore compared too, with stat so that a link to the folder
    // counts as the folder. Any failed call counts as no match.
    return ::lstat(path.c_str(), &by_path) == 0 &&
        ::fstatat(dir_fd, name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_object(by_path, by_name) && ::stat(folder.c_str(), &folder_by_path) == 0 &&
        ::fstat(dir_fd, &folder_by_fd) == 0 && same_object(folder_by_path, folder_by_fd);
}

} // namespace

Platform built_platform() { return platform_part::native(); }

Platform platform() { return current_platform.load(); }

void set_platform(Platform platform) { current_platform.store(platform); }

void set_recycle_bin(RecycleBin recycle_bin)
{
    const std::lock_guard lock(recycle_bin_mutex);
    recycle_bin_facility = std::move(recycle_bin);
}

Outcome move(const std::string &path)
{
    switch (platform()) {
    case Platform::macos:
        return move_to_home_trash(path);
    case Platform::windows:
        return move_to_recycle_bin(path);
    case Platform::freedesktop:
        break;
    }
    return move_to_freedesktop_trash(path);
}

Outcome move_entry(folder_handle dir_fd, const std::string &name, const std::string &path)
{
    // Read once, so a switch during the call cannot mix the steps of two platforms.
    const Platform target = platform();
    if (target == Platform::macos)
        return rename_into_home_trash(dir_fd, name.c_str(), name);
    if (path.find('\0') != std::string::npos)
        return failure(EINVAL);
    if (target == Platform::windows) {
        if (!leads_to(path, removal::split_path(path).parent, dir_fd, name.c_str()))
            return {false, {}, true};
        return move_to_recycle_bin(path);
    }
    std::string resolved, folder;
    // A folder part that has vanished means the path no longer leads to the entry, so it is
    // reported as redirected rather than as an error.
    if (const int err = resolve_for_gio(path, resolved, folder))
        return err == ENOENT || err == ENOTDIR ? Outcome{false, {}, true} : failure(err);
    if (!leads_to(resolved, folder, dir_fd, name.c_str()))
        return {false, {}, true};
    return platform_part::desktop_trash(resolved);
}

Outcome move_to_home_trash(const std::string &path)
{
    const removal::PathParts parts = removal::split_path(path);
    if (!removal::is_removable_name(path, parts.name))
        return failure(EINVAL);
    // The whole path, trailing slash included: "file/" is not a folder and fails.
    return rename_into_home_trash(AT_FDCWD, path.c_str(), parts.name);
}

Outcome move_to_recycle_bin(const std::string &path)
{
    RecycleBin recycle_bin;
    {
        const std::lock_guard lock(recycle_bin_mutex);
        // Copied under the lock and called outside it, so a slow move does not block
        // set_recycle_bin, and the function stays alive if it is replaced meanwhile.
        recycle_bin = recycle_bin_facility;
    }
    if (!recycle_bin)
        return {false, "Recycle Bin not available"};
    return recycle_bin(path);
}

Outcome move_to_freedesktop_trash(const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        return failure(EINVAL);
    struct stat st {};
    // resolve_for_gio normally resolves just the folder part and would not notice a missing item.
    // lstat lets a dangling link through, since the link itself is what moves.
    if (::lstat(path.c_str(), &st) != 0)
        return failure(errno);
    std::string resolved, folder;
    if (const int err = resolve_for_gio(path, resolved, folder))
        return failure(err);
    return platform_part::desktop_trash(resolved);
}

} // namespace clearloft::trash
