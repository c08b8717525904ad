// The summary's reader, and what a removal changes in it.
#include "core/summary/tree_summary.h"

#include "core/summary/summary_parts.h"

#include <algorithm>

namespace summary {

namespace {

// Folders above the depth limit count their files in FolderRecord::size.
constexpr std::uint16_t deepest_counted = 10;

// Stops at 0 rather than wrapping: less(5, 8) is 0, where plain unsigned subtraction would give a
// total near 2^64.
std::uint64_t less(std::uint64_t value, std::uint64_t taken)
{
    return value > taken ? value - taken : 0;
}

} // namespace

// Climbs the parent links, then writes the names in reverse, since the climb meets the deepest one
// first. For the scanned folder the loop ends at once and the path stays empty.
std::string folder_path(const TreeSummary::Parts &parts, FolderIndex index)
{
    const FolderTable &table = *parts.folders;
    std::vector<FolderIndex> up;
    for (FolderIndex at = index; at != scanned_folder && at != no_folder; at = table[at].parent)
        up.push_back(at);
    std::string path;
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        const FolderRecord &record = table[*it];
        if (!path.empty())
            path += '/';
        path += parts.arenas[record.arena].at(record.name_offset, record.name_length);
    }
    return path;
}

TreeSummary::TreeSummary(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

TreeSummary::~TreeSummary() = default;

std::size_t TreeSummary::folder_count() const { return parts_->folder_count; }

const FolderRecord &TreeSummary::folder(FolderIndex index) const
{
    return (*parts_->folders)[index];
}

std::string_view TreeSummary::name_of(FolderIndex index) const
{
    const FolderRecord &record = folder(index);
    return parts_->arenas[record.arena].at(record.name_offset, record.name_length);
}

std::string TreeSummary::relative_path(FolderIndex index) const
{
    return folder_path(*parts_, index);
}

std::vector<Step> TreeSummary::route_to(FolderIndex index) const
{
    std::vector<Step> route;
    // The same climb as in folder_path, deepest folder first, hence the reverse below. Each step
    // holds its own copy of the name.
    for (FolderIndex at = index; at != scanned_folder && at != no_folder; at = folder(at).parent) {
        const FolderRecord &record = folder(at);
        route.push_back({std::string(name_of(at)),
                         FileIdentity{record.device, record.inode, FileKind::folder}});
    }
    std::reverse(route.begin(), route.end());
    return route;
}

std::optional<FolderIndex> TreeSummary::child_named(std::string_view name) const
{
    // An empty summary has no record 0 to start from.
    if (parts_->folder_count == 0)
        return std::nullopt;
    for (FolderIndex child = folder(scanned_folder).first_child; child != no_folder;
         child = folder(child).next_sibling) {
        if (name_of(child) == name)
            return child;
    }
    return std::nullopt;
}

std::vector<FolderIndex> TreeSummary::children_of(FolderIndex index) const
{
    // Forgetting a folder only marks its record and leaves the sibling links alone, so a removed
    // folder is still listed here, with FolderRecord::removed in its flags.
    std::vector<FolderIndex> children;
    for (FolderIndex child = folder(index).first_child; child != no_folder;
         child = folder(child).next_sibling)
        children.push_back(child);
    return children;
}

const std::vector<FileRecord> &TreeSummary::largest(bool every_level) const
{
    return every_level ? parts_->largest_every_level : parts_->largest_above_limit;
}

const std::vector<TypeTotal> &TreeSummary::types() const { return parts_->types; }

const std::vector<FileRecord> &TreeSummary::largest_of_type(std::uint32_t type) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<FileRecord> none;
    return type < parts_->largest_of_type.size() ? parts_->largest_of_type[type] : none;
}

std::string TreeSummary::relative_path(const FileRecord &file) const
{
    std::string path = relative_path(file.folder);
    if (!path.empty())
        path += '/';
    path += file.name;
    return path;
}

void TreeSummary::forget_folder(FolderIndex index)
{
    if (index == scanned_folder || index >= parts_->folder_count)
        return;
    FolderTable &table = *parts_->folders;
    FolderRecord &gone = table[index];
    // A second call, or one for a folder beneath an already forgotten one, must not subtract the
    // same sums again.
    if (gone.flags & FolderRecord::removed)
        return;
    // Only the folders above are reduced; the record keeps its own sums. Forgetting in steps still
    // adds up: with 30 bytes of a 100-byte folder forgotten first, that folder holds 70, and
    // forgetting it then takes only 70 more from those above.
    for (FolderIndex up = gone.parent; up != no_folder; up = table[up].parent) {
        FolderRecord &above = table[up];
        above.size = less(above.size, gone.size);
        above.all_levels = less(above.all_levels, gone.all_levels);
        above.disk = less(above.disk, gone.disk);
    }
    // It and everything beneath it.
    std::vector<FolderIndex> left{index};
    // A list of folders still to visit takes the place of recursion, so a deep tree does not use
    // up the call stack.
    while (!left.empty()) {
        const FolderIndex at = left.back();
        left.pop_back();
        table[at].flags |= FolderRecord::removed;
        for (FolderIndex child = table[at].first_child; child != no_folder;
             child = table[child].next_sibling)
            left.push_back(child);
    }
    // Marked just now, whatever its depth: a kept file lies beneath it when its folder is marked.
    const auto inside = [&](const FileRecord &file) {
        return file.folder < parts_->folder_count &&
            (table[file.folder].flags & FolderRecord::removed) != 0;
    };
    // Must follow the marking above, which is all that `inside` looks at. Erasing keeps the order
    // of the remaining files, so the lists stay sorted.
    std::erase_if(parts_->largest_every_level, inside);
    std::erase_if(parts_->largest_above_limit, inside);
    for (auto &list : parts_->largest_of_type)
        std::erase_if(list, inside);
}

void TreeSummary::forget_file(FolderIndex folder_index, std::string_view name)
{
    if (folder_index >= parts_->folder_count)
        return;
    const auto same = [&](const FileRecord &file) {
        return file.folder == folder_index && file.name == name;
    };
    // Its size is known only where a list kept it.
    std::optional<FileRecord> found;
    // The record is copied before the erase destroys it. One file can stand in several lists, and
    // keeping just the first copy makes its sizes count once below.
    const auto take = [&](std::vector<FileRecord> &list) {
        const auto at = std::find_if(list.begin(), list.end(), same);
        if (at == list.end())
            return;
        if (!found)
            found = *at;
        list.erase(at);
    };
    take(parts_->largest_every_level);
    take(parts_->largest_above_limit);
    for (auto &list : parts_->largest_of_type)
        take(list);
    // A file that no list kept changes no sums. That also covers a file beneath a forgotten
    // folder, whose entries have already left the lists.
    if (!found)
        return;
    FolderTable &table = *parts_->folders;
    // A file in a folder at depth 10 leaves both size and all_levels; one at depth 11 was never
    // part of size, so only all_levels and disk shrink.
    const bool counted = table[folder_index].depth <= deepest_counted;
    // Starts at the holding folder itself, whose sums include its own files, whereas forget_folder
    // starts at the parent.
    for (FolderIndex up = folder_index; up != no_folder; up = table[up].parent) {
        FolderRecord &record = table[up];
        if (counted)
            record.size = less(record.size, found->size);
        record.all_levels = less(record.all_levels, found->size);
        record.disk = less(record.disk, found->disk);
    }
    if (found->type < parts_->types.size()) {
        TypeTotal &type = parts_->types[found->type];
        type.files = less(type.files, 1);
        type.bytes = less(type.bytes, found->size);
        type.disk = less(type.disk, found->disk);
    }
}

} // namespace summary
