#pragma once
// The space on disk that a walk counts: what an item's files take, and the files with several
// names met under it (core/scan/disk_usage.h says what removing items then frees).
//
// A file's allocated space is st_blocks x 512 bytes: far less than its length when it is
// sparse, a little more when its last block is partly used. Folders' own blocks are not
// counted.

#include <compare>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

// A file with more than one link, as met under one item.
struct LinkedFile {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;      // its link count
    std::uint64_t links_seen = 0; // how many of its names lie under the item
    std::uint64_t allocated = 0;  // bytes on disk
    auto operator<=>(const LinkedFile &) const = default;
};

struct DiskUsage {
    // Allocated bytes of the item's files, each file once however many of its names lie under
    // the item.
    std::uint64_t allocated = 0;
    // The part of `allocated` in files with a single link: freed whenever the item goes.
    std::uint64_t unshared = 0;
    // The files with several links met under the item, by device and inode; empty for a tree
    // without hard links, so memory grows only with the number of such files.
    std::vector<LinkedFile> linked;
    bool operator==(const DiskUsage &) const = default;
};

// Collects the multi-link files that the threads of one walk meet. Such files are rare, so one
// mutex serves; the result does not depend on the order in which threads report.
class LinkTally {
public:
    void add(std::uint64_t device, std::uint64_t inode, std::uint64_t links,
             std::uint64_t allocated, std::uint64_t names = 1);
    // Everything added since the last take, ordered by device and inode; the tally is left
    // empty.
    std::vector<LinkedFile> take();

private:
    struct Key {
        std::uint64_t device;
        std::uint64_t inode;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const noexcept
        {
            return std::hash<std::uint64_t>()(key.inode * 0x9e3779b97f4a7c15ULL ^ key.device);
        }
    };
    std::mutex mutex_;
    std::unordered_map<Key, LinkedFile, KeyHash> files_;
};
