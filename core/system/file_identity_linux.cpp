#include "core/system/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

// Older headers lack these; kernels before 5.8 leave them out of the answer's masks.
#ifndef STATX_MNT_ID
#define STATX_MNT_ID 0x00001000U
#endif
#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace clearloft {

namespace {

// stx_mnt_id follows stx_dev_minor; headers older than the field have padding there.
std::uint64_t mount_id_of(const struct statx &stx)
{
    std::uint64_t id = 0;
    const std::size_t at = offsetof(struct statx, stx_dev_minor) + sizeof stx.stx_dev_minor;
    std::memcpy(&id, reinterpret_cast<const unsigned char *>(&stx) + at, sizeof id);
    return id;
}

FileKind kind_of(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::file;
    if (S_ISDIR(mode))
        return FileKind::folder;
    return FileKind::other;
}

} // namespace

int examine(folder_handle dir_fd, const char *name, Examined &out)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    struct statx stx {};
    if (::statx(dir_fd, name, flags, STATX_TYPE | STATX_INO | STATX_MNT_ID, &stx) != 0) {
        if (errno != ENOSYS && errno != EPERM)
            return errno;
        // A sandbox that refuses statx: the device is all that tells mounts apart.
        struct stat st {};
        if (::fstatat(dir_fd, name, &st, flags) != 0)
            return errno;
        // Its device numbered as statx numbers it, so that both tell the same object alike.
        const std::uint64_t device = (std::uint64_t(major(st.st_dev)) << 32) | minor(st.st_dev);
        out.identity = {device, std::uint64_t(st.st_ino), kind_of(st.st_mode)};
        out.place = {device, false, false, false};
        return 0;
    }
    const std::uint64_t device = (std::uint64_t(stx.stx_dev_major) << 32) | stx.stx_dev_minor;
    out.identity = {device, stx.stx_ino, kind_of(stx.stx_mode)};
    const bool has_mount_id = (stx.stx_mask & STATX_MNT_ID) != 0;
    out.place.has_mount_id = has_mount_id;
    out.place.mount = has_mount_id ? mount_id_of(stx) : device;
    out.place.knows_mount_root = (stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
    out.place.mount_root = (stx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return 0;
}

} // namespace clearloft
