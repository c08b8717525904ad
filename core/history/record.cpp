// The codec of a kept scan's child records (record.h).
#include "core/history/record.h"

namespace history::record {
namespace {

// Appends one child at a time to a string and reads a whole blob of such records back into a
// vector. Both directions must keep the same field order and be given the same folder device,
// which pack mixes into a child's device and unpack takes out again. Reading moves one offset
// forward through the blob, and a failed check on the way empties the vector.
constexpr unsigned char incomplete_flag = 0x80;

// Writes seven bits at a time, lowest first, with the high bit meaning that more follow: 300
// becomes 0xAC 0x02. Zero still takes one byte, since the last write is outside the loop.
void put_number(std::string &out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

bool get_number(std::string_view in, std::size_t &at, std::uint64_t &value)
{
    value = 0;
    for (int shift = 0; at < in.size() && shift < 64; shift += 7) {
        const auto byte = static_cast<unsigned char>(in[at++]);
        // The tenth byte holds the 64th bit alone.
        if (shift == 63 && byte > 1)
            return false;
        value |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    // Reached only when the bytes run out, for a tenth byte that passes the check above has no
    // high bit and has already returned true.
    return false;
}

bool is_entry_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
        name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace

void pack(std::string &out, std::uint64_t folder_device, std::string_view name, FileKind kind,
          bool incomplete, std::uint64_t size, std::uint64_t on_disk, std::uint64_t device,
          std::uint64_t inode)
{
    put_number(out, name.size());
    out += name;
    out += static_cast<char>(static_cast<unsigned char>(kind) | (incomplete ? incomplete_flag : 0));
    put_number(out, size);
    put_number(out, on_disk);
    put_number(out, device ^ folder_device);
    put_number(out, inode);
}

bool unpack(std::string_view in, std::uint64_t folder_device, std::uint64_t count,
            std::uint64_t total, std::vector<EarlierChild> &children)
{
    children.clear();
    // Before anything is allocated for them.
    if (!plausible_count(count, in.size()))
        return false;
    children.reserve(static_cast<std::size_t>(count));
    std::uint64_t sum = 0;
    std::size_t at = 0;
    const auto damaged = [&children] {
        children.clear();
        return false;
    };
    while (at < in.size()) {
        if (children.size() == count)
            return damaged();
        EarlierChild child;
        std::uint64_t length = 0;
        // Compared with what is left rather than by adding to the offset, since a huge length
        // could overflow the sum.
        if (!get_number(in, at, length) || length > in.size() - at)
            return damaged();
        const std::string_view name = in.substr(at, static_cast<std::size_t>(length));
        if (!is_entry_name(name))
            return damaged();
        child.name.assign(name);
        at += static_cast<std::size_t>(length);
        if (at >= in.size())
            return damaged();
        const auto kind = static_cast<unsigned char>(in[at++]);
        child.incomplete = kind & incomplete_flag;
        child.kind = static_cast<FileKind>(kind & ~incomplete_flag);
        if (child.kind != FileKind::file && child.kind != FileKind::folder)
            return damaged();
        if (!get_number(in, at, child.size) || !get_number(in, at, child.on_disk) ||
            !get_number(in, at, child.device) || !get_number(in, at, child.inode))
            return damaged();
        child.device ^= folder_device;
        // May wrap past 64 bits; the stored total wraps the same way, so the two still compare
        // equal.
        sum += child.size;
        children.push_back(std::move(child));
    }
    if (children.size() != count || sum != total)
        return damaged();
    return true;
}

} // namespace history::record
