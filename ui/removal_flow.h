#pragma once
// One removal, however it was asked for: confirm, run on a worker thread behind a progress
// dialog, report the outcome, bring the table up to date. What differs between the ways of
// asking (the texts, what happens to the rows afterwards) is one row of the table of entries in
// removal_flow.cpp, so that the buttons, the keys and the row menu cannot drift apart.

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "ui/removal_thread.h"
#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class QEventLoop;
class QWidget;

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

    // What the flow asks of the window, beyond its widgets and its results.
    struct Hooks {
        std::function<void()> clear_results;
        // Delete Selected and Move to Trash, enabled or disabled together.
        std::function<void(bool enabled)> set_removal_enabled;
        // The selection made again from the ticks, with its count in the status line.
        std::function<void()> update_selection;
        // What takes the items: to the trash, or for good.
        std::function<Remover(bool to_trash)> remover;
    };

    // Works on `window` (the parent of its boxes), its `widgets` and its `results`, which it
    // asks to drop what a removal took; lives no longer than any of them.
    RemovalFlow(QWidget &window, const WindowWidgets &widgets, ScanResults &results, Hooks hooks);
    // Waits for a worker still running, as its own destructor does.
    ~RemovalFlow();

    // The whole flow for the ticked rows (delete_selected, trash_selected), or for the row of
    // `path` (delete_row, trash_row). Returns when the user has seen the outcome.
    void run(Entry entry, const std::string &path = {});
    // A key's: the ticked rows, or when none is ticked the highlighted ones; nothing when there
    // are neither.
    void run_on_keys(Entry entry);
    // The whole flow for items beneath the folder that a view beside the table asks to remove:
    // each reached from the folder scanned one level at a time, refused when a folder on the
    // way changed since the scan.
    void run_beneath(const std::vector<BeneathItem> &items, bool to_trash);
    // Empties the trash folders that a view found beneath the folder scanned (each `trash` the
    // scanned folder with its route down to the trash folder), confirmed, behind the progress
    // dialog, with the outcome shown: each entry of files/ goes for good with its .trashinfo.
    // `frees` is what the question says it frees on disk. True when the emptying ran.
    bool run_empty_trash(const std::vector<ScannedFolder> &trashes, std::uint64_t frees);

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
    void run_items(Entry entry, const std::vector<ScanItem> &items, const std::string &path);
    // The outcome box of run_beneath, and what went taken out of the results.
    void report_beneath(const Run &run, const std::vector<BeneathItem> &items, bool to_trash);
    // What removing `items` from beneath the folder frees on disk: a file with several names
    // only when all of them are among the items.
    std::uint64_t frees_beneath(const std::vector<BeneathItem> &items) const;
    // The item at `path`, or one the removal refuses for a path that is not among the rows.
    ScanItem item_at(const std::string &path) const;
    // Runs `action` over `items` on a worker thread while a modal progress dialog shows it;
    // the window keeps painting meanwhile. Returns when the work has ended, or was abandoned.
    Run run_worker(const Remover &action, const std::vector<ScanItem> &items, const QString &title,
                   const QString &heading);

    QWidget &window_;
    const WindowWidgets &widgets_;
    ScanResults &results_;
    Hooks hooks_;
    std::unique_ptr<RemovalThread> worker_;
    QPointer<QEventLoop> loop_; // the loop waiting for worker_
    bool abandoned_ = false;
};

// The sentence a removal's confirmation adds about the space it gives back: "This frees {size}
// on disk." or, for the trash, "The space ({size}) is freed when the trash is emptied."
QString frees_sentence(std::uint64_t bytes, bool to_trash);
