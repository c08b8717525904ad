#pragma once
// Space on disk: what an item's files take, and what removing items gives back.
//
// A file's allocated space is st_blocks x 512 bytes: far less than its length when it is
// sparse, a little more when its last block is partly used. A file with several names (hard
// links) keeps its space until its last name goes, so removing items frees such a file only
// when every one of its links lies among them. Folders' own blocks are not counted.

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

// What removing all of `items` together frees on disk: their single-link files, and once each
// the multi-link files whose links all lie among them. Items must not overlap (the direct
// children of one folder never do).
std::uint64_t frees_on_disk(const std::vector<const DiskUsage *> &items);

// What removing `item` alone frees.
inline std::uint64_t frees_on_disk(const DiskUsage &item) { return frees_on_disk({&item}); }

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
