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

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/history/history.h"
#include "core/history/scan_comparison.h"
#include "core/scanner.h"
#include "ui/scan_results.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

// Runs one job off the GUI thread and says when it is done. Its owner need not wait for it: one
// let go deletes itself once its job is done, so that a history on a mount that stops answering
// holds only its own thread. Nothing connects to QThread::finished: Qt emits it on the thread
// after run(), where nothing of this class can order it before the deletion.
class HistoryWorker : public QThread {
    Q_OBJECT
public:
    explicit HistoryWorker(std::function<void()> job);
    ~HistoryWorker() override;

    // Workers not yet deleted, in this process.
    static int live() { return live_.load(); }
    // Whether the job has returned, `done` following. Once it has, what the job wrote is seen
    // by the thread asking: Qt orders a queued signal and QThread::wait() with locks of its own,
    // which ThreadSanitizer cannot see in a Qt not built with it, and this orders it where it can.
    bool job_done() const { return job_done_.load(std::memory_order_acquire); }

signals:
    // Emitted on the worker's thread once the job has returned, the thread's last act but one.
    void done();

protected:
    void run() override;

private:
    std::function<void()> job_;
    std::atomic<bool> job_done_{false};
    // Set once run() is over, `done` emitted (which reads this object too): what the thread did
    // happened before the deletion that reads it.
    std::atomic<bool> run_over_{false};
    static inline std::atomic<int> live_{0};
};

class ScanHistory : public QObject {
    Q_OBJECT
public:
    // `results` holds the rows the table shows, and takes the rows that grew below the
    // minimum and the changes; `connect_box` connects a new row's tick box, as for the scan's
    // own rows. `combo` picks the earlier scan.
    ScanHistory(QTableWidget *table, QComboBox *combo, ScanResults &results,
                std::function<void(QCheckBox *, int)> connect_box, QObject *parent);
    // Gives a job under way a moment to end (a scan being kept is then kept in full), and
    // otherwise leaves it to end by itself: the window never waits for the history.
    ~ScanHistory() override;

    // Keeps a finished scan whose rows (the results' as they are) are shown, made with `settings`
    // and `incomplete` when folders beneath it could not be read, then compares them with the
    // newest earlier scan of the very same folder made the same way, if there is one. While
    // the history is still busy with an earlier job the scan is not kept, and a notice says so.
    void scan_shown(const ScannedFolder &folder, std::uint64_t min_size_bytes,
                    std::vector<MeasuredChild> children, const history::ScanSettings &settings = {},
                    bool incomplete = false);
    // Forgets the comparison: no Change column, no drop-down, no notices. A scan being kept
    // is still kept.
    void clear();
    // The table's rows were made anew from the results (the sizes of another depth shown):
    // the comparison shown, if any, is laid over them again.
    void rows_refilled();

    // "Compared with the scan of ...", the items gone, or why the history is unavailable.
    // Plain text, as are the details.
    const QStringList &notices() const { return notices_; }
    // The gone items with their sizes, a line each.
    const QString &details() const { return details_; }
    // No job is under way or waiting to be shown: the last scan is kept and compared.
    bool idle() const { return !pending_; }
    // The change of item `index` of the results, when the rows are compared.
    std::optional<ChildChange> change_of(int index) const { return results_.change_of(index); }

    // For tests: called on the worker's thread before each job, which it may hold up.
    std::function<void()> before_job;

signals:
    // The notices changed, or rows were added or taken away.
    void changed();

private:
    // Whatever the workers share: the store, made on the first job by the worker itself.
    struct Shared {
        std::unique_ptr<history::Store> store;
        history::Store &get();
    };

    void start(std::function<void()> job, std::function<void()> then);
    void visited(const history::Visit &visit, std::vector<MeasuredChild> children);
    void compare_with(int choice);
    void show_comparison(const std::vector<EarlierChild> &before, const history::StoredScan &scan);

    QTableWidget *table_;
    QComboBox *combo_;
    ScanResults &results_;
    std::function<void(QCheckBox *, int)> connect_box_;

    // Used by one worker at a time, and never by the GUI thread.
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<HistoryWorker> worker_;
    // Each scan and each clear starts a new one: a job's outcome for an earlier one is dropped.
    std::uint64_t generation_ = 0;
    bool problem_said_ = false;
    bool pending_ = false;
    history::ScanSettings settings_; // of the scan shown
    // An earlier scan chosen while a job was under way: compared once it is done.
    int chosen_later_ = -1;

    // The comparison shown, of the results' scan.
    std::vector<MeasuredChild> children_;
    std::vector<history::StoredScan> earlier_;
    std::vector<EarlierChild> last_children_;
    QStringList notices_;
    QString details_;
};

// Writes the table's rows, in the order they stand, to `file`: JSON when its name ends in
// ".json", CSV otherwise (core/export/export_rows.h), each with its item's change. An empty
// text, or why it could not.
QString export_table(const QString &file, const QTableWidget &table, const ScanResults &results);
