#pragma once
// The words that tell a removal's reasons of one kind from the others: removal writes them, the
// protected items sort reasons into groups by them. Private to the core.

#include <string_view>

namespace clearloft::removal {

// How the reason for an item that holds another mount begins; the mount point's path follows.
inline constexpr std::string_view mounted_at = "another file system is mounted at ";

} // namespace clearloft::removal
