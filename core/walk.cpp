#include "core/walk.h"

// The platform's DirStream, chosen by CMake.
#include CLEARLOFT_WALK_PLATFORM_HEADER

#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#ifndef ESTALE // Windows's C runtime: a folder that cannot be reached again is gone
#define ESTALE ENOENT
#endif

namespace walk {

#ifndef _WIN32
// What every POSIX system shares; Windows has its own in walk_windows.cpp.
bool platform::fstatat_entry(folder_handle dir_fd, const char *name, EntryStat &entry)
{
    struct stat st;
    if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    entry.mode = st.st_mode;
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.allocated = static_cast<std::uint64_t>(st.st_blocks) * 512;
    entry.links = static_cast<std::uint64_t>(st.st_nlink);
    entry.device = static_cast<std::uint64_t>(st.st_dev);
    entry.inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

folder_handle platform::open_parent(folder_handle dir_fd)
{
    return ::openat(dir_fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool platform::identify_folder(folder_handle fd, std::uint64_t &device, std::uint64_t &inode)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    device = static_cast<std::uint64_t>(st.st_dev);
    inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

folder_handle platform::duplicate(folder_handle fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

std::uint64_t platform::open_files_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return ~std::uint64_t(0);
    return std::uint64_t(limit.rlim_cur);
}

Fd open_folder_path(const std::string &path)
{
    return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<Kind> kind_of_path(const std::string &path, std::uint64_t &size)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISREG(st.st_mode)) {
        size = static_cast<std::uint64_t>(st.st_size);
        return Kind::file;
    }
    if (S_ISDIR(st.st_mode))
        return Kind::folder;
    return std::nullopt;
}
#endif

using platform::DirStream;
using platform::Step;

int read_listing(folder_handle dir_fd, std::vector<Entry> &entries)
{
    const auto buffer = std::make_unique_for_overwrite<char[]>(Walker::buffer_size);
    DirStream stream(dir_fd, buffer.get(), Walker::buffer_size);
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    for (;;) {
        switch (stream.next(name, type)) {
        case Step::entry:
            entries.push_back({name, type, stream.inode()});
            break;
        case Step::end:
            return 0;
        case Step::failed: {
            const int error = errno ? errno : EIO;
            entries.clear();
            return error;
        }
        }
    }
}

namespace {

// probe(), with what the listing said of the entry where it says it (`listed`).
Kind probe_entry(folder_handle dir_fd, const char *name, unsigned char type,
                 const platform::EntryStat *listed, std::uint64_t &size, FileSpace *space)
{
    if (type == DT_DIR)
        return Kind::folder;
    if (type != DT_REG && type != DT_UNKNOWN)
        return Kind::other;
    platform::EntryStat st;
    if (listed)
        st = *listed;
    else if (!platform::stat_entry(dir_fd, name, st))
        return Kind::other;
    if (S_ISREG(st.mode)) {
        size = st.size;
        if (space)
            *space = {st.allocated, st.links, st.device, st.inode};
        return Kind::file;
    }
    return S_ISDIR(st.mode) ? Kind::folder : Kind::other;
}

} // namespace

Kind probe(folder_handle dir_fd, const char *name, unsigned char type, std::uint64_t &size,
           FileSpace *space)
{
    return probe_entry(dir_fd, name, type, nullptr, size, space);
}

namespace {

// As path_of() joins a name to a folder.
#ifdef _WIN32
constexpr char path_separator = '\\';
#else
constexpr char path_separator = '/';
#endif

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

} // namespace

struct Walker::Pool {
    Pool(Options walk_options, unsigned helper_count, unsigned warm_threads)
        : options(std::move(walk_options)), helpers_wanted(helper_count),
          waiting_limit(helper_count == 0 ? 0 : waiting_limit_for(helper_count + 1, levels_held())),
          allowed(warm_threads == 0 ? helper_count + 1 : std::min(warm_threads, helper_count + 1))
    {
    }

    // max_waiting, or fewer when the process may open few descriptors: the walk keeps to
    // half of them, so that a low limit makes it list more folders itself instead of making
    // a folder count nothing because it could not be opened.
    static std::size_t waiting_limit_for(unsigned threads, int levels_held)
    {
        const std::uint64_t open_limit = platform::open_files_limit();
        if (open_limit == ~std::uint64_t(0))
            return max_waiting;
        const std::uint64_t levels = std::uint64_t(std::clamp(levels_held, 1, 1000));
        const std::uint64_t held = std::uint64_t(threads) * levels;
        const std::uint64_t half = open_limit / 2;
        return half > held ? std::size_t(std::min<std::uint64_t>(half - held, max_waiting)) : 0;
    }

    // Listings one thread may hold open at once, one inside another.
    int levels_held() const
    {
        return options.all_levels ? options.max_depth + int(deep_levels_open) + 2
                                  : options.max_depth;
    }

    bool stopped() const { return options.stop.stop_requested(); }

    bool deep(int depth) const { return depth >= options.max_depth; }

    // The one place where the walk enters a folder: nothing when stopped, at the depth
    // limit (unless all_levels), when `name` is not a folder that can be opened (recorded in
    // `unreadable`), or when it lies on a file system not to enter (recorded in `mounts` when
    // for lying on another mount). `parent` is where the folder holding it lies; `place`
    // receives where it lies itself.
    Fd enter(folder_handle parent_fd, const char *name, int depth, const Place &parent,
             Place &place, UnreadableFolders &unreadable, UnreadableFolders &mounts) const
    {
        if (stopped() || (deep(depth) && !options.all_levels))
            return Fd();
        bool same_mount = false;
        Fd fd(platform::open_folder(parent_fd, name, same_mount));
        if (!fd) {
            const int failure = errno;
            // Swapped for a link or a file since it was listed: no folder was left unread.
            if (failure != ENOTDIR && failure != ELOOP)
                unreadable.add(path_of(parent_fd, name), failure);
            return Fd();
        }
        // On one mount, a folder lies on its parent's file system. Not so for one file
        // system's parts of their own devices (btrfs subvolumes), which `du -x` leaves out
        // too; so when staying on one file system, every folder's device is looked at.
        if (same_mount && !options.one_file_system) {
            place = parent;
            return fd;
        }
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

    // One per thread: the listing buffers of the folders it lists one inside another.
    class Lister {
    public:
        explicit Lister(Pool &owner) : pool_(owner) {}

        // Lists `dir_fd`: its files go to folder.total, its sub-folders are handed out or,
        // when no thread may take them, listed here and now.
        void list(Folder &folder, folder_handle dir_fd, int depth);
        // Lists the task's folder, or counts its batch, closes it, and lets go of its count.
        void run(Task task);
        // As run, for a folder at or below the depth limit: it and everything beneath it are
        // walked here without recursion, with few descriptors open (see Walker).
        void run_deep(Task task);

    private:
        // Counts one entry of `folder`, open as `dir_fd`: a file joins `counted`, a
        // sub-folder is entered. False once the walk is stopped.
        // `listed` is what the listing says of it, where it says it.
        bool entry(Folder &folder, folder_handle dir_fd, const char *name, unsigned char type,
                   int depth, Counted &counted, const platform::EntryStat *listed = nullptr);
        // Before each entry of `folder` at `depth`: the tests' hook, then the stop request.
        // False once the walk is stopped, the folder marked as cut short.
        bool going_on(Folder &folder, folder_handle dir_fd, int depth) const;
        // Counts the entry if it is a file, and says what it is.
        static Kind count(folder_handle dir_fd, const char *name, unsigned char type,
                          const platform::EntryStat *listed, Counted &counted);
        bool count_batch(Folder &folder, folder_handle dir_fd, const Batch &batch, int depth,
                         Counted &counted);
        // Hands the batch to the pool, or counts it here when no thread may take it; it
        // comes back empty.
        void pass_batch(Folder &folder, folder_handle dir_fd, std::unique_ptr<Batch> &batch,
                        int depth, Counted &counted);
        void sub_folder(Folder &parent, folder_handle parent_fd, const char *name, int depth);
        // Reads the whole listing of `folder`, open as `dir_fd` at `depth`, counting its
        // files and keeping its sub-folders' names; on a failure part-way the folder fails
        // and no name is kept. False once the walk is stopped.
        bool read_deep(Folder &folder, folder_handle dir_fd, int depth,
                       std::vector<std::string> &folders);
        char *buffer(std::size_t level);
        // Opens the gate to every thread once this thread has had to read from the disk.
        void watch_disk();

        Pool &pool_;
        std::size_t level_ = 0;
        std::vector<std::unique_ptr<char[]>> buffers_;
        unsigned listed_ = 0;
        std::uint64_t blocks_read_ = platform::blocks_read();
    };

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
    void keep_error(std::exception_ptr error);
    void close();

    const Options options;
    const unsigned helpers_wanted;
    const std::size_t waiting_limit; // 0: every folder is listed by the thread that meets it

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
    std::array<Task, max_waiting> waiting{};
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

char *Walker::Pool::Lister::buffer(std::size_t level)
{
    if (level >= buffers_.size())
        buffers_.resize(level + 1);
    auto &buffer = buffers_[level];
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
    return buffer.get();
}

void Walker::Pool::Lister::list(Folder &folder, folder_handle dir_fd, int depth)
{
    // This folder's listing stays open while its sub-folders listed here are, so each level
    // needs a buffer of its own.
    DirStream stream(dir_fd, buffer(level_), buffer_size);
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
            if (!entry(folder, dir_fd, name, type, depth, counted, listed))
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

bool Walker::Pool::Lister::going_on(Folder &folder, folder_handle dir_fd, int depth) const
{
    if (const EntryHook hook = entry_hook.load(std::memory_order_relaxed)) [[unlikely]]
        hook(dir_fd, depth);
    if (pool_.stopped()) {
        folder.cut.store(true, std::memory_order_relaxed);
        return false;
    }
    return true;
}

Kind Walker::Pool::Lister::count(folder_handle dir_fd, const char *name, unsigned char type,
                                 const platform::EntryStat *listed, Counted &counted)
{
    std::uint64_t size = 0;
    FileSpace space;
    const Kind kind = probe_entry(dir_fd, name, type, listed, size, &space);
    if (kind == Kind::file)
        counted.file(size, space);
    return kind;
}

bool Walker::Pool::Lister::entry(Folder &folder, folder_handle dir_fd, const char *name,
                                 unsigned char type, int depth, Counted &counted,
                                 const platform::EntryStat *listed)
{
    if (!going_on(folder, dir_fd, depth))
        return false;
    if (count(dir_fd, name, type, listed, counted) == Kind::folder)
        sub_folder(folder, dir_fd, name, depth + 1);
    return true;
}

bool Walker::Pool::Lister::count_batch(Folder &folder, folder_handle dir_fd, const Batch &batch,
                                       int depth, Counted &counted)
{
    const char *name = batch.names.data();
    for (const unsigned char type : batch.types) {
        if (!entry(folder, dir_fd, name, type, depth, counted))
            return false;
        name += std::strlen(name) + 1;
    }
    return true;
}

void Walker::Pool::Lister::pass_batch(Folder &folder, folder_handle dir_fd,
                                      std::unique_ptr<Batch> &batch, int depth, Counted &counted)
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

void Walker::Pool::Lister::sub_folder(Folder &parent, folder_handle parent_fd, const char *name,
                                      int depth)
{
    Place place;
    Fd fd = pool_.enter(parent_fd, name, depth, parent.place, place, parent.root->unreadable,
                        parent.root->mounts);
    if (!fd) {
        if (pool_.stopped())
            parent.cut.store(true, std::memory_order_relaxed);
        return;
    }
    auto folder = std::make_unique<Folder>(&parent);
    folder->place = place;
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

bool Walker::Pool::Lister::read_deep(Folder &folder, folder_handle dir_fd, int depth,
                                     std::vector<std::string> &folders)
{
    DirStream stream(dir_fd, buffer(level_), buffer_size);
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
            return true;
        }
        }
        if (!going_on(folder, dir_fd, depth))
            return false;
        // What the listing says of the entry, where it says it, spares a look at it.
        if (count(dir_fd, name, type, stream.listed(), counted) == Kind::folder)
            folders.emplace_back(name);
    }
}

void Walker::Pool::Lister::run_deep(Task task)
{
    struct Level {
        Folder *folder;
        Fd fd; // closed while the level is far above the one being read; the task's own is kept
        int depth;
        std::vector<std::string> folders; // sub-folders, entered in order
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
    levels.push_back({task.folder, Fd(), task.depth, {}});
    if (!read_deep(*task.folder, task.fd, task.depth, levels.back().folders))
        return;
    std::string lost; // the path of the level that could not be reached again
    const auto fd_of = [&](const Level &level) {
        return &level == &levels.front() ? task.fd : level.fd.get();
    };
    while (true) {
        Level &level = levels.back();
        const bool reachable = &level == &levels.front() || level.fd;
        if (reachable && level.next < level.folders.size() && !pool_.stopped()) {
            const std::string &name = level.folders[level.next++];
            Place place;
            Fd fd = pool_.enter(fd_of(level), name.c_str(), level.depth + 1, level.folder->place,
                                place, level.folder->root->unreadable, level.folder->root->mounts);
            if (!fd)
                continue;
            auto folder = std::make_unique<Folder>(level.folder);
            folder->place = place;
            level.folder->pending.fetch_add(1, std::memory_order_relaxed);
            const int depth = level.depth + 1;
            levels.push_back({folder.release(), std::move(fd), depth, {}});
            // Only the innermost levels keep their descriptor; one further up is known again
            // by its device and inode when the walk climbs back to it.
            if (levels.size() > deep_levels_open + 1) {
                Level &far = levels[levels.size() - 1 - deep_levels_open];
                if (far.fd)
                    platform::identify_folder(far.fd.get(), far.device, far.inode);
                far.fd.reset();
            }
            Level &entered = levels.back();
            if (!read_deep(*entered.folder, entered.fd.get(), depth, entered.folders))
                break;
            watch_disk();
            continue;
        }
        if (level.next < level.folders.size()) {
            if (pool_.stopped())
                level.folder->cut.store(true, std::memory_order_relaxed);
            else // it could not be reached again: what it had left is not counted
                level.folder->root->unreadable.add(lost, ESTALE);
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

void Walker::Pool::Lister::run(Task task)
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

void Walker::Pool::Lister::watch_disk()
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

void Walker::Pool::open_gate()
{
    if (gate_open.exchange(true, std::memory_order_relaxed))
        return;
    {
        const std::lock_guard lock(mutex);
        allowed = helpers_wanted + 1;
    }
    gate_wake.notify_all();
}

bool Walker::Pool::try_hand_out(Task &task)
{
    if (waiting_limit == 0)
        return false;
    std::unique_lock lock(mutex);
    if (count == waiting_limit)
        return false;
    waiting[(first + count) % waiting.size()] = std::move(task);
    ++count;
    std::condition_variable *const wake = idle_helpers > 0 ? &helper_wake
        : idle_caller > 0                                  ? &caller_wake
                                                           : nullptr;
    lock.unlock();
    if (wake)
        wake->notify_one();
    return true;
}

template <typename Done>
void Walker::Pool::work_until(std::unique_lock<std::mutex> &lock, Lister &lister,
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
        try {
            lister.run(std::move(task));
        } catch (...) {
            keep_error(std::current_exception());
        }
        lock.lock();
    }
}

void Walker::Pool::finish(Folder *folder)
{
    while (folder->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Folder *const parent = folder->parent;
        if (!parent) {
            // Notified under the lock: once the caller sees `ended`, it may destroy the pool,
            // so nothing of it is touched after the unlock.
            const std::lock_guard lock(mutex);
            folder->root->ended = true;
            caller_wake.notify_one();
            return;
        }
        const bool failed = folder->failed;
        const std::uint64_t total = failed ? 0 : folder->total.load(std::memory_order_relaxed);
        const std::uint64_t deeper = failed ? 0 : folder->deeper.load(std::memory_order_relaxed);
        const std::uint64_t unshared =
            failed ? 0 : folder->unshared.load(std::memory_order_relaxed);
        const bool cut = folder->cut.load(std::memory_order_relaxed);
        delete folder;
        // Seen by whoever ends the parent: the count below orders it.
        if (cut)
            parent->cut.store(true, std::memory_order_relaxed);
        parent->total.fetch_add(total, std::memory_order_relaxed);
        parent->deeper.fetch_add(deeper, std::memory_order_relaxed);
        parent->unshared.fetch_add(unshared, std::memory_order_relaxed);
        folder = parent;
    }
}

void Walker::Pool::keep_error(std::exception_ptr caught)
{
    const std::lock_guard lock(mutex);
    if (!error)
        error = std::move(caught);
}

void Walker::Pool::helper_loop(unsigned index)
{
    Lister lister(*this);
    std::unique_lock lock(mutex);
    // Past the gate, a helper sleeps apart from the others, so that handing out a folder
    // never wakes one that may not take it. Closing, every helper helps to empty the queue.
    while (index + 1 >= allowed && !closing)
        gate_wake.wait(lock);
    work_until(lock, lister, helper_wake, idle_helpers, [this] { return closing && count == 0; });
}

void Walker::Pool::start_helpers()
{
    helpers.reserve(helpers_wanted);
    for (unsigned i = 0; i < helpers_wanted; ++i) {
        try {
            helpers.emplace_back([this, i] { helper_loop(i); });
        } catch (const std::system_error &) {
            break; // fewer threads: the caller and those started do the work
        }
    }
}

void Walker::Pool::close()
{
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    helper_wake.notify_all();
    gate_wake.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
    // Without helpers (none could be started), folders handed out and not waited for are
    // still in the queue; their descriptors and counts must be let go.
    if (caller_lister) {
        std::unique_lock lock(mutex);
        work_until(lock, *caller_lister, caller_wake, idle_caller, [this] { return count == 0; });
    }
}

std::size_t Walker::Pool::new_root(const Place &place, std::shared_ptr<RunningCount> counts)
{
    if (!caller_lister) {
        caller_lister = std::make_unique<Lister>(*this);
        start_helpers();
    }
    roots.emplace_back(std::move(counts)).place = place;
    return first_root + roots.size() - 1;
}

Walker::Outcome Walker::Pool::outcome(std::size_t id)
{
    if (error)
        std::rethrow_exception(std::exchange(error, nullptr));
    Root &measured = root(id);
    Outcome out;
    out.cut = measured.cut.load(std::memory_order_relaxed);
    out.unreadable_count = measured.unreadable.count();
    out.unreadable = measured.unreadable.listed();
    out.mounts_count = measured.mounts.count();
    out.mounts = measured.mounts.listed();
    // No thread of the walk reads this root's tree any more: its record is the caller's.
    std::vector<LinkedFile> linked = measured.linked.take();
    out.failed = measured.failed;
    if (!measured.failed) {
        out.total = measured.total.load(std::memory_order_relaxed);
        out.deeper = measured.deeper.load(std::memory_order_relaxed);
        out.disk.unshared = measured.unshared.load(std::memory_order_relaxed);
        out.disk.allocated = out.disk.unshared;
        for (const LinkedFile &file : linked)
            out.disk.allocated += file.allocated;
        out.disk.linked = std::move(linked);
    }
    // Outcomes are read in the order begun, so the roots read are those at the front.
    while (!roots.empty() && id >= first_root) {
        roots.pop_front();
        ++first_root;
    }
    return out;
}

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
    Fd folder = pool.enter(parent_fd, name, depth, parent ? *parent : pool.place_of_open(parent_fd),
                           place, unreadable, mounts);
    const std::size_t id = pool.new_root(place, std::move(counts));
    Root &measured = pool.root(id);
    if (!folder) {
        measured.cut.store(pool.stopped(), std::memory_order_relaxed);
        measured.unreadable.merge(unreadable.count(), unreadable.listed());
        measured.mounts.merge(mounts.count(), mounts.listed());
        pool.finish(&measured);
        return id;
    }
    if (opened) {
        clearloft::Examined examined;
        if (clearloft::examine(folder.get(), "", examined) == 0)
            *opened = examined;
    }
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

namespace {

// Sixteen threads (one per core where there are more), of which three per core take folders
// while the cache serves the walk. On two cores (bench/run.sh --threads, medians of interleaved
// runs, times as a fraction of du's): warm, every count from 4 to 8 came within noise of the
// others on most shapes (a tree of 220,000 entries: 2 threads 0.48, 4 to 8 0.44, 16 0.45, 32
// 0.47), but on 5,000 small children 16 threads took 0.66 and 32 0.74 against 0.52 to 0.54 for
// 4 to 8, the threads beyond the cores only taking turns. With the page cache dropped, more
// threads kept paying (4 threads 0.60, 8 0.55, 32 0.51), as a disk serves more reads at once
// the more it is given.
unsigned cores() { return std::max(1u, std::thread::hardware_concurrency()); }
unsigned default_threads() { return std::min(max_threads, std::max(16u, cores())); }

std::optional<unsigned> setting_of(const char *setting)
{
    if (!setting)
        return std::nullopt;
    unsigned value = 0;
    const char *end = setting + std::strlen(setting);
    const auto [ptr, ec] = std::from_chars(setting, end, value);
    if (ec == std::errc() && ptr == end && value >= 1 && value <= max_threads)
        return value;
    return std::nullopt;
}

} // namespace

unsigned scan_threads_from(const char *setting)
{
    return setting_of(setting).value_or(default_threads());
}
unsigned scan_threads()
{
    static const unsigned threads = scan_threads_from(std::getenv("CLEARLOFT_SCAN_THREADS"));
    return threads;
}

unsigned scan_warm_threads()
{
    // Never fewer than two, so that a thread takes the sub-folders that the caller hands out
    // while it lists the children's own entries.
    static const unsigned threads = setting_of(std::getenv("CLEARLOFT_SCAN_THREADS"))
        ? scan_threads()
        : std::min(scan_threads(), std::max(2u, 3 * cores()));
    return threads;
}

} // namespace walk
