#include "ui/removal_flow.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/removal/protected_items.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/removal_progress.h"
#include "ui/results_table.h"
#include "ui/translations.h"

namespace {

// What fills a text's %n, %1 and %2.
enum class Fill {
    count,      // %n: how many items were asked for
    name,       // %1: the one item's path
    successful, // %n: how many went
    tally,      // %1 and %2: how many went, and how many failed
    failed,     // %n: how many failed
};

struct Text {
    const char *source; // translated in the RemovalFlow context
    Fill fill;
};

// What becomes of the table once the outcome has been seen.
enum class After {
    // Every row goes, failed ones too: the table would otherwise list sizes nobody has
    // measured since, and the next scan shows what is left.
    clear_results,
    // Rows whose item went leave; failed ones stay ticked and say why in their name's tool
    // tip; rows not handled stay as they are.
    drop_handled,
    // The row leaves when its item went.
    drop_the_row,
};
// A removal that was stopped drops the rows handled, whatever the entry: the untouched rows
// stay as they were, ticked, for another go.

// One way of asking for a removal: its texts and its after-effects.
struct EntryRow {
    RemovalAction action;
    // The ticked rows, with the status line and the buttons showing the work; or the row
    // menu's own row alone, whatever is ticked.
    bool whole_selection;
    const char *confirm_title;
    Text question;
    QMessageBox::StandardButton default_answer;
    const char *progress_title;
    const char *heading; // of the progress dialog, and the status line's for a selection
    const char *success_title;
    Text success;
    const char *failure_title;
    Text failure;
    // When nothing went and something failed; null: the failure's texts.
    const char *nothing_title;
    Text nothing;
    const char *error;        // %1: what went wrong
    const char *error_status; // null: the status line is left as it is
    After after;              // once every item was handled
};

// Indexed by RemovalFlow::Entry.
const EntryRow entries[] = {
    {RemovalAction::remove,
     true,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Deletion"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow",
                          "Are you sure you want to delete %n item(s)?\n\nThis action cannot be "
                          "undone."),
      Fill::count},
     QMessageBox::No,
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting Items"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting items..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow", "Successfully deleted %n item(s)"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Partial Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Deleted %1 item(s) but failed to delete %2 item(s)"),
      Fill::tally},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("RemovalFlow", "Deletion error: %1"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Error during deletion"),
     After::clear_results},
    {RemovalAction::trash,
     true,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Move to Trash"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow",
                          "Move %n item(s) to the trash?\n\nYou can restore them from the trash "
                          "until it is emptied."),
      Fill::count},
     QMessageBox::No,
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving to Trash"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving items to the trash..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow", "Moved %n item(s) to the trash"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Partial Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow",
                        "Moved %1 item(s) to the trash but failed to move %2 item(s)"),
      Fill::tally},
     QT_TRANSLATE_NOOP("RemovalFlow", "Failure"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow", "Could not move %n item(s) to the trash"), Fill::failed},
     QT_TRANSLATE_NOOP("RemovalFlow", "Move to Trash error: %1"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Error while moving to the trash"),
     After::drop_handled},
    {RemovalAction::remove,
     false,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Deletion"),
     {QT_TRANSLATE_NOOP("RemovalFlow",
                        "Are you sure you want to delete %1?\n\nThis action cannot be undone."),
      Fill::name},
     QMessageBox::No,
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting Items"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting items..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_N_NOOP("RemovalFlow", "Successfully deleted %n item(s)"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Could not delete %1"), Fill::name},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("RemovalFlow", "Deletion error: %1"),
     nullptr,
     After::drop_the_row},
    {RemovalAction::trash,
     false,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Move to Trash"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Are you sure you want to move %1 to the trash?"),
      Fill::name},
     QMessageBox::No,
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving to Trash"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving items to the trash..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Moved %1 to the trash"), Fill::name},
     QT_TRANSLATE_NOOP("RemovalFlow", "Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Could not move %1 to the trash"), Fill::name},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("RemovalFlow", "Move to Trash error: %1"),
     nullptr,
     After::drop_the_row},
};

// How many names the confirmation lists before "and {n} more".
constexpr std::size_t listed_names = 5;

QString reason_of(const RemovalOutcome &outcome)
{
    return QString::fromUtf8(outcome.reason.data(), qsizetype(outcome.reason.size()));
}

// "{path}: {reason}", a line per failed item.
QString failures_of(const std::vector<RemovalOutcome> &outcomes)
{
    QStringList lines;
    for (const RemovalOutcome &outcome : outcomes)
        if (!outcome.succeeded())
            lines << display_name(outcome.path) + QStringLiteral(": ") + reason_of(outcome);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString frees_sentence(std::uint64_t bytes, bool to_trash)
{
    const QString size = translations::size_text(bytes);
    return to_trash ? QCoreApplication::translate(
                          "MainWindow", "The space (%1) is freed when the trash is emptied.")
                          .arg(size)
                    : QCoreApplication::translate("MainWindow", "This frees %1 on disk.").arg(size);
}

RemovalFlow::RemovalFlow(QWidget &window, const WindowWidgets &widgets, ScanResults &results,
                         Hooks hooks)
    : window_(window), widgets_(widgets), results_(results), hooks_(std::move(hooks))
{
}

RemovalFlow::~RemovalFlow() = default;

ScanItem RemovalFlow::item_at(const std::string &path) const
{
    if (const ScanItem *item = results_.item(results_.index_of(path)))
        return *item;
    // Not among the rows (any more): carries no path and no identity, so the removal refuses it.
    return ScanItem{};
}

void RemovalFlow::abandon()
{
    abandoned_ = true;
    if (worker_)
        worker_->request_stop();
    if (loop_)
        loop_->quit();
}

bool RemovalFlow::ended_within(int timeout_ms)
{
    return !worker_ || worker_->wait(QDeadlineTimer(timeout_ms));
}

RemovalFlow::Run RemovalFlow::run_worker(const Remover &action, const std::vector<ScanItem> &items,
                                         const QString &title, const QString &heading)
{
    Run run;
    bool ended = false;
    worker_ = std::make_unique<RemovalThread>(action, results_.folder(), items);
    RemovalThread *worker = worker_.get();
    RemovalProgress dialog(title, heading, static_cast<int>(items.size()), &window_);
    QEventLoop loop;
    loop_ = &loop;
    QObject::connect(worker, &RemovalThread::progress, &dialog, &RemovalProgress::show_progress);
    QObject::connect(&dialog, &RemovalProgress::stop_requested, worker,
                     [worker] { worker->request_stop(); });
    // Closed again while it waits for a stop: the user wants out, as by closing the window,
    // which the dialog keeps from its own close button.
    QObject::connect(&dialog, &RemovalProgress::leave_requested, &window_,
                     [this] { window_.close(); });
    QObject::connect(
        worker, &RemovalThread::done, &loop,
        [&run, &ended, &loop](const std::vector<RemovalOutcome> &outcomes, const QString &error) {
            run.outcomes = outcomes;
            run.error = error;
            ended = true;
            loop.quit();
        });
    // Shown first, so that no click can reach the window once the work has begun.
    dialog.show();
    worker->start();
    // The window keeps painting while the work goes on; the modal dialog takes its input.
    if (!abandoned_)
        loop.exec();
    loop_ = nullptr;
    dialog.finish();
    if (!ended) {
        // The window closed, or the application is ending: the worker may be stuck in the
        // kernel, so it is left to end by itself, and ended_within() says whether it did.
        worker->request_stop();
        run.abandoned = true;
        return run;
    }
    worker_.reset(); // waits for its thread, which has emitted its last
    return run;
}

void RemovalFlow::run(Entry entry, const std::string &path)
{
    if (entries[static_cast<int>(entry)].whole_selection)
        run_items(entry, results_.selected_items(), path);
    else
        run_items(entry, {item_at(path)}, path);
}

void RemovalFlow::run_on_keys(Entry entry)
{
    std::vector<ScanItem> items = results_.selected_items();
    if (items.empty()) {
        const QTableWidget &table = *widgets_.results_table;
        std::vector<int> rows;
        for (const QModelIndex &index : table.selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        for (const int row : rows)
            items.push_back(item_at(results::row_path(table, row)));
    }
    if (!items.empty())
        run_items(entry, items, {});
}

void RemovalFlow::run_items(Entry entry, const std::vector<ScanItem> &items,
                            const std::string &path)
{
    const EntryRow &row = entries[static_cast<int>(entry)];
    QWidget &window = window_;
    QTableWidget &table = *widgets_.results_table;
    if (running())
        return;
    abandoned_ = false;
    // Where the person was: disabling the buttons while the work runs moves the keyboard focus
    // on, and it comes back here once the outcome has been seen.
    const QPointer<QWidget> focused = window.focusWidget();

    if (row.whole_selection && items.empty()) {
        QMessageBox::warning(&window, tr("Error"), tr("No items selected"));
        return;
    }
    const QString name = display_name(path);
    const auto text_of = [&](const Text &text, const RemovalTally &tally) {
        switch (text.fill) {
        case Fill::count:
            return tr(text.source, nullptr, int(items.size()));
        case Fill::name:
            return tr(text.source).arg(name);
        case Fill::successful:
            return tr(text.source, nullptr, int(tally.successful));
        case Fill::failed:
            return tr(text.source, nullptr, int(tally.failed));
        case Fill::tally:
            break;
        }
        return tr(text.source).arg(tally.successful).arg(tally.failed);
    };
    const bool to_trash = row.action == RemovalAction::trash;

    // The question: what goes, what is kept and why, what it frees; or, when everything would
    // be kept, why, with nothing to answer but OK.
    {
        // As the window read them after the scan, or now when it has not yet; the removal reads
        // them again for itself.
        const ProtectedItems protected_items =
            results_.protected_items() ? *results_.protected_items() : ProtectedItems::load();
        std::vector<std::string> freeing;
        std::uint64_t shown_total = 0;
        std::uint64_t whole_total = 0;
        std::size_t kept = 0;
        QStringList groups;
        QStringList names;
        QStringList shown_paths;
        QStringList why_kept; // "{name}: {reason}", the first few
        QStringList why_kept_paths;
        for (const ScanItem &item : items) {
            // Each item as its row shows it; the removal takes the whole tree, however deep.
            const std::uint64_t shown = results_.size_shown(item);
            shown_total += shown;
            whole_total += std::max(item.size, item.all_levels_size);
            const QString item_name = display_name(item.name.empty() ? item.path : item.name);
            shown_paths << display_name(item.path);
            if (names.size() < qsizetype(listed_names))
                names << tr("%1 (%2)").arg(item_name, translations::size_text(shown));
            QString group;
            QString why;
            if (results_.mount_point_type(item.path)) {
                group = why = tr("a mount point");
            } else if (const std::string reason = protected_items.reason(item.path);
                       !reason.empty()) {
                group = QString::fromStdString(ProtectedItems::group_of(reason));
                why = QString::fromStdString(reason);
            }
            if (group.isEmpty()) {
                freeing.push_back(item.path);
                continue;
            }
            ++kept;
            if (!groups.contains(group))
                groups << group;
            if (why_kept.size() < qsizetype(listed_names))
                why_kept << item_name + QStringLiteral(": ") + why;
            why_kept_paths << display_name(item.path) + QStringLiteral(": ") + why;
        }
        if (!items.empty() && kept == items.size()) {
            // Yes would remove nothing: say why, and ask nothing.
            if (items.size() > listed_names)
                why_kept << tr("and %n more", nullptr, int(items.size() - listed_names));
            QMessageBox box(QMessageBox::Information, tr("Nothing to Remove"),
                            tr("Nothing would be removed: %n item(s) will be kept.", nullptr,
                               int(items.size())),
                            QMessageBox::Ok, &window);
            box.setInformativeText(why_kept.join(QLatin1Char('\n')));
            if (items.size() > 1)
                box.setDetailedText(why_kept_paths.join(QLatin1Char('\n')));
            make_plain(box);
            box.exec();
            return;
        }
        if (items.size() > listed_names)
            names << tr("and %n more", nullptr, int(items.size() - listed_names));
        QStringList informative;
        if (row.whole_selection)
            informative << names.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (kept > 0)
            informative << tr("%n item(s) will be kept: %1", nullptr, int(kept))
                               .arg(groups.join(QStringLiteral("; ")));
        if (row.whole_selection)
            informative << tr("Total size: %1").arg(translations::size_text(shown_total));
        // Said once, where the sizes shown leave out what lies below ten levels.
        if (whole_total > shown_total)
            informative << tr("Counting every level, the removal takes %1 in all.")
                               .arg(translations::size_text(whole_total));
        informative << frees_sentence(results_.frees_on_disk_of(freeing), to_trash);

        QMessageBox box(QMessageBox::Question, tr(row.confirm_title), text_of(row.question, {}),
                        QMessageBox::Yes | QMessageBox::No, &window);
        box.setDefaultButton(row.default_answer);
        box.setInformativeText(informative.join(QLatin1Char('\n')));
        if (row.whole_selection)
            box.setDetailedText(shown_paths.join(QLatin1Char('\n')));
        make_plain(box);
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    const auto refocus = qScopeGuard([&] {
        if (abandoned_)
            return;
        if (focused && focused->isEnabled() && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
        else if (table.rowCount() > 0)
            table.setFocus(Qt::OtherFocusReason);
    });
    if (row.whole_selection) {
        widgets_.status_label->setText(tr(row.heading));
        hooks_.set_removal_enabled(false);
    }
    try {
        // Through the same checks whichever way: only the objects the scan found go.
        const Run run =
            run_worker(hooks_.remover(to_trash), items, tr(row.progress_title), tr(row.heading));
        if (run.abandoned)
            return;
        if (!run.error.isEmpty())
            throw std::runtime_error(run.error.toStdString());
        const RemovalTally tally = FileScanner::report(run.outcomes, row.action);
        const bool stopped = run.outcomes.size() < items.size();
        if (stopped) {
            const int total = int(items.size());
            QStringList sentences;
            sentences << (to_trash ? tr("Moved %1 of %n item(s) to the trash.", nullptr, total)
                                   : tr("Deleted %1 of %n item(s).", nullptr, total))
                             .arg(tally.successful);
            sentences << tr("%n item(s) were not touched.", nullptr,
                            int(items.size() - run.outcomes.size()));
            if (tally.failed > 0)
                sentences << (to_trash ? tr("%n item(s) could not be moved to the trash.", nullptr,
                                            int(tally.failed))
                                       : tr("%n item(s) could not be deleted.", nullptr,
                                            int(tally.failed)));
            plain_message(
                &window, tally.failed > 0 ? QMessageBox::Warning : QMessageBox::Information,
                tr("Stopped"), sentences.join(QLatin1Char(' ')), failures_of(run.outcomes));
        } else if (tally.failed == 0) {
            plain_message(&window, QMessageBox::Information, tr(row.success_title),
                          text_of(row.success, tally));
        } else if (tally.successful == 0 && row.nothing_title) {
            plain_message(&window, QMessageBox::Warning, tr(row.nothing_title),
                          text_of(row.nothing, tally), failures_of(run.outcomes));
        } else {
            plain_message(&window, QMessageBox::Warning, tr(row.failure_title),
                          text_of(row.failure, tally), failures_of(run.outcomes));
        }

        switch (stopped ? After::drop_handled : row.after) {
        case After::clear_results:
            hooks_.clear_results();
            widgets_.status_label->setText(tr("Ready"));
            hooks_.set_removal_enabled(true);
            break;
        case After::drop_handled: {
            std::unordered_set<std::string> went;
            std::unordered_map<std::string, QString> failed;
            for (const RemovalOutcome &outcome : run.outcomes) {
                if (outcome.succeeded())
                    went.insert(outcome.path);
                else
                    failed.emplace(outcome.path, reason_of(outcome));
            }
            // Each failed row says why in its name's tool tip.
            for (int at = 0; at < table.rowCount(); ++at)
                if (const auto reason = failed.find(results::row_path(table, at));
                    reason != failed.end())
                    if (QTableWidgetItem *cell = table.item(at, results::name_column))
                        cell->setToolTip(plain_tool_tip(reason->second));
            results_.remove(went);
            hooks_.update_selection();
            break;
        }
        case After::drop_the_row:
            if (tally.failed != 0)
                break;
            results_.remove({path});
            if (results_.selection().empty())
                widgets_.status_label->setText(tr("Ready"));
            else
                hooks_.update_selection();
            break;
        }
    } catch (const std::exception &error) {
        plain_message(&window, QMessageBox::Critical, tr("Error"),
                      tr(row.error).arg(shown_controls(QString::fromUtf8(error.what()))));
        if (row.error_status)
            widgets_.status_label->setText(tr(row.error_status));
        if (row.whole_selection)
            hooks_.set_removal_enabled(true);
    }
}
