#pragma once
// Folders beneath a scanned folder whose contents a named tool makes again (build output,
// installed packages, caches) or that only hold what was thrown away (the trash), found in the
// summary of a scan, and each only with what proves it: a file beside it or inside it that
// the walk saw, or its place in the user's home. A name alone proves nothing: a `target`
// without a Cargo.toml beside it may be anything.
//
// Plain C++: the window puts the kinds into words.

#include "core/summary/tree_summary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cleanup {

enum class Kind : unsigned char {
    node_modules, // node_modules beside package.json
    cargo_target, // target beside Cargo.toml
    cmake_build,  // a folder holding CMakeCache.txt
    python_cache, // __pycache__ holding .pyc files
    gradle_build, // .gradle or build beside build.gradle(.kts)
    tox_envs,     // .tox beside tox.ini
    nox_envs,     // .nox beside noxfile.py
    python_venv,  // .venv or venv holding pyvenv.cfg: review first
    user_cache,   // a direct child of the user's cache folder
    npm_cache,    // ~/.npm/_cacache
    cargo_cache,  // ~/.cargo/registry/cache
    pip_cache,    // the pip folder of the user's cache folder
    gradle_cache, // ~/.gradle/caches
    trash,        // a freedesktop.org trash folder (files/ and info/)
    apt_archives, // /var/cache/apt/archives, for its .deb files
};
inline constexpr int kind_count = int(Kind::apt_archives) + 1;

// Whether removing a folder of `kind` costs more than time: a virtual environment's packages
// must be installed again by hand, so it is never ticked for the person in bulk.
bool review_first(Kind kind);

// What proved a folder's kind.
enum class Proof : unsigned char {
    beside, // `evidence` lies in the same folder as it
    inside, // `evidence` lies inside it
    place,  // where it lies in the user's home or the system
};

struct Found {
    Kind kind;
    summary::FolderIndex folder;
    Proof proof;
    // The file that proved it, by name ("Cargo.toml", "*.pyc" for the .pyc files, "files/ and
    // info/" for the trash's layout); empty when its place did.
    std::string evidence;
    // What removing it frees on disk: the folder's space on disk, or for the apt archives their
    // .deb files'.
    std::uint64_t disk = 0;
    // For the apt archives: the .deb files the summary kept, which its removal takes (the
    // summary keeps only large files, which are what takes the room). Empty otherwise: the
    // whole folder goes.
    std::vector<summary::FileRecord> files;
};

// Where the places lie, given rather than read so that a test can put them anywhere. Paths
// are absolute, bytes; an empty one names no place.
struct Places {
    std::string scanned; // the scanned folder's path, as the scan was given it
    std::string home;
    // $XDG_CACHE_HOME when it is an absolute path; else the cache folder is home/.cache.
    std::string cache_home;
    // The data home (core/system/data_home.h), whose Trash is the home trash.
    std::string data_home;
    // The user's id, which names a mount's trash folder (.Trash-<uid>).
    unsigned uid = 0;
    // Whether the program runs as root, when the apt archives are its to clear.
    bool root = false;
    // The apt archives folder; the system's unless a test puts it elsewhere.
    std::string apt_archives = "/var/cache/apt/archives";
};

// Every folder found at any depth below the scanned folder (never the scanned folder itself),
// in index order: parents before what lies beneath them. A folder inside another found folder
// is not listed again, nor is one a removal took. Links are never among them: the walk enters
// none, so a link named node_modules has no record.
std::vector<Found> find(const summary::TreeSummary &tree, const Places &places);

// `path` with "." steps, doubled separators and a trailing separator left out, for telling
// whether two paths name the same place ("/a//b/" and "/a/b"). ".." is kept as it is.
std::string plain_path(const std::string &path);

} // namespace cleanup
