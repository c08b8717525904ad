#include "core/removal_internal.h"
#include "core/scanner.h"
#include "core/trash.h"
#include "core/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <iostream>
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

// The NUL test looks at the whole path because system calls get the name through c_str(), which
// ends at the first NUL: "a\0b" would otherwise act on "a". The root is refused by its empty name,
// since split_path turns "/" into ("/", "").
bool is_removable_name(const std::string &path, const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && path.find('\0') == std::string::npos;
}

namespace {

// One folder on the way down. Only the deepest `max_open_folders` hold a descriptor; the
// identity of each is kept to recognise it when it is reached again through "..".
struct Frame {
    UniqueFd fd;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string name; // in its parent
    std::vector<walk::Entry> entries;
    std::size_t next = 0;
};

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

int remove_tree(int parent_fd, const std::string &name, UniqueFd top)
{
    // An explicit stack, not recursion: a tree thousands of levels deep must not overflow
    // the thread's stack.
    std::vector<Frame> stack;
    std::size_t open_frames = 0; // always the last `open_frames` of the stack
    const std::size_t max_open = seams::max_open_folders > 0 ? seams::max_open_folders : 1;

    const auto enter = [&](UniqueFd fd, std::string folder_name) -> int {
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            return errno;
        Frame frame{std::move(fd), st.st_dev, st.st_ino, std::move(folder_name), {}, 0};
        // Read whole before anything in it is removed: removing entries while a listing is
        // being read may make some file systems skip others.
        if (const int err = walk::read_listing(frame.fd.get(), frame.entries))
            return err;
        stack.push_back(std::move(frame));
        if (++open_frames > max_open) {
            stack[stack.size() - open_frames].fd.reset();
            --open_frames;
        }
        return 0;
    };

    if (const int err = enter(std::move(top), name))
        return err;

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
                    return errno;
                }
                is_folder = S_ISDIR(st.st_mode);
            }
            if (!is_folder) {
                // A link is removed as a link; whatever it points to is never reached.
                if (::unlinkat(frame.fd.get(), entry.name.c_str(), 0) != 0 && errno != ENOENT)
                    return errno;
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
                return errno;
            }
            std::string child_name = std::move(entry.name);
            if (const int err = enter(std::move(child), std::move(child_name))) // moves `frame`
                return err;
            continue;
        }

        // Everything inside is gone: remove the folder itself from its parent.
        if (stack.size() == 1) {
            frame.fd.reset();
            if (::unlinkat(parent_fd, frame.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                return errno;
            return 0;
        }
        Frame &parent = stack[stack.size() - 2];
        if (!parent.fd) {
            UniqueFd up(::openat(frame.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!up)
                return errno;
            struct stat st {};
            if (::fstat(up.get(), &st) != 0)
                return errno;
            // ".." is wherever the folder lies now. If it was moved out of the tree, its new
            // parent is someone else's folder, and the names still to remove belong elsewhere.
            if (st.st_dev != parent.dev || st.st_ino != parent.ino)
                return ENOENT;
            parent.fd = std::move(up);
            ++open_frames;
        }
        frame.fd.reset();
        --open_frames;
        if (::unlinkat(parent.fd.get(), frame.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            return errno;
        stack.pop_back();
    }
    return 0;
}

namespace {

// Removes one path as remove_items promises; returns 0 or the errno of the failure.
int remove_path(const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        return EINVAL;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Gone, a dangling link or a link loop: nothing is there to remove. Any other
        // failure (no permission to look, an I/O error) leaves the item in place, and saying
        // it was deleted would be a lie.
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? 0 : errno;
    }
    if (S_ISREG(st.st_mode))
        return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(st.st_mode))
        return 0;

    const PathParts parts = split_path(path);
    if (!is_removable_name(path, parts.name))
        return EINVAL;
    UniqueFd parent(::open(parts.parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent)
        return errno;
    // A link to a folder given as the path fails here and is left in place.
    UniqueFd top(::openat(parent.get(), parts.name.c_str(), folder_flags));
    if (!top)
        return errno;
    struct stat opened {};
    if (::fstat(top.get(), &opened) != 0)
        return errno;
    // Replaced by another folder since it was examined: the folder that was asked for is gone.
    if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
        return ENOENT;
    return remove_tree(parent.get(), parts.name, std::move(top));
}

void write_line(const std::string &line)
{
    std::cout << line << '\n' << std::flush;
}

} // namespace
} // namespace clearloft::removal

RemovalTally FileScanner::remove_items(const std::vector<std::string> &paths)
{
    RemovalTally tally;
    for (const std::string &path : paths) {
        if (const int err = clearloft::removal::remove_path(path)) {
            ++tally.failed;
            clearloft::removal::write_line("Error removing " + path + ": " + std::strerror(err));
        } else {
            ++tally.successful;
        }
    }
    return tally;
}

RemovalTally FileScanner::move_to_trash(const std::vector<std::string> &paths)
{
    RemovalTally tally;
    for (const std::string &path : paths) {
        const clearloft::trash::Outcome outcome = clearloft::trash::move(path);
        if (outcome.moved) {
            ++tally.successful;
        } else {
            ++tally.failed;
            clearloft::removal::write_line("Error moving " + path + " to trash: " + outcome.error);
        }
    }
    return tally;
}
