#include "core/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace walk {

Fd::~Fd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

bool is_dot_or_dot_dot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

enum class Step { entry, end, failed };

// The kind and length of `name` inside `dir_fd`, links not followed.
bool stat_entry(int dir_fd, const char *name, mode_t &mode, std::uint64_t &size)
{
#if defined(__linux__) && defined(STATX_TYPE)
    // statx asked for kind and size only costs the kernel less than fstatat (about a tenth
    // of a walk's system time on ext4). Kernels or sandboxes that refuse it get fstatat.
    static std::atomic<bool> statx_refused{false};
    if (!statx_refused.load(std::memory_order_relaxed)) {
        struct statx stx;
        constexpr unsigned wanted = STATX_TYPE | STATX_SIZE;
        if (::statx(dir_fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, wanted, &stx) == 0) {
            if ((stx.stx_mask & wanted) == wanted) {
                mode = stx.stx_mode;
                size = stx.stx_size;
                return true;
            }
        } else if (errno == ENOSYS || errno == EPERM) {
            statx_refused.store(true, std::memory_order_relaxed);
        } else {
            return false;
        }
    }
#endif
    struct stat st;
    if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    mode = st.st_mode;
    size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

#if defined(__linux__)
// Reads a listing straight into a caller's buffer with getdents64: no DIR allocation per
// folder and no copy per entry. The names stay valid until the next call to next().
class DirStream {
public:
    DirStream(int fd, char *buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}

    Step next(const char *&name, unsigned char &type)
    {
        for (;;) {
            if (pos_ >= len_) {
                const ssize_t n = ::getdents64(fd_, buffer_, size_);
                if (n < 0)
                    return Step::failed;
                if (n == 0)
                    return Step::end;
                len_ = static_cast<std::size_t>(n);
                pos_ = 0;
            }
            const auto *d = reinterpret_cast<const dirent64 *>(buffer_ + pos_);
            pos_ += d->d_reclen;
            if (is_dot_or_dot_dot(d->d_name))
                continue;
            name = d->d_name;
            type = d->d_type;
            return Step::entry;
        }
    }

private:
    int fd_;
    char *buffer_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
};
#else
// Portable listing through readdir on a duplicate, so the caller's descriptor stays its own.
class DirStream {
public:
    DirStream(int fd, char *, std::size_t)
    {
        const int copy = ::dup(fd);
        if (copy >= 0 && !(dir_ = ::fdopendir(copy)))
            ::close(copy);
    }
    ~DirStream()
    {
        if (dir_)
            ::closedir(dir_);
    }
    DirStream(const DirStream &) = delete;
    DirStream &operator=(const DirStream &) = delete;

    Step next(const char *&name, unsigned char &type)
    {
        if (!dir_)
            return Step::failed;
        for (;;) {
            errno = 0;
            const dirent *d = ::readdir(dir_);
            if (!d)
                return errno ? Step::failed : Step::end;
            if (is_dot_or_dot_dot(d->d_name))
                continue;
            name = d->d_name;
            type = d->d_type;
            return Step::entry;
        }
    }

private:
    DIR *dir_ = nullptr;
};
#endif

} // namespace

bool read_listing(int dir_fd, std::vector<Entry> &entries)
{
    const auto buffer = std::make_unique_for_overwrite<char[]>(FolderWalker::buffer_size);
    DirStream stream(dir_fd, buffer.get(), FolderWalker::buffer_size);
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    for (;;) {
        switch (stream.next(name, type)) {
        case Step::entry:
            entries.push_back({name, type});
            break;
        case Step::end:
            return true;
        case Step::failed:
            entries.clear();
            return false;
        }
    }
}

Kind probe(int dir_fd, const char *name, unsigned char type, std::uint64_t &size)
{
    if (type == DT_DIR)
        return Kind::folder;
    if (type != DT_REG && type != DT_UNKNOWN)
        return Kind::other;
    mode_t mode = 0;
    std::uint64_t length = 0;
    if (!stat_entry(dir_fd, name, mode, length))
        return Kind::other;
    if (S_ISREG(mode)) {
        size = length;
        return Kind::file;
    }
    return S_ISDIR(mode) ? Kind::folder : Kind::other;
}

char *FolderWalker::buffer_for_level()
{
    if (level_ >= buffers_.size())
        buffers_.resize(level_ + 1);
    auto &buffer = buffers_[level_];
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
    return buffer.get();
}

std::optional<std::uint64_t> FolderWalker::measure(int dir_fd, int depth)
{
    // The listing of this folder stays open while its sub-folders are measured, so each
    // level needs a buffer of its own.
    DirStream stream(dir_fd, buffer_for_level(), buffer_size);
    struct LevelScope {
        std::size_t &level;
        explicit LevelScope(std::size_t &l) : level(l) { ++level; }
        ~LevelScope() { --level; }
    } scope(level_);

    std::uint64_t total = 0;
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    for (;;) {
        switch (stream.next(name, type)) {
        case Step::entry:
            break;
        case Step::end:
            return total;
        case Step::failed:
            return std::nullopt;
        }
        if (const EntryHook hook = entry_hook.load(std::memory_order_relaxed)) [[unlikely]]
            hook(depth);
        if (!running_.load(std::memory_order_relaxed))
            return total;
        std::uint64_t size = 0;
        switch (probe(dir_fd, name, type, size)) {
        case Kind::file:
            total += size;
            break;
        case Kind::folder:
            total += measure_child(dir_fd, name, depth + 1);
            break;
        case Kind::other:
            break;
        }
    }
}

std::uint64_t FolderWalker::measure_child(int parent_fd, const char *name, int depth)
{
    if (!running_.load(std::memory_order_relaxed) || depth >= max_depth_)
        return 0;
    const Fd folder(::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder)
        return 0;
    return measure(folder.get(), depth).value_or(0);
}

} // namespace walk
