#include "core/removal/protected_items.h"

#include "core/removal/protected_items_platform.h"
#include "core/removal/reasons.h"
#include "core/removal/trash.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace {

std::mutex places_mutex;
ProtectedItems::Places current_places;

constexpr std::string_view package_prefix = "part of the installed package ";
constexpr std::string_view package_suffix = "; remove it with the package manager";
constexpr const char *root_reason = "the root folder";
constexpr const char *home_reason = "your home folder";
constexpr const char *trash_reason = "the trash folder";
constexpr const char *top_level_reason = "a top-level folder of the system";

using clearloft::protection::comparable;
using clearloft::protection::Shape;

} // namespace

// Every path the lists name, once, each with the first package (in name order) that lists it,
// or base-files (Debian's layout of the hierarchy) where that is one of them.
// The lists' text is kept whole and the paths are found through an open-addressing table of
// their places in it: a few large buffers rather than a node and a string for each of some
// 150,000 paths.
struct ProtectedItems::Table {
    struct Path {
        std::uint64_t hash;
        std::uint32_t at; // in `text`
        std::uint32_t size;
        std::uint32_t package;
    };
    std::string text;
    std::vector<std::string> packages;
    std::vector<Path> paths;
    std::vector<std::uint32_t> slots; // index into `paths` + 1; 0 empty; size a power of two
    // Top-level links of "/" and the folders they lead to ("/lib" and "/usr/lib" on a system
    // with a merged /usr): a list names a file under one, a scan may reach it under the other.
    std::vector<std::pair<std::string, std::string>> aliases;

    std::string_view path(const Path &p) const { return {text.data() + p.at, p.size}; }

    // The slot that holds `candidate`, or the empty one where it would go.
    std::size_t probe(std::string_view candidate, std::uint64_t hash) const
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots[i];
            if (slot == 0)
                return i;
            const Path &held = paths[slot - 1];
            if (held.hash == hash && path(held) == candidate)
                return i;
        }
    }

    const Path *find(std::string_view candidate) const
    {
        if (slots.empty())
            return nullptr;
        const std::uint64_t hash = std::hash<std::string_view>{}(candidate);
        const std::uint32_t slot = slots[probe(candidate, hash)];
        return slot ? &paths[slot - 1] : nullptr;
    }

    // The package that lays out the file-system hierarchy, which a folder that many packages
    // list ("/usr", "/etc") is named after; none where no such list was read.
    std::uint32_t base_package = std::uint32_t(-1);

    // Indexes every line of `text` from `from` to `to` that names a path, for `package`.
    void add_lines(std::size_t from, std::size_t to, std::uint32_t package)
    {
        std::size_t at = from;
        while (at < to) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos || end > to)
                end = to;
            std::string_view line(text.data() + at, end - at);
            Path entry{0, std::uint32_t(at), std::uint32_t(line.size()), package};
            at = end + 1;
            if (line.empty() || line.front() != '/')
                continue;
            // Lists name folders as dpkg saw them: "/." for the root, no trailing slash.
            if (line == "/.")
                entry.size = 1;
            line = path(entry);
            if (paths.size() * 2 >= slots.size())
                grow();
            entry.hash = std::hash<std::string_view>{}(line);
            std::uint32_t &slot = slots[probe(line, entry.hash)];
            if (slot != 0) {
                if (package == base_package)
                    paths[slot - 1].package = package;
                continue;
            }
            paths.push_back(entry);
            slot = std::uint32_t(paths.size());
        }
    }

    void grow()
    {
        slots.assign(std::max<std::size_t>(slots.size() * 2, 1 << 16), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            std::size_t at = paths[i].hash & mask;
            while (slots[at] != 0)
                at = (at + 1) & mask;
            slots[at] = std::uint32_t(i + 1);
        }
    }
};

ProtectedItems::Places ProtectedItems::places()
{
    const std::lock_guard lock(places_mutex);
    return current_places;
}

void ProtectedItems::set_places(Places places)
{
    const std::lock_guard lock(places_mutex);
    current_places = std::move(places);
}

ProtectedItems ProtectedItems::load(const std::string &dpkg_info)
{
    ProtectedItems items;
    auto table = std::make_shared<Table>();

    std::vector<std::pair<std::string, std::size_t>> lists;
    clearloft::protection::read_package_lists(dpkg_info, table->text, lists);
    // Offsets are 32-bit: lists that begin beyond 3 GB are left out (a system has some 10 MB).
    while (!lists.empty() && lists.back().second > 0xC0000000U)
        lists.pop_back();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto package = std::uint32_t(table->packages.size());
        if (lists[i].first == "base-files")
            table->base_package = package;
        table->packages.push_back(std::move(lists[i].first));
        table->add_lines(lists[i].second,
                         i + 1 < lists.size() ? lists[i + 1].second : table->text.size(), package);
    }
    items.lists_read_ = lists.size();
    table->aliases = clearloft::protection::root_aliases();
    items.table_ = std::move(table);

    const Places where = places();
    const std::vector<std::string> homes =
        where.home.empty() ? clearloft::protection::home_folders() : std::vector{where.home};
    for (const std::string &spelt : homes) {
        const std::string home = comparable(spelt);
        if (home.empty() || clearloft::protection::shape_of(home) == Shape::root)
            continue;
        items.fixed_.emplace_back(home, home_reason);
        // None for the Recycle Bin, whose folders lie at each drive's root.
        if (const std::string trash = clearloft::trash::home_trash_folder(spelt); !trash.empty())
            items.fixed_.emplace_back(comparable(trash), trash_reason);
    }
    for (const std::string &folder : where.system_folders.empty()
             ? clearloft::protection::system_folders()
             : where.system_folders)
        if (std::string stand_in = comparable(folder); !stand_in.empty())
            items.stand_ins_.push_back(std::move(stand_in));
    return items;
}

std::size_t ProtectedItems::package_paths() const { return table_ ? table_->paths.size() : 0; }

std::string ProtectedItems::reason(const std::string &path) const
{
    const std::string tidied = comparable(path);
    switch (clearloft::protection::shape_of(tidied)) {
    case Shape::root:
        return root_reason;
    case Shape::trash:
        return trash_reason;
    case Shape::plain:
        break;
    }
    for (const auto &[fixed, why] : fixed_)
        if (tidied == fixed)
            return why;
    if (lists_read_ == 0)
        return clearloft::protection::is_top_level_name(tidied) ||
                std::find(stand_ins_.begin(), stand_ins_.end(), tidied) != stand_ins_.end()
            ? top_level_reason
            : std::string();
    if (!table_)
        return {};

    const auto owned = [&](const std::string &candidate) -> std::string {
        const Table::Path *found = table_->find(candidate);
        if (!found)
            return {};
        return std::string(package_prefix) + table_->packages[found->package] +
            std::string(package_suffix);
    };
    if (std::string why = owned(tidied); !why.empty())
        return why;
    // The same entry under the other name of a top-level link.
    for (const auto &[link, target] : table_->aliases) {
        for (const auto &[from, to] : {std::pair(link, target), std::pair(target, link)}) {
            if (tidied.starts_with(from) &&
                (tidied.size() == from.size() || tidied[from.size()] == '/'))
                if (std::string why = owned(to + tidied.substr(from.size())); !why.empty())
                    return why;
        }
    }
    return {};
}

std::string ProtectedItems::group_of(const std::string &reason)
{
    if (reason.starts_with(package_prefix) && reason.ends_with(package_suffix))
        return "part of an installed package";
    if (reason.starts_with(clearloft::removal::mounted_at))
        return "a mount point";
    for (const char *whole : {root_reason, home_reason, trash_reason, top_level_reason})
        if (reason == whole)
            return whole;
    return {};
}
