#pragma once
// Helpers shared by the tests: fixture files, running a check without root's privileges, and
// watching or holding a walk at a known point.

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArrayList>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/walk/walk.h"

namespace test_support {

// The order in which the file system lists a folder, which every walk must keep.
inline std::vector<std::string> listing_order(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *d = ::readdir(dir))
        if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0)
            names.emplace_back(d->d_name);
    ::closedir(dir);
    return names;
}

// A file of `size` bytes that takes no space on disk.
inline bool make_sparse_file(const std::string &path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return ok;
}

inline bool make_dir(const std::string &path) { return ::mkdir(path.c_str(), 0755) == 0; }

// True when something is at `path`, a link counting as itself and not as what it leads to.
inline bool exists_here(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// This test program, opened before privileges are dropped: see exec_this_program().
inline int unprivileged_program_fd = -1;

// What du says the regular files under `paths` (relative to `root`) take on disk together,
// each file once however many of its names are among them.
inline std::uint64_t du_files(const std::string &root, const QStringList &paths)
{
    if (paths.isEmpty())
        return 0;
    QStringList find_args;
    for (const QString &path : paths)
        find_args << QString::fromStdString(root) + u'/' + path;
    find_args << QStringLiteral("-type") << QStringLiteral("f") << QStringLiteral("-print0");
    QProcess find;
    find.start(QStringLiteral("find"), find_args);
    if (!find.waitForFinished())
        return ~std::uint64_t(0);
    QProcess du;
    du.start(QStringLiteral("du"),
             {QStringLiteral("-B1"), QStringLiteral("-c"), QStringLiteral("--files0-from=-")});
    du.write(find.readAllStandardOutput());
    du.closeWriteChannel();
    if (!du.waitForFinished())
        return ~std::uint64_t(0);
    const QList<QByteArray> lines = du.readAllStandardOutput().trimmed().split('\n');
    return lines.last().split('\t').first().toULongLong();
}

// Runs `set_up` then `check` in a forked child and returns the child's exit status (check's
// result, or whatever set_up exits with), or -1 if it did not exit normally.
inline int run_forked(const std::function<void()> &set_up, const std::function<int()> &check)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        set_up();
        const int rc = check();
        std::fflush(nullptr);
        ::_exit(rc);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs `check` in a child process, forked, not started anew, so the unprivileged user need
// not reach the build tree. When the tests run as root, the child first drops to the
// unprivileged user "nobody" so that permission bits apply; `prepare_as_root` runs in the
// child before the drop (for example to hand fixture folders to that user).
// Returns the child's exit status, or -1 if it did not exit normally.
inline int run_unprivileged(const std::function<int()> &check,
                            const std::function<void(uid_t, gid_t)> &prepare_as_root = {})
{
    return run_forked(
        [&] {
            unprivileged_program_fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
            if (::geteuid() != 0)
                return;
            const passwd *pw = ::getpwnam("nobody");
            const uid_t uid = pw ? pw->pw_uid : 65534;
            const gid_t gid = pw ? pw->pw_gid : 65534;
            if (prepare_as_root)
                prepare_as_root(uid, gid);
            // A scan history of its own, which the unprivileged user may write.
            if (const char *data = std::getenv("XDG_DATA_HOME")) {
                const std::string own =
                    std::string(data) + "/unprivileged-" + std::to_string(::getpid());
                if (::mkdir(own.c_str(), 0700) == 0 && ::chown(own.c_str(), uid, gid) == 0)
                    ::setenv("XDG_DATA_HOME", own.c_str(), 1);
            }
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(125);
        },
        check);
}

// For a check given to run_unprivileged that needs a fresh process (for example to make its
// own application object without privileges): runs this test program again from its start,
// with the same environment, through the descriptor opened before the drop. The build tree
// may lie where the unprivileged user cannot reach it, as in a clone under /root (mode 700),
// and the working folder is "/" for the same reason. Returns 126 only when that fails.
// With `function`, the program runs that test function alone.
inline int exec_this_program(const char *function = nullptr)
{
    if (unprivileged_program_fd < 0 || ::chdir("/") != 0)
        return 126;
    char name[] = "test";
    std::string only = function ? function : "";
    char *const argv[] = {name, function ? only.data() : nullptr, nullptr};
    ::fexecve(unprivileged_program_fd, argv, environ);
    return 126;
}

// Watches or holds a walk through walk::entry_hook while it lives; one at a time. The hook
// runs on whichever thread lists a folder, before each of its entries, with its depth.
class WalkHook {
public:
    using Action = std::function<void(int depth)>;
    // Holds the walking thread before the `at`-th entry met in folders at `depth` (only in
    // `folder`, when given), counted over every thread, until resume(), until `until` returns
    // true (checked every few milliseconds), or until the WalkHook ends.
    struct Hold {
        int at = 1;
        int depth = 0;
        std::function<bool()> until = {};
        std::string folder = {};
    };

    // Calls `action` before every entry.
    explicit WalkHook(Action action) : action_(std::move(action)) { install(); }
    explicit WalkHook(Hold hold) : hold_(std::move(hold))
    {
        struct stat st {};
        if (!hold_.folder.empty() && ::stat(hold_.folder.c_str(), &st) == 0)
            folder_ = {st.st_dev, st.st_ino};
        install();
    }
    ~WalkHook()
    {
        walk::entry_hook.store(nullptr);
        current_.store(nullptr);
        resume();
        // Threads already inside the hook may still use this object.
        while (active_.load() > 0)
            std::this_thread::yield();
    }
    WalkHook(const WalkHook &) = delete;
    WalkHook &operator=(const WalkHook &) = delete;

    // Waits until the walk is held (or, for a watch, has met its first entry); false when
    // `timeout` passes first.
    bool wait_until_reached(std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [this] { return reached_; });
    }

    // Lets the held thread go on; the walk is not held again.
    void resume()
    {
        {
            const std::lock_guard lock(mutex_);
            resumed_ = true;
        }
        changed_.notify_all();
    }

    // Entries met so far in folders at the hold's depth, and in its folder when it names one
    // (every entry, for a watch).
    int seen() const { return seen_.load(); }

private:
    void install()
    {
        current_.store(this);
        walk::entry_hook.store(&hook);
    }

    static void hook(clearloft::folder_handle dir_fd, int depth)
    {
        ++active_;
        if (WalkHook *self = current_.load())
            self->on_entry(dir_fd, depth);
        --active_;
    }

    bool in_folder(clearloft::folder_handle dir_fd) const
    {
        if (hold_.folder.empty())
            return true;
        struct stat st {};
        return ::fstat(dir_fd, &st) == 0 && std::pair(st.st_dev, st.st_ino) == folder_;
    }

    void on_entry(clearloft::folder_handle dir_fd, int depth)
    {
        if (action_) {
            if (seen_++ == 0)
                mark_reached();
            action_(depth);
            return;
        }
        if (depth != hold_.depth || !in_folder(dir_fd) || ++seen_ != hold_.at)
            return;
        mark_reached();
        std::unique_lock lock(mutex_);
        while (!changed_.wait_for(lock, std::chrono::milliseconds(2), [this] { return resumed_; }))
            if (hold_.until && hold_.until())
                break;
    }

    void mark_reached()
    {
        {
            const std::lock_guard lock(mutex_);
            reached_ = true;
        }
        changed_.notify_all();
    }

    Action action_;
    Hold hold_;
    std::pair<dev_t, ino_t> folder_{};
    std::atomic<int> seen_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool resumed_ = false;
    static inline std::atomic<WalkHook *> current_{nullptr};
    static inline std::atomic<int> active_{0};
};

// Sends file descriptor 1 to a temporary file while it lives; lines() ends the capture and
// hands back what was written, a line each.
class StdoutCapture {
public:
    StdoutCapture() : file_(std::tmpfile())
    {
        flush();
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        restore();
        std::fclose(file_);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    QByteArrayList lines()
    {
        restore();
        QByteArray all;
        char buffer[4096];
        ::lseek(::fileno(file_), 0, SEEK_SET);
        for (ssize_t n; (n = ::read(::fileno(file_), buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        QByteArrayList result = all.split('\n');
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }

private:
    static void flush()
    {
        std::cout.flush();
        std::fflush(stdout);
    }
    void restore()
    {
        if (saved_ < 0)
            return;
        flush();
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE *file_;
    int saved_ = -1;
};

} // namespace test_support
