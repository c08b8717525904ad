#include "core/protected_items.h"

#include "core/trash.h"
#include "core/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
constexpr std::string_view mount_prefix = "another file system is mounted at ";
constexpr const char *root_reason = "the root folder";
constexpr const char *home_reason = "your home folder";
constexpr const char *trash_reason = "the trash folder";
constexpr const char *top_level_reason = "a top-level folder of the system";

// "//a/./b/" -> "/a/b": how the scan or a list may spell a path that names the same entry.
std::string tidy(std::string_view path)
{
    std::string out;
    out.reserve(path.size());
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view part = path.substr(at, end - at);
        if (!part.empty() && part != ".")
            (out += '/') += part;
        at = end + 1;
    }
    if (out.empty() && !path.empty() && path.front() == '/')
        out = "/";
    return out;
}

bool is_top_level_stand_in(const std::string &path)
{
    static constexpr std::array<std::string_view, 14> names = {
        "bin", "boot", "dev", "etc", "home", "proc", "root",
        "run", "sbin", "srv", "sys", "tmp",  "usr",  "var"};
    if (path.size() < 2 || path.front() != '/' || path.find('/', 1) != std::string::npos)
        return false;
    const std::string_view name = std::string_view(path).substr(1);
    return name.starts_with("lib") || std::find(names.begin(), names.end(), name) != names.end();
}

// Appends the regular file `name` of `dir_fd` to `arena`; false, with `arena` as it was, when it
// cannot be read.
bool append_file(int dir_fd, const char *name, std::string &arena)
{
    const clearloft::UniqueFd fd(::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const std::size_t start = arena.size();
    std::size_t got = start;
    arena.resize(start + std::size_t(st.st_size) + 1);
    for (;;) {
        if (got == arena.size())
            arena.resize(arena.size() + 4096);
        const ssize_t n = ::read(fd.get(), arena.data() + got, arena.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            arena.resize(start);
            return false;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    arena.resize(got);
    return true;
}

} // namespace

// Every path the lists name, once, each with the first package (in name order) that lists it.
// The lists' text is kept whole and the paths are found through an open-addressing table of
// their places in it: a few large buffers instead of a node and a string per path, which
// takes the load of 150,000 paths from some 200 ms to a few dozen.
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

    // Indexes every line of `text` from `from` on that names a path, for `package`.
    void add_lines(std::size_t from, std::uint32_t package)
    {
        std::size_t at = from;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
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
            if (slot != 0)
                continue;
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

    const clearloft::UniqueFd info(::open(dpkg_info.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (info) {
        std::vector<std::string> lists;
        if (DIR *dir = ::fdopendir(::dup(info.get()))) {
            while (const dirent *entry = ::readdir(dir)) {
                const std::string_view name = entry->d_name;
                if (name.size() > 5 && name.ends_with(".list"))
                    lists.emplace_back(name);
            }
            ::closedir(dir);
        }
        // Name order, so that a path many packages share ("/usr") names the same one each time.
        std::sort(lists.begin(), lists.end());
        for (const std::string &list : lists) {
            const std::size_t from = table->text.size();
            // Offsets are 32-bit: lists beyond 4 GB are not read (a system has some 10 MB).
            if (from > 0xC0000000U || !append_file(info.get(), list.c_str(), table->text))
                continue;
            ++items.lists_read_;
            const auto package = std::uint32_t(table->packages.size());
            table->packages.push_back(list.substr(0, list.size() - 5));
            table->add_lines(from, package);
        }
    }

    // Links at the top of "/": on a merged /usr, /lib leads to /usr/lib.
    if (DIR *root = ::opendir("/")) {
        while (const dirent *entry = ::readdir(root)) {
            if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                continue;
            const std::string link = std::string("/") + entry->d_name;
            struct stat st {};
            if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
                continue;
            std::unique_ptr<char, decltype(&std::free)> real(::realpath(link.c_str(), nullptr),
                                                             &std::free);
            if (real && ::stat(real.get(), &st) == 0 && S_ISDIR(st.st_mode) && link != real.get())
                table->aliases.emplace_back(link, real.get());
        }
        ::closedir(root);
    }
    items.table_ = std::move(table);

    const Places where = places();
    const std::string home =
        tidy(where.home.empty() ? clearloft::trash::home_folder() : where.home);
    items.fixed_.emplace_back("/", root_reason);
    if (!home.empty() && home != "/") {
        items.fixed_.emplace_back(home, home_reason);
        items.fixed_.emplace_back(tidy(clearloft::trash::home_trash_folder(home)), trash_reason);
    }
    return items;
}

std::size_t ProtectedItems::package_paths() const { return table_ ? table_->paths.size() : 0; }

std::string ProtectedItems::reason(const std::string &path) const
{
    const std::string tidied = tidy(path);
    for (const auto &[fixed, why] : fixed_)
        if (tidied == fixed)
            return why;
    if (lists_read_ == 0)
        return is_top_level_stand_in(tidied) ? top_level_reason : std::string();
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
    if (reason.starts_with(mount_prefix))
        return "a mount point";
    for (const char *whole : {root_reason, home_reason, trash_reason, top_level_reason})
        if (reason == whole)
            return whole;
    return {};
}
