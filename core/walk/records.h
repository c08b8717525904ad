#pragma once
// The walk's records, private to core/walk/: a folder being measured and the measurement it
// belongs to, the tasks the pool hands between threads, and what one listing counted on its
// way into a folder's totals.

#include "core/walk/walk.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace walk {

struct Root;

// A folder being measured. Its total is reduced into its parent once its own listing and
// every sub-folder handed out from it have ended; `pending` counts those.
struct Folder {
    Folder(Folder *up, Root *measured) : parent(up), root(measured) {}
    explicit Folder(Folder *up) : parent(up), root(up->root) {}
    Folder *const parent; // null for the folder a measurement was asked for
    Root *const root;     // the folder a measurement was asked for, which this one lies in
    std::atomic<std::uint64_t> total{0};
    std::atomic<std::uint64_t> deeper{0};   // as total, for files at or below the depth limit
    std::atomic<std::uint64_t> unshared{0}; // allocated bytes of single-link files, at all depths
    std::atomic<std::uint32_t> pending{1};
    // Written by the thread listing this folder before it lets go of its `pending` count;
    // read by whoever takes that count to zero.
    bool failed = false;
    // Set before the folder is listed; read by whoever enters its sub-folders.
    Place place;
    // The stop request ended the listing of this folder, or of one below it, early.
    std::atomic<bool> cut{false};
    // With a summary: this folder's record, and the space on disk of the files with several
    // links whose first name met lies beneath it (they join no `unshared`).
    std::uint32_t record = UINT32_MAX;
    std::atomic<std::uint64_t> linked_disk{0};
};

// A folder whose measurement the caller asked for, kept until its outcome is read so that it
// can be read after its last sub-folder was counted, on whichever thread.
struct Root : Folder {
    explicit Root(std::shared_ptr<RunningCount> running)
        : Folder(nullptr, this), counts(std::move(running))
    {
    }
    // Met beneath it, from any thread.
    LinkTally linked;
    UnreadableFolders unreadable;
    UnreadableFolders mounts;                   // not entered, for lying on another mount
    const std::shared_ptr<RunningCount> counts; // may be null
    bool ended = false;                         // under the pool's mutex
};

// Entries of a long listing left to another thread to count, which are files or of unknown
// kind, so that a folder of a million files is not counted by one thread alone: their names one
// after another, each ended by a NUL, and their kinds as the listing gives them.
struct Batch {
    static constexpr std::size_t entries = 512;
    std::string names;
    std::vector<unsigned char> types;
    void add(const char *name, unsigned char type)
    {
        names.append(name);
        names.push_back('\0');
        types.push_back(type);
    }
    bool full() const { return types.size() == entries; }
    void clear()
    {
        names.clear();
        types.clear();
    }
};

// A sub-folder, already open, waiting for a thread or listed at once; or, with a batch, a
// folder whose listing goes on elsewhere, open again for the batch's entries alone.
struct Task {
    Folder *folder = nullptr;
    folder_handle fd = clearloft::no_folder;
    int depth = 0;
    std::unique_ptr<Batch> batch;
};

// What a listing or a batch counted. Whatever way it ends, that joins the folder's totals and
// the running counts; a long listing passes its counts on every so many files as well.
class Counted {
public:
    // `deep`: the folder lies at or below the depth limit, so its files count as deeper.
    Counted(Folder &folder, bool deep)
        : folder_(folder), running_(folder.root->counts.get()), deep_(deep)
    {
    }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;
    ~Counted()
    {
        (deep_ ? folder_.deeper : folder_.total).fetch_add(total_, std::memory_order_relaxed);
        folder_.unshared.fetch_add(unshared_, std::memory_order_relaxed);
        if (files_ > 0)
            pass_on();
    }

    void file(std::uint64_t size, const FileSpace &space)
    {
        total_ += size;
        if (space.links > 1) [[unlikely]]
            folder_.root->linked.add(space.device, space.inode, space.links, space.allocated);
        else
            unshared_ += space.allocated;
        if (++files_ == files_per_pass)
            pass_on();
    }

private:
    static constexpr std::uint64_t files_per_pass = 4096;
    void pass_on()
    {
        if (running_)
            running_->add(files_, total_ - passed_);
        files_ = 0;
        passed_ = total_;
    }

    Folder &folder_;
    RunningCount *const running_;
    const bool deep_;
    std::uint64_t total_ = 0;
    std::uint64_t unshared_ = 0;
    std::uint64_t files_ = 0;  // not passed on yet
    std::uint64_t passed_ = 0; // of total_
};

} // namespace walk
