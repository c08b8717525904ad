#pragma once
// Helpers shared by the tests: fixture files and running a check without root's privileges.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArrayList>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace test_support {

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

// Runs `check` in a child process. When the tests run as root, the child first drops to
// the unprivileged user "nobody" so that permission bits apply; `prepare_as_root` runs in
// the child before the drop (for example to hand fixture folders to that user).
// Returns the child's exit status, or -1 if it did not exit normally.
inline int run_unprivileged(const std::function<int()> &check,
                            const std::function<void(uid_t, gid_t)> &prepare_as_root = {})
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("nobody");
            const uid_t uid = pw ? pw->pw_uid : 65534;
            const gid_t gid = pw ? pw->pw_gid : 65534;
            if (prepare_as_root)
                prepare_as_root(uid, gid);
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(125);
        }
        const int rc = check();
        std::fflush(nullptr);
        ::_exit(rc);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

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
