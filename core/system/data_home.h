#pragma once
// The user's data home, as the XDG Base Directory rule names it: the one place that rule is
// written, for the scan history and the freedesktop.org home trash alike.

#include <optional>
#include <string>
#include <string_view>

namespace clearloft {

// $XDG_DATA_HOME when it is an absolute path, else `home`/.local/share (an unset, empty or
// relative XDG_DATA_HOME is ignored); empty when XDG_DATA_HOME is not usable and no `home` is
// given.
std::string data_home(std::optional<std::string_view> home);

} // namespace clearloft
