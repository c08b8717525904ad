#include "ui/scan_history.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QSaveFile>
#include <QTableWidget>

#include <chrono>
#include <utility>

#include "core/export_rows.h"
#include "ui/file_names.h"
#include "ui/results_table.h"
#include "ui/translations.h"

namespace {

// The gone items the tool tip names; the rest are counted.
constexpr std::size_t gone_listed = 20;

QString size_text(std::uint64_t bytes) { return translations::size_text(bytes); }

QString date_text(std::int64_t time)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat);
}

} // namespace

ScanHistory::ScanHistory(QTableWidget *table, QComboBox *combo, std::vector<ScanItem> *items,
                         std::function<void(QCheckBox *, int)> connect_box, QObject *parent)
    : QObject(parent), table_(table), combo_(combo), items_(items),
      connect_box_(std::move(connect_box))
{
    combo_->setVisible(false);
    connect(combo_, &QComboBox::activated, this, &ScanHistory::compare_with);
}

ScanHistory::~ScanHistory() = default;

void ScanHistory::start(std::function<void()> job, std::function<void()> then)
{
    // The one before has done its work, or nearly: the store serves one thread at a time.
    worker_.reset();
    worker_ = std::make_unique<HistoryWorker>(std::move(job));
    connect(worker_.get(), &HistoryWorker::done, this,
            [this, generation = generation_, then = std::move(then)] {
                pending_ = false;
                if (generation == generation_)
                    then();
            });
    pending_ = true;
    worker_->start();
}

void ScanHistory::scan_shown(const ScannedFolder &folder, std::uint64_t min_size_bytes,
                             std::vector<MeasuredChild> children)
{
    clear();
    if (!history::in_build())
        return;
    if (!store_)
        store_ = std::make_shared<history::Store>();
    struct Job {
        ScannedFolder folder;
        std::uint64_t min_size;
        std::int64_t time;
        std::vector<MeasuredChild> children;
        history::Visit visit;
    };
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto job =
        std::make_shared<Job>(Job{folder,
                                  min_size_bytes,
                                  std::chrono::duration_cast<std::chrono::seconds>(now).count(),
                                  std::move(children),
                                  {}});
    start(
        [job, store = store_] {
            job->visit =
                history::visit(*store, job->folder, job->time, job->min_size, job->children);
        },
        [this, job] {
            folder_ = job->folder;
            min_size_ = job->min_size;
            scan_items_ = items_->size();
            visited(job->visit, std::move(job->children));
        });
}

void ScanHistory::clear()
{
    ++generation_;
    if (table_->columnCount() > results::change_column)
        results::show_change_column(*table_, false);
    combo_->clear();
    combo_->setVisible(false);
    children_.clear();
    earlier_.clear();
    last_children_.clear();
    changes_.clear();
    removed_.clear();
    scan_items_ = 0;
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
    scan_items_ = items_->size();
    compare_with(combo_->currentIndex());
}

void ScanHistory::items_removed(const std::unordered_set<std::string> &paths)
{
    removed_.insert(paths.begin(), paths.end());
}

std::optional<ChildChange> ScanHistory::change_of(int index) const
{
    if (index < 0 || std::size_t(index) >= changes_.size())
        return std::nullopt;
    return changes_[std::size_t(index)];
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
    combo_->clear();
    combo_->addItem(tr("Last scan"));
    for (std::size_t i = 1; i < earlier_.size(); ++i)
        combo_->addItem(date_text(earlier_[i].time));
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
    auto children = std::make_shared<std::vector<EarlierChild>>();
    start([children, store = store_, id = scan.id] { *children = store->children_of(id); },
          [this, children, scan] { show_comparison(*children, scan); });
}

void ScanHistory::show_comparison(const std::vector<EarlierChild> &before,
                                  const history::StoredScan &scan)
{
    const ScanComparison comparison = compare_scans(children_, before);
    // The rows, their colours and the Change column join the table in one pass.
    std::optional<results::BulkChange> bulk(std::in_place, *table_);

    // The rows that grew below the minimum under the comparison before go; this one's come.
    for (int row = table_->rowCount() - 1; row >= 0; --row)
        if (std::size_t(results::row_item(*table_, row)) >= scan_items_)
            table_->removeRow(row);
    items_->resize(scan_items_);
    const std::vector<ScanItem> scanned(items_->begin(), items_->end());
    ComparedRows rows = compared_rows(scanned, folder_.path, children_, comparison, min_size_);
    for (std::size_t i = rows.grown.size(); i-- > 0;)
        if (removed_.contains(rows.grown[i].path)) {
            rows.grown.erase(rows.grown.begin() + std::ptrdiff_t(i));
            rows.grown_changes.erase(rows.grown_changes.begin() + std::ptrdiff_t(i));
        }
    changes_ = std::move(rows.item_changes);
    changes_.insert(changes_.end(), rows.grown_changes.begin(), rows.grown_changes.end());
    items_->insert(items_->end(), rows.grown.begin(), rows.grown.end());
    results::append(*table_, rows.grown, static_cast<int>(scan_items_), connect_box_);
    for (int row = 0; row < table_->rowCount(); ++row)
        if (std::size_t(results::row_item(*table_, row)) >= scan_items_)
            if (QTableWidgetItem *size = table_->item(row, results::size_column))
                size->setForeground(QColor(results::grown_colour));
    results::show_change_column(*table_, true);
    results::set_changes(*table_,
                         [this](int item) { return change_of(item).value_or(ChildChange{}); });
    bulk.reset();

    const std::int64_t difference = comparison.total_difference;
    const QString size =
        size_text(difference >= 0 ? std::uint64_t(difference) : 0 - std::uint64_t(difference));
    notices_.clear();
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

QString export_table(const QString &file, const QTableWidget &table,
                     const std::vector<ScanItem> &items, const ScanHistory &history)
{
    std::vector<ExportRow> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        const int index = results::row_item(table, row);
        if (index < 0 || std::size_t(index) >= items.size())
            continue;
        const ScanItem &item = items[std::size_t(index)];
        // The size the row shows: with Count every level ticked, that of every level.
        const QTableWidgetItem *size = table.item(row, results::size_column);
        rows.push_back({item.name, item.type,
                        size ? size->data(results::size_role).toULongLong() : item.size,
                        item.disk.allocated, history.change_of(index), item.path});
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
