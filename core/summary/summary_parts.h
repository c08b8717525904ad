#pragma once
// What a TreeSummary holds, as Builder::finish() hands it over; private to core/summary/.

#include "core/summary/builder.h"
#include "core/summary/tree_summary.h"

#include <memory>
#include <string>
#include <vector>

namespace summary {

struct TreeSummary::Parts {
    std::unique_ptr<FolderTable> folders;
    std::size_t folder_count = 0;
    // By arena number: the Locals' names, record 0's in the last.
    std::vector<NameArena> arenas;
    std::vector<FileRecord> largest_every_level;
    std::vector<FileRecord> largest_above_limit;
    std::vector<TypeTotal> types;
    std::vector<std::vector<FileRecord>> largest_of_type; // by type, empty past the first few
};

// The folder's path below the scanned folder, as TreeSummary::relative_path gives it.
std::string folder_path(const TreeSummary::Parts &parts, FolderIndex index);

} // namespace summary
