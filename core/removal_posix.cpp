// Removal on POSIX systems: every entry reached by name relative to its folder's descriptor,
// never through a link, and never on another mount.
#include "core/file_systems.h"
#include "core/mount_table.h"
#include "core/removal_internal.h"
#include "core/scanner.h"
#include "core/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
    if (opened.usable() && action == RemovalAction::trash)
        opened.mounts = read_mount_table();
    return opened;
}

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
    if (action == RemovalAction::trash)
        return trash_scanned_item(folder, item);

    if (item.identity.kind == FileKind::file) {
        if (seams::before_acting)
            seams::before_acting(folder_fd, name);
        if (::unlinkat(folder_fd, name, 0) != 0 && errno != ENOENT)
            return describe(unlink_failure(errno, folder_fd, name, folder.place, {}), item.path);
        return {};
    }
    UniqueFd top(::openat(folder_fd, name, folder_flags));
    if (!top) {
        if (errno == ENOENT)
            return {};
        // Swapped for a link or a file since it was examined.
        return errno == ENOTDIR || errno == ELOOP ? changed_since_scan : std::strerror(errno);
    }
    // The descriptor pins the object: from here on nothing can swap what is removed.
    Examined opened;
    if (const int err = examine(top.get(), "", opened))
        return std::strerror(err);
    if (opened.identity != item.identity)
        return changed_since_scan;
    if (seams::before_acting)
        seams::before_acting(folder_fd, name);
    if (const Failure failure = remove_tree(folder_fd, item.name, std::move(top)))
        return describe(failure, item.path);
    return {};
}

} // namespace clearloft::removal
