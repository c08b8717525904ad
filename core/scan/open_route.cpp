// Folders beneath the scanned one reached again after the scan: from the scanned folder, one
// level at a time, links not followed, each level checked against what the walk entered.
#include "core/scanner.h"
#include "core/scan/open_folder.h"
#include "core/system/unique_fd.h"
#include "core/walk/walk.h"

namespace {

bool names_one_level(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
#ifdef _WIN32
        && name.find('\\') == std::string::npos
#endif
        ;
}

} // namespace

clearloft::UniqueHandle FileScanner::open_scanned_route(const ScannedFolder &folder,
                                                        std::string *changed)
{
    const auto refuse = [changed](const std::string &name) {
        if (changed)
            *changed = name;
        return clearloft::UniqueHandle();
    };
    if (folder.identity.kind != FileKind::folder)
        return refuse(folder.path);
    clearloft::UniqueFd at = walk::open_folder_path(folder.path);
    clearloft::Examined seen;
    if (!at || clearloft::examine(at.get(), "", seen) != 0 || seen.identity != folder.identity)
        return refuse(folder.path);
    for (const summary::Step &step : folder.route) {
        if (!names_one_level(step.name))
            return refuse(step.name);
        clearloft::UniqueFd next(scan::open_child_folder(at.get(), step.name));
        // Device, inode and kind: the very folder the walk entered, wherever it is now named.
        if (!next || clearloft::examine(next.get(), "", seen) != 0 ||
            seen.identity.kind != FileKind::folder ||
            seen.identity.device != step.identity.device ||
            seen.identity.inode != step.identity.inode)
            return refuse(step.name);
        at = std::move(next);
    }
    return at;
}
