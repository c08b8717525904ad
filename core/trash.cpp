#include "core/trash.h"

#include "core/removal_internal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gio/gio.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace clearloft::trash {
namespace {

std::atomic<Platform> current_platform{built_platform()};

std::mutex recycle_bin_mutex;
RecycleBin recycle_bin_facility; // empty: none

Outcome failure(int err) { return {false, std::strerror(err)}; }

std::string home_folder()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return {};
}

// "report.pdf" -> "report 2.pdf"; a leading dot is part of the name, not an extension.
std::string numbered_name(const std::string &name, unsigned number)
{
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " " + std::to_string(number);
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

// A rename that fails with EEXIST instead of replacing what is at the target, atomically, so
// nothing that lands in the trash meanwhile can be overwritten.
int rename_no_replace(const char *from, int to_folder, const char *to_name)
{
#if defined(__linux__)
    return ::renameat2(AT_FDCWD, from, to_folder, to_name, RENAME_NOREPLACE);
#elif defined(__APPLE__)
    return ::renameatx_np(AT_FDCWD, from, to_folder, to_name, RENAME_EXCL);
#else
    (void)from;
    (void)to_folder;
    (void)to_name;
    errno = ENOSYS;
    return -1;
#endif
}

struct FreeDeleter {
    void operator()(char *p) const noexcept { std::free(p); }
};
struct ObjectUnref {
    void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
struct ErrorFree {
    void operator()(GError *error) const noexcept { g_error_free(error); }
};

// GIO folds "." and ".." out of a path as text, while the system resolves ".." after
// following the link before it. Resolving the folder part first makes both name the same item.
int resolve_for_gio(const std::string &path, std::string &resolved)
{
    const removal::PathParts parts = removal::split_path(path);
    const bool whole = !removal::is_removable_name(path, parts.name);
    const std::unique_ptr<char, FreeDeleter> folder(
        ::realpath(whole ? path.c_str() : parts.parent.c_str(), nullptr));
    if (!folder)
        return errno;
    resolved = folder.get();
    if (!whole)
        resolved += (resolved == "/" ? "" : "/") + parts.name;
    return 0;
}

} // namespace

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

Outcome move_to_home_trash(const std::string &path)
{
    const removal::PathParts parts = removal::split_path(path);
    if (!removal::is_removable_name(path, parts.name))
        return failure(EINVAL);
    const std::string home = home_folder();
    if (home.empty())
        return failure(ENOENT);
    const removal::UniqueFd trash(
        ::open((home + "/.Trash").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!trash)
        return failure(errno);

    constexpr unsigned max_tries = 10000;
    for (unsigned number = 1; number <= max_tries; ++number) {
        const std::string name = number == 1 ? parts.name : numbered_name(parts.name, number);
        if (rename_no_replace(path.c_str(), trash.get(), name.c_str()) == 0)
            return {true, {}};
        if (errno != EEXIST && errno != ENOTEMPTY)
            return failure(errno);
    }
    return failure(EEXIST);
}

Outcome move_to_recycle_bin(const std::string &path)
{
    RecycleBin recycle_bin;
    {
        const std::lock_guard lock(recycle_bin_mutex);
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
    if (::lstat(path.c_str(), &st) != 0)
        return failure(errno);
    std::string resolved;
    if (const int err = resolve_for_gio(path, resolved))
        return failure(err);

    // g_file_new_for_path takes the bytes as they are: no name is decoded on the way.
    const std::unique_ptr<GFile, ObjectUnref> file(g_file_new_for_path(resolved.c_str()));
    GError *raw_error = nullptr;
    if (g_file_trash(file.get(), nullptr, &raw_error))
        return {true, {}};
    const std::unique_ptr<GError, ErrorFree> error(raw_error);
    return {false, error ? error->message : "Unknown error"};
}

} // namespace clearloft::trash
