#pragma once
// How a kept scan's children are packed in one blob of its row, and read back without trusting
// a byte of it.
//
// Each record: the name's length, the name's bytes, one byte for the kind (with 0x80 added
// when a folder beneath the child could not be read), then size, size on disk, device and
// inode, every number as an unsigned LEB128 varint. The device is written XOR the folder's, so
// that the usual one, the folder's own, takes one byte. Records of the second schema, which had
// no flag, read the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/scan_comparison.h"

namespace history::record {

// The fewest bytes a record takes: a name of one byte, and every number below 128.
inline constexpr std::size_t smallest = 7;

void pack(std::string &out, std::uint64_t folder_device, std::string_view name, FileKind kind,
          bool incomplete, std::uint64_t size, std::uint64_t on_disk, std::uint64_t device,
          std::uint64_t inode);

// Whether a row's count of children can be that of a blob of `bytes` bytes.
inline bool plausible_count(std::uint64_t count, std::uint64_t bytes)
{
    return count <= bytes / smallest;
}

// Reads exactly `count` records whose sizes add up to `total` (as unsigned 64-bit sums); false,
// with `children` left empty, when the blob holds anything else: a record cut short, a number
// longer than 64 bits, a kind neither file nor folder, a name that no folder entry has (empty,
// "." or "..", holding '/' or a zero byte), another count or another total.
bool unpack(std::string_view in, std::uint64_t folder_device, std::uint64_t count,
            std::uint64_t total, std::vector<EarlierChild> &children);

} // namespace history::record
