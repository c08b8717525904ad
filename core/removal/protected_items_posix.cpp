// POSIX systems: the package lists and the root folder's links, read with openat and readdir.
#include "core/removal/protected_items_platform.h"

#include "core/removal/trash.h"
#include "core/system/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace clearloft::protection {

namespace {

// Appends the regular file `name` of `dir_fd` to `text`; false, with `text` as it was, when it
// cannot be read.
bool append_file(int dir_fd, const char *name, std::string &text)
{
    const UniqueFd fd(::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const std::size_t start = text.size();
    std::size_t got = start;
    // One byte more than its size, so that the read that finds its end needs no growth.
    text.resize(start + std::size_t(st.st_size) + 1);
    for (;;) {
        if (got == text.size())
            text.resize(text.size() + 4096);
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            text.resize(start);
            return false;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    text.resize(got);
    return true;
}

} // namespace

std::string comparable(std::string_view path)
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
        out.push_back('/'); // g++ 12 warns falsely (-Wrestrict) on an assignment here
    return out;
}

Shape shape_of(const std::string &comparable_path)
{
    return comparable_path == "/" ? Shape::root : Shape::plain;
}

bool is_top_level_name(const std::string &path)
{
    static constexpr std::array<std::string_view, 14> names = {
        "bin", "boot", "dev", "etc", "home", "proc", "root",
        "run", "sbin", "srv", "sys", "tmp",  "usr",  "var"};
    if (path.size() < 2 || path.front() != '/' || path.find('/', 1) != std::string::npos)
        return false;
    const std::string_view name = std::string_view(path).substr(1);
    return name.starts_with("lib") || std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> system_folders() { return {}; }

std::vector<std::string> home_folders()
{
    std::string home = clearloft::trash::home_folder();
    if (home.empty())
        return {};
    return {std::move(home)};
}

void read_package_lists(const std::string &folder, std::string &text,
                        std::vector<std::pair<std::string, std::size_t>> &lists)
{
    const UniqueFd info(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!info)
        return;
    std::vector<std::string> names;
    // The copy is the stream's to close; closed here when no stream takes it.
    const int copy = ::dup(info.get());
    if (DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.size() > 5 && name.ends_with(".list"))
                names.emplace_back(name);
        }
        ::closedir(dir);
    } else if (copy >= 0) {
        ::close(copy);
    }
    // Name order, so that a path many packages share ("/usr") names the same one each time.
    std::sort(names.begin(), names.end());
    for (std::string &name : names) {
        const std::size_t from = text.size();
        if (append_file(info.get(), name.c_str(), text)) {
            name.resize(name.size() - 5);
            lists.emplace_back(std::move(name), from);
        }
    }
}

std::vector<std::pair<std::string, std::string>> root_aliases()
{
    std::vector<std::pair<std::string, std::string>> aliases;
    DIR *root = ::opendir("/");
    if (!root)
        return aliases;
    while (const dirent *entry = ::readdir(root)) {
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        const std::string link = std::string("/") + entry->d_name;
        struct stat st {};
        if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(link.c_str(), nullptr),
                                                               &std::free);
        if (real && ::stat(real.get(), &st) == 0 && S_ISDIR(st.st_mode) && link != real.get())
            aliases.emplace_back(link, real.get());
    }
    ::closedir(root);
    return aliases;
}

} // namespace clearloft::protection
