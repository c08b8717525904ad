// Walker's measurements, as walk.h promises them, over the pool.
#include "core/walk/walk.h"

#include "core/summary/builder.h"
#include "core/walk/lister.h"
#include "core/walk/pool.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace walk {

// Measures folder trees by giving each one a root in a shared pool and reading that root's outcome
// under the pool's mutex. begin_child opens a child, registers its root and returns an id; ended
// polls that id, while wait has the calling thread work in the pool until the root has ended.
// measure does the whole round for a folder that is already open. Exceptions from listing on the
// calling thread are kept in the pool. That thread counts among `threads`: 8 gives the pool 7, and
// 0 or 1 gives it none.
Walker::Walker(Options options, unsigned threads, unsigned warm_threads)
    : pool_(std::make_unique<Pool>(std::move(options), threads > 1 ? threads - 1 : 0, warm_threads))
{
}

Walker::~Walker() { pool_->close(); }

std::optional<std::uint64_t> Walker::measure(folder_handle dir_fd, int depth)
{
    Pool &pool = *pool_;
    const std::size_t id = pool.new_root(pool.place_of_open(dir_fd), nullptr);
    Root &measured = pool.root(id);
    try {
        pool.caller_lister->list(measured, dir_fd, depth);
    } catch (...) {
        pool.keep_error(std::current_exception());
    }
    // Reached after a listing that threw as well, so the root is finished before the wait on it.
    pool.finish(&measured);
    const Outcome outcome = wait(id);
    if (outcome.failed)
        return std::nullopt;
    return outcome.total;
}

std::uint64_t Walker::measure_child(folder_handle parent_fd, const char *name, int depth,
                                    DiskUsage *disk)
{
    Outcome outcome = wait(begin_child(parent_fd, name, depth));
    if (disk)
        *disk = std::move(outcome.disk);
    return outcome.total;
}

Place Walker::place_of_folder(folder_handle dir_fd) const { return pool_->place_of_open(dir_fd); }

std::size_t Walker::begin_child(folder_handle parent_fd, const char *name, int depth,
                                std::shared_ptr<RunningCount> counts, const Place *parent,
                                std::optional<clearloft::Examined> *opened)
{
    Pool &pool = *pool_;
    Place place;
    UnreadableFolders unreadable;
    UnreadableFolders mounts;
    bool unread = false;
    // A caller that already holds the parent's place passes it and spares the lookup.
    Fd folder = pool.enter(parent_fd, name, depth, parent ? *parent : pool.place_of_open(parent_fd),
                           place, unreadable, mounts, &unread);
    const std::size_t id = pool.new_root(place, std::move(counts));
    Root &measured = pool.root(id);
    summary::Builder *const summary = pool.options.summary;
    // A child that was not entered still has a root, finished at once, so its id can be waited on
    // like the others.
    if (!folder) {
        if (summary && unread)
            summary->mark_incomplete(summary::scanned_folder);
        measured.cut.store(pool.stopped(), std::memory_order_relaxed);
        measured.unreadable.merge(unreadable.count(), unreadable.listed());
        measured.mounts.merge(mounts.count(), mounts.listed());
        pool.finish(&measured);
        return id;
    }
    // Stays 0 unless the caller asked for `opened` and the examination succeeded.
    std::uint64_t inode = 0;
    if (opened) {
        clearloft::Examined examined;
        if (clearloft::examine(folder.get(), "", examined) == 0) {
            *opened = examined;
            inode = examined.identity.inode;
        }
    }
    // The scanned folder's direct child: its record lies beneath record 0.
    if (summary)
        pool.caller_lister->keep_folder(summary::scanned_folder, measured, folder.get(), name,
                                        depth, inode);
    // Handed out like any folder, so that every thread lists children's own entries, and the
    // calling thread does not become the one every other waits on.
    Task task{&measured, folder.release(), depth, nullptr};
    if (!pool.try_hand_out(task)) {
        try {
            pool.caller_lister->run(std::move(task));
        } catch (...) {
            pool.keep_error(std::current_exception());
        }
    }
    return id;
}

std::optional<Walker::Outcome> Walker::ended(std::size_t id)
{
    Pool &pool = *pool_;
    const std::lock_guard lock(pool.mutex);
    // The error belongs to the whole pool: once one is kept, polling any id stops returning
    // nullopt.
    if (!pool.root(id).ended && !pool.error)
        return std::nullopt;
    return pool.outcome(id);
}

Walker::Outcome Walker::wait(std::size_t id)
{
    Pool &pool = *pool_;
    Root &measured = pool.root(id);
    std::unique_lock lock(pool.mutex);
    pool.work_until(lock, *pool.caller_lister, pool.caller_wake, pool.idle_caller,
                    [&measured] { return measured.ended; });
    return pool.outcome(id);
}

} // namespace walk
