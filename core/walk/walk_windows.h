#pragma once
// The walk's listing on Windows: NtQueryDirectoryFile with FileIdBothDirectoryInformation
// into the caller's buffer. Each entry of the listing carries its length, its space on disk
// and its file id, so a file is counted without being opened.

#include "core/walk/walk_platform.h"

#include <string>

namespace walk::platform {

// What the walk makes of an entry that a listing describes: its kind (DT_DIR, DT_REG, or
// DT_LNK for anything never followed nor entered) and, in `st`, its length, space on disk and
// id. `tag` is the reparse tag, which the listing gives for a reparse point.
unsigned char listed_entry(std::uint32_t attributes, std::uint32_t tag, std::int64_t length,
                           std::int64_t allocated, std::uint64_t id, EntryStat &st);

class DirStream {
public:
    // `buffer` must be aligned for 8-byte values, as new[] gives it.
    DirStream(folder_handle fd, char *buffer, std::size_t size)
        : fd_(fd), buffer_(buffer), size_(size)
    {
    }

    Step next(const char *&name, unsigned char &type);

    // The file id the listing gives for the entry last handed out.
    std::uint64_t inode() const { return stat_.inode; }
    // What the listing says of the entry last handed out.
    const EntryStat *listed() const { return &stat_; }

private:
    folder_handle fd_;
    char *buffer_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool first_ = true;
    bool ended_ = false;
    std::string name_; // the entry's name in WTF-8, its memory used again for every entry
    EntryStat stat_;
};

} // namespace walk::platform
