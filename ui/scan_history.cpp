#include "ui/scan_history.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLocale>
#include <QSaveFile>
#include <QTableWidget>

#include <chrono>
#include <utility>

#include "core/export/export_rows.h"
#include "ui/file_names.h"
#include "ui/results_table.h"
#include "ui/translations.h"

namespace {

// The gone items the tool tip names; the rest are counted.
constexpr std::size_t gone_listed = 20;
// How long the window, as it closes, lets a job end: time enough to keep the last scan in
// full, well within the two seconds in which a closed window ends the program.
constexpr int closing_wait_ms = 1000;

QString size_text(std::uint64_t bytes) { return translations::size_text(bytes); }

// The locale's short date and time, to the second: two scans a minute apart read differently.
QString date_text(std::int64_t time)
{
    const QLocale locale;
    QString time_format = locale.timeFormat(QLocale::ShortFormat);
    if (!time_format.contains(QLatin1String("s")))
        time_format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(QDateTime::fromSecsSinceEpoch(time),
                           locale.dateFormat(QLocale::ShortFormat) + u' ' + time_format);
}

// Waits for `worker` until `deadline`; one still running then (blocked in a system call on a
// mount that stops answering) is left to delete itself once its job is done.
void let_go(std::unique_ptr<HistoryWorker> worker, QDeadlineTimer deadline)
{
    if (!worker || worker->wait(deadline))
        return;
    HistoryWorker *left = worker.release();
    QObject::connect(left, &HistoryWorker::done, left, &QObject::deleteLater);
    if (left->job_done()) // said so before the connection was made
        left->deleteLater();
}

} // namespace

HistoryWorker::HistoryWorker(std::function<void()> job) : job_(std::move(job)) { ++live_; }

HistoryWorker::~HistoryWorker()
{
    wait();
    // The thread has ended: what it did happened before what follows.
    run_over_.load(std::memory_order_acquire);
    --live_;
}

void HistoryWorker::run()
{
    job_();
    // What the job holds (the store among it) is let go on this thread: closing a store
    // writes to its file, which the GUI thread never does.
    job_ = nullptr;
    job_done_.store(true, std::memory_order_release);
    emit done();
    run_over_.store(true, std::memory_order_release);
}

history::Store &ScanHistory::Shared::get()
{
    if (!store)
        store = std::make_unique<history::Store>();
    return *store;
}

ScanHistory::ScanHistory(QTableWidget *table, QComboBox *combo, ScanResults &results,
                         std::function<void(QCheckBox *, int)> connect_box, QObject *parent)
    : QObject(parent), table_(table), combo_(combo), results_(results),
      connect_box_(std::move(connect_box))
{
    combo_->setVisible(false);
    // Its entries are told apart by their seconds: never cut.
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(combo_, &QComboBox::activated, this, &ScanHistory::compare_with);
}

ScanHistory::~ScanHistory()
{
    const QDeadlineTimer deadline(closing_wait_ms);
    // The last one to let the store go closes it, on a worker's thread whichever it is.
    auto closing = std::make_unique<HistoryWorker>(
        [shared = std::move(shared_)]() mutable { shared.reset(); });
    closing->start();
    let_go(std::move(closing), deadline);
    let_go(std::move(worker_), deadline);
}

void ScanHistory::start(std::function<void()> job, std::function<void()> then)
{
    // The one before has said it is done: its thread is ending and no longer uses the store.
    worker_.reset();
    worker_ = std::make_unique<HistoryWorker>([hook = before_job, job = std::move(job)] {
        if (hook)
            hook();
        job();
    });
    connect(worker_.get(), &HistoryWorker::done, this,
            [this, worker = worker_.get(), generation = generation_, then = std::move(then)] {
                // True whenever `done` comes; reading it orders what the job wrote before `then`.
                if (!worker->job_done())
                    return;
                pending_ = false;
                if (generation == generation_)
                    then();
                if (chosen_later_ >= 0)
                    compare_with(std::exchange(chosen_later_, -1));
            });
    pending_ = true;
    worker_->start();
}

void ScanHistory::scan_shown(const ScannedFolder &folder, std::uint64_t min_size_bytes,
                             std::vector<MeasuredChild> children,
                             const history::ScanSettings &settings, bool incomplete)
{
    clear();
    if (!history::in_build())
        return;
    if (pending_) {
        // A job for an earlier scan has not ended (a history on a mount that stops answering):
        // waiting would freeze the window, and the store serves one thread at a time.
        notices_ << tr("The history is still busy: this scan was not kept");
        emit changed();
        return;
    }
    struct Job {
        ScannedFolder folder;
        std::uint64_t min_size;
        std::int64_t time;
        std::vector<MeasuredChild> children;
        history::ScanSettings settings;
        bool incomplete;
        history::Visit visit;
    };
    for (const MeasuredChild &child : children)
        incomplete = incomplete || child.incomplete;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto job =
        std::make_shared<Job>(Job{folder,
                                  min_size_bytes,
                                  std::chrono::duration_cast<std::chrono::seconds>(now).count(),
                                  std::move(children),
                                  settings,
                                  incomplete,
                                  {}});
    start(
        [job, shared = shared_] {
            job->visit = history::visit(shared->get(), job->folder, job->time, job->min_size,
                                        job->children, job->settings, job->incomplete);
        },
        [this, job] {
            settings_ = job->settings;
            visited(job->visit, std::move(job->children));
        });
}

void ScanHistory::clear()
{
    ++generation_;
    chosen_later_ = -1;
    if (table_->columnCount() > results::change_column)
        results::show_change_column(*table_, false);
    combo_->clear();
    combo_->setVisible(false);
    children_.clear();
    earlier_.clear();
    last_children_.clear();
    results_.clear_comparison();
    const bool had_notices = !notices_.isEmpty();
    notices_.clear();
    details_.clear();
    if (had_notices)
        emit changed();
}

void ScanHistory::rows_refilled()
{
    if (earlier_.empty())
        return;
    compare_with(combo_->currentIndex());
}

void ScanHistory::visited(const history::Visit &visit, std::vector<MeasuredChild> children)
{
    QString problem;
    // Said once: the window goes on as without a history, and it would only repeat itself.
    if (!visit.problem.empty() && !problem_said_) {
        problem_said_ = true;
        problem = tr("History is unavailable: %1").arg(QString::fromStdString(visit.problem));
    }
    if (visit.earlier.empty()) {
        if (!problem.isEmpty()) {
            notices_ << problem;
            emit changed();
        }
        return;
    }
    children_ = std::move(children);
    earlier_ = visit.earlier;
    last_children_ = visit.last_children;
    // Each entry by its date, and how the scans were made: the same way as this one, since
    // only those are compared. Two made within the same second are numbered.
    QStringList entries;
    for (std::size_t i = 0; i < earlier_.size(); ++i) {
        QString entry = i == 0 ? tr("Last scan") : date_text(earlier_[i].time);
        if (settings_.one_file_system)
            entry = tr("%1 · this file system only").arg(entry);
        const QString plain = entry;
        for (int same = 2; entries.contains(entry); ++same)
            entry = tr("%1 (%2)").arg(plain).arg(same);
        entries << entry;
    }
    combo_->clear();
    combo_->addItems(entries);
    combo_->setCurrentIndex(0);
    combo_->setVisible(true);
    show_comparison(last_children_, earlier_.front());
    if (!problem.isEmpty()) {
        notices_ << problem;
        emit changed();
    }
}

void ScanHistory::compare_with(int choice)
{
    if (choice < 0 || std::size_t(choice) >= earlier_.size())
        return;
    const history::StoredScan scan = earlier_[std::size_t(choice)];
    if (choice == 0) {
        show_comparison(last_children_, scan);
        return;
    }
    if (pending_) {
        chosen_later_ = choice; // never waited for: compared once the job under way is done
        return;
    }
    auto children = std::make_shared<std::vector<EarlierChild>>();
    start([children, shared = shared_, id = scan.id] { *children = shared->get().children_of(id); },
          [this, children, scan] { show_comparison(*children, scan); });
}

void ScanHistory::show_comparison(const std::vector<EarlierChild> &before,
                                  const history::StoredScan &scan)
{
    const ScanComparison comparison = compare_scans(children_, before);
    // The rows, their colours and the Change column join the table in one pass.
    std::optional<results::BulkChange> bulk(std::in_place, *table_);

    // The rows that grew below the minimum under the comparison before go; this one's come.
    const std::size_t scan_rows = results_.scan_rows();
    // A row is the scan's own while its path maps to one of the scan's items.
    const auto added = [this, scan_rows](int row) {
        return std::size_t(results_.index_of(results::row_path(*table_, row))) >= scan_rows;
    };
    for (int row = table_->rowCount() - 1; row >= 0; --row)
        if (added(row))
            table_->removeRow(row);
    const std::vector<ScanItem> scanned(results_.items().begin(),
                                        results_.items().begin() + std::ptrdiff_t(scan_rows));
    ComparedRows rows =
        compared_rows(scanned, results_.folder().path, children_, comparison, results_.min_bytes());
    std::vector<ChildChange> changes = std::move(rows.item_changes);
    changes.insert(changes.end(), rows.grown_changes.begin(), rows.grown_changes.end());
    results_.set_comparison(std::move(rows.grown), std::move(changes));
    const std::vector<ScanItem> grown(results_.items().begin() + std::ptrdiff_t(scan_rows),
                                      results_.items().end());
    results::append(*table_, grown, static_cast<int>(scan_rows), connect_box_);
    for (int row = 0; row < table_->rowCount(); ++row)
        if (added(row))
            if (QTableWidgetItem *size = table_->item(row, results::size_column))
                size->setForeground(QColor(results::grown_colour));
    results::show_change_column(*table_, true);
    results::set_changes(*table_, [this](const std::string &path) {
        return results_.change_of(results_.index_of(path)).value_or(ChildChange{});
    });
    bulk.reset();

    // A child incomplete now or then may have changed by any amount, which no one knows: it
    // counts neither for the difference nor against "no change" (its cell says it).
    std::int64_t difference = -static_cast<std::int64_t>(comparison.gone_bytes);
    bool unchanged = comparison.gone.empty();
    for (const ChildChange &change : comparison.changes) {
        if (change.incomplete)
            continue;
        unchanged = unchanged && !change.is_new && change.bytes == 0;
        difference += change.bytes;
    }
    const QString size =
        size_text(difference >= 0 ? std::uint64_t(difference) : 0 - std::uint64_t(difference));
    notices_.clear();
    if (unchanged)
        notices_ << tr("No change since the scan of %1").arg(date_text(scan.time));
    else
        notices_ << (difference >= 0 ? tr("Compared with the scan of %1: %2 more")
                                     : tr("Compared with the scan of %1: %2 less"))
                        .arg(date_text(scan.time), size);
    QStringList gone;
    if (!comparison.gone.empty()) {
        const int count = static_cast<int>(comparison.gone.size());
        notices_ << tr("%n item(s) gone since then (%1)", nullptr, count)
                        .arg(size_text(comparison.gone_bytes));
        for (std::size_t i = 0; i < comparison.gone.size() && i < gone_listed; ++i)
            gone << tr("%1 (%2)").arg(display_name(comparison.gone[i].name),
                                      size_text(comparison.gone[i].size));
        if (comparison.gone.size() > gone_listed)
            gone << tr("and %1 more").arg(comparison.gone.size() - gone_listed);
    }
    details_ = gone.join(QLatin1Char('\n'));
    emit changed();
}

QString export_table(const QString &file, const QTableWidget &table, const ScanResults &results)
{
    std::vector<ExportRow> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        const int index = results.index_of(results::row_path(table, row));
        const ScanItem *found = results.item(index);
        if (!found)
            continue;
        const ScanItem &item = *found;
        // The size the row shows: with Count every level ticked, that of every level.
        const QTableWidgetItem *size = table.item(row, results::size_column);
        rows.push_back({item.name, item.type,
                        size ? size->data(results::size_role).toULongLong() : item.size,
                        item.disk.allocated, results.change_of(index), item.path});
    }
    const ExportFormat format = file.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)
        ? ExportFormat::json
        : ExportFormat::csv;
    const std::string text = export_rows(rows, format);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit())
        return out.errorString();
    return {};
}
