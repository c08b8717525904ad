#pragma once
// What the protected items read from the system, one source file per kind of system; private
// to the core.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace clearloft::protection {

// Appends the text of every *.list in `folder` (the package manager's file lists), in name
// order, to `text`, and for each its package (the file's name less ".list") and where its text
// begins. A list that cannot be read is left out; a missing folder gives none.
void read_package_lists(const std::string &folder, std::string &text,
                        std::vector<std::pair<std::string, std::size_t>> &lists);

// The links at the top of the root folder and the folders they lead to: ("/lib", "/usr/lib")
// on a system with a merged /usr.
std::vector<std::pair<std::string, std::string>> root_aliases();

} // namespace clearloft::protection
