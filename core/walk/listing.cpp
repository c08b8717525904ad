// Reading a folder's listing whole, and looking at one entry, for callers of the walk that
// list a folder themselves (the scanner lists the folder it was asked for).
#include "core/walk/listing.h"

#include <cerrno>
#include <memory>

namespace walk {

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

Kind probe(folder_handle dir_fd, const char *name, unsigned char type, std::uint64_t &size,
           FileSpace *space)
{
    return probe_entry(dir_fd, name, type, nullptr, size, space);
}

} // namespace walk
