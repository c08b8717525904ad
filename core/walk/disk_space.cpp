/*
 * Folds reports of one device and inode into a single record, then drains the records sorted.
 */
#include "core/walk/disk_space.h"

#include <algorithm>

void LinkTally::add(std::uint64_t device, std::uint64_t inode, std::uint64_t links,
                    std::uint64_t allocated, std::uint64_t names)
{
    const std::lock_guard lock(mutex_);
    auto [found, inserted] = files_.try_emplace(Key{device, inode});
    LinkedFile &file = found->second;
    // Only the first report sets the allocated bytes: two names of a 4096-byte file still give
    // 4096.
    if (inserted)
        file = {device, inode, links, 0, allocated};
    file.links_seen += names;
}

std::vector<LinkedFile> LinkTally::take()
{
    std::vector<LinkedFile> files;
    {
        const std::lock_guard lock(mutex_);
        files.reserve(files_.size());
        for (auto &[key, file] : files_)
            files.push_back(file);
        files_.clear();
    }
    // Map order is unspecified; sorting the local copy needs no lock.
    std::sort(files.begin(), files.end());
    return files;
}
