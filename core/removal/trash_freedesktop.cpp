// Linux and other free desktops: the freedesktop.org Trash, by renames relative to open
// folders (renameat2), its trash folders found through the mount table.
#include "core/removal/trash_platform.h"

#include "core/removal/trash.h"
#include "core/system/file_identity.h"
#include "core/system/file_systems.h"
#include "core/removal/removal_internal.h"
#include "core/system/unique_fd.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace clearloft::trash::platform_part {

namespace {

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t max_name = 255; // NAME_MAX of the usual file systems
constexpr const char *info_suffix = ".trashinfo";

Outcome failure(int err) { return {false, std::strerror(err)}; }

// A trash folder ready to take items: its files/ and info/.
struct TrashFolder {
    UniqueFd files;
    UniqueFd info;
    std::string path; // for reasons
};

// Why a trash folder may not be used, or nothing when it may.
enum class Unfit { none, link, not_folder, other_owner, error };

// Opens the folder `name` of `dir`, never through a link, making it with mode 700 where it is
// missing. With `owner`, it must belong to that user.
Unfit open_trash_folder(folder_handle dir, const char *name, std::optional<uid_t> owner,
                        UniqueFd &out, int &error)
{
    out.reset(::openat(dir, name, folder_flags));
    if (!out && errno == ENOENT) {
        if (::mkdirat(dir, name, 0700) != 0 && errno != EEXIST) {
            error = errno;
            return Unfit::error;
        }
        out.reset(::openat(dir, name, folder_flags));
    }
    struct stat st {};
    if (!out) {
        error = errno;
        if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            return S_ISLNK(st.st_mode) ? Unfit::link
                : S_ISDIR(st.st_mode)  ? Unfit::error
                                       : Unfit::not_folder;
        return Unfit::error;
    }
    if (::fstat(out.get(), &st) != 0) {
        error = errno;
        return Unfit::error;
    }
    if (owner && st.st_uid != *owner)
        return Unfit::other_owner;
    return Unfit::none;
}

std::string unfit_reason(Unfit unfit, int error, const std::string &path)
{
    switch (unfit) {
    case Unfit::link:
        return "the trash folder " + path + " is a symbolic link";
    case Unfit::not_folder:
        return "the trash folder " + path + " is not a folder";
    case Unfit::other_owner:
        return "the trash folder " + path + " belongs to another user";
    case Unfit::error:
    case Unfit::none:
        break;
    }
    return path + ": " + std::strerror(error);
}

// Opens files/ and info/ of the trash folder `trash` (whose path is `path`); a reason when
// they cannot be used.
std::string open_parts(folder_handle trash, const std::string &path, std::optional<uid_t> owner,
                       TrashFolder &out)
{
    for (const char *part : {"files", "info"}) {
        UniqueFd &fd = part[0] == 'f' ? out.files : out.info;
        int error = 0;
        if (const Unfit unfit = open_trash_folder(trash, part, owner, fd, error);
            unfit != Unfit::none)
            return unfit_reason(unfit, error, path + '/' + part);
    }
    out.path = path;
    return {};
}

// The path as desktops read it back: every byte but the unreserved ones and "/" as %XX.
std::string percent_encoded(const std::string &path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
            c == '/') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

std::string deletion_date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// "name", "name.2", "name.3"..., cut so that its .trashinfo still fits in a name.
std::string trash_name(const std::string &name, unsigned number)
{
    const std::string suffix = number == 1 ? std::string() : "." + std::to_string(number);
    const std::size_t room = max_name - std::strlen(info_suffix) - suffix.size();
    return name.substr(0, std::min(name.size(), room)) + suffix;
}

bool write_all(int fd, const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += std::size_t(n);
    }
    return true;
}

struct Attempt {
    Outcome outcome;
    bool cross_device = false; // EXDEV: nothing moved, another trash may take it
};

// The .trashinfo first, made exclusively so that no other program's entry is taken, then the
// rename that cannot replace anything; a name taken in either place moves on to the next one.
Attempt move_into(const TrashFolder &trash, folder_handle dir_fd, const std::string &name,
                  const std::string &original)
{
    const std::string info_text = "[Trash Info]\nPath=" + percent_encoded(original) +
        "\nDeletionDate=" + deletion_date() + "\n";
    constexpr unsigned max_tries = 10000;
    for (unsigned number = 1; number <= max_tries; ++number) {
        const std::string unique = trash_name(name, number);
        const std::string info_name = unique + info_suffix;
        UniqueFd info(::openat(trash.info.get(), info_name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!info) {
            if (errno == EEXIST)
                continue;
            return {failure(errno)};
        }
        const bool written = write_all(info.get(), info_text);
        const int write_error = errno;
        info.reset();
        if (!written) {
            ::unlinkat(trash.info.get(), info_name.c_str(), 0);
            return {failure(write_error ? write_error : EIO)};
        }
        if (removal::seams::before_trash_rename)
            removal::seams::before_trash_rename(dir_fd, name.c_str());
        if (::renameat2(dir_fd, name.c_str(), trash.files.get(), unique.c_str(),
                        RENAME_NOREPLACE) == 0)
            return {{true, {}}};
        const int err = errno;
        ::unlinkat(trash.info.get(), info_name.c_str(), 0);
        if (err == EEXIST || err == ENOTEMPTY)
            continue;
        return {failure(err), err == EXDEV};
    }
    return {failure(EEXIST)};
}

// The device of the nearest folder of `path` that exists, so that a home trash not made yet is
// made only where the item can go.
bool device_of_nearest(std::string path, dev_t &device)
{
    for (struct stat st{};;) {
        if (::stat(path.c_str(), &st) == 0) {
            device = st.st_dev;
            return true;
        }
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || path == "/")
            return false;
        path.resize(slash == 0 ? 1 : slash);
    }
}

// Makes every missing folder of the absolute `path`, mode 700, as desktops expect of
// the home trash and the folders above it.
int make_folders(const std::string &path)
{
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

// The home trash, made where it is missing. Links on the way to it are the user's own
// setting and are followed; the trash's own folders are not links and are this user's: another
// user who can write the data home may have put a trash folder of theirs there, and an item
// moved into it would be theirs to take or replace.
std::string open_home_trash(const std::string &path, TrashFolder &out)
{
    const removal::PathParts parts = removal::split_path(path);
    if (const int err = make_folders(parts.parent))
        return parts.parent + ": " + std::strerror(err);
    const UniqueFd above(::open(parts.parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above)
        return parts.parent + ": " + std::strerror(errno);
    UniqueFd trash;
    int error = 0;
    const uid_t uid = ::geteuid();
    if (const Unfit unfit = open_trash_folder(above.get(), parts.name.c_str(), uid, trash, error);
        unfit != Unfit::none)
        return unfit_reason(unfit, error, path);
    return open_parts(trash.get(), path, uid, out);
}

// The trash of the top folder of the mount `mount`: $top/.Trash/$uid when .Trash is a folder
// with the sticky bit, not a link, else $top/.Trash-$uid. Each level is opened without
// following a link and checked; the top folder must be the mount's own top.
std::string open_top_trash(const Mount &mount, const Examined &item, TrashFolder &out)
{
    const UniqueFd top(::open(mount.point.c_str(), folder_flags));
    if (!top)
        return mount.point + ": " + std::strerror(errno);
    Examined seen;
    if (const int err = examine(top.get(), "", seen))
        return mount.point + ": " + std::strerror(err);
    const bool same_mount = item.place.has_mount_id
        ? seen.place.has_mount_id && seen.place.mount == item.place.mount
        : seen.identity.device == item.identity.device;
    if (!same_mount || seen.identity.device != item.identity.device ||
        (seen.place.knows_mount_root && !seen.place.mount_root))
        return "the top folder of its file system, " + mount.point + ", has changed";

    const uid_t uid = ::geteuid();
    const std::string top_path = mount.point == "/" ? std::string() : mount.point;

    // $top/.Trash: an administrator's shared trash, used only as a sticky folder.
    struct stat shared {};
    if (::fstatat(top.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        const UniqueFd dot_trash(::openat(top.get(), ".Trash", folder_flags));
        struct stat opened {};
        UniqueFd own;
        int error = 0;
        if (dot_trash && ::fstat(dot_trash.get(), &opened) == 0 && opened.st_ino == shared.st_ino &&
            opened.st_dev == shared.st_dev && (opened.st_mode & S_ISVTX) &&
            open_trash_folder(dot_trash.get(), std::to_string(uid).c_str(), uid, own, error) ==
                Unfit::none &&
            open_parts(own.get(), top_path + "/.Trash/" + std::to_string(uid), uid, out).empty())
            return {};
    }

    const std::string name = ".Trash-" + std::to_string(uid);
    const std::string path = top_path + '/' + name;
    UniqueFd own;
    int error = 0;
    if (const Unfit unfit = open_trash_folder(top.get(), name.c_str(), uid, own, error);
        unfit != Unfit::none)
        return unfit_reason(unfit, error, path);
    return open_parts(own.get(), path, uid, out);
}

} // namespace

Platform native() { return Platform::freedesktop; }

int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to)
{
    return ::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE);
}

Outcome desktop_trash(folder_handle dir_fd, const std::string &name, const MountTable &mounts,
                      const ItemPlace &place)
{
    Examined item;
    if (const int err = examine(dir_fd, name.c_str(), item))
        return failure(err);
    // What the mount table's points are compared with, never resolved again. Path= keeps
    // `recorded`, which may be spelt through links.
    const std::string &original = place.located;
    if (original.empty() || original.front() != '/' || place.recorded.empty() ||
        place.recorded.front() != '/')
        return {false, "the folder's own path cannot be told"};

    const std::string home = home_folder();
    if (!home.empty()) {
        const std::string home_trash = freedesktop_home_trash(home);
        dev_t device = 0;
        struct stat st {};
        if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return failure(errno);
        if (device_of_nearest(home_trash, device) && device == st.st_dev) {
            TrashFolder trash;
            if (std::string reason = open_home_trash(home_trash, trash); !reason.empty())
                return {false, std::move(reason)};
            Attempt attempt = move_into(trash, dir_fd, name, place.recorded);
            // Another mount of the same file system (a bind mount): its own top folder's
            // trash takes it.
            if (!attempt.cross_device)
                return std::move(attempt.outcome);
        }
    }

    const Mount *mount = item.place.has_mount_id ? mounts.by_id(item.place.mount) : nullptr;
    if (!mount && !item.place.has_mount_id) {
        // Without mount ids: the mount of its device whose point is the longest start of its path.
        for (const Mount &candidate : mounts.mounts)
            if (candidate.device == item.identity.device &&
                (original.starts_with(candidate.point + '/') || candidate.point == "/") &&
                (!mount || candidate.point.size() > mount->point.size()))
                mount = &candidate;
    }
    if (!mount)
        return {false, "the mount that holds it cannot be found"};
    if (mount->point != "/" && !original.starts_with(mount->point + '/'))
        return {false, "the mount that holds it cannot be found"};
    TrashFolder trash;
    if (std::string reason = open_top_trash(*mount, item, trash); !reason.empty())
        return {false, std::move(reason)};
    // Relative to the top folder, as desktops read these trashes: the recorded path when it
    // lies below the mount point as spelt, else (reached through a link) where it lies.
    const std::string top_prefix = mount->point == "/" ? std::string("/") : mount->point + '/';
    const std::string &below = place.recorded.starts_with(top_prefix) ? place.recorded : original;
    return move_into(trash, dir_fd, name, below.substr(top_prefix.size())).outcome;
}

} // namespace clearloft::trash::platform_part
