// Emptying a trash folder through descriptors, from the folder the scan found down.
#include "core/cleanup/empty_trash.h"

#include "core/removal/removal_internal.h"

#ifndef _WIN32
#include "core/walk/walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace cleanup {

std::string trash_folder_path(const ScannedFolder &trash)
{
    return clearloft::removal::items_folder_path(trash);
}

#ifdef _WIN32

Emptied empty_trash(const ScannedFolder &, const RemovalControl &)
{
    return {"no freedesktop.org trash on this system", 0, {}, false};
}

#else

namespace {

using clearloft::UniqueFd;
namespace removal = clearloft::removal;

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `name` of the trash folder `trash`, on the trash folder's own mount.
UniqueFd open_part(int trash, const char *name, const std::string &path, std::string &refusal)
{
    UniqueFd part(::openat(trash, name, folder_flags));
    if (!part) {
        refusal = path + ": " + std::strerror(errno);
        return part;
    }
    clearloft::Examined outer;
    clearloft::Examined inner;
    if (clearloft::examine(trash, "", outer) != 0 ||
        clearloft::examine(part.get(), "", inner) != 0 ||
        clearloft::crosses_mount(inner.place, outer.place)) {
        refusal = removal::describe({0, std::string()}, path);
        return UniqueFd();
    }
    return part;
}

// Removes the entry `name` of files/; the system's reason when it stays.
std::string remove_entry(int files, const std::string &name, const std::string &path)
{
    struct stat st {};
    if (::fstatat(files, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::string() : std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(files, name.c_str(), 0) != 0 && errno != ENOENT)
            return std::strerror(errno);
        return {};
    }
    // O_NOFOLLOW: a folder swapped for a link since the stat is refused, not followed.
    UniqueFd top(::openat(files, name.c_str(), folder_flags));
    if (!top)
        return errno == ENOENT ? std::string() : std::strerror(errno);
    if (const removal::Failure failure = removal::remove_tree(files, name, std::move(top)))
        return removal::describe(failure, path);
    return {};
}

} // namespace

Emptied empty_trash(const ScannedFolder &trash, const RemovalControl &control)
{
    Emptied emptied;
    std::string changed;
    const clearloft::UniqueHandle folder = FileScanner::open_scanned_route(trash, &changed);
    if (!folder) {
        emptied.refusal = changed + " " + changed_since_scan;
        return emptied;
    }
    const std::string path = trash_folder_path(trash);
    // A trash is its owner's alone (as the freedesktop.org layout asks of every trash folder):
    // one that another user made where they can write, say a .Trash-0 at the top of a mount
    // they own, is theirs to empty, never this user's.
    struct stat own {};
    if (::fstat(folder.get(), &own) != 0 || own.st_uid != ::geteuid()) {
        emptied.refusal = path + ": " + another_users_trash;
        return emptied;
    }
    const UniqueFd files = open_part(folder.get(), "files", path + "/files", emptied.refusal);
    if (!files)
        return emptied;
    const UniqueFd info = open_part(folder.get(), "info", path + "/info", emptied.refusal);
    if (!info)
        return emptied;

    std::vector<walk::Entry> entries;
    if (const int err = walk::read_listing(files.get(), entries)) {
        emptied.refusal = path + "/files: " + std::strerror(err);
        return emptied;
    }
    for (std::size_t done = 0; done < entries.size(); ++done) {
        if (control.stop.stop_requested()) {
            emptied.stopped = true;
            break;
        }
        const std::string &name = entries[done].name;
        const std::string entry_path = path + "/files/" + name;
        if (control.progress)
            control.progress(done, entries.size(), entry_path);
        if (std::string reason = remove_entry(files.get(), name, entry_path); !reason.empty()) {
            emptied.failed.push_back({entry_path, std::move(reason)});
            continue;
        }
        ++emptied.removed;
        // Only once the entry is gone: a .trashinfo without its entry would list a ghost, and
        // an entry without one would hide from the desktop's view.
        // A name too long to carry ".trashinfo" can have none. A link planted as one goes as a
        // link, a folder stays and is named.
        const std::string info_name = name + ".trashinfo";
        if (::unlinkat(info.get(), info_name.c_str(), 0) != 0 && errno != ENOENT &&
            errno != ENAMETOOLONG)
            emptied.failed.push_back({path + "/info/" + info_name, std::strerror(errno)});
    }
    return emptied;
}

#endif

} // namespace cleanup
