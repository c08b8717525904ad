#pragma once
// One removal, however it was asked for: confirm, run on a worker thread behind a progress
// dialog, report the outcome, bring the table up to date. What differs between the ways of
// asking (the texts, what happens to the rows afterwards) is one row of the table of entries in
// removal_flow.cpp, so that the buttons and the row menu cannot drift apart.

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

#include "core/scanner.h"
#include "ui/removal_thread.h"

class MainWindow;

class RemovalFlow {
    Q_DECLARE_TR_FUNCTIONS(RemovalFlow)
public:
    // The ways of asking for a removal.
    enum class Entry {
        delete_selected, // Delete Selected: the ticked rows, for good
        trash_selected,  // Move to Trash: the ticked rows
        delete_row,      // the row menu's Delete: its own row alone
        trash_row,       // the row menu's Move to Trash: its own row alone
    };

    // Works on `window`'s table, results and removal fields; lives no longer than it.
    explicit RemovalFlow(MainWindow &window);

    // Runs the whole flow for the ticked rows (delete_selected, trash_selected) or for the row
    // of `path` (delete_row, trash_row). Returns when the user has seen the outcome.
    void run(Entry entry, const std::string &path = {});

private:
    struct Run {
        std::vector<RemovalOutcome> outcomes; // one per item handled
        QString error;                        // what went wrong instead, if anything did
    };
    // The items of `rows`, in order; a row without one gets an item the removal refuses.
    std::vector<ScanItem> items_of_rows(const std::vector<int> &rows) const;
    std::vector<int> ticked_rows() const;
    // Runs `action` over `items` on a worker thread while a modal progress dialog shows it;
    // the window keeps painting meanwhile. Returns when the work has ended.
    Run run_worker(const Remover &action, const std::vector<ScanItem> &items, const QString &title,
                   const QString &heading);

    MainWindow &window_;
};
