#pragma once
// Space on disk: what removing items gives back.
//
// A file with several names (hard links) keeps its space until its last name goes, so removing
// items frees such a file only when every one of its links lies among them. What an item's
// files take is the walk's count (core/walk/disk_space.h).

#include <cstdint>
#include <vector>

#include "core/walk/disk_space.h"

// What removing all of `items` together frees on disk: their single-link files, and once each
// the multi-link files whose links all lie among them. Items must not overlap (the direct
// children of one folder never do).
std::uint64_t frees_on_disk(const std::vector<const DiskUsage *> &items);

// What removing `item` alone frees.
inline std::uint64_t frees_on_disk(const DiskUsage &item) { return frees_on_disk({&item}); }
