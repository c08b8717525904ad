/*
 * Searches an already read table from front to back, by mount id or for mounts at or below a path.
 */
#include "core/system/mount_table.h"

#include <algorithm>

namespace clearloft {

const Mount *MountTable::by_id(std::uint64_t id) const
{
    const auto found =
        std::find_if(mounts.begin(), mounts.end(), [&](const Mount &m) { return m.id == id; });
    return found == mounts.end() ? nullptr : &*found;
}

std::optional<std::string> MountTable::below(const std::string &path) const
{
    std::optional<std::string> first;
    for (const Mount &mount : mounts) {
        if (!mount.point.starts_with(path))
            continue;
        std::string rest = mount.point.substr(path.size());
        // For "/a/b", a mount at "/a/b/c" leaves "/c" and gives "c"; for "/" the slash is already
        // cut off, so "/home" leaves "home".
        if (!rest.empty() && path != "/") {
            if (rest.front() != '/')
                continue; // "/a/bc" is not below "/a/b"
            rest.erase(0, 1);
        }
        if (!first || rest < *first)
            first = std::move(rest);
    }
    return first;
}

} // namespace clearloft
