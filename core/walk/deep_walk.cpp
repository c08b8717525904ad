// The deep walk, with Options::all_levels: a folder at or below the depth limit that no thread
// may take is walked by the thread that met it, without recursion and with few descriptors
// open, however deep it goes (walk.h tells how).
#include "core/walk/lister.h"

#include <cerrno>

#ifndef ESTALE // Windows's C runtime: a folder that cannot be reached again is gone
#define ESTALE ENOENT
#endif

namespace walk {

namespace {

// As path_of() joins a name to a folder.
#ifdef _WIN32
constexpr char path_separator = '\\';
#else
constexpr char path_separator = '/';
#endif

} // namespace

bool Lister::read_deep(Folder &folder, folder_handle dir_fd, int depth,
                       std::vector<std::string> &folders, std::vector<std::uint64_t> &inodes)
{
    DirStream stream(dir_fd, buffer(level_), Walker::buffer_size);
    Counted counted(folder, pool_.deep(depth));
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    for (;;) {
        switch (stream.next(name, type)) {
        case Step::entry:
            break;
        case Step::end:
            return true;
        case Step::failed: {
            const int error = errno ? errno : EIO;
            folder.failed = true;
            folder.root->unreadable.add(path_of(dir_fd, nullptr), error);
            folders.clear();
            inodes.clear();
            return true;
        }
        }
        if (!going_on(folder, dir_fd, depth))
            return false;
        // What the listing says of the entry, where it says it, spares a look at it.
        if (count(folder, dir_fd, name, type, depth, stream.listed(), counted) == Kind::folder) {
            folders.emplace_back(name);
            inodes.push_back(stream.inode());
        }
    }
}

void Lister::run_deep(Task task)
{
    struct Level {
        Folder *folder;
        Fd fd; // closed while the level is far above the one being read; the task's own is kept
        int depth;
        std::vector<std::string> folders;  // sub-folders, entered in order
        std::vector<std::uint64_t> inodes; // theirs, as listed
        std::size_t next = 0;
        std::uint64_t device = 0; // known once its descriptor was closed
        std::uint64_t inode = 0;
    };
    // The task's folder is closed and let go of last, by run()'s rule, also when this throws;
    // the levels below it are let go of as they end, and on a throw by the vector's unwinding
    // below.
    struct Finish {
        Pool &pool;
        Task &task;
        std::vector<Level> &levels;
        ~Finish()
        {
            while (levels.size() > 1) {
                Folder *const folder = levels.back().folder;
                levels.pop_back();
                pool.finish(folder);
            }
            clearloft::close_folder(task.fd);
            pool.finish(task.folder);
        }
    };
    std::vector<Level> levels;
    Finish finish{pool_, task, levels};
    if (pool_.stopped()) {
        task.folder->cut.store(true, std::memory_order_relaxed);
        return;
    }
    levels.push_back({task.folder, Fd(), task.depth, {}, {}});
    if (!read_deep(*task.folder, task.fd, task.depth, levels.back().folders, levels.back().inodes))
        return;
    std::string lost; // the path of the level that could not be reached again
    const auto fd_of = [&](const Level &level) {
        return &level == &levels.front() ? task.fd : level.fd.get();
    };
    while (true) {
        Level &level = levels.back();
        const bool reachable = &level == &levels.front() || level.fd;
        if (reachable && level.next < level.folders.size() && !pool_.stopped()) {
            std::uint64_t inode = level.inodes[level.next];
            const std::string &name = level.folders[level.next++];
            Place place;
            bool unread = false;
            Fd fd = pool_.enter(fd_of(level), name.c_str(), level.depth + 1, level.folder->place,
                                place, level.folder->root->unreadable, level.folder->root->mounts,
                                &unread, &inode);
            if (!fd) {
                if (unread && summary_ && level.folder->record != summary::no_folder)
                    pool_.options.summary->mark_incomplete(level.folder->record);
                continue;
            }
            auto folder = std::make_unique<Folder>(level.folder);
            folder->place = place;
            if (summary_ && level.folder->record != summary::no_folder)
                keep_folder(level.folder->record, *folder, fd.get(), name.c_str(), level.depth + 1,
                            inode);
            level.folder->pending.fetch_add(1, std::memory_order_relaxed);
            const int depth = level.depth + 1;
            levels.push_back({folder.release(), std::move(fd), depth, {}, {}});
            // Only the innermost levels keep their descriptor; one further up is known again
            // by its device and inode when the walk climbs back to it.
            if (levels.size() > Walker::deep_levels_open + 1) {
                Level &far = levels[levels.size() - 1 - Walker::deep_levels_open];
                if (far.fd)
                    platform::identify_folder(far.fd.get(), far.device, far.inode);
                far.fd.reset();
            }
            Level &entered = levels.back();
            if (!read_deep(*entered.folder, entered.fd.get(), depth, entered.folders,
                           entered.inodes))
                break;
            watch_disk();
            continue;
        }
        if (level.next < level.folders.size()) {
            if (pool_.stopped())
                level.folder->cut.store(true, std::memory_order_relaxed);
            else { // it could not be reached again: what it had left is not counted
                level.folder->root->unreadable.add(lost, ESTALE);
                if (summary_ && level.folder->record != summary::no_folder)
                    pool_.options.summary->mark_incomplete(level.folder->record);
            }
        }
        if (levels.size() == 1)
            break;
        Level done = std::move(levels.back());
        levels.pop_back();
        Level &up = levels.back();
        if (&up != &levels.front() && !up.fd && !pool_.stopped()) {
            // Back up through "..", and only into the very folder left.
            Fd parent;
            if (done.fd)
                parent = Fd(platform::open_parent(done.fd.get()));
            std::uint64_t device = 0, inode = 0;
            if (parent && platform::identify_folder(parent.get(), device, inode) &&
                device == up.device && inode == up.inode) {
                up.fd = std::move(parent);
            } else {
                // Moved away meanwhile: the folder above is named where it was listed, from the
                // task's folder down by the names entered.
                lost = path_of(task.fd, nullptr);
                for (std::size_t i = 0; i + 1 < levels.size(); ++i)
                    (lost += path_separator) += levels[i].folders[levels[i].next - 1];
            }
        }
        done.fd.reset();
        pool_.finish(done.folder);
    }
}

} // namespace walk
