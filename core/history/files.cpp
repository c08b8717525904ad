// The history's folder opened level by level without following links, and the SQLite system
// calls turned into calls relative to it (files.h).
#include "core/history/files.h"

#include "core/system/unique_fd.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace history::files {
namespace {

thread_local Folder *current = nullptr;

std::string error_text(int error)
{
    // Said as the database's own errors say it.
    if (error == ENOSPC)
        return no_space;
    return std::generic_category().message(error);
}

// "/a/./b//c/../d" as "/a/b/d"; a relative path is taken from the working folder.
std::vector<std::string> components(const std::string &path)
{
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char here[PATH_MAX];
        if (::getcwd(here, sizeof here))
            whole = std::string(here) + '/' + whole;
    }
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < whole.size()) {
        std::size_t end = whole.find('/', at);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string> &parts, std::size_t count)
{
    std::string path;
    for (std::size_t i = 0; i < count; ++i)
        path += '/' + parts[i];
    return path.empty() ? "/" : path;
}

// Why a folder of the history's own is not fit for it, or empty.
std::string folder_refusal(const struct stat &st, const std::string &path, bool strict)
{
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link";
    if (!S_ISDIR(st.st_mode))
        return error_text(ENOTDIR);
    if (st.st_uid != ::geteuid())
        return path + " belongs to another user";
    if (strict && (st.st_mode & (S_IWGRP | S_IWOTH)))
        return path + " can be written by other users";
    return {};
}

// Opens `name` in `parent` as a folder of the history's own, made when missing; none, with
// `reason`, when it cannot be or is not fit.
clearloft::UniqueFd open_own_folder(int parent, const std::string &name, const std::string &path,
                                    bool strict, std::string &reason)
{
    if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = error_text(errno);
        return {};
    }
    struct stat st {};
    if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        reason = error_text(errno);
        return {};
    }
    if (!(reason = folder_refusal(st, path, strict)).empty())
        return {};
    clearloft::UniqueFd fd(
        ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        reason = errno == ELOOP ? path + " is a symbolic link" : error_text(errno);
        return {};
    }
    // What was opened, not what was looked at a moment before.
    if (::fstat(fd.get(), &st) != 0 || !(reason = folder_refusal(st, path, strict)).empty()) {
        if (reason.empty())
            reason = error_text(errno);
        return {};
    }
    return fd;
}

// Why a file is not fit to be the history or its journal, or empty.
std::string file_refusal(const struct stat &st, const std::string &path)
{
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link";
    if (!S_ISREG(st.st_mode))
        return path + " is not a regular file";
    if (st.st_nlink != 1)
        return path + " has other hard links";
    if (st.st_uid != ::geteuid())
        return path + " belongs to another user";
    return {};
}

using open_call = int (*)(const char *, int, int);
using stat_call = int (*)(const char *, struct stat *);
using access_call = int (*)(const char *, int);
using unlink_call = int (*)(const char *);
using write_call = ssize_t (*)(int, const void *, size_t);
using pwrite_call = ssize_t (*)(int, const void *, size_t, off_t);
using pwrite64_call = ssize_t (*)(int, const void *, size_t, off64_t);

} // namespace

// SQLite's own calls, for every file not of a folder in use on the calling thread.
struct Hooks {
    // Set once before any database is opened, read by whichever thread SQLite runs on.
    static inline std::atomic<open_call> real_open = nullptr;
    static inline std::atomic<stat_call> real_stat = nullptr;
    static inline std::atomic<access_call> real_access = nullptr;
    static inline std::atomic<unlink_call> real_unlink = nullptr;
    static inline std::atomic<write_call> real_write = nullptr;
    static inline std::atomic<pwrite_call> real_pwrite = nullptr;
    static inline std::atomic<pwrite64_call> real_pwrite64 = nullptr;

    // The file name when `path` names an entry of the folder in use; else null.
    static const char *entry(const char *path)
    {
        const Folder *folder = current;
        if (!folder)
            return nullptr;
        const std::string &dir = folder->path_;
        if (std::strncmp(path, dir.c_str(), dir.size()) != 0 || path[dir.size()] != '/')
            return nullptr;
        const char *name = path + dir.size() + 1;
        return *name && !std::strchr(name, '/') ? name : nullptr;
    }
    static bool is_folder(const char *path) { return current && current->path_ == path; }

    static int open(const char *path, int flags, int mode)
    {
        if (is_folder(path)) // to flush the folder after a journal went
            return ::fcntl(current->fd_.get(), F_DUPFD_CLOEXEC, 3);
        if (const char *name = entry(path))
            return current->open_entry(name, flags);
        return real_open.load()(path, flags, mode);
    }
    static int stat(const char *path, struct stat *st)
    {
        if (is_folder(path))
            return ::fstat(current->fd_.get(), st);
        if (const char *name = entry(path))
            return ::fstatat(current->fd_.get(), name, st, AT_SYMLINK_NOFOLLOW);
        return real_stat.load()(path, st);
    }
    static int access(const char *path, int mode)
    {
        if (const char *name = entry(path))
            return ::faccessat(current->fd_.get(), name, mode, AT_SYMLINK_NOFOLLOW);
        return real_access.load()(path, mode);
    }
    static int unlink(const char *path)
    {
        if (const char *name = entry(path))
            return ::unlinkat(current->fd_.get(), name, 0);
        return real_unlink.load()(path);
    }

    // Whether a test fails this write, with errno set.
    static bool write_refused()
    {
        const auto hook = write_error_hook.load();
        if (!current || !hook)
            return false;
        const int error = hook();
        if (error == 0)
            return false;
        errno = error;
        return true;
    }
    static ssize_t write(int fd, const void *data, size_t size)
    {
        return write_refused() ? -1 : real_write.load()(fd, data, size);
    }
    static ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
    {
        return write_refused() ? -1 : real_pwrite.load()(fd, data, size, offset);
    }
    static ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset)
    {
        return write_refused() ? -1 : real_pwrite64.load()(fd, data, size, offset);
    }
};

Folder::~Folder() = default;

bool Folder::open(const std::string &database, std::string &reason)
{
    const std::vector<std::string> parts = components(database);
    if (parts.empty()) {
        reason = error_text(EISDIR);
        return false;
    }
    name_ = parts.back();
    // parts: the data home's, then the history's folder, then the file; a file right in "/"
    // has the root for its folder.
    const bool has_folder = parts.size() >= 2;
    const std::size_t home_count = has_folder ? parts.size() - 2 : 0;

    // The data home is where the user pointed: its links are the user's own. Below the
    // nearest part of it that exists, each level is made and opened without following links.
    std::size_t existing = home_count;
    std::string resolved;
    for (;;) {
        const std::string path = joined(parts, existing);
        char real[PATH_MAX];
        if (::realpath(path.c_str(), real)) {
            resolved = real;
            break;
        }
        if (errno != ENOENT || existing == 0) {
            reason = error_text(errno);
            return false;
        }
        --existing;
    }
    clearloft::UniqueFd fd(::open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        reason = error_text(errno);
        return false;
    }
    if (resolved == "/")
        resolved.clear();
    for (std::size_t i = existing; i < parts.size() - 1; ++i) {
        resolved += '/' + parts[i];
        const bool is_history_folder = i + 1 == parts.size() - 1;
        fd = open_own_folder(fd.get(), parts[i], resolved, is_history_folder, reason);
        if (!fd)
            return false;
    }
    if (!has_folder) {
        // The database right in "/": the folder is the root's, checked as any other.
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !(reason = folder_refusal(st, "/", true)).empty())
            return false;
    }
    fd_ = std::move(fd);
    path_ = resolved;
    database_ = resolved + '/' + name_;
    if (path_.empty())
        path_ = "/";
    return true;
}

std::string Folder::refusal_of(const std::string &name) const
{
    struct stat st {};
    if (::fstatat(fd_.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::string() : error_text(errno);
    return file_refusal(st, shown(name));
}

int Folder::open_entry(const char *name, int flags)
{
    // Looked at first, so that a device or a pipe is never opened at all; then checked again on
    // the descriptor itself, which is what SQLite will use.
    if (std::string why = refusal_of(name); !why.empty()) {
        refusal_ = std::move(why);
        errno = EACCES;
        return -1;
    }
    clearloft::UniqueFd fd(
        ::openat(fd_.get(), name, flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
    if (!fd) {
        if (errno == ELOOP)
            refusal_ = shown(name) + " is a symbolic link";
        return -1;
    }
    struct stat st {};
    std::string why =
        ::fstat(fd.get(), &st) == 0 ? file_refusal(st, shown(name)) : error_text(errno);
    if (!why.empty()) {
        fd.reset(); // before errno is set, which SQLite reads
        refusal_ = std::move(why);
        errno = EACCES;
        return -1;
    }
    // Only its owner reads it: it names every file scanned. A new, empty one is made 600
    // whatever the umask; one read-only to its owner stays so.
    if (st.st_size == 0 && (st.st_mode & 07777) != 0600)
        ::fchmod(fd.get(), 0600);
    else if (st.st_mode & 07077)
        ::fchmod(fd.get(), st.st_mode & 0700);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (name_ == name)
        database_opened_ = true;
    return fd.release(); // SQLite's from here on
}

bool Folder::rename(const std::string &from, const std::string &to) const
{
    return ::renameat(fd_.get(), from.c_str(), fd_.get(), to.c_str()) == 0;
}

std::string Folder::take_refusal() { return std::exchange(refusal_, {}); }

bool Folder::take_database_opened() { return std::exchange(database_opened_, false); }

Folder::Use::Use(std::shared_ptr<Folder> folder) : folder_(std::move(folder)), saved_(current)
{
    current = folder_.get();
}

Folder::Use::~Use() { current = saved_; }

bool install()
{
    static bool installed = false;
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs *vfs = sqlite3_vfs_find("unix");
        if (!vfs || vfs->iVersion < 3 || !vfs->xSetSystemCall)
            return;
        Hooks::real_open = reinterpret_cast<open_call>(vfs->xGetSystemCall(vfs, "open"));
        Hooks::real_stat = reinterpret_cast<stat_call>(vfs->xGetSystemCall(vfs, "stat"));
        Hooks::real_access = reinterpret_cast<access_call>(vfs->xGetSystemCall(vfs, "access"));
        Hooks::real_unlink = reinterpret_cast<unlink_call>(vfs->xGetSystemCall(vfs, "unlink"));
        if (!Hooks::real_open || !Hooks::real_stat || !Hooks::real_access || !Hooks::real_unlink)
            return;
        const auto set = [vfs](const char *name, auto call) {
            return vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(call)) ==
                SQLITE_OK;
        };
        installed = set("open", &Hooks::open) && set("stat", &Hooks::stat) &&
            set("access", &Hooks::access) && set("unlink", &Hooks::unlink);
        if (!installed)
            return;
        // Its writes too, whichever it makes them with, only so that a test can fail them as a
        // full device would.
        const auto replace_write = [&](const char *name, auto &real, auto call) {
            using Call = typename std::decay_t<decltype(real)>::value_type;
            if (const sqlite3_syscall_ptr own = vfs->xGetSystemCall(vfs, name)) {
                real = reinterpret_cast<Call>(own);
                set(name, call);
            }
        };
        replace_write("write", Hooks::real_write, &Hooks::write);
        replace_write("pwrite", Hooks::real_pwrite, &Hooks::pwrite);
        replace_write("pwrite64", Hooks::real_pwrite64, &Hooks::pwrite64);
    });
    return installed;
}

} // namespace history::files
