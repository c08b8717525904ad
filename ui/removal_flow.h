#pragma once
// One removal, however it was asked for: confirm, run on a worker thread behind a progress
// dialog, report the outcome, bring the table up to date. What differs between the ways of
// asking (the texts, what happens to the rows afterwards) is one row of the table of entries in
// removal_flow.cpp, so that the buttons, the keys and the row menu cannot drift apart.

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "ui/removal_thread.h"

class MainWindow;
class QEventLoop;

class RemovalFlow {
    Q_DECLARE_TR_FUNCTIONS(RemovalFlow)
public:
    // The ways of asking for a removal.
    enum class Entry {
        delete_selected, // Delete Selected (and Shift+Delete): for good
        trash_selected,  // Move to Trash (and Delete)
        delete_row,      // the row menu's Delete: its own row alone
        trash_row,       // the row menu's Move to Trash: its own row alone
    };

    // Works on `window`'s table, results and removal fields; lives no longer than it.
    explicit RemovalFlow(MainWindow &window);
    // Waits for a worker still running, as its own destructor does.
    ~RemovalFlow();

    // The whole flow for the ticked rows (delete_selected, trash_selected), or for the row of
    // `path` (delete_row, trash_row). Returns when the user has seen the outcome.
    void run(Entry entry, const std::string &path = {});
    // A key's: the ticked rows, or when none is ticked the highlighted ones; nothing when there
    // are neither.
    void run_on_keys(Entry entry);

    // Whether a removal is under way.
    bool running() const { return worker_ != nullptr; }
    // Leaves a removal under way to itself: it is asked to stop, its dialog goes, and the flow
    // returns without a report. For a window that closes while the worker may be stuck in the
    // kernel, where waiting for it would keep the process for good.
    void abandon();
    // Waits up to `timeout_ms` for an abandoned or running worker; true when none runs.
    bool ended_within(int timeout_ms);

private:
    struct Run {
        std::vector<RemovalOutcome> outcomes; // one per item handled
        QString error;                        // what went wrong instead, if anything did
        bool abandoned = false;               // the window closed before the work ended
    };
    void run_rows(Entry entry, const std::vector<int> &rows, const std::string &path);
    // The items of `rows`, in order; a row without one gets an item the removal refuses.
    std::vector<ScanItem> items_of_rows(const std::vector<int> &rows) const;
    std::vector<int> ticked_rows() const;
    // Runs `action` over `items` on a worker thread while a modal progress dialog shows it;
    // the window keeps painting meanwhile. Returns when the work has ended, or was abandoned.
    Run run_worker(const Remover &action, const std::vector<ScanItem> &items, const QString &title,
                   const QString &heading);

    MainWindow &window_;
    std::unique_ptr<RemovalThread> worker_;
    QPointer<QEventLoop> loop_; // the loop waiting for worker_
    bool abandoned_ = false;
};
