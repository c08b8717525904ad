// Windows: no package manager's file lists and no links at the top of a root folder; the
// system's own folders stand in for the lists, and paths compare as the system compares them.
#include "core/removal/protected_items_platform.h"

#include "core/removal/trash.h"
#include "core/system/windows_system.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>

namespace clearloft::protection {

namespace {

constexpr std::string_view recycle_bin = "$recycle.bin";

std::string variable(const wchar_t *name)
{
    const wchar_t *value = name ? ::_wgetenv(name) : nullptr;
    return value ? windows::narrow(value) : std::string();
}

// The folder the system reports for `id`, else the variable `fallback`; empty when neither.
std::string known_folder(REFKNOWNFOLDERID id, const wchar_t *fallback)
{
    wchar_t *path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path)
        folder = windows::narrow(path);
    ::CoTaskMemFree(path);
    return folder.empty() ? variable(fallback) : folder;
}

// A path whose root is a drive ("c:\") or a share: not one relative to the current folder.
bool is_absolute(const std::string &path)
{
    const std::size_t root = windows::root_length(path);
    return root >= 3 || (root == 2 && path[0] == '\\');
}

} // namespace

void read_package_lists(const std::string &, std::string &,
                        std::vector<std::pair<std::string, std::size_t>> &)
{
}

std::vector<std::pair<std::string, std::string>> root_aliases() { return {}; }

std::string comparable(std::string_view path)
{
    std::string text(path);
    for (char &c : text) {
        if (c == '/')
            c = '\\';
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (text.starts_with("\\\\?\\unc\\") || text.starts_with("\\\\.\\unc\\"))
        text = "\\\\" + text.substr(8);
    else if (text.starts_with("\\\\?\\") || text.starts_with("\\\\.\\"))
        text = text.substr(4);
    const std::size_t root = windows::root_length(text);
    std::string out;
    out.reserve(text.size());
    if (text.starts_with("\\\\")) {
        // "\\server\share\" and "\\\server\\share": one separator between the two, none after.
        std::size_t at = 0;
        out = "\\";
        while (at < root) {
            const std::size_t end = std::min(text.find('\\', at), root);
            if (end > at)
                (out += '\\') += text.substr(at, end - at);
            at = end + 1;
        }
    } else {
        out = text.substr(0, root);
        while (out.size() > 1 && out.back() == '\\' && !(out.size() == 3 && out[1] == ':'))
            out.pop_back();
    }
    std::size_t at = root;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\\', at), text.size());
        const std::string_view part = std::string_view(text).substr(at, end - at);
        if (!part.empty() && part != ".") {
            // "c:x" stays relative to drive C's current folder.
            if (!out.empty() && out.back() != '\\' && !(out.size() == 2 && out[1] == ':'))
                out += '\\';
            out += part;
        }
        at = end + 1;
    }
    return out;
}

Shape shape_of(const std::string &path)
{
    const std::size_t root = windows::root_length(path);
    if (root == 0)
        return Shape::plain;
    if (root >= path.size())
        return path == "\\\\" ? Shape::plain : Shape::root;
    const std::size_t cut = path[root - 1] == '\\' ? root : root + 1;
    return cut < path.size() && std::string_view(path).substr(cut) == recycle_bin ? Shape::trash
                                                                                  : Shape::plain;
}

bool is_top_level_name(const std::string &) { return false; }

std::vector<std::string> system_folders()
{
    std::vector<std::string> folders;
    const auto add = [&](std::string folder) {
        if (is_absolute(folder))
            folders.push_back(std::move(folder));
    };
    add(known_folder(FOLDERID_Windows, L"SystemRoot"));
    add(known_folder(FOLDERID_ProgramFiles, L"ProgramFiles"));
    add(known_folder(FOLDERID_ProgramFilesX86, L"ProgramFiles(x86)"));
    add(known_folder(FOLDERID_ProgramData, L"ProgramData"));
    add(known_folder(FOLDERID_UserProfiles, nullptr));
    return folders;
}

std::vector<std::string> home_folders()
{
    std::vector<std::string> homes;
    for (std::string home : {clearloft::trash::home_folder(), variable(L"USERPROFILE"),
                             known_folder(FOLDERID_Profile, nullptr)})
        // $HOME may be a POSIX path that a tool of another system set ("/home/me").
        if (is_absolute(home))
            homes.push_back(std::move(home));
    return homes;
}

} // namespace clearloft::protection
