#pragma once
// What a scan saw below the direct children of the folder it scanned, kept in bounded memory:
// every folder of the tree with its sums, the largest files at any depth and per file type, and
// the totals per file type. Built by the walk in the same pass that measures the children (no
// second stat of any file), handed out with the scan's report, and afterwards changed only by
// its owner when a removal takes something of it.
//
// Sizes are as the scanner's (core/scanner.h): apparent bytes; a file with several names counts
// once per name in sizes, its space on disk once per file. "Ten levels" means what the table's
// Size counts by default: files in folders above the depth limit (Options::max_depth); "every
// level" adds those below it. Names are bytes as the file system gives them.

#include "core/system/file_identity.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace summary {

// Index of a folder record. The scanned folder itself is record 0; a record's parent always has
// a smaller index than the record.
using FolderIndex = std::uint32_t;
inline constexpr FolderIndex scanned_folder = 0;
inline constexpr FolderIndex no_folder = UINT32_MAX;

// Names found directly inside a folder that tell what made it (what a cleanup looks for).
enum Evidence : std::uint16_t {
    package_json = 1u << 0, // "package.json"
    cargo_toml = 1u << 1,   // "Cargo.toml"
    cmake_cache = 1u << 2,  // "CMakeCache.txt"
    pyc_files = 1u << 3,    // a regular file whose name ends in ".pyc"
    build_gradle = 1u << 4, // "build.gradle" or "build.gradle.kts"
    tox_ini = 1u << 5,      // "tox.ini"
    noxfile = 1u << 6,      // "noxfile.py"
    pyvenv_cfg = 1u << 7,   // "pyvenv.cfg"
};

// One folder of the tree: 64 bytes, its name in one of the summary's name arenas.
struct FolderRecord {
    std::uint64_t size = 0; // bytes of files above the depth limit beneath it, its own included
    std::uint64_t all_levels = 0; // bytes of files at every depth beneath it; never below size
    std::uint64_t disk = 0;       // space on disk of the files beneath it, every depth
    std::uint64_t device = 0;     // its identity as the walk entered it
    std::uint64_t inode = 0;
    FolderIndex parent = no_folder;
    FolderIndex first_child = no_folder; // its sub-folders, in index order, by next_sibling
    FolderIndex next_sibling = no_folder;
    std::uint32_t name_offset = 0;
    std::uint16_t name_length = 0;
    std::uint16_t depth = 0;    // 0 for the scanned folder, 1 for a direct child
    std::uint16_t evidence = 0; // Evidence bits
    std::uint8_t arena = 0;
    // incomplete: a folder beneath it (or itself) could not be read whole; removed: a removal took
    // it.
    std::uint8_t flags = 0;
    static constexpr std::uint8_t incomplete = 1, removed = 2;
};
static_assert(sizeof(FolderRecord) == 64);

// A file type: a name's last extension after a dot, in ASCII lower case, at most 16 bytes. A
// longer or empty one, a name whose only dot is its first byte, and a name without a dot are
// of the type none ("no extension"); types beyond the first max_types named are summed as other.
struct TypeTotal {
    enum class Kind : unsigned char { named, none, other };
    Kind kind = Kind::named;
    std::string name; // the extension without its dot, for Kind::named
    std::uint64_t files = 0;
    std::uint64_t bytes = 0; // every level
    std::uint64_t disk = 0;
};

// A regular file kept for being among the largest.
struct FileRecord {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t disk = 0;
    std::uint64_t device = 0; // its identity as the walk saw it
    std::uint64_t inode = 0;
    FolderIndex folder = scanned_folder; // the folder holding it
    std::uint32_t type = 0;              // index into types()
};

// One folder on the way from the scanned folder down to a folder of the tree, as the walk
// entered it: what a later action checks, level by level, before it goes further.
struct Step {
    std::string name;
    FileIdentity identity;
};

class TreeSummary {
public:
    static constexpr std::size_t max_largest = 1000;
    static constexpr std::size_t max_types = 1000;
    static constexpr std::size_t types_with_files = 50;
    static constexpr std::size_t files_per_type = 100;

    std::size_t folder_count() const;
    const FolderRecord &folder(FolderIndex index) const;
    std::string_view name_of(FolderIndex index) const;
    // The folder's path below the scanned folder, names joined by '/' ("" for the scanned folder).
    std::string relative_path(FolderIndex index) const;
    // The folders from the scanned folder's direct child down to `index`, the scanned folder left
    // out; empty for the scanned folder.
    std::vector<Step> route_to(FolderIndex index) const;
    // The direct child folder called `name`, if the walk entered one.
    std::optional<FolderIndex> child_named(std::string_view name) const;
    // The folder's sub-folders, in index order.
    std::vector<FolderIndex> children_of(FolderIndex index) const;

    // The largest regular files, largest first, equal sizes by relative path bytes: with
    // `every_level`, at any depth; without, only those in folders above the depth limit (as
    // many of them as of the other list). A file a removal took is left out.
    const std::vector<FileRecord> &largest(bool every_level) const;
    // The types, largest (bytes) first, equal sizes by name; none and other among them.
    const std::vector<TypeTotal> &types() const;
    // The largest files of types()[type] at any depth, largest first, for the types_with_files
    // largest types; empty for the others.
    const std::vector<FileRecord> &largest_of_type(std::uint32_t type) const;
    // `file`'s path below the scanned folder.
    std::string relative_path(const FileRecord &file) const;

    // A removal took the folder `index` (with everything beneath it) or a kept file: their sizes
    // leave every folder above them and they leave every list. Only the summary's owner calls
    // these.
    void forget_folder(FolderIndex index);
    void forget_file(FolderIndex folder, std::string_view name);

    // Built by Builder::finish().
    struct Parts;
    explicit TreeSummary(std::unique_ptr<Parts> parts);
    ~TreeSummary();
    TreeSummary(const TreeSummary &) = delete;
    TreeSummary &operator=(const TreeSummary &) = delete;

private:
    std::unique_ptr<Parts> parts_;
};

} // namespace summary
