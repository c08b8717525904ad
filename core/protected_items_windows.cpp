// Windows: no package manager's file lists, and no links at the top of a root folder.
#include "core/protected_items_platform.h"

namespace clearloft::protection {

void read_package_lists(const std::string &, std::string &,
                        std::vector<std::pair<std::string, std::size_t>> &)
{
}

std::vector<std::pair<std::string, std::string>> root_aliases() { return {}; }

} // namespace clearloft::protection
