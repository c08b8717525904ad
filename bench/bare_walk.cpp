// The least a walk that measures every file can do, for the benchmark to set the scan beside:
// one thread, each folder listed with getdents64 into one buffer, one fstatat per entry the
// listing does not call a folder, every folder opened without following links. No ten-level
// limit, no identity, no ordering, no allocation per entry. Prints the total of the files'
// lengths under FOLDER. Linux only.
//
//   bench_bare_walk FOLDER

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

// The head of each record getdents64 writes; the name follows the type.
struct linux_dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
};
constexpr std::size_t name_offset = offsetof(linux_dirent64, d_type) + 1;

bool dot_or_dot_dot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Adds the lengths of the files beneath `fd` to `total`; closes `fd`. One buffer per level.
void walk(int fd, std::uint64_t &total)
{
    const auto buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
    for (;;) {
        const long read = ::syscall(SYS_getdents64, fd, buffer.get(), buffer_size);
        if (read <= 0)
            break;
        for (long at = 0; at < read;) {
            const auto *entry = reinterpret_cast<const linux_dirent64 *>(buffer.get() + at);
            const char *const name = buffer.get() + at + name_offset;
            at += entry->d_reclen;
            if (dot_or_dot_dot(name))
                continue;
            if (entry->d_type == DT_DIR) {
                const int inner =
                    ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner >= 0)
                    walk(inner, total);
            } else if (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                if (S_ISREG(st.st_mode)) {
                    total += std::uint64_t(st.st_size);
                } else if (S_ISDIR(st.st_mode)) { // a listing that gives no kinds
                    const int inner =
                        ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (inner >= 0)
                        walk(inner, total);
                }
            }
        }
    }
    ::close(fd);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::uint64_t total = 0;
    walk(fd, total);
    std::printf("%llu\n", static_cast<unsigned long long>(total));
    return 0;
}
