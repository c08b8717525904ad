/*
 * Probes each listed entry, queues it and reports the queue from the front, so that folders
 * measured in parallel still come out in listing order. run() drives it: handle() sizes a file on
 * the spot or begins a folder's measurement, and report_ready() passes finished children to
 * ScanOptions::children, the kept items and the progress callback. A slow folder at the front
 * holds back the reports behind it, not their measuring. Once closed_ is set, no further child is
 * handled or reported.
 */
#include "core/scan/children_in_order.h"

#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <utility>

namespace scan {
namespace {

// A file's identity from the stat that measured it, its device numbered as clearloft::examine
// numbers devices, so that it matches what a removal examines.
FileIdentity identity_of(const walk::FileSpace &space)
{
#if defined(__linux__)
    // Major number in the high 32 bits, minor in the low: major 8, minor 1 gives 8 * 2^32 + 1 =
    // 34359738369.
    const std::uint64_t device = (std::uint64_t(major(space.device)) << 32) | minor(space.device);
#else
    const std::uint64_t device = space.device;
#endif
    return {device, space.inode, FileKind::file};
}

// Whether identity_of() gives what clearloft::examine would. Not on Windows, whose listing
// names no volume and gives the 64-bit file id only: a kept file is examined there.
#ifdef _WIN32
constexpr bool listed_identity_examined = false;
#else
constexpr bool listed_identity_examined = true;
#endif

} // namespace

// Members are built in the order the header declares them, and that order matters: walk_stop_ must
// exist before forward_, which requests it at once if the scan is already stopped, and before
// walker_, which takes its token. root_place_ in turn is asked of walker_.
ChildrenInOrder::ChildrenInOrder(const ChildScan &scan, ScanReport &report, KeptItems &kept,
                                 UnreadableFolders &unreadable,
                                 UnreadableFolders &mounts_not_entered)
    : scan_(scan), report_(report), kept_(kept), unreadable_(unreadable),
      mounts_not_entered_(mounts_not_entered), mount_points_(scan.root_examined.place, report),
      forward_(scan.stop, Forward{&walk_stop_}),
      walker_({.max_depth = FileScanner::default_max_depth,
               .all_levels = true,
               .stop = walk_stop_.get_token(),
               .one_file_system = scan.options.one_file_system,
               .summary = scan.summary},
              walk::scan_threads(), walk::scan_warm_threads()),
      root_place_(walker_.place_of_folder(scan.root))
{
}

ChildrenInOrder::~ChildrenInOrder()
{
    // Before the walker, whose destructor waits for every measurement begun.
    walk_stop_.request_stop();
}

void ChildrenInOrder::run(const std::vector<walk::Entry> &entries)
{
    total_ = entries.empty() ? 1.0 : static_cast<double>(entries.size());
    for (const walk::Entry &entry : entries) {
        if (closed_ || scan_.stop.stop_requested())
            break;
        // handle() returns before the push, so while it runs waiting_ holds only earlier children.
        waiting_.push_back(handle(entry));
        report_ready(false);
    }
    report_ready(true);
    // A stop that comes after the last child was reported has lost nothing, so it leaves the
    // report unmarked.
    if (reported_ < entries.size() && scan_.stop.stop_requested())
        report_.stopped = true;
}

ChildrenInOrder::Handled ChildrenInOrder::handle(const walk::Entry &entry)
{
    Handled handled;
    handled.entry = &entry;
    walk::FileSpace space;
    switch (walk::probe(scan_.root, entry.name.c_str(), entry.type, handled.size, &space)) {
    case walk::Kind::file:
        handled.type = "file";
        handled.identity = identity_of(space);
        handled.disk.allocated = space.allocated;
        // A file with several links is recorded with one link seen, for frees_on_disk() to add to
        // its other names; a single-link file counts as unshared space.
        if (space.links > 1)
            handled.disk.linked = {{space.device, space.inode, space.links, 1, space.allocated}};
        else
            handled.disk.unshared = space.allocated;
        if (scan_.summary)
            scan_.summary->scanned_file(entry.name.c_str(), handled.size, space.allocated,
                                        space.links, space.device, space.inode);
        break;
    case walk::Kind::folder:
        handled.type = "folder";
        if (scan_.options.activity) {
            handled.counts = std::make_shared<RunningCount>();
            // Files are reported as soon as they are met, so nothing waits before it.
            if (waiting_.empty())
                scan_.options.activity->follow(entry.name, handled.counts);
        }
        handled.measurement = walker_.begin_child(scan_.root, entry.name.c_str(), 0, handled.counts,
                                                  &root_place_, &handled.opened);
        break;
    // The type stays null: the entry still passes through the queue and counts towards progress,
    // but is neither listed nor kept.
    case walk::Kind::other:
        break;
    }
    return handled;
}

void ChildrenInOrder::report_ready(bool wait)
{
    while (!closed_ && !waiting_.empty()) {
        // With max_results 2, the child after the second qualifying one closes the queue and stops
        // the walk. Children that qualify by all-level size alone do not count towards this cap.
        if (report_.qualifying >= scan_.max_results) {
            closed_ = true;
            walk_stop_.request_stop();
            break;
        }
        Handled &next = waiting_.front();
        if (next.measurement && !take_outcome(next, wait))
            break;
        ++reported_;
        const std::string entry_path = scan_.prefix + next.entry->name;
        // Must come before keep(), which may move the disk usage out of the child.
        if (scan_.options.children && next.type)
            scan_.options.children->push_back(measured(next));
        keep(entry_path, next);
        // `next` dangles from here on; entry_path is a string of its own, so the progress call can
        // still use it.
        waiting_.pop_front();
        if (scan_.progress)
            scan_.progress(entry_path,
                           std::min(static_cast<double>(reported_) / total_ * 100.0, 99.0));
        if (scan_.options.activity && !waiting_.empty() && waiting_.front().counts)
            scan_.options.activity->follow(waiting_.front().entry->name, waiting_.front().counts);
    }
}

bool ChildrenInOrder::take_outcome(Handled &next, bool wait)
{
    auto outcome = wait ? walker_.wait(*next.measurement) : walker_.ended(*next.measurement);
    if (!outcome)
        return false;
    next.size = outcome->total;
    next.deeper = outcome->deeper;
    next.disk = std::move(outcome->disk);
    next.incomplete = outcome->unreadable_count > 0;
    unreadable_.merge(outcome->unreadable_count, std::move(outcome->unreadable));
    mounts_not_entered_.merge(outcome->mounts_count, std::move(outcome->mounts));
    // The sizes are partial, and no later child is reported. With leave_out_partial, clearing the
    // type drops this one too. The stop is recorded here because the child still counts in
    // reported_: were it the last entry, run() would find none left over.
    if (outcome->cut) {
        closed_ = true;
        if (scan_.options.leave_out_partial) {
            report_.stopped = true;
            next.type = nullptr;
        }
    }
    return true;
}

void ChildrenInOrder::keep(const std::string &entry_path, Handled &handled)
{
    if (!handled.type)
        return;
    const KeptItems::Verdict verdict = kept_.judge(handled.size, handled.deeper);
    if (!verdict.kept)
        return;
    const clearloft::Examined found = examined(handled);
    mount_points_.note(entry_path, found);
    kept_.add({entry_path, handled.entry->name, handled.size, handled.type,
               FileScanner::format_size(handled.size), std::move(handled.disk), found.identity,
               handled.size + handled.deeper},
              verdict);
}

clearloft::Examined ChildrenInOrder::examined(const Handled &handled) const
{
    clearloft::Examined found;
    // For a file only the identity is filled in. The place keeps its default, which
    // MountPoints::note() does not read for anything but a folder.
    if (!handled.measurement && listed_identity_examined)
        found.identity = handled.identity;
    else if (handled.opened)
        found = *handled.opened;
    else if (clearloft::examine(scan_.root, handled.entry->name.c_str(), found) != 0)
        found = {};
    return found;
}

// Unlike examined(), takes a file's identity from its listing on every platform. A folder that was
// not opened and cannot be examined either keeps the default identity.
MeasuredChild ChildrenInOrder::measured(const Handled &handled) const
{
    MeasuredChild child{handled.entry->name, handled.identity, handled.size, handled.disk,
                        handled.incomplete};
    if (!handled.measurement) // a file
        return child;
    if (handled.opened)
        child.identity = handled.opened->identity;
    else if (clearloft::Examined examined;
             clearloft::examine(scan_.root, handled.entry->name.c_str(), examined) == 0)
        child.identity = examined.identity;
    return child;
}

} // namespace scan
