#pragma once
// The listing and the look at one entry as the walk's own files share them, private to
// core/walk/: the platform's DirStream, and probe() given what the listing said of the entry.
// Inline, since it runs once per entry.

#include "core/walk/walk.h"
// The platform's DirStream, chosen by CMake.
#include CLEARLOFT_WALK_PLATFORM_HEADER

#include <sys/stat.h>

#include <cstdint>

namespace walk {

using platform::DirStream;
using platform::Step;

// probe(), with what the listing said of the entry where it says it (`listed`).
inline Kind probe_entry(folder_handle dir_fd, const char *name, unsigned char type,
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

} // namespace walk
