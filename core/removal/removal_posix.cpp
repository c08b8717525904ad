// Removal on POSIX systems: every entry reached by name relative to its folder's descriptor,
// never through a link, and never on another mount. Each item is first taken into a private
// folder, checked there and only then removed or trashed. Longer than most files: the checks,
// the private folder, the act and its undo are one sequence, each step relying on the one
// before, and read best in one place.
#include "core/system/file_systems.h"
#include "core/system/mount_table.h"
#include "core/removal/removal_internal.h"
#include "core/scanner.h"
#include "core/removal/trash.h"
#include "core/removal/trash_platform.h"
#include "core/walk/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/random.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace clearloft::removal {

PathParts split_path(const std::string &path)
{
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const std::string trimmed = path.substr(0, end);
    if (trimmed == "/")
        return {"/", ""};
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return {".", trimmed};
    return {slash == 0 ? "/" : trimmed.substr(0, slash), trimmed.substr(slash + 1)};
}

std::string describe(const Failure &failure, const std::string &path)
{
    if (!failure.mount_point)
        return std::strerror(failure.error);
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    std::string where = path.substr(0, end);
    if (!failure.mount_point->empty())
        where += (where == "/" ? "" : "/") + *failure.mount_point;
    return std::string(mounted_at) + where;
}

namespace {

// One folder on the way down. Only the deepest `max_open_folders` hold a descriptor; the
// identity of each is kept to recognise it when it is reached again through "..".
struct Frame {
    UniqueFd fd;
    FileIdentity identity;
    std::string name; // in its parent
    std::vector<walk::Entry> entries;
    std::size_t next = 0;
};

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Failure system_failure(int error) { return {error, std::nullopt}; }

// An entry that would not go: a mount point, if that is why, else the system's reason.
Failure unlink_failure(int error, folder_handle dir_fd, const char *name, const MountPlace &tree,
                       std::string below_top)
{
    Examined seen;
    if (error == EBUSY && examine(dir_fd, name, seen) == 0 && crosses_mount(seen.place, tree))
        return {0, std::move(below_top)};
    return system_failure(error);
}

} // namespace

Failure remove_tree(folder_handle parent_fd, const std::string &name, UniqueFd top)
{
    // Every folder of the tree lies on the mount of the folder that holds it.
    Examined parent;
    if (const int err = examine(parent_fd, "", parent))
        return system_failure(err);
    const MountPlace tree = parent.place;

    // An explicit stack, not recursion: a tree thousands of levels deep must not overflow
    // the thread's stack.
    std::vector<Frame> stack;
    std::size_t open_frames = 0; // always the last `open_frames` of the stack
    const std::size_t max_open = seams::max_open_folders > 0 ? seams::max_open_folders : 1;

    // The path of `name` inside the deepest folder, relative to the top.
    const auto below_top = [&](const std::string &last) {
        std::string path;
        for (std::size_t i = 1; i < stack.size(); ++i)
            path += stack[i].name + '/';
        return path + last;
    };

    const auto enter = [&](UniqueFd fd, std::string folder_name) -> Failure {
        Examined seen;
        if (const int err = examine(fd.get(), "", seen))
            return system_failure(err);
        // Checked before the listing is read: nothing on another mount is touched.
        if (crosses_mount(seen.place, tree))
            return {0, stack.empty() ? std::string() : below_top(folder_name)};
        Frame frame{std::move(fd), seen.identity, std::move(folder_name), {}, 0};
        // Read whole before anything in it is removed: removing entries while a listing is
        // being read may make some file systems skip others.
        if (const int err = walk::read_listing(frame.fd.get(), frame.entries))
            return system_failure(err);
        // In inode order, as rm does: a listing may come in hash order (ext4), and removing in
        // inode order touches each inode-table block together rather than at random, about a
        // quarter faster over a folder of 500,000 files.
        std::sort(frame.entries.begin(), frame.entries.end(),
                  [](const walk::Entry &a, const walk::Entry &b) { return a.inode < b.inode; });
        stack.push_back(std::move(frame));
        if (++open_frames > max_open) {
            stack[stack.size() - open_frames].fd.reset();
            --open_frames;
        }
        return {};
    };

    if (Failure failure = enter(std::move(top), name))
        return failure;

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next < frame.entries.size()) {
            walk::Entry &entry = frame.entries[frame.next++];
            bool is_folder = entry.type == DT_DIR;
            if (entry.type == DT_UNKNOWN) {
                struct stat st {};
                if (::fstatat(frame.fd.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno == ENOENT)
                        continue;
                    return system_failure(errno);
                }
                is_folder = S_ISDIR(st.st_mode);
            }
            if (!is_folder) {
                // A link is removed as a link; whatever it points to is never reached. A file
                // with another mount on it cannot go (EBUSY), and nothing on it is touched.
                if (::unlinkat(frame.fd.get(), entry.name.c_str(), 0) != 0 && errno != ENOENT)
                    return unlink_failure(errno, frame.fd.get(), entry.name.c_str(), tree,
                                          below_top(entry.name));
                continue;
            }
            if (seams::before_open_subfolder)
                seams::before_open_subfolder(frame.fd.get(), entry.name.c_str());
            // O_NOFOLLOW: a folder swapped for a link since the listing fails here (ENOTDIR or
            // ELOOP) instead of leading the removal out of the tree.
            UniqueFd child(::openat(frame.fd.get(), entry.name.c_str(), folder_flags));
            if (!child) {
                if (errno == ENOENT)
                    continue;
                return system_failure(errno);
            }
            std::string child_name = std::move(entry.name);
            if (Failure failure = enter(std::move(child), std::move(child_name))) // moves `frame`
                return failure;
            continue;
        }

        // Everything inside is gone: remove the folder itself from its parent.
        if (stack.size() == 1) {
            frame.fd.reset();
            if (::unlinkat(parent_fd, frame.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                return system_failure(errno);
            return {};
        }
        Frame &above = stack[stack.size() - 2];
        if (!above.fd) {
            UniqueFd up(::openat(frame.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!up)
                return system_failure(errno);
            Examined seen;
            if (const int err = examine(up.get(), "", seen))
                return system_failure(err);
            // ".." is wherever the folder lies now. If it was moved out of the tree, its new
            // parent is someone else's folder, and the names still to remove belong elsewhere.
            if (seen.identity != above.identity)
                return system_failure(ENOENT);
            above.fd = std::move(up);
            ++open_frames;
        }
        frame.fd.reset();
        --open_frames;
        if (::unlinkat(above.fd.get(), frame.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            return system_failure(errno);
        stack.pop_back();
    }
    return {};
}

namespace {

bool is_gone(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

} // namespace

// No step can be redirected by a swap above the item.
Failure remove_path(const std::string &path)
{
    if (path.empty())
        return system_failure(ENOENT);
    const PathParts parts = split_path(path);
    if (!is_removable_name(path, parts.name))
        return system_failure(EINVAL);
    const UniqueFd parent(::open(parts.parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) {
        // Nothing can exist below a folder part that is missing or not a folder. Any other
        // failure (no permission to look, an I/O error) leaves the item in place, and saying
        // it was deleted would be a lie.
        return is_gone(errno) ? Failure{} : system_failure(errno);
    }
    const char *name = parts.name.c_str();
    // Links followed, as the kind that decides what to do is the kind of what the path names.
    struct stat target {};
    if (::fstatat(parent.get(), name, &target, 0) != 0)
        return is_gone(errno) ? Failure{} : system_failure(errno); // a dangling link or a loop
    if (path.back() == '/' && !S_ISDIR(target.st_mode))
        return system_failure(ENOTDIR);

    if (S_ISREG(target.st_mode)) {
        Examined entry;
        if (const int err = examine(parent.get(), name, entry))
            return err == ENOENT ? Failure{} : system_failure(err);
        Examined folder;
        if (const int err = examine(parent.get(), "", folder))
            return system_failure(err);
        if (crosses_mount(entry.place, folder.place))
            return {0, std::string()};
        if (seams::before_acting)
            seams::before_acting(parent.get(), name);
        if (::unlinkat(parent.get(), name, 0) != 0 && errno != ENOENT)
            return unlink_failure(errno, parent.get(), name, folder.place, std::string());
        return {};
    }
    if (!S_ISDIR(target.st_mode))
        return {};

    // A link to a folder given as the path fails here and is left in place.
    UniqueFd top(::openat(parent.get(), name, folder_flags));
    if (!top)
        return errno == ENOENT ? Failure{} : system_failure(errno);
    struct stat opened {};
    if (::fstat(top.get(), &opened) != 0)
        return system_failure(errno);
    // Replaced by another folder since it was examined: the folder that was asked for is gone.
    if (opened.st_dev != target.st_dev || opened.st_ino != target.st_ino)
        return system_failure(ENOENT);
    if (seams::before_acting)
        seams::before_acting(parent.get(), name);
    return remove_tree(parent.get(), parts.name, std::move(top));
}

OpenedFolder open_scanned_folder(const ScannedFolder &folder, RemovalAction action)
{
    OpenedFolder opened;
    opened.handle.reset(::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.handle) {
        const int err = errno;
        // Gone with everything in it: nothing of it is left to remove.
        if (err != ENOENT)
            opened.refusal = err == ENOTDIR ? folder_changed_since_scan : std::strerror(err);
        return opened;
    }
    Examined seen;
    if (const int err = examine(opened.handle.get(), "", seen))
        opened.refusal = std::strerror(err);
    else if (folder.identity.kind != FileKind::folder || seen.identity != folder.identity)
        opened.refusal = folder_changed_since_scan;
    else
        opened.place = seen.place;
    if (opened.usable() && !folder.route.empty()) {
        opened.handle = open_route_end(folder, opened.refusal);
        if (opened.handle) {
            if (const int err = examine(opened.handle.get(), "", seen))
                opened.refusal = std::strerror(err);
            else
                opened.place = seen.place;
        }
    }
    if (opened.usable() && action == RemovalAction::trash)
        opened.mounts = read_mount_table();
    return opened;
}

namespace {

// Whether anyone but this user and root may add, rename or remove the folder's entries: by its
// owner and its mode bits, whose group bits carry a POSIX ACL's mask.
bool others_can_change(folder_handle folder_fd)
{
    struct stat st {};
    if (::fstat(folder_fd, &st) != 0)
        return true;
    return (st.st_uid != ::geteuid() && st.st_uid != 0) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Hard to guess, so that no one makes the name first; a name taken is only tried again.
std::string random_hex()
{
    unsigned char bytes[8] = {};
#if defined(__linux__)
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
        static std::atomic<std::uint64_t> counter{0};
        const std::uint64_t mixed = std::uint64_t(::getpid()) * 0x9E3779B97F4A7C15ull ^
            std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (++counter << 48);
        std::memcpy(bytes, &mixed, sizeof bytes);
    }
#else
    ::arc4random_buf(bytes, sizeof bytes);
#endif
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

} // namespace

// A folder of the removal's own inside the scanned folder, mode 700: an entry renamed into it
// no one else can rename, replace or remove, so what is checked there is what is acted on.
// Removed when it ends, if empty.
class PrivateFolder {
public:
    explicit PrivateFolder(folder_handle parent) : parent_(parent) {}
    ~PrivateFolder()
    {
        if (!fd_)
            return;
        // A folder is removed only by its name. What another user may put under that name at
        // this instant can only be an empty folder (nothing else is removed so), and whoever
        // could move one there could remove it themselves.
        struct stat st {};
        if (::fstatat(parent_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            st.st_dev == device_ && st.st_ino == inode_)
            ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
    }
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // 0, or the errno of the failure; EEXIST when no name could be had.
    int make()
    {
        struct stat parent {};
        if (::fstat(parent_, &parent) != 0)
            return errno;
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string name = ".clearloft-" + random_hex();
            if (seams::own_folder_error) {
                if (const int err = seams::own_folder_error(parent_))
                    return err;
            }
            if (::mkdirat(parent_, name.c_str(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                return errno;
            }
            UniqueFd fd(::openat(parent_, name.c_str(), folder_flags));
            if (!fd && errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                return errno;
            // Another user may have renamed it away and put something else under its name
            // already: only an empty folder of this user's, open to no one else, on the same
            // file system, is the one made. Whatever took its place is left alone.
            struct stat st {};
            std::vector<walk::Entry> entries;
            if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode) ||
                st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 || st.st_dev != parent.st_dev ||
                walk::read_listing(fd.get(), entries) != 0 || !entries.empty())
                continue;
            // A umask may have taken the owner's own bits.
            if ((st.st_mode & 0700) != 0700 && ::fchmod(fd.get(), 0700) != 0)
                return errno;
            fd_ = std::move(fd);
            name_ = std::move(name);
            device_ = st.st_dev;
            inode_ = st.st_ino;
            return 0;
        }
        return EEXIST;
    }

    folder_handle get() const { return fd_.get(); }
    const std::string &name() const { return name_; }

private:
    folder_handle parent_;
    UniqueFd fd_;
    std::string name_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

namespace {

// Renames the entry `name` of `folder_fd` into `own` under the same name: 0 or the errno. No
// one else can write `own`, so nothing in it can be replaced: where the system has no rename
// that refuses to replace (EINVAL on some file systems, ENOSYS on old kernels), a plain
// rename is as sound.
int take(folder_handle folder_fd, const char *name, folder_handle own)
{
    if (trash::platform_part::rename_no_replace(folder_fd, name, own, name) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    return ::renameat(folder_fd, name, own, name) == 0 ? 0 : errno;
}

// Puts the entry `name` of `own` back under its name in `folder_fd`, never over what has taken
// the name meanwhile: 0 or the errno. Where the system has no rename that refuses to replace,
// anything but a folder goes back by a new link, which refuses a name taken, and a folder,
// which cannot be linked, stays.
int put_back(folder_handle own, folder_handle folder_fd, const char *name)
{
    if (seams::before_putting_back)
        seams::before_putting_back(folder_fd, name);
    if (trash::platform_part::rename_no_replace(own, name, folder_fd, name) == 0)
        return 0;
    const int err = errno;
    struct stat st {};
    if ((err != EINVAL && err != ENOSYS) || ::fstatat(own, name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(st.st_mode))
        return err;
    if (::linkat(own, name, folder_fd, name, 0) != 0)
        return errno;
    ::unlinkat(own, name, 0);
    return 0;
}

std::string reason_of(const trash::Outcome &outcome, const std::string &path)
{
    if (outcome.moved)
        return {};
    if (outcome.mount_point)
        return describe({0, outcome.mount_point}, path);
    return outcome.error.empty() ? std::string("Unknown error") : outcome.error;
}

// Removes or trashes the entry `name` of `dir_fd`, which is the item scanned; its reason.
std::string act_on_entry(folder_handle dir_fd, const OpenedFolder &folder, const ScanItem &item,
                         RemovalAction action, bool announce)
{
    const char *name = item.name.c_str();
    if (action == RemovalAction::trash) {
        // Path= keeps the path the scan gave the item, never one learned since.
        const std::string folder_path = walk::path_of(folder.handle.get(), nullptr);
        trash::platform_part::ItemPlace place;
        if (!folder_path.empty() && folder_path.front() == '/')
            place.located = folder_path + (folder_path == "/" ? "" : "/") + item.name;
        place.recorded = item.path.starts_with('/') ? item.path : place.located;
        if (announce && seams::before_acting)
            seams::before_acting(dir_fd, name);
        const trash::Outcome outcome =
            trash::platform_part::move_checked(dir_fd, item.name, folder.mounts, place);
        Examined seen;
        if (!outcome.moved && examine(dir_fd, name, seen) == ENOENT)
            return {}; // gone meanwhile: nothing of it is left to move
        return reason_of(outcome, item.path);
    }
    if (item.identity.kind == FileKind::file) {
        if (announce && seams::before_acting)
            seams::before_acting(dir_fd, name);
        if (::unlinkat(dir_fd, name, 0) != 0 && errno != ENOENT)
            return describe(unlink_failure(errno, dir_fd, name, folder.place, {}), item.path);
        return {};
    }
    UniqueFd top(::openat(dir_fd, name, folder_flags));
    if (!top) {
        if (errno == ENOENT)
            return {};
        // Swapped for a link or a file since it was examined.
        return errno == ENOTDIR || errno == ELOOP ? changed_since_scan : std::strerror(errno);
    }
    // The descriptor pins the object: from here on nothing can swap what is emptied.
    Examined opened;
    if (const int err = examine(top.get(), "", opened))
        return std::strerror(err);
    if (opened.identity != item.identity)
        return changed_since_scan;
    if (announce && seams::before_acting)
        seams::before_acting(dir_fd, name);
    if (const Failure failure = remove_tree(dir_fd, item.name, std::move(top)))
        return describe(failure, item.path);
    return {};
}

} // namespace

std::string act_on_scanned(const OpenedFolder &folder, const ScanItem &item, RemovalAction action)
{
    const folder_handle folder_fd = folder.handle.get();
    const char *name = item.name.c_str();
    Examined seen;
    if (const int err = examine(folder_fd, name, seen))
        return err == ENOENT ? std::string() : std::strerror(err); // gone: nothing to do
    if (seen.identity != item.identity || item.identity.kind == FileKind::other)
        return changed_since_scan;
    if (crosses_mount(seen.place, folder.place))
        return describe({0, std::string()}, item.path);
    if (action == RemovalAction::trash) {
        // The Recycle Bin takes only a path.
        if (trash::platform() == trash::Platform::windows)
            return trash_scanned_item(folder, item);
        if (const std::optional<trash::Outcome> refused =
                trash::platform_part::refuse_mounts(folder_fd, item.name, folder.mounts))
            return reason_of(*refused, item.path);
    }

    // Until it is acted on, anyone who can write the folder may put another entry under the
    // item's name. So the entry is first taken where no one else can reach it, checked there,
    // and only then removed or trashed; one that is not the item scanned goes back.
    for (int attempt = 0;; ++attempt) {
        if (!folder.own) {
            auto own = std::make_shared<PrivateFolder>(folder_fd);
            if (const int err = own->make()) {
                // Without room for one more folder (a full disk, a quota), a folder that no one
                // else can change is safe to act in by name: nobody can swap what is under it.
                if ((err != ENOSPC && err != EDQUOT && err != EMLINK) ||
                    others_can_change(folder_fd))
                    return err == EEXIST ? folder_changed_since_scan : std::strerror(err);
                return act_on_entry(folder_fd, folder, item, action, true);
            }
            folder.own = std::move(own);
        }
        if (seams::before_acting)
            seams::before_acting(folder_fd, name);
        const int err = take(folder_fd, name, folder.own->get());
        if (err == 0)
            break;
        if (err == ENOENT) {
            Examined still;
            if (examine(folder_fd, name, still) == ENOENT)
                return {}; // gone: nothing to do
            // Still there: the folder of its own is gone instead. It is empty between items, and
            // anyone who can write the folder may remove an empty folder; a new one is made once.
            folder.own.reset();
            if (attempt == 0)
                continue;
            return folder_changed_since_scan;
        }
        // A folder moves into another only with the right to write it (its ".." changes),
        // which removing an empty one does not ask for. Where no one else can change the
        // folder, it is acted on by name as above.
        if ((err == EACCES || err == EPERM) && item.identity.kind == FileKind::folder &&
            !others_can_change(folder_fd))
            return act_on_entry(folder_fd, folder, item, action, false);
        return std::strerror(err);
    }
    const PrivateFolder &own = *folder.own;
    Examined taken;
    const int err = examine(own.get(), name, taken);
    std::string reason = err              ? std::string(std::strerror(err))
        : taken.identity != item.identity ? std::string(changed_since_scan)
                                          : act_on_entry(own.get(), folder, item, action, false);
    struct stat left {};
    if (reason.empty() || ::fstatat(own.get(), name, &left, AT_SYMLINK_NOFOLLOW) != 0)
        return reason; // gone, as it was to be
    if (put_back(own.get(), folder_fd, name) != 0) {
        // Where the system says the folder is now: anyone who can write the scanned folder may
        // have renamed it and put another under the name it was made with.
        std::string kept_at = walk::path_of(own.get(), name);
        if (kept_at.empty() || kept_at.front() != '/')
            kept_at = item.path.substr(0, item.path.size() - item.name.size()) + own.name() + '/' +
                item.name;
        reason += "; what was found under its name could not be put back and is now at " + kept_at;
    }
    return reason;
}

} // namespace clearloft::removal
