/*
 * Answers questions about a folder that is already open, working from its descriptor: which device
 * and mount it lies on, whether its file system is one of the kernel's own, and what its path is.
 * Beyond the plain device number the answers come from Linux calls; elsewhere the mount is 0, no
 * file system counts as the kernel's, and the path is just `name`.
 */
#include "core/system/file_systems.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>

namespace walk {

bool place_of(folder_handle fd, bool with_mount, Place &place)
{
#if defined(__linux__) && defined(STATX_MNT_ID)
    if (with_mount) {
        struct statx stx;
        if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &stx) == 0) {
            // Put together with makedev so that it compares equal to the st_dev that the fstat
            // branch gives.
            place.dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
            // The kernel sets the mask bit only if it filled in the mount id.
            place.mount = (stx.stx_mask & STATX_MNT_ID) ? stx.stx_mnt_id : 0;
            return true;
        }
    }
#else
    (void)with_mount;
#endif
    // Also reached when statx fails, so a refused call costs the mount id but not the device.
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    place.dev = st.st_dev;
    place.mount = 0;
    return true;
}

bool on_kernel_file_system(folder_handle fd)
{
#if defined(__linux__)
    // f_type values from <linux/magic.h>, spelled out: not every one is in every kernel's
    // headers.
    static constexpr std::array<unsigned long, 28> kernel_types = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x1cd1,     // devpts
        0x27e0eb,   // cgroup
        0x63677270, // cgroup2
        0x64626720, // debugfs
        0x74726163, // tracefs
        0x73636673, // securityfs
        0x6165676c, // pstore
        0xcafe4a11, // bpf
        0x62656570, // configfs
        0x65735543, // fusectl
        0x19800202, // mqueue
        0x958458f6, // hugetlbfs
        0xde5e81e4, // efivarfs
        0x42494e4d, // binfmt_misc
        0x0187,     // autofs
        0x6e736673, // nsfs
        0xf97cff8c, // selinuxfs
        0x43415d53, // smackfs
        0x5a3c69f0, // apparmorfs
        0x67596969, // rpc_pipefs
        0x6e667364, // nfsd
        0x9fa2,     // usbdevfs
        0xabba1974, // xenfs
        0x62646576, // bdev
        0x7655821,  // rdtgroup (resctrl)
        0x50495045, // pipefs
    };
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0)
        return false;
    // The type of f_type varies by architecture and may be signed: 0xf97cff8c could arrive widened
    // to 0xfffffffff97cff8c, and the mask makes it match the table again.
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    return std::find(kernel_types.begin(), kernel_types.end(), type) != kernel_types.end();
#else
    (void)fd;
    return false;
#endif
}

std::string path_of(folder_handle dir_fd, const char *name)
{
    std::string path;
#if defined(__linux__)
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dir_fd);
    // readlink adds no terminating zero and cuts a long target silently, so a result that fills
    // the buffer is dropped as possibly cut.
    const ssize_t n = ::readlink(link, target, sizeof target);
    if (n > 0 && n < ssize_t(sizeof target))
        path.assign(target, std::size_t(n));
#endif
    if (name) {
        if (!path.empty() && !path.ends_with('/'))
            path += '/';
        path += name;
    }
    return path;
}

} // namespace walk
