#include "ui/scan_results.h"

#include <algorithm>
#include <utility>

#include "core/walk/walk.h"

#include "ui/scanner_thread.h"

namespace {

// As many rows as a scan keeps items.
constexpr std::size_t max_rows = ScannerThread::max_results;

// The folder of the summary at the end of `route`, each step matched by name and identity.
std::optional<summary::FolderIndex> folder_at(const summary::TreeSummary &tree,
                                              const std::vector<summary::Step> &route)
{
    summary::FolderIndex at = summary::scanned_folder;
    for (const summary::Step &step : route) {
        std::optional<summary::FolderIndex> next;
        for (const summary::FolderIndex child : tree.children_of(at)) {
            const summary::FolderRecord &record = tree.folder(child);
            if (tree.name_of(child) == step.name && record.device == step.identity.device &&
                record.inode == step.identity.inode) {
                next = child;
                break;
            }
        }
        if (!next)
            return std::nullopt;
        at = *next;
    }
    return at;
}

std::optional<summary::FolderIndex>
child_named(const summary::TreeSummary &tree, summary::FolderIndex folder, const std::string &name)
{
    for (const summary::FolderIndex child : tree.children_of(folder))
        if (tree.name_of(child) == name)
            return child;
    return std::nullopt;
}

std::uint64_t less(std::uint64_t value, std::uint64_t taken)
{
    return value > taken ? value - taken : 0;
}

// What a removal beneath `child` took of it: the sums its summary folder lost, and for a file
// with several names one name of it.
void take_from(ScanItem &child, const summary::FolderRecord &before,
               const summary::FolderRecord &after, const ScanItem &gone)
{
    child.size = less(child.size, less(before.size, after.size));
    child.all_levels_size = std::max(
        child.size, less(child.all_levels_size, less(before.all_levels, after.all_levels)));
    child.size_str = FileScanner::format_size(child.size);
    const auto linked = std::find_if(
        child.disk.linked.begin(), child.disk.linked.end(), [&gone](const LinkedFile &file) {
            // By inode alone, as the removal's question finds it: the walk writes a device
            // number otherwise than a file's identity does.
            return gone.type == "file" && file.inode == gone.identity.inode;
        });
    if (linked != child.disk.linked.end()) {
        // Its space stays while another of its names does.
        linked->links = less(linked->links, 1);
        linked->links_seen = less(linked->links_seen, 1);
        if (linked->links_seen == 0) {
            child.disk.allocated = less(child.disk.allocated, linked->allocated);
            child.disk.linked.erase(linked);
        }
        return;
    }
    const std::uint64_t disk = less(before.disk, after.disk);
    child.disk.allocated = less(child.disk.allocated, disk);
    child.disk.unshared = less(child.disk.unshared, disk);
}

} // namespace

ScanResults::ScanResults(QObject *parent) : QObject(parent) {}

void ScanResults::set_scan(std::vector<ScanItem> items, ScanReport report, std::uint64_t min_bytes,
                           ScannedFolder folder)
{
    has_scan_ = true;
    scanned_ = std::move(items);
    // Items made elsewhere than by a scan may leave the all-level size out: it is the size.
    for (ScanItem &item : scanned_)
        item.all_levels_size = std::max(item.all_levels_size, item.size);
    report_ = std::move(report);
    min_bytes_ = min_bytes;
    folder_ = std::move(folder);
    mount_points_.clear();
    for (const auto &[path, type] : report_.mount_points)
        mount_points_.emplace(path, type);
    removed_.clear();
    make_rows();
}

void ScanResults::clear()
{
    has_scan_ = false;
    scanned_.clear();
    report_ = ScanReport{};
    min_bytes_ = 0;
    folder_ = ScannedFolder{};
    mount_points_.clear();
    items_.clear();
    index_.clear();
    scan_rows_ = 0;
    changes_.clear();
    ticked_.clear();
    selection_.clear();
    removed_.clear();
    // The views beside the table draw from the summary, which went with the report.
    emit summary_changed();
}

const std::string *ScanResults::mount_point_type(const std::string &path) const
{
    const auto found = mount_points_.find(path);
    return found == mount_points_.end() ? nullptr : &found->second;
}

void ScanResults::set_size_choice(SizeChoice choice)
{
    choice_ = choice;
    make_rows();
}

std::uint64_t ScanResults::size_shown(const ScanItem &item) const
{
    return every_level() ? item.all_levels_size : item.size;
}

void ScanResults::make_rows()
{
    std::unordered_set<std::string> ticked;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (ticked_[i])
            ticked.insert(items_[i].path);
    // The scan kept what either size asks for; the threshold, the order and the cap are
    // those of the size shown.
    items_ = shown_rows(scanned_, choice_, min_bytes_, max_rows);
    scan_rows_ = items_.size();
    index_items();
    changes_.clear();
    ticked_.assign(items_.size(), 0);
    for (std::size_t i = 0; i < items_.size(); ++i)
        ticked_[i] = ticked.contains(items_[i].path);
    emit rows_replaced();
}

const ScanItem *ScanResults::item(int index) const
{
    return index >= 0 && std::size_t(index) < items_.size() ? &items_[std::size_t(index)] : nullptr;
}

void ScanResults::index_items()
{
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i)
        index_.emplace(items_[i].path, i);
}

int ScanResults::index_of(const std::string &path) const
{
    const auto found = index_.find(path);
    return found == index_.end() || removed_.contains(path) ? -1 : int(found->second);
}

ScanResults::Figures ScanResults::figures() const
{
    // What lies below the depth limit in every direct child, listed or not (the scan counts
    // it in those it did not keep; items given otherwise count their own), and how many more
    // rows Count every level lists.
    std::uint64_t deeper = 0;
    std::size_t listed_by_size = 0;
    std::size_t listed_all_levels = 0;
    for (const ScanItem &item : scanned_) {
        deeper += item.all_levels_size - item.size;
        listed_by_size += item.size >= min_bytes_;
        listed_all_levels += item.all_levels_size >= min_bytes_;
    }
    Figures figures;
    figures.more_all_levels =
        std::min(listed_all_levels, max_rows) - std::min(listed_by_size, max_rows);
    figures.deeper = every_level() ? 0 : std::max(deeper, report_.deeper);
    figures.qualifying = every_level() ? report_.qualifying_all_levels : report_.qualifying;
    return figures;
}

void ScanResults::set_comparison(std::vector<ScanItem> added, std::vector<ChildChange> changes)
{
    items_.resize(scan_rows_);
    ticked_.resize(scan_rows_);
    // What a removal took stays gone, also as a row the comparison adds: it goes with its change.
    std::size_t kept = scan_rows_;
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (removed_.contains(added[i].path))
            continue;
        if (scan_rows_ + i < changes.size())
            changes[kept] = changes[scan_rows_ + i];
        ++kept;
        items_.push_back(std::move(added[i]));
    }
    if (changes.size() > kept)
        changes.resize(kept);
    ticked_.resize(items_.size(), 0);
    index_items();
    changes_ = std::move(changes);
}

void ScanResults::clear_comparison()
{
    if (items_.size() > scan_rows_)
        set_comparison({}, {});
    changes_.clear();
}

std::optional<ChildChange> ScanResults::change_of(int index) const
{
    if (index < 0 || std::size_t(index) >= changes_.size())
        return std::nullopt;
    return changes_[std::size_t(index)];
}

void ScanResults::set_ticked(int index, bool ticked)
{
    if (index >= 0 && std::size_t(index) < ticked_.size())
        ticked_[std::size_t(index)] = ticked;
}

void ScanResults::tick_all(bool ticked)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        ticked_[i] = ticked && !removed_.contains(items_[i].path);
}

bool ScanResults::ticked(int index) const
{
    return index >= 0 && std::size_t(index) < ticked_.size() && ticked_[std::size_t(index)];
}

void ScanResults::order_selection(const std::vector<std::string> &paths)
{
    selection_.clear();
    for (const std::string &path : paths)
        if (ticked(path))
            selection_.push_back(path);
}

std::vector<ScanItem> ScanResults::selected_items() const
{
    std::vector<ScanItem> items;
    for (const std::string &path : selection_)
        if (const ScanItem *found = item(index_of(path)))
            items.push_back(*found);
        else // carries no identity, so the removal refuses it
            items.push_back(ScanItem{path, {}, 0, {}, {}, {}, {}});
    return items;
}

std::uint64_t ScanResults::selection_size() const
{
    std::uint64_t size = 0;
    for (const std::string &path : selection_)
        if (const ScanItem *found = item(index_of(path)))
            size += size_shown(*found);
    return size;
}

std::uint64_t ScanResults::selection_frees() const
{
    std::vector<const DiskUsage *> disk;
    for (const std::string &path : selection_) {
        const ScanItem *found = item(index_of(path));
        // Removing a mount point or a protected item frees nothing: the removal refuses it.
        if (found && !mount_point_type(path) &&
            !(protected_items_ && !protected_items_->reason(path).empty()))
            disk.push_back(&found->disk);
    }
    return frees_on_disk(disk);
}

std::uint64_t ScanResults::frees_on_disk_of(const std::vector<std::string> &paths) const
{
    const std::unordered_set<std::string> wanted(paths.begin(), paths.end());
    std::vector<const DiskUsage *> disk;
    for (const ScanItem &item : items_)
        if (wanted.contains(item.path) && !mount_point_type(item.path))
            disk.push_back(&item.disk);
    return frees_on_disk(disk);
}

void ScanResults::set_protected_items(ProtectedItems items) { protected_items_ = std::move(items); }

void ScanResults::remove(const std::unordered_set<std::string> &paths)
{
    summary::TreeSummary *const tree = report_.summary.get();
    bool forgot = false;
    for (const ScanItem &item : scanned_) {
        if (!paths.contains(item.path))
            continue;
        report_.deeper -= std::min(report_.deeper, item.all_levels_size - item.size);
        // The views beside the table list nothing of it any more.
        if (!tree)
            continue;
        forgot = true;
        if (item.type != "folder")
            tree->forget_file(summary::scanned_folder, item.name);
        else if (const auto folder = child_named(*tree, summary::scanned_folder, item.name))
            tree->forget_folder(*folder);
    }
    std::erase_if(scanned_, [&paths](const ScanItem &item) { return paths.contains(item.path); });
    removed_.insert(paths.begin(), paths.end());
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (paths.contains(items_[i].path))
            ticked_[i] = 0;
    emit rows_removed(paths);
    if (forgot)
        emit summary_changed();
}

void ScanResults::remove_beneath(const std::vector<BeneathItem> &taken)
{
    summary::TreeSummary *const tree = report_.summary.get();
    std::unordered_set<std::string> direct;
    for (const BeneathItem &gone : taken) {
        const bool is_folder = gone.item.type == "folder";
        if (gone.route.empty()) {
            // Also one below the minimum, which the scan did not keep as an item.
            direct.insert(gone.item.path);
            if (!tree)
                continue;
            if (!is_folder)
                tree->forget_file(summary::scanned_folder, gone.item.name);
            else if (const auto folder =
                         child_named(*tree, summary::scanned_folder, gone.item.name))
                tree->forget_folder(*folder);
            continue;
        }
        const std::optional<summary::FolderIndex> holder =
            tree ? folder_at(*tree, gone.route) : std::nullopt;
        if (!holder)
            continue;
        const summary::FolderIndex child = *folder_at(*tree, {gone.route.front()});
        const summary::FolderRecord before = tree->folder(child);
        if (!is_folder)
            tree->forget_file(*holder, gone.item.name);
        else if (const auto folder = child_named(*tree, *holder, gone.item.name))
            tree->forget_folder(*folder);
        const summary::FolderRecord &after = tree->folder(child);
        const std::string child_path = walk::folder_prefix(folder_.path) + gone.route.front().name;
        for (ScanItem &item : scanned_)
            if (item.path == child_path)
                take_from(item, before, after, gone.item);
        for (ScanItem &item : items_)
            if (item.path == child_path)
                take_from(item, before, after, gone.item);
    }
    if (!direct.empty())
        remove(direct);
    // The rows are drawn anew from items(): what a removal took leaves it first.
    std::vector<ScanItem> items;
    std::vector<char> ticked;
    std::vector<ChildChange> changes;
    std::size_t scan_rows = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (removed_.contains(items_[i].path))
            continue;
        scan_rows += i < scan_rows_;
        ticked.push_back(ticked_[i]);
        if (i < changes_.size())
            changes.push_back(changes_[i]);
        items.push_back(std::move(items_[i]));
    }
    items_ = std::move(items);
    ticked_ = std::move(ticked);
    changes_ = std::move(changes);
    scan_rows_ = scan_rows;
    index_items();
    emit rows_replaced();
    emit summary_changed();
}
