#pragma once
// Measuring folders through descriptors; private to the core.
//
// Every folder is opened relative to its parent's descriptor with O_DIRECTORY | O_NOFOLLOW,
// so nothing but a folder is ever opened (a pipe never blocks the walk) and a folder swapped
// for a link mid-walk is not followed. An entry's kind comes from the listing where the file
// system records it, so folders and links cost no stat; regular files, and entries of
// unknown kind, cost one stat that does not follow links. No path is built below the
// folder being measured and nothing is allocated per entry.

#include "core/unique_fd.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walk {

using Fd = clearloft::UniqueFd;

// One entry of a listing read whole. `type` is the listing's own d_type (DT_UNKNOWN when
// the file system does not record kinds).
struct Entry {
    std::string name;
    unsigned char type;
};

// Reads the whole listing of the open folder `dir_fd`, "." and ".." left out, in the order
// the file system gives it. Returns 0, or the errno of a failure, opening or part-way, which
// leaves `entries` empty.
int read_listing(int dir_fd, std::vector<Entry> &entries);

enum class Kind { file, folder, other };

// What `name` inside `dir_fd` is, links not followed: `type` from the listing decides when
// it is conclusive, otherwise a stat does. For a file, `size` receives its length; a file
// whose size cannot be read counts as `other`.
Kind probe(int dir_fd, const char *name, unsigned char type, std::uint64_t &size);

// Sums the regular files beneath folders, honouring a depth limit and a stop flag.
// One walker serves one thread; it keeps one listing buffer per level, reused for every
// folder at that level.
class FolderWalker {
public:
    static constexpr std::size_t buffer_size = 32 * 1024;

    // The walk ends early, keeping what it has counted, once `running` is false.
    FolderWalker(const std::atomic<bool> &running, int max_depth)
        : running_(running), max_depth_(max_depth)
    {
    }

    // Total bytes of the regular files in the open folder `dir_fd`, which lies at `depth`,
    // and in its sub-folders above the depth limit. Nothing when the listing fails after it
    // was opened: that folder's partial total is dropped.
    std::optional<std::uint64_t> measure(int dir_fd, int depth);

    // Measures the folder `name` inside `parent_fd` at `depth`: 0 when stopped, at or below
    // the depth limit, not a folder (a link included), unreadable, or failing part-way.
    std::uint64_t measure_child(int parent_fd, const char *name, int depth);

private:
    char *buffer_for_level();

    const std::atomic<bool> &running_;
    const int max_depth_;
    std::size_t level_ = 0;
    std::vector<std::unique_ptr<char[]>> buffers_;
};

// Measures like FolderWalker, with the sub-folders met while listing handed to a pool of
// threads: an idle thread takes the next one, lists it descriptor-relative and hands on the
// sub-folders it meets in turn. A folder's total is its own files plus its sub-folders'
// totals, added up the tree as each one ends, so it comes out the same, to the byte, as
// FolderWalker's, failures part-way included. With one thread it is FolderWalker and starts
// no thread.
//
// The helpers start at the first measurement and are joined by the destructor; between
// measurements they sleep. A measurement returns only when every folder it handed out has
// been counted, so no thread still reads the tree, or its descriptors, after it returns.
//
// Open descriptors stay bounded: a folder waiting for a thread is held open (opened by the
// thread that met it, relative to its parent), and at most `max_waiting` wait, fewer when
// the process's descriptor limit is low; when that many wait, the thread that meets another
// sub-folder lists it itself, right away. Each thread holds at most one listing per level
// below the one it took. So with the default depth limit of 10 a walk holds at most
// max_waiting + 10 x threads descriptors, besides the caller's own.
//
// The pool is a queue under one mutex, not a task library: a task is a whole folder, tens of
// system calls, so the queue is never what the walk waits on, and every hand-over between
// threads goes through synchronisation that ThreadSanitizer sees.
class ParallelWalker {
public:
    static constexpr std::size_t max_waiting = 256;

    // `threads` counts the calling thread: threads - 1 helpers are started.
    ParallelWalker(const std::atomic<bool> &running, int max_depth, unsigned threads);
    ~ParallelWalker();
    ParallelWalker(const ParallelWalker &) = delete;
    ParallelWalker &operator=(const ParallelWalker &) = delete;

    // As FolderWalker's. Measurements follow one another: one at a time, from one thread.
    std::optional<std::uint64_t> measure(int dir_fd, int depth);
    std::uint64_t measure_child(int parent_fd, const char *name, int depth);

private:
    struct Pool;
    FolderWalker sequential_;
    std::unique_ptr<Pool> pool_;
};

// Threads a scan measures with, the calling thread included: CLEARLOFT_SCAN_THREADS when it
// holds a number from 1 to max_threads (read once per process), otherwise a choice made for
// this machine. One means the sequential walk.
unsigned scan_threads();
inline constexpr unsigned max_threads = 32;

// Test seam: when set, called on the walking thread before each entry of a measured folder,
// with that folder's depth, so a test can act at a known point of a walk. Null in use.
using EntryHook = void (*)(int depth);
inline std::atomic<EntryHook> entry_hook{nullptr};

} // namespace walk
