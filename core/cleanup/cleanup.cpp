// One pass over the summary's folders after the walk, parents before children, each tested by
// its name and the evidence bits the walk set on it and on its parent: the walk itself does no
// more than set those bits. Places are found first, by name from the scanned folder down.
#include "core/cleanup/cleanup.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace cleanup {

namespace {

using summary::FolderIndex;
using summary::TreeSummary;

// The folder of the tree at the absolute path `path`, when it lies at or below the scanned
// folder `scanned` (both plain) and the walk entered every folder on the way.
std::optional<FolderIndex> folder_at(const TreeSummary &tree, const std::string &scanned,
                                     const std::string &path)
{
    if (path.empty() || scanned.empty() || tree.folder_count() == 0)
        return std::nullopt;
    if (path == scanned)
        return summary::scanned_folder;
    const std::string prefix = scanned == "/" ? scanned : scanned + '/';
    if (!path.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = std::string_view(path).substr(prefix.size());
    FolderIndex at = summary::scanned_folder;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string_view name = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        std::optional<FolderIndex> next;
        for (FolderIndex child = tree.folder(at).first_child; child != summary::no_folder;
             child = tree.folder(child).next_sibling)
            if (tree.name_of(child) == name) {
                next = child;
                break;
            }
        if (!next)
            return std::nullopt;
        at = *next;
    }
    return at;
}

bool has_child(const TreeSummary &tree, FolderIndex folder, std::string_view name)
{
    for (FolderIndex child = tree.folder(folder).first_child; child != summary::no_folder;
         child = tree.folder(child).next_sibling)
        if (tree.name_of(child) == name &&
            !(tree.folder(child).flags & summary::FolderRecord::removed))
            return true;
    return false;
}

// A trash folder holds files/ and info/ (the freedesktop.org Trash layout).
bool is_trash_layout(const TreeSummary &tree, FolderIndex folder)
{
    return has_child(tree, folder, "files") && has_child(tree, folder, "info");
}

struct Match {
    Kind kind;
    Proof proof;
    const char *evidence;
};

// What the folder's own name and the evidence beside and inside it prove, if anything.
std::optional<Match> by_evidence(std::string_view name, std::uint16_t beside, std::uint16_t inside)
{
    using namespace summary;
    if (name == "node_modules" && (beside & package_json))
        return Match{Kind::node_modules, Proof::beside, "package.json"};
    if (name == "target" && (beside & cargo_toml))
        return Match{Kind::cargo_target, Proof::beside, "Cargo.toml"};
    if (name == "__pycache__" && (inside & pyc_files))
        return Match{Kind::python_cache, Proof::inside, "*.pyc"};
    if ((name == ".gradle" || name == "build") && (beside & build_gradle))
        return Match{Kind::gradle_build, Proof::beside, "build.gradle(.kts)"};
    if (name == ".tox" && (beside & tox_ini))
        return Match{Kind::tox_envs, Proof::beside, "tox.ini"};
    if (name == ".nox" && (beside & noxfile))
        return Match{Kind::nox_envs, Proof::beside, "noxfile.py"};
    if ((name == ".venv" || name == "venv") && (inside & pyvenv_cfg))
        return Match{Kind::python_venv, Proof::inside, "pyvenv.cfg"};
    // Any name: a CMake build folder is wherever the person made it.
    if (inside & cmake_cache)
        return Match{Kind::cmake_build, Proof::inside, "CMakeCache.txt"};
    return std::nullopt;
}

bool is_deb(const std::string &name) { return name.size() > 4 && name.ends_with(".deb"); }

} // namespace

bool review_first(Kind kind) { return kind == Kind::python_venv; }

std::string plain_path(const std::string &path)
{
    std::string plain;
    if (path.starts_with('/'))
        plain = "/";
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string_view step = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (step.empty() || step == ".")
            continue;
        if (!plain.empty() && !plain.ends_with('/'))
            plain += '/';
        plain += step;
    }
    return plain;
}

std::vector<Found> find(const TreeSummary &tree, const Places &places)
{
    std::vector<Found> found;
    const std::size_t count = tree.folder_count();
    if (count == 0)
        return found;
    const std::string scanned = plain_path(places.scanned);
    const auto at = [&](const std::string &path) {
        return folder_at(tree, scanned, plain_path(path));
    };
    const std::string home = places.home.empty() ? std::string() : plain_path(places.home);
    const auto in_home = [&](const char *below) {
        return home.empty() ? std::optional<FolderIndex>() : at(home + '/' + below);
    };

    // Folders known by their place.
    std::unordered_map<FolderIndex, Kind> placed;
    const auto place = [&](std::optional<FolderIndex> folder, Kind kind) {
        if (folder && *folder != summary::scanned_folder)
            placed.emplace(*folder, kind);
    };
    const std::string cache_path = !places.cache_home.empty() ? places.cache_home
        : !home.empty()                                       ? home + "/.cache"
                                                              : std::string();
    const std::optional<FolderIndex> cache = at(cache_path);
    if (cache)
        place(at(cache_path + "/pip"), Kind::pip_cache);
    place(in_home(".npm/_cacache"), Kind::npm_cache);
    place(in_home(".cargo/registry/cache"), Kind::cargo_cache);
    place(in_home(".gradle/caches"), Kind::gradle_cache);
    if (!places.data_home.empty())
        if (const auto trash = at(places.data_home + "/Trash");
            trash && is_trash_layout(tree, *trash))
            place(trash, Kind::trash);
    std::optional<FolderIndex> apt;
    if (places.root) {
        apt = at(places.apt_archives);
        place(apt, Kind::apt_archives);
    }
    const std::string mount_trash = ".Trash-" + std::to_string(places.uid);

    // Per folder: 1 when it or a folder above it was found or taken, so nothing beneath it is
    // listed again.
    std::vector<std::uint8_t> covered(count, 0);
    for (FolderIndex index = 1; index < count; ++index) {
        const summary::FolderRecord &record = tree.folder(index);
        const FolderIndex parent = record.parent;
        if (parent == summary::no_folder || parent >= index)
            continue;
        if (covered[parent] || (record.flags & summary::FolderRecord::removed)) {
            covered[index] = 1;
            continue;
        }
        const summary::FolderRecord &above = tree.folder(parent);
        std::optional<Match> match;
        if (const auto known = placed.find(index); known != placed.end()) {
            match = Match{known->second, Proof::place, ""};
            if (known->second == Kind::trash)
                match->evidence = "files/ and info/";
        } else if (cache && parent == *cache) {
            match = Match{Kind::user_cache, Proof::place, ""};
        } else if (tree.name_of(index) == mount_trash && is_trash_layout(tree, index) &&
                   (parent == summary::scanned_folder ||
                    above.device != tree.folder(above.parent).device)) {
            // At the top of a mount: the scanned folder may be one, and a folder on another
            // device than the one above it is.
            match = Match{Kind::trash, Proof::place, "files/ and info/"};
        } else {
            match = by_evidence(tree.name_of(index), above.evidence, record.evidence);
        }
        if (!match)
            continue;
        covered[index] = 1;
        Found one{match->kind, index, match->proof, match->evidence, record.disk, {}};
        if (match->kind == Kind::apt_archives) {
            // Only its .deb files go, as apt-get clean takes them, of those the summary kept.
            one.disk = 0;
            std::unordered_set<std::string> seen;
            const auto take = [&](const std::vector<summary::FileRecord> &files) {
                for (const summary::FileRecord &file : files)
                    if (file.folder == index && is_deb(file.name) &&
                        seen.insert(file.name).second) {
                        one.disk += file.disk;
                        one.files.push_back(file);
                    }
            };
            take(tree.largest(true));
            const std::vector<summary::TypeTotal> &types = tree.types();
            for (std::uint32_t type = 0; type < types.size(); ++type)
                if (types[type].kind == summary::TypeTotal::Kind::named &&
                    types[type].name == "deb")
                    take(tree.largest_of_type(type));
            if (one.files.empty())
                continue;
        }
        found.push_back(std::move(one));
    }
    return found;
}

} // namespace cleanup
