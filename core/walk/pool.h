#pragma once
// The walk's pool, private to core/walk/: its queue of waiting folders under one mutex, the
// gate that lets more threads take folders once the disk is waited on, the measurements not
// read yet, and the one place where the walk enters a folder. Its members are defined in
// pool.cpp; work_until in lister.h, where the Lister it runs tasks through is complete.

#include "core/walk/records.h"
#include "core/walk/walk.h"
#include "core/walk/walk_platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace walk {

class Lister;

// The threads of one Walker and what they share (walk.h tells how they work together).
struct Pool {
    Pool(Options walk_options, unsigned helper_count, unsigned warm_threads)
        : options(std::move(walk_options)), helpers_wanted(helper_count),
          waiting_limit(helper_count == 0 ? 0 : Walker::max_waiting),
          allowed(warm_threads == 0 ? helper_count + 1 : std::min(warm_threads, helper_count + 1))
    {
    }

    // The descriptors every walk of the process holds beyond what its calling thread needs:
    // its waiting folders, and the listings its helpers may hold one inside another. They
    // come out of one budget, half of the process's limit (as it stands when a walk begins),
    // so that walks running at once list more folders themselves rather than make a folder
    // count nothing because it could not be opened. The rest is left to the program, and to
    // each walk's calling thread, which may always hold its own listings.
    class Descriptors {
    public:
        Descriptors();
        // Takes as many shares of `each`, up to `most`, as the budget holds; says how many.
        std::uint64_t draw(std::uint64_t most, std::uint64_t each);
        void give_back(std::uint64_t count);

    private:
        std::uint64_t budget_; // ~0: no limit, nothing counted
    };

    // Listings one thread may hold open at once, one inside another.
    int levels_held() const
    {
        return options.all_levels ? options.max_depth + int(Walker::deep_levels_open) + 2
                                  : options.max_depth;
    }

    // What one helper may hold of the budget: its listings one inside another.
    std::uint64_t helper_levels() const { return std::uint64_t(std::max(levels_held(), 1)); }

    bool stopped() const { return options.stop.stop_requested(); }

    bool deep(int depth) const { return depth >= options.max_depth; }

    // The one place where the walk enters a folder: nothing when stopped, at the depth
    // limit (unless all_levels), when `name` is not a folder that can be opened (recorded in
    // `unreadable`), or when it lies on a file system not to enter (recorded in `mounts` when
    // for lying on another mount). `parent` is where the folder holding it lies; `place`
    // receives where it lies itself. `unread`, when given, is set when `unreadable` got the
    // folder; `inode`, when given, holds the inode the listing gave, and is set to 0 where it
    // may not be the opened folder's own (at the top of a mount).
    Fd enter(folder_handle parent_fd, const char *name, int depth, const Place &parent,
             Place &place, UnreadableFolders &unreadable, UnreadableFolders &mounts,
             bool *unread = nullptr, std::uint64_t *inode = nullptr) const
    {
        if (stopped() || (deep(depth) && !options.all_levels))
            return Fd();
        bool same_mount = false;
        Fd fd(platform::open_folder(parent_fd, name, same_mount));
        if (!fd) {
            const int failure = errno;
            // Swapped for a link or a file since it was listed: no folder was left unread.
            if (failure != ENOTDIR && failure != ELOOP) {
                unreadable.add(path_of(parent_fd, name), failure);
                if (unread)
                    *unread = true;
            }
            return Fd();
        }
        // On one mount, a folder lies on its parent's file system. Not so for one file
        // system's parts of their own devices (btrfs subvolumes), which `du -x` leaves out
        // too; so when staying on one file system, every folder's device is looked at.
        if (same_mount && !options.one_file_system) {
            place = parent;
            return fd;
        }
        if (inode)
            *inode = 0;
        if (!place_of(fd.get(), options.one_file_system, place))
            place = parent;
        // Only a folder whose device differs from its parent's can lie on another file
        // system, so the file system's type is asked for only where a walk crosses into one.
        if (place.dev != parent.dev) {
            if (options.one_file_system) {
                mounts.add(path_of(parent_fd, name), std::string());
                return Fd();
            }
            if (on_kernel_file_system(fd.get()))
                return Fd();
        } else if (options.one_file_system && place.mount != parent.mount) {
            mounts.add(path_of(parent_fd, name), std::string()); // a bind mount
            return Fd();
        }
        return fd;
    }

    Place place_of_open(folder_handle fd) const
    {
        Place place;
        place_of(fd, options.one_file_system, place);
        return place;
    }

    // Adds a measurement's Root and returns its number; its count stands for its own
    // listing.
    std::size_t new_root(const Place &place, std::shared_ptr<RunningCount> counts);
    Root &root(std::size_t id) { return roots[id - first_root]; }
    // The outcome of measurement `id` once ended. Read once: it takes the root's record, and
    // drops the roots read, which are at the front.
    Walker::Outcome outcome(std::size_t id);
    void start_helpers();
    void helper_loop(unsigned index);
    void open_gate();
    // Queues the task, taking it, unless the queue is full.
    bool try_hand_out(Task &task);
    // Runs waiting tasks until `done` holds, sleeping on `wake` while there are none and
    // counted in `idle` meanwhile; `lock` is held on entry and on return.
    template <typename Done>
    void work_until(std::unique_lock<std::mutex> &lock, Lister &lister,
                    std::condition_variable &wake, std::size_t &idle, Done done);
    void finish(Folder *folder);
    // With a summary: the sums of `folder`, whose walk has ended, into its record.
    void keep_sums(const Folder &folder, std::uint64_t linked);
    void keep_error(std::exception_ptr error);
    void close();

    const Options options;
    const unsigned helpers_wanted;
    // 0: every folder is listed by the thread that meets it. Set before the helpers start.
    std::size_t waiting_limit;
    Descriptors descriptors;
    // Helpers whose listings are drawn from the budget: only they take folders; the others
    // sleep at the gate until the walk ends.
    unsigned helpers_drawn = 0;

    std::mutex mutex;
    // Helpers sleep on one, the measuring caller on the other, so that the end of a
    // measurement wakes the caller alone.
    std::condition_variable helper_wake; // a task was handed out, or closing
    std::condition_variable caller_wake; // a task was handed out, or a measurement ended
    // Helpers past the number `allowed` (the caller counted) sleep here until the gate opens.
    std::condition_variable gate_wake;
    unsigned allowed;
    std::atomic<bool> gate_open{false};
    std::size_t idle_helpers = 0;
    std::size_t idle_caller = 0;
    // Waiting tasks, oldest first: the oldest are the nearest the top of the tree, and so
    // the largest shares of work.
    std::array<Task, Walker::max_waiting> waiting{};
    std::size_t first = 0;
    std::size_t count = 0;
    bool closing = false;
    // The measurements whose outcome is not read yet, in the order begun; only the caller
    // adds to it and reads from it. The first is number `first_root`.
    std::deque<Root> roots;
    std::size_t first_root = 0;
    std::exception_ptr error;
    std::vector<std::thread> helpers;
    std::unique_ptr<Lister> caller_lister;
};

} // namespace walk
