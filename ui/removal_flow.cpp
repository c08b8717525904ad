#include "ui/removal_flow.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>

#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "ui/file_names.h"
#include "ui/main_window.h"
#include "ui/removal_progress.h"

namespace {

// What fills a text's %1 (and %2).
enum class Fill {
    count,      // how many items were asked for
    name,       // the one item's path
    successful, // how many went
    tally,      // how many went, and how many failed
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
    const char *error;        // %1: what went wrong
    const char *error_status; // null: the status line is left as it is
    After after;
};

// Indexed by RemovalFlow::Entry.
const EntryRow entries[] = {
    {RemovalAction::remove,
     true,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Deletion"),
     {QT_TRANSLATE_NOOP("RemovalFlow",
                        "Are you sure you want to delete %1 item(s)?\n\nThis action cannot be "
                        "undone."),
      Fill::count},
     QMessageBox::No,
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting Items"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Deleting items..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Successfully deleted %1 item(s)"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Partial Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Deleted %1 item(s) but failed to delete %2 item(s)"),
      Fill::tally},
     QT_TRANSLATE_NOOP("RemovalFlow", "Deletion error: %1"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Error during deletion"),
     After::clear_results},
    {RemovalAction::trash,
     true,
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Move to Trash"),
     {QT_TRANSLATE_NOOP("RemovalFlow",
                        "Move %1 item(s) to the trash?\n\nYou can restore them from the trash "
                        "until it is emptied."),
      Fill::count},
     QMessageBox::Yes,
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving to Trash"),
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving items to the trash..."),
     QT_TRANSLATE_NOOP("RemovalFlow", "Success"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Moved %1 item(s) to the trash"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Partial Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow",
                        "Moved %1 item(s) to the trash but failed to move %2 item(s)"),
      Fill::tally},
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
     {QT_TRANSLATE_NOOP("RemovalFlow", "Successfully deleted %1 item(s)"), Fill::successful},
     QT_TRANSLATE_NOOP("RemovalFlow", "Failure"),
     {QT_TRANSLATE_NOOP("RemovalFlow", "Could not delete %1"), Fill::name},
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
     QT_TRANSLATE_NOOP("RemovalFlow", "Deletion error: %1"),
     nullptr,
     After::drop_the_row},
};

// An OK box that lists `details` behind its Show Details button.
void report(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            const QString &details = {})
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

QString reason_of(const RemovalOutcome &outcome)
{
    return QString::fromLocal8Bit(outcome.reason.data(), qsizetype(outcome.reason.size()));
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

RemovalFlow::RemovalFlow(MainWindow &window) : window_(window) {}

std::vector<int> RemovalFlow::ticked_rows() const
{
    const QTableWidget &table = *window_.results_table;
    std::vector<int> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        if (const QCheckBox *box = results::tick_box(table, row); box && box->isChecked())
            rows.push_back(row);
    return rows;
}

std::vector<ScanItem> RemovalFlow::items_of_rows(const std::vector<int> &rows) const
{
    const std::vector<ScanItem> &shown = window_.shown_items_;
    std::vector<ScanItem> items;
    for (const int row : rows) {
        const int index = results::row_item(*window_.results_table, row);
        if (index >= 0 && std::size_t(index) < shown.size())
            items.push_back(shown[std::size_t(index)]);
        else // carries no identity, so the removal refuses it
            items.push_back(ScanItem{window_.row_path(row), {}, 0, {}, {}, {}, {}});
    }
    return items;
}

RemovalFlow::Run RemovalFlow::run_worker(const Remover &action, const std::vector<ScanItem> &items,
                                         const QString &title, const QString &heading)
{
    Run run;
    RemovalThread worker(action, window_.results_folder, items);
    RemovalProgress dialog(title, heading, static_cast<int>(items.size()), &window_);
    QEventLoop loop;
    QObject::connect(&worker, &RemovalThread::progress, &dialog, &RemovalProgress::show_progress);
    QObject::connect(&dialog, &RemovalProgress::stop_requested, &worker,
                     [&worker] { worker.request_stop(); });
    QObject::connect(
        &worker, &RemovalThread::done, &loop,
        [&run, &loop](const std::vector<RemovalOutcome> &outcomes, const QString &error) {
            run = {outcomes, error};
            loop.quit();
        });
    // Shown first, so that no click can reach the window once the work has begun.
    dialog.show();
    worker.start();
    // The window keeps painting while the work goes on; the modal dialog takes its input.
    loop.exec();
    dialog.finish();
    return run; // the worker's destructor waits for its thread, which has emitted its last
}

void RemovalFlow::run(Entry entry, const std::string &path)
{
    const EntryRow &row = entries[static_cast<int>(entry)];
    MainWindow &window = window_;
    QTableWidget &table = *window.results_table;

    std::vector<ScanItem> items;
    if (row.whole_selection) {
        if (window.selected_items.empty()) {
            QMessageBox::warning(&window, tr("Error"), tr("No items selected"));
            return;
        }
        items = items_of_rows(ticked_rows());
    } else {
        items = items_of_rows({results::row_of_path(table, path)});
    }
    const QString name = display_name(path);
    const auto text_of = [&](const Text &text, const RemovalTally &tally) {
        const QString source = tr(text.source);
        switch (text.fill) {
        case Fill::count:
            return source.arg(items.size());
        case Fill::name:
            return source.arg(name);
        case Fill::successful:
            return source.arg(tally.successful);
        case Fill::tally:
            break;
        }
        return source.arg(tally.successful).arg(tally.failed);
    };
    const bool to_trash = row.action == RemovalAction::trash;

    // The question.
    {
        std::vector<std::string> paths;
        std::uint64_t total = 0;
        QStringList shown_paths;
        for (const ScanItem &item : items) {
            paths.push_back(item.path);
            total += item.size;
            shown_paths << display_name(item.path);
        }
        const QString frees = MainWindow::frees_sentence(window.frees_on_disk_of(paths), to_trash);
        QMessageBox box(QMessageBox::Question, tr(row.confirm_title), text_of(row.question, {}),
                        QMessageBox::Yes | QMessageBox::No, &window);
        box.setDefaultButton(row.default_answer);
        if (row.whole_selection) {
            box.setInformativeText(
                tr("Total size: %1\n%2")
                    .arg(QString::fromStdString(FileScanner::format_size(total)), frees));
            box.setDetailedText(shown_paths.join(QLatin1Char('\n')));
        } else {
            box.setInformativeText(frees);
        }
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    if (row.whole_selection) {
        window.status_label->setText(tr(row.heading));
        window.set_removal_enabled(false);
    }
    try {
        // Through the same checks whichever way: only the objects the scan found go.
        const Run run = run_worker(to_trash ? window.trasher : window.remover, items,
                                   tr(row.progress_title), tr(row.heading));
        if (!run.error.isEmpty())
            throw std::runtime_error(run.error.toLocal8Bit().toStdString());
        if (row.after == After::drop_the_row && run.outcomes.empty()) // stopped before it began
            return;
        const RemovalTally tally = FileScanner::report(run.outcomes, row.action);
        if (tally.failed == 0)
            report(&window, QMessageBox::Information, tr(row.success_title),
                   text_of(row.success, tally));
        else
            report(&window, QMessageBox::Warning, tr(row.failure_title),
                   text_of(row.failure, tally), failures_of(run.outcomes));

        switch (row.after) {
        case After::clear_results:
            window.clear_results();
            window.status_label->setText(tr("Ready"));
            window.set_removal_enabled(true);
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
            for (int at = table.rowCount() - 1; at >= 0; --at) {
                const std::string row_path = window.row_path(at);
                if (went.count(row_path)) {
                    table.removeRow(at);
                } else if (const auto reason = failed.find(row_path); reason != failed.end()) {
                    if (QTableWidgetItem *cell = table.item(at, results::name_column))
                        cell->setToolTip(reason->second);
                }
            }
            window.update_selected_items();
            break;
        }
        case After::drop_the_row:
            if (tally.failed != 0)
                break;
            table.removeRow(results::row_of_path(table, path));
            if (window.selected_items.empty())
                window.status_label->setText(tr("Ready"));
            else
                window.update_selected_items();
            break;
        }
    } catch (const std::exception &error) {
        QMessageBox::critical(&window, tr("Error"),
                              tr(row.error).arg(QString::fromLocal8Bit(error.what())));
        if (row.error_status)
            window.status_label->setText(tr(row.error_status));
        if (row.whole_selection)
            window.set_removal_enabled(true);
    }
}
