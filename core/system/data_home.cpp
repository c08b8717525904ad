/*
 * Takes XDG_DATA_HOME when its first byte is '/', which also rules out an empty value, else builds
 * on `home`.
 */
#include "core/system/data_home.h"

#include <cstdlib>

namespace clearloft {

std::string data_home(std::optional<std::string_view> home)
{
    const char *data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return data;
    if (!home)
        return {};
    return std::string(*home) + "/.local/share";
}

} // namespace clearloft
