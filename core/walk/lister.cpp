// The walk's listing loop: each entry of a folder counted or entered, a sub-folder handed to
// an idle thread or listed at once, a long listing's files handed out in batches; and a task
// of the pool run to its end, whichever thread takes it. The deep walk below the depth limit
// is in deep_walk.cpp.
#include "core/walk/lister.h"

#include <cerrno>
#include <cstring>

namespace walk {

char *Lister::buffer(std::size_t level)
{
    if (level >= buffers_.size())
        buffers_.resize(level + 1);
    auto &buffer = buffers_[level];
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(Walker::buffer_size);
    return buffer.get();
}

void Lister::list(Folder &folder, folder_handle dir_fd, int depth)
{
    // This folder's listing stays open while its sub-folders listed here are, so each level
    // needs a buffer of its own.
    DirStream stream(dir_fd, buffer(level_), Walker::buffer_size);
    struct LevelScope {
        std::size_t &level;
        explicit LevelScope(std::size_t &l) : level(l) { ++level; }
        ~LevelScope() { --level; }
    } scope(level_);

    Counted counted(folder, pool_.deep(depth));
    // Past the first entries of a listing, files are counted in batches, which idle threads may
    // take, while this thread reads on.
    constexpr std::size_t entries_alone = 1024;
    std::size_t seen = 0;
    std::unique_ptr<Batch> batch;

    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    for (;;) {
        switch (stream.next(name, type)) {
        case Step::entry:
            break;
        case Step::end:
            if (batch)
                count_batch(folder, dir_fd, *batch, depth, counted);
            return;
        case Step::failed: {
            const int error = errno ? errno : EIO;
            folder.failed = true;
            folder.root->unreadable.add(path_of(dir_fd, nullptr), error);
            return;
        }
        }
        // A listing that gives every file's length leaves nothing to hand out.
        const platform::EntryStat *const listed = stream.listed();
        if (seen < entries_alone || pool_.waiting_limit == 0 ||
            (type != DT_REG && type != DT_UNKNOWN) || listed) {
            ++seen;
            if (!entry(folder, dir_fd, name, type, depth, counted, listed, stream.inode()))
                return;
            continue;
        }
        if (!batch)
            batch = std::make_unique<Batch>();
        batch->add(name, type);
        if (batch->full())
            pass_batch(folder, dir_fd, batch, depth, counted);
    }
}

bool Lister::entry(Folder &folder, folder_handle dir_fd, const char *name, unsigned char type,
                   int depth, Counted &counted, const platform::EntryStat *listed,
                   std::uint64_t inode)
{
    if (!going_on(folder, dir_fd, depth))
        return false;
    if (count(folder, dir_fd, name, type, depth, listed, counted) == Kind::folder)
        sub_folder(folder, dir_fd, name, depth + 1, inode);
    return true;
}

bool Lister::count_batch(Folder &folder, folder_handle dir_fd, const Batch &batch, int depth,
                         Counted &counted)
{
    const char *name = batch.names.data();
    for (const unsigned char type : batch.types) {
        if (!entry(folder, dir_fd, name, type, depth, counted))
            return false;
        name += std::strlen(name) + 1;
    }
    return true;
}

void Lister::pass_batch(Folder &folder, folder_handle dir_fd, std::unique_ptr<Batch> &batch,
                        int depth, Counted &counted)
{
    // A descriptor of its own, so that the listing may end and close before the batch is
    // counted; it counts as a waiting folder's does.
    Fd again(platform::duplicate(dir_fd));
    if (again) {
        // This listing holds a count of the folder, so it cannot reach zero meanwhile.
        folder.pending.fetch_add(1, std::memory_order_relaxed);
        Task task{&folder, again.get(), depth, std::move(batch)};
        if (pool_.try_hand_out(task)) {
            again.release(); // now the task's
            batch = std::make_unique<Batch>();
            return;
        }
        folder.pending.fetch_sub(1, std::memory_order_relaxed);
        batch = std::move(task.batch);
    }
    count_batch(folder, dir_fd, *batch, depth, counted);
    batch->clear();
}

void Lister::sub_folder(Folder &parent, folder_handle parent_fd, const char *name, int depth,
                        std::uint64_t inode)
{
    Place place;
    bool unread = false;
    Fd fd = pool_.enter(parent_fd, name, depth, parent.place, place, parent.root->unreadable,
                        parent.root->mounts, &unread, &inode);
    if (!fd) {
        if (pool_.stopped())
            parent.cut.store(true, std::memory_order_relaxed);
        if (unread && summary_ && parent.record != summary::no_folder)
            pool_.options.summary->mark_incomplete(parent.record);
        return;
    }
    auto folder = std::make_unique<Folder>(&parent);
    folder->place = place;
    if (summary_ && parent.record != summary::no_folder)
        keep_folder(parent.record, *folder, fd.get(), name, depth, inode);
    // The parent is still being listed, so its count cannot reach zero meanwhile.
    parent.pending.fetch_add(1, std::memory_order_relaxed);
    Task task{folder.get(), fd.get(), depth, nullptr};
    if (pool_.try_hand_out(task)) {
        folder.release(); // now the task's
        fd.release();
        return;
    }
    folder.release();
    fd.release();
    // Below the depth limit a tree may go on for thousands of levels: no recursion there.
    if (pool_.deep(depth))
        run_deep(std::move(task));
    else
        run(std::move(task));
}

void Lister::run(Task task)
{
    // Close the folder, then let go of its count, also when listing throws: until every
    // count is let go the measurement cannot end.
    struct Finish {
        Pool &pool;
        Task &task;
        ~Finish()
        {
            clearloft::close_folder(task.fd);
            pool.finish(task.folder);
        }
    } finish{pool_, task};
    // Checked again: the walk may have been stopped while the folder waited.
    if (pool_.stopped()) {
        task.folder->cut.store(true, std::memory_order_relaxed);
        return;
    }
    if (task.batch) {
        Counted counted(*task.folder, pool_.deep(task.depth));
        count_batch(*task.folder, task.fd, *task.batch, task.depth, counted);
    } else {
        list(*task.folder, task.fd, task.depth);
    }
    watch_disk();
}

void Lister::watch_disk()
{
    // A look every few folders: a cold walk reads from the disk from its first folders on,
    // and a warm one should not pay a system call per folder to find out that it does not.
    if (pool_.gate_open.load(std::memory_order_relaxed) || ++listed_ % 16 != 0)
        return;
    const std::uint64_t blocks = platform::blocks_read();
    if (blocks != blocks_read_)
        pool_.open_gate();
    blocks_read_ = blocks;
}

} // namespace walk
