#pragma once
// Measuring folders through descriptors; private to the core.
//
// Every folder is opened relative to its parent's descriptor with O_DIRECTORY | O_NOFOLLOW,
// so nothing but a folder is ever opened (a pipe never blocks the walk) and a folder swapped
// for a link mid-walk is not followed. An entry's kind comes from the listing where the file
// system records it, so folders and links cost no stat; regular files, and entries of
// unknown kind, cost one stat that does not follow links. No path is built below the
// folder being measured and nothing is allocated per entry.
//
// Its pieces, in core/walk/: records.h, a measurement's records; pool.h and pool.cpp, the
// queue and the gate; lister.h and lister.cpp, the per-entry listing loop; deep_walk.cpp, the
// walk below the depth limit; walker.cpp, Walker over the pool; threads.cpp, the thread count;
// listing.h and listing.cpp, listing and probing; tallies.* and disk_space.*, what a walk counts
// besides bytes; system_calls_posix.cpp and walk_<platform>.*, what is asked of the system.

#include "core/system/file_identity.h"
#include "core/system/file_systems.h"
#include "core/system/native_handle.h"
#include "core/system/unique_fd.h"
#include "core/walk/disk_space.h"
#include "core/walk/tallies.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace summary {
class Builder;
}

namespace walk {

using clearloft::folder_handle;
using Fd = clearloft::UniqueFd;

// The threads of a Walker and what they share; private to core/walk/.
struct Pool;

// One entry of a listing read whole. `type` is the listing's own d_type (DT_UNKNOWN when
// the file system does not record kinds).
struct Entry {
    std::string name;
    unsigned char type;
    std::uint64_t inode = 0; // as the listing gives it (d_ino)
};

// Reads the whole listing of the open folder `dir_fd`, "." and ".." left out, in the order
// the file system gives it. Returns 0, or the errno of a failure, opening or part-way, which
// leaves `entries` empty.
int read_listing(folder_handle dir_fd, std::vector<Entry> &entries);

enum class Kind { file, folder, other };

// `folder` with the separator that joins a name to it, none added when it ends in one. On
// Windows either separator ends a folder, and "/" joins, as Qt spells paths there too.
inline std::string folder_prefix(const std::string &folder)
{
#ifdef _WIN32
    if (folder.ends_with('\\'))
        return folder;
#endif
    return folder.ends_with('/') ? folder : folder + '/';
}

// Opens the folder `path`, links followed, read-only, and nothing that is not a folder; an
// empty Fd and errno when it cannot.
Fd open_folder_path(const std::string &path);

// What `path` names, links followed: a file (its length in `size`) or a folder; nothing for
// anything else or when it cannot be examined.
std::optional<Kind> kind_of_path(const std::string &path, std::uint64_t &size);

// A file's space on disk and identity, from the same stat as its length.
struct FileSpace {
    std::uint64_t allocated = 0; // st_blocks x 512
    std::uint64_t links = 1;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// What `name` inside `dir_fd` is, links not followed: `type` from the listing decides when
// it is conclusive, otherwise a stat does. For a file, `size` receives its length and
// `space`, when given, its space on disk; a file whose size cannot be read counts as
// `other`.
Kind probe(folder_handle dir_fd, const char *name, unsigned char type, std::uint64_t &size,
           FileSpace *space = nullptr);

// What a walk is told once, when it is made.
struct Options {
    // Folders at this depth or deeper are not entered and count nothing, unless all_levels.
    int max_depth = 10;
    // Folders at max_depth and deeper are entered as well, however deep they go, and their
    // files counted apart (Outcome::deeper), never in the total; their space on disk joins
    // the rest. Such folders are walked with a few descriptors and no recursion whatever the
    // depth (see Walker).
    bool all_levels = false;
    // Once a stop is requested the walk ends early, keeping what it has counted. Only the
    // owner of the walk holds the source; the walk only reads.
    std::stop_token stop;
    // Folders on another mounted file system than their parent's (bind mounts included) are
    // not entered. Folders on a kernel file system (on_kernel_file_system) never are.
    bool one_file_system = false;
    // When set, every folder entered below a measured child, and every file counted, is kept in
    // this summary of the tree (core/summary/builder.h), which outlives the walk.
    summary::Builder *summary = nullptr;
    // Further rules of a walk belong here, so that they reach every thread of it through
    // the one value.
};

// Sums the regular files beneath folders, honouring the depth limit and the stop request.
//
// There is one listing loop and one place where a sub-folder is entered, whatever the number
// of threads. A sub-folder met while listing is handed to an idle thread of a pool when one
// may take it; otherwise the thread that met it lists it at once, inside its own listing.
// Past the first thousand entries of a listing, its files are handed out the same way in
// batches of a few hundred, so that one huge folder is counted by every thread. A folder's
// total is its own files plus its sub-folders' totals, added up the tree as each one ends,
// so it comes out the same, to the byte, whichever thread counted what, failures part-way
// included. With one thread nothing is ever handed out and no thread is started:
// that is the sequential walk, depth first, in listing order.
//
// With Options::all_levels, a folder at or below the depth limit that no thread may take is
// walked by the thread that met it without recursion: each folder's listing is read whole,
// files counted and sub-folders' names kept, and only the innermost `deep_levels_open`
// levels keep their descriptor. A level whose descriptor was closed is reached again through
// ".." of the level below it, and only if it is still the same folder (device and inode);
// otherwise what it had left to enter is recorded as unreadable. So a tree of any depth costs
// neither stack nor more than deep_levels_open + 2 descriptors per thread beyond the usual.
//
// The helpers start at the first measurement and are joined by the destructor; between
// measurements they sleep. Measurements may overlap (begin_child): the calling thread opens
// one folder, hands it to the pool like a sub-folder, and goes on to the next while the pool
// still measures the earlier ones, so no thread idles at the end of each. A measurement has
// ended only when every folder it handed out has been counted, and the destructor returns
// only when every measurement has ended, so no thread still reads the tree, or its
// descriptors, after that.
//
// Open descriptors stay bounded: a folder waiting for a thread is held open (opened by the
// thread that met it, relative to its parent; a batch holds a duplicate of its folder's),
// and at most `max_waiting` wait. Each thread holds at most one listing per level below the
// one it took. So with the default depth limit of 10 a walk holds at most max_waiting + 10 x
// threads descriptors, besides the caller's own (max_waiting + (10 + deep_levels_open + 2) x
// threads with all_levels). What the walks of one process hold beyond their calling threads'
// listings, waiting folders and helpers' listings, comes out of one budget, half of the
// process's descriptor limit: a walk takes fewer helpers, and lists a folder itself rather than
// let it wait, when the budget is spent, so walks running at once never make a folder fail for
// want of descriptors, and each can always go on with its calling thread alone. (The portable
// listing, built where getdents64 is not, reads through readdir on a duplicate: one more per
// level.) A measurement begun is such a waiting folder until a thread takes it, and its record
// (totals, multi-link files met, the first unreadable folders) is dropped once its outcome has been
// read.
//
// The pool is a queue under one mutex, not a task library: a task is a whole folder, tens of
// system calls, so the queue is never what the walk waits on, and every hand-over between
// threads goes through synchronisation that ThreadSanitizer sees.
class Walker {
public:
    static constexpr std::size_t buffer_size = 32 * 1024;
    static constexpr std::size_t max_waiting = 256;
    static constexpr std::size_t deep_levels_open = 4;

    // `threads` counts the calling thread: threads - 1 helpers are started, and those the
    // process's descriptor budget has no listings for take no folder. Of the others, only
    // `warm_threads` (all when 0 or more) take folders until a thread of the walk has had to
    // wait for the disk; from then on all do, so that a cold disk has many reads to serve at
    // once while a warm cache, which keeps the processor busy, is read by fewer.
    explicit Walker(Options options, unsigned threads = 1, unsigned warm_threads = 0);
    ~Walker();
    Walker(const Walker &) = delete;
    Walker &operator=(const Walker &) = delete;

    // Total bytes of the regular files in the open folder `dir_fd`, which lies at `depth`,
    // and in its sub-folders above the depth limit. Nothing when the listing fails after it
    // was opened: that folder's partial total is dropped. Measurements are made from one
    // thread, the walk's caller; measure() returns when its own folder is measured.
    std::optional<std::uint64_t> measure(folder_handle dir_fd, int depth);

    // Measures the folder `name` inside `parent_fd` at `depth`: 0 when stopped, at or below
    // the depth limit, not a folder (a link included), unreadable, or failing part-way.
    // `disk`, when given, receives the space on disk of the files counted: single-link
    // files' blocks summed as the bytes are (a folder failing part-way drops its share), and
    // every multi-link file met with the number of its names met, whichever thread met them.
    std::uint64_t measure_child(folder_handle parent_fd, const char *name, int depth,
                                DiskUsage *disk = nullptr);

    // How a measurement begun with begin_child() ended: its total and space on disk as
    // measure_child gives them; whether the stop request cut it short, so that they count
    // only what was reached before; and the folders beneath it that could not be opened or
    // listed, in the order met.
    struct Outcome {
        std::uint64_t total = 0;
        // With Options::all_levels: bytes of the files in folders at or below the depth
        // limit, which `total` leaves out.
        std::uint64_t deeper = 0;
        bool failed = false; // its own listing failed part-way, so its total is 0
        DiskUsage disk;
        bool cut = false;
        std::uint64_t unreadable_count = 0;
        std::vector<UnreadableFolder> unreadable; // the first UnreadableFolders::max_listed
        // With Options::one_file_system: the folders beneath it not entered because they lie
        // on another mount (reasons empty).
        std::uint64_t mounts_count = 0;
        std::vector<UnreadableFolder> mounts;
    };

    // Begins measuring the folder `name` inside `parent_fd` at `depth` and returns without
    // waiting for it: it is opened and handed to the pool, or listed on the calling thread
    // when no thread may take it, and its sub-folders may be measured after. So the pool works
    // on many measurements at once, with no pause between them. `counts`, when given,
    // receives its files and bytes as they are counted (once per folder listed, and every few
    // thousand files within a long listing). Returns the measurement's number for ended() and
    // wait(), counting from 0 in the order begun (measure() counts too). A measurement begun
    // and never waited for is ended by the destructor: ask the walk to stop first, or the
    // destructor waits for it to be measured in full.
    // `parent`, when given, is parent_fd's place_of_folder(): a caller beginning many children of
    // one folder asks for it once rather than once per child. `opened`, when given, receives
    // what clearloft::examine says of the very folder opened to be measured, where one was.
    std::size_t begin_child(folder_handle parent_fd, const char *name, int depth,
                            std::shared_ptr<RunningCount> counts = nullptr,
                            const Place *parent = nullptr,
                            std::optional<clearloft::Examined> *opened = nullptr);

    // Where the open folder `dir_fd` lies, as this walk tells places apart.
    Place place_of_folder(folder_handle dir_fd) const;

    // The outcome of measurement `id` if it has ended, without waiting; once given, it is
    // not given again, and a measurement's outcome is asked for only after those of every
    // measurement begun before it. Both rethrow what a thread of the walk threw.
    std::optional<Outcome> ended(std::size_t id);

    // The outcome of measurement `id` once it has ended; meanwhile the calling thread
    // measures waiting folders of any measurement.
    Outcome wait(std::size_t id);

private:
    std::unique_ptr<Pool> pool_;
};

inline constexpr unsigned max_threads = 32;

// Threads a scan measures with, the calling thread included, given the setting
// CLEARLOFT_SCAN_THREADS (null when unset): the setting when it is exactly a number from 1 to
// max_threads, otherwise a choice made for this machine. One means the sequential walk.
unsigned scan_threads_from(const char *setting);

// scan_threads_from(CLEARLOFT_SCAN_THREADS), read once per process.
unsigned scan_threads();

// The threads of scan_threads() that take folders while the cache serves the walk: one per
// processor the process may run on, or all of them when CLEARLOFT_SCAN_THREADS sets the count.
unsigned scan_warm_threads();

// Test seam: when set, called on the walking thread before each entry of a measured folder,
// with that folder's open descriptor and depth, so a test can act at a known point of a walk.
// Null in use.
using EntryHook = void (*)(folder_handle dir_fd, int depth);
inline std::atomic<EntryHook> entry_hook{nullptr};

} // namespace walk
