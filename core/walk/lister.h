#pragma once
// The Lister, private to core/walk/: what one thread of the walk needs to list folders, and
// the per-entry steps the listing loop (lister.cpp) and the deep walk (deep_walk.cpp) share,
// inline here so that each entry costs no call more than in one file.

#include "core/summary/builder.h"
#include "core/walk/listing.h"
#include "core/walk/pool.h"
#include "core/walk/records.h"
#include "core/walk/walk.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace walk {

// One per thread: the listing buffers of the folders it lists one inside another.
class Lister {
public:
    explicit Lister(Pool &owner)
        : pool_(owner), summary_(owner.options.summary ? &owner.options.summary->local() : nullptr)
    {
    }

    // Lists `dir_fd`: its files go to folder.total, its sub-folders are handed out or,
    // when no thread may take them, listed here and now.
    void list(Folder &folder, folder_handle dir_fd, int depth);
    // Lists the task's folder, or counts its batch, closes it, and lets go of its count.
    void run(Task task);
    // As run, for a folder at or below the depth limit: it and everything beneath it are
    // walked here without recursion, with few descriptors open (see Walker).
    void run_deep(Task task);
    // This thread's share of the summary, null without one.
    summary::Builder::Local *summary() const { return summary_; }
    // With a summary, gives the folder just opened as `fd` (`name` inside `parent`, at `depth`
    // of the walk) its record; `inode` is the listing's, 0 when unknown.
    void keep_folder(summary::FolderIndex parent, Folder &folder, folder_handle fd,
                     const char *name, int depth, std::uint64_t inode) const;

private:
    // Counts one entry of `folder`, open as `dir_fd`: a file joins `counted`, a
    // sub-folder is entered. False once the walk is stopped.
    // `listed` is what the listing says of it, where it says it.
    bool entry(Folder &folder, folder_handle dir_fd, const char *name, unsigned char type,
               int depth, Counted &counted, const platform::EntryStat *listed = nullptr,
               std::uint64_t inode = 0);
    // Before each entry of `folder` at `depth`: the tests' hook, then the stop request.
    // False once the walk is stopped, the folder marked as cut short.
    bool going_on(Folder &folder, folder_handle dir_fd, int depth) const;
    // Counts the entry if it is a file, and says what it is.
    Kind count(Folder &folder, folder_handle dir_fd, const char *name, unsigned char type,
               int depth, const platform::EntryStat *listed, Counted &counted);
    bool count_batch(Folder &folder, folder_handle dir_fd, const Batch &batch, int depth,
                     Counted &counted);
    // Hands the batch to the pool, or counts it here when no thread may take it; it
    // comes back empty.
    void pass_batch(Folder &folder, folder_handle dir_fd, std::unique_ptr<Batch> &batch, int depth,
                    Counted &counted);
    void sub_folder(Folder &parent, folder_handle parent_fd, const char *name, int depth,
                    std::uint64_t inode);
    // Reads the whole listing of `folder`, open as `dir_fd` at `depth`, counting its
    // files and keeping its sub-folders' names; on a failure part-way the folder fails
    // and no name is kept. False once the walk is stopped.
    bool read_deep(Folder &folder, folder_handle dir_fd, int depth,
                   std::vector<std::string> &folders, std::vector<std::uint64_t> &inodes);
    char *buffer(std::size_t level);
    // Opens the gate to every thread once this thread has had to read from the disk.
    void watch_disk();

    Pool &pool_;
    summary::Builder::Local *const summary_;
    std::size_t level_ = 0;
    std::vector<std::unique_ptr<char[]>> buffers_;
    unsigned listed_ = 0;
    std::uint64_t blocks_read_ = platform::blocks_read();
};

inline bool Lister::going_on(Folder &folder, folder_handle dir_fd, int depth) const
{
    if (const EntryHook hook = entry_hook.load(std::memory_order_relaxed)) [[unlikely]]
        hook(dir_fd, depth);
    if (pool_.stopped()) {
        folder.cut.store(true, std::memory_order_relaxed);
        return false;
    }
    return true;
}

inline Kind Lister::count(Folder &folder, folder_handle dir_fd, const char *name,
                          unsigned char type, int depth, const platform::EntryStat *listed,
                          Counted &counted)
{
    std::uint64_t size = 0;
    FileSpace space;
    const Kind kind = probe_entry(dir_fd, name, type, listed, size, &space);
    if (kind == Kind::file) {
        counted.file(size, space);
        if (summary_ && folder.record != summary::no_folder) {
            const std::uint64_t share =
                summary_->file(folder.record, name, size, space.allocated, space.links,
                               space.device, space.inode, pool_.deep(depth));
            if (space.links > 1) [[unlikely]]
                folder.linked_disk.fetch_add(share, std::memory_order_relaxed);
        }
    }
    return kind;
}

inline void Lister::keep_folder(summary::FolderIndex parent, Folder &folder, folder_handle fd,
                                const char *name, int depth, std::uint64_t inode) const
{
    std::uint64_t device = folder.place.dev;
    if (inode == 0 && !platform::identify_folder(fd, device, inode))
        device = folder.place.dev;
    folder.record = pool_.options.summary->add_folder(
        *summary_, parent, name, std::uint16_t(std::min(depth + 1, 0xffff)), device, inode);
}

template <typename Done>
void Pool::work_until(std::unique_lock<std::mutex> &lock, Lister &lister,
                      std::condition_variable &wake, std::size_t &idle, Done done)
{
    while (!done()) {
        if (count == 0) {
            ++idle;
            wake.wait(lock);
            --idle;
            continue;
        }
        Task task = std::move(waiting[first]);
        first = (first + 1) % waiting.size();
        --count;
        lock.unlock();
        descriptors.give_back(1);
        try {
            lister.run(std::move(task));
        } catch (...) {
            keep_error(std::current_exception());
        }
        lock.lock();
    }
}

} // namespace walk
