#pragma once
// The results of the scan shown, and their only writer: the scan's items, report, threshold
// and folder; the rows the size choice shows; the rows a comparison adds and every row's
// change; the ticks and the selection they make; what a selection frees; what a removal took.
// The table, the history, the removal flow and the export read it and ask it to change; it
// says so by its signals. It knows no widget.

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/history/scan_comparison.h"
#include "core/removal/protected_items.h"
#include "core/scan/shown_rows.h"
#include "core/scanner.h"
#include "ui/views.h"

class ScanResults : public QObject {
    Q_OBJECT
public:
    explicit ScanResults(QObject *parent = nullptr);

    // A scan's items (by either size), its report, its threshold and the folder as the scan
    // found it. The rows are made anew for the size chosen; ticks stay on the items still
    // shown. Emits rows_replaced.
    void set_scan(std::vector<ScanItem> items, ScanReport report, std::uint64_t min_bytes,
                  ScannedFolder folder);
    // No scan, no rows, no ticks. Emits summary_changed alone: the one clearing draws the empty
    // table.
    void clear();
    // Whether a scan was given since the last clear().
    bool has_scan() const { return has_scan_; }

    // The scan's items by either size, without those a removal took.
    const std::vector<ScanItem> &scanned() const { return scanned_; }
    const ScannedFolder &folder() const { return folder_; }
    const ScanReport &report() const { return report_; }
    // What the scan saw of the whole tree (core/summary/), with what removals took left out;
    // null without a scan or when the folder could not be listed.
    const summary::TreeSummary *summary() const { return report_.summary.get(); }
    std::uint64_t min_bytes() const { return min_bytes_; }
    // The file system type of the scan's item at `path` when it is a mount point, else null.
    const std::string *mount_point_type(const std::string &path) const;
    const std::unordered_map<std::string, std::string> &mount_points() const
    {
        return mount_points_;
    }

    // The size the rows show: they are made anew from the scan by it (rows_replaced).
    void set_size_choice(SizeChoice choice);
    SizeChoice size_choice() const { return choice_; }
    bool every_level() const { return choice_ == SizeChoice::every_level; }
    // `item`'s size as its row shows it.
    std::uint64_t size_shown(const ScanItem &item) const;

    // The items of the rows, by index: the scan's for the size chosen, then those a comparison
    // adds. An item a removal took keeps its index (removed() says so).
    const std::vector<ScanItem> &items() const { return items_; }
    // How many of items() are the scan's own; the rest are the comparison's.
    std::size_t scan_rows() const { return scan_rows_; }
    // The item of index `index`, or null.
    const ScanItem *item(int index) const;
    // The index of the item at `path` that no removal took, or -1: what maps a row (by the
    // path it shows) to its item.
    int index_of(const std::string &path) const;

    // What the notices say of the rows shown.
    struct Figures {
        std::size_t qualifying = 0;      // items that qualify by the size chosen
        std::uint64_t deeper = 0;        // bytes below the depth limit, uncounted when shown so
        std::size_t more_all_levels = 0; // rows Count every level lists beyond these
    };
    Figures figures() const;

    // The rows a comparison adds (below the minimum, grown) and the change of every item, the
    // scan's first; the additions before are dropped with their ticks, and an addition a
    // removal took is left out with its change. Emits nothing: the history draws them.
    void set_comparison(std::vector<ScanItem> added, std::vector<ChildChange> changes);
    // No additions and no changes.
    void clear_comparison();
    std::optional<ChildChange> change_of(int index) const;

    // Ticks or unticks the item of `index`.
    void set_ticked(int index, bool ticked);
    // Ticks or unticks every item a removal has not taken.
    void tick_all(bool ticked);
    bool ticked(int index) const;
    bool ticked(const std::string &path) const { return ticked(index_of(path)); }
    // Makes the selection the ticked items in the order of `paths` (the rows as they stand).
    void order_selection(const std::vector<std::string> &paths);
    // The ticked items' paths, in the order of the rows when last ordered: what a removal of
    // the selection takes.
    const std::vector<std::string> &selection() const { return selection_; }
    // The selected items, in that order.
    std::vector<ScanItem> selected_items() const;
    // What the selection takes by the size shown, and what removing it frees on disk: nothing
    // for a mount point or a protected item, which no removal takes.
    std::uint64_t selection_size() const;
    std::uint64_t selection_frees() const;
    // What removing `paths` (items of the rows) frees on disk: each multi-link file only when
    // all its links lie among them; nothing for a mount point.
    std::uint64_t frees_on_disk_of(const std::vector<std::string> &paths) const;

    // What no removal may touch, once read; null until then.
    void set_protected_items(ProtectedItems items);
    const ProtectedItems *protected_items() const
    {
        return protected_items_ ? &*protected_items_ : nullptr;
    }

    // A removal took the items at `paths`: their rows go (rows_removed), and no later filling
    // or comparison brings them back. They leave the summary too (summary_changed).
    void remove(const std::unordered_set<std::string> &paths);
    // Whether a removal took the item at `path`.
    bool removed(const std::string &path) const { return removed_.contains(path); }
    // A removal took the items `taken` from beneath the folder scanned: they leave the summary,
    // and the direct child that held each shows what is left of it (its row stays, however small
    // it is now); one with an empty route is a direct child, whose row goes as remove() has it.
    // Emits rows_replaced and summary_changed.
    void remove_beneath(const std::vector<BeneathItem> &taken);

signals:
    // items() was made anew: the table is filled from it again.
    void rows_replaced();
    // A removal took the items at `paths`: their rows leave the table.
    void rows_removed(const std::unordered_set<std::string> &paths);
    // A removal took something beneath the direct children, or clear() dropped the scan:
    // summary() changed, and so may have the sizes of the rows that held it.
    void summary_changed();

private:
    // items() made from the scan for the size chosen, ticks kept by path.
    void make_rows();

    bool has_scan_ = false;
    std::vector<ScanItem> scanned_; // the scan's items, by either size
    ScanReport report_;
    std::uint64_t min_bytes_ = 0;
    ScannedFolder folder_;
    std::unordered_map<std::string, std::string> mount_points_;
    SizeChoice choice_ = SizeChoice::ten_levels;

    // items() and the index of each by its path.
    void index_items();

    std::vector<ScanItem> items_;
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t scan_rows_ = 0;
    std::vector<ChildChange> changes_; // per item, while compared
    std::vector<char> ticked_;         // per item
    std::vector<std::string> selection_;
    std::unordered_set<std::string> removed_;
    std::optional<ProtectedItems> protected_items_;
};
