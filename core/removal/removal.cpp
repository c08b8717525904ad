// Removal and the trash as every system does them: the protected items, the checks of a
// scanned item's name, the report. Reaching, checking and deleting an entry through its
// folder's handle is each system's own (removal_posix.cpp, removal_windows.cpp).
#include "core/system/file_systems.h"
#include "core/removal/protected_items.h"
#include "core/removal/removal_internal.h"
#include "core/scanner.h"
#include "core/removal/trash.h"
#include "core/walk/walk.h"

#include <cerrno>
#include <iostream>
#include <vector>

namespace clearloft::removal {

// Turns scanned items or plain paths into one outcome each, where an empty reason means success.
// For scanned items, a ScannedItems object opens the folder once, and its run takes each item
// through the protected items, the folder's own refusal and the checks of name and path before
// act_on_scanned touches it; the first reason found ends that item. Plain paths go straight to
// remove_path or trash::move. Those two calls also print their errors and return a tally through
// report, while the scanned ones hand back the outcomes alone.
bool is_removable_name(const std::string &path, const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && path.find('\0') == std::string::npos;
}

UniqueFd open_route_end(const ScannedFolder &folder, std::string &refusal)
{
    std::string changed;
    UniqueFd end = FileScanner::open_scanned_route(folder, &changed);
    // `refusal` is written only on failure, since OpenedFolder::usable needs it empty. A change in
    // the scanned folder itself gets the general wording, a change further down names the step.
    if (!end)
        refusal = changed == folder.path ? std::string(folder_changed_since_scan)
                                         : changed + " " + changed_since_scan;
    return end;
}

// Joins names only and looks at nothing on disk: folder /a with steps b and c gives /a/b/c, and an
// empty route gives the folder's own path.
std::string items_folder_path(const ScannedFolder &folder)
{
    std::string path = folder.path;
    for (const summary::Step &step : folder.route)
        path = walk::folder_prefix(path) + step.name;
    return path;
}

std::string trash_scanned_item(const OpenedFolder &folder, const ScanItem &item)
{
    if (seams::before_acting)
        seams::before_acting(folder.handle.get(), item.name.c_str());
    const trash::Outcome outcome =
        trash::move_entry(folder.handle.get(), item.name, item.path, folder.mounts);
    // Tested before `moved`, so a redirected outcome is a refusal whatever its other fields say.
    if (outcome.redirected)
        return folder_changed_since_scan;
    if (outcome.mount_point)
        return describe({0, outcome.mount_point}, item.path);
    if (outcome.moved)
        return {};
    Examined seen;
    if (examine(folder.handle.get(), item.name.c_str(), seen) == ENOENT)
        return {}; // gone meanwhile: nothing of it is left to move
    // An empty reason would count as success, so a failure that came without text is given some.
    return outcome.error.empty() ? std::string("Unknown error") : outcome.error;
}

namespace {

void write_line(const std::string &line) { std::cout << line << '\n' << std::flush; }

// Removes or trashes scanned items, each only while it is what the scan found.
class ScannedItems {
public:
    ScannedItems(const ScannedFolder &folder, RemovalAction action)
        : folder_(folder), action_(action), protected_(ProtectedItems::load()),
          opened_(open_scanned_folder(folder, action))
    {
        // The folder as the system names it now: a protected item may be reached under
        // another spelling of the path scanned (a link or junction above it, "/lib" for
        // "/usr/lib", a short 8.3 name).
        if (opened_.usable())
            folder_real_ = walk::path_of(opened_.handle.get(), nullptr);
    }

    // A stop is seen only between items, so an item once begun is finished, and the result may be
    // shorter than `items`: a stop seen before the fourth of ten leaves three outcomes. Progress
    // passes the number already done, so three items report 0, 1 and 2.
    std::vector<RemovalOutcome> run(const std::vector<ScanItem> &items,
                                    const RemovalControl &control)
    {
        std::vector<RemovalOutcome> outcomes;
        outcomes.reserve(items.size());
        for (const ScanItem &item : items) {
            if (control.stop.stop_requested())
                break;
            if (control.progress)
                control.progress(outcomes.size(), items.size(), item.path);
            std::string reason = protection(item);
            // A folder that is gone has no handle and an empty refusal, so its items count as
            // done.
            if (reason.empty())
                reason = opened_.usable() ? handle(item) : opened_.refusal;
            outcomes.push_back({item.path, std::move(reason)});
        }
        return outcomes;
    }

private:
    bool is_plain_name(const std::string &name) const
    {
        return !name.empty() && name.find_first_of(name_breaks) == std::string::npos;
    }

    // Why the item is never to be removed, or nothing.
    std::string protection(const ScanItem &item) const
    {
        if (std::string reason = protected_.reason(item.path); !reason.empty())
            return reason;
        // The second lookup catches a protected item under the folder's real name: x scanned in
        // /lib is also looked up as /usr/lib/x. A name with a separator could point elsewhere, so
        // it is left for handle to refuse.
        if (folder_real_.empty() || !is_plain_name(item.name))
            return {};
        return protected_.reason(walk::folder_prefix(folder_real_) + item.name);
    }

    std::string handle(const ScanItem &item)
    {
        // The path is what gets reported and looked up as protected, but the name is what gets
        // acted on, so both must mean the same entry: name x with path /b/x is refused for folder
        // /a.
        if (!is_removable_name(item.path, item.name) || !is_plain_name(item.name) ||
            item.path != walk::folder_prefix(items_folder_path(folder_)) + item.name)
            return "not an item of the scanned folder";
        return act_on_scanned(opened_, item, action_);
    }

    // A reference, so the caller's folder must outlive this object.
    const ScannedFolder &folder_;
    const RemovalAction action_;
    const ProtectedItems protected_;
    // Kept for the whole run, so that the items share one open folder.
    const OpenedFolder opened_;
    std::string folder_real_;
};

} // namespace
} // namespace clearloft::removal

// Items that a stopped run never reached have no outcome and count in neither total.
RemovalTally FileScanner::report(const std::vector<RemovalOutcome> &outcomes, RemovalAction action)
{
    RemovalTally tally;
    for (const RemovalOutcome &outcome : outcomes) {
        if (outcome.succeeded()) {
            ++tally.successful;
            continue;
        }
        ++tally.failed;
        clearloft::removal::write_line(
            action == RemovalAction::remove
                ? "Error removing " + outcome.path + ": " + outcome.reason
                : "Error moving " + outcome.path + " to trash: " + outcome.reason);
    }
    return tally;
}

RemovalTally FileScanner::remove_items(const std::vector<std::string> &paths)
{
    std::vector<RemovalOutcome> outcomes;
    outcomes.reserve(paths.size());
    for (const std::string &path : paths) {
        const clearloft::removal::Failure failure = clearloft::removal::remove_path(path);
        outcomes.push_back({path, failure ? clearloft::removal::describe(failure, path) : ""});
    }
    return report(outcomes, RemovalAction::remove);
}

RemovalTally FileScanner::move_to_trash(const std::vector<std::string> &paths)
{
    std::vector<RemovalOutcome> outcomes;
    outcomes.reserve(paths.size());
    for (const std::string &path : paths) {
        const clearloft::trash::Outcome outcome = clearloft::trash::move(path);
        // The 0 stands for no errno, so describe words the failure by its mount point.
        std::string reason = outcome.moved ? ""
            : outcome.mount_point   ? clearloft::removal::describe({0, outcome.mount_point}, path)
            : outcome.error.empty() ? "Unknown error"
                                    : outcome.error;
        outcomes.push_back({path, std::move(reason)});
    }
    return report(outcomes, RemovalAction::trash);
}

std::vector<RemovalOutcome> FileScanner::remove_scanned(const ScannedFolder &folder,
                                                        const std::vector<ScanItem> &items,
                                                        const RemovalControl &control)
{
    return clearloft::removal::ScannedItems(folder, RemovalAction::remove).run(items, control);
}

std::vector<RemovalOutcome> FileScanner::trash_scanned(const ScannedFolder &folder,
                                                       const std::vector<ScanItem> &items,
                                                       const RemovalControl &control)
{
    return clearloft::removal::ScannedItems(folder, RemovalAction::trash).run(items, control);
}
