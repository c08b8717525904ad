#pragma once
// What the views beside the results table (the largest files, the file types, the map, what is
// safe to clear) are given by the window: the results they draw from, the window's widgets, and
// what they ask of the window.

#include <QUrl>

#include <functional>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "core/summary/tree_summary.h"

// Something beneath the scanned folder that a view asks to remove: the folders from the scanned
// folder down to the one holding it, as the walk entered them, and the item itself as the walk
// saw it (its path the whole path, bytes).
struct BeneathItem {
    std::vector<summary::Step> route;
    ScanItem item;
};

// A file the summary kept, at `path` (its whole path), as a removal beneath the folder takes it.
inline BeneathItem beneath_file(const summary::TreeSummary &tree, const summary::FileRecord &file,
                                std::string path)
{
    ScanItem item;
    item.path = std::move(path);
    item.name = file.name;
    item.size = item.all_levels_size = file.size;
    item.type = "file";
    item.size_str = FileScanner::format_size(file.size);
    item.disk.allocated = item.disk.unshared = file.disk;
    item.identity = FileIdentity{file.device, file.inode, FileKind::file};
    return {tree.route_to(file.folder), std::move(item)};
}

struct ViewHooks {
    // Hands an address to the desktop (a row's "Open"); false when nothing answered.
    std::function<bool(const QUrl &)> open_url;
    // Shows a path (bytes) in the desktop's file manager.
    std::function<void(const std::string &path)> show_in_folder;
    // The one removal flow, confirmation and outcome included, for items beneath the folder.
    std::function<void(const std::vector<BeneathItem> &items, bool to_trash)> remove;
    // Scans the folder `index` of the summary, reached from the scanned folder one level at a
    // time; a notice says so when a folder on the way changed.
    std::function<void(summary::FolderIndex index)> enter_folder;
};
