// Linux: the mount table of /proc/self/mountinfo.
#include "core/system/mount_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/system/unique_fd.h"

namespace clearloft {

namespace {

// Mount points are written with " ", tab, newline and "\" as octal escapes ("\040").
std::string unescaped(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three more characters must follow the backslash. A first digit of at most 3 keeps the
        // value within one byte, as octal 377 is 255.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3') {
            // "\040" gives 0 << 6 | 4 << 3 | 0 = 32, a space. The loop's own step then passes the
            // last digit.
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                        (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": id, parent, major:minor,
// root, mount point, options, optional fields up to "-", then the type.
bool parse_line(std::string_view line, Mount &mount)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos)
            end = line.size();
        fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    // Guards the fixed indexes used below, up to the mount point at 4.
    if (fields.size() < 7)
        return false;
    mount.id = std::strtoull(std::string(fields[0]).c_str(), nullptr, 10);
    const std::string device(fields[2]);
    const std::size_t colon = device.find(':');
    if (colon == std::string::npos)
        return false;
    // strtoull stops at the colon, so "98:0" gives 98 << 32 | 0, the same numbering examine() uses
    // for a device on Linux.
    mount.device = (std::strtoull(device.c_str(), nullptr, 10) << 32) |
        std::strtoull(device.c_str() + colon + 1, nullptr, 10);
    mount.point = unescaped(fields[4]);
    // The number of optional fields varies, so the type is found by the "-" before it: in the line
    // above, "master:1" is field 6, "-" is 7 and "ext3" is 8. The bound leaves room for a field
    // after the "-".
    for (std::size_t i = 6; i + 1 < fields.size(); ++i) {
        if (fields[i] == "-") {
            mount.type = unescaped(fields[i + 1]);
            return true;
        }
    }
    return false;
}

} // namespace

// Collects the whole text before parsing, since a line may be split between two reads. A failed
// read therefore returns an empty table with its errno, never part of one.
MountTable read_mount_table()
{
    MountTable table;
    const UniqueFd fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
    if (!fd) {
        table.error = errno;
        return table;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A signal interrupted the read before it got any data; trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            table.error = errno;
            return table;
        }
        if (n == 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        Mount mount;
        // A line that does not parse is left out, and the rest of the table is still used.
        if (parse_line(std::string_view(text).substr(at, end - at), mount))
            table.mounts.push_back(std::move(mount));
        at = end + 1;
    }
    return table;
}

} // namespace clearloft
