#pragma once
// The scan history as the window shows it: each finished scan kept on a worker thread once its
// rows are shown; when the folder was scanned before, the rows compared with the newest
// earlier scan (or the one chosen in the drop-down): a Change column, the rows below the
// minimum that grew by at least half of it, and notices of the folder's growth and the items
// gone. Also the rows saved as CSV or JSON.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/history.h"
#include "core/scan_comparison.h"
#include "core/scanner.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

// Runs one job off the GUI thread and says when it is done; destroying it waits for the job.
class HistoryWorker : public QThread {
    Q_OBJECT
public:
    explicit HistoryWorker(std::function<void()> job) : job_(std::move(job)) {}
    ~HistoryWorker() override { wait(); }

signals:
    // The last act of run(), on the worker's thread.
    void done();

protected:
    void run() override
    {
        job_();
        emit done();
    }

private:
    std::function<void()> job_;
};

class ScanHistory : public QObject {
    Q_OBJECT
public:
    // `items` is the list the table's rows refer to by index, to which the rows that grew
    // below the minimum are added; `connect_box` connects a new row's tick box, as for the
    // scan's own rows. `combo` picks the earlier scan.
    ScanHistory(QTableWidget *table, QComboBox *combo, std::vector<ScanItem> *items,
                std::function<void(QCheckBox *, int)> connect_box, QObject *parent);
    // Waits for a job under way: a scan being kept is kept in full.
    ~ScanHistory() override;

    // Keeps a finished scan whose rows (`items` as it is) are shown, then compares them with
    // the newest earlier scan of the very same folder, if there is one.
    void scan_shown(const ScannedFolder &folder, std::uint64_t min_size_bytes,
                    std::vector<MeasuredChild> children);
    // Forgets the comparison: no Change column, no drop-down, no notices. A scan being kept
    // is still kept.
    void clear();
    // The table's rows were made anew from `items` (the sizes of another depth shown): the
    // comparison shown, if any, is laid over them again.
    void rows_refilled();
    // A removal took the items at `paths` out of the table: no comparison brings them back.
    void items_removed(const std::unordered_set<std::string> &paths);

    // "Compared with the scan of ...", the items gone, or why the history is unavailable.
    const QStringList &notices() const { return notices_; }
    // The gone items with their sizes, a line each.
    const QString &details() const { return details_; }
    // No job is under way or waiting to be shown: the last scan is kept and compared.
    bool idle() const { return !pending_; }
    // The change of item `index` (of `items`), when the rows are compared.
    std::optional<ChildChange> change_of(int index) const;

signals:
    // The notices changed, or rows were added or taken away.
    void changed();

private:
    void start(std::function<void()> job, std::function<void()> then);
    void visited(const history::Visit &visit, std::vector<MeasuredChild> children);
    void compare_with(int choice);
    void show_comparison(const std::vector<EarlierChild> &before, const history::StoredScan &scan);

    QTableWidget *table_;
    QComboBox *combo_;
    std::vector<ScanItem> *items_;
    std::function<void(QCheckBox *, int)> connect_box_;

    // Used by one worker at a time; made on the first one.
    std::shared_ptr<history::Store> store_;
    std::unique_ptr<HistoryWorker> worker_;
    // Each scan and each clear starts a new one: a job's outcome for an earlier one is dropped.
    std::uint64_t generation_ = 0;
    bool problem_said_ = false;
    bool pending_ = false;

    // The comparison shown.
    ScannedFolder folder_;
    std::uint64_t min_size_ = 0;
    std::size_t scan_items_ = 0; // items of the scan itself, before the grown ones
    std::vector<MeasuredChild> children_;
    std::vector<history::StoredScan> earlier_;
    std::vector<EarlierChild> last_children_;
    std::vector<ChildChange> changes_;        // per item, when compared
    std::unordered_set<std::string> removed_; // paths of this scan's items a removal took
    QStringList notices_;
    QString details_;
};

// Writes the table's rows, in the order they stand, to `file`: JSON when its name ends in
// ".json", CSV otherwise (core/export_rows.h). An empty text, or why it could not.
QString export_table(const QString &file, const QTableWidget &table,
                     const std::vector<ScanItem> &items, const ScanHistory &history);
