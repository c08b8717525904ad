#pragma once
// The worker that removes or trashes the ticked items off the GUI thread.

#include <QMetaType>
#include <QString>
#include <QThread>

#include <functional>
#include <stop_token>
#include <vector>

#include "core/scanner.h"

Q_DECLARE_METATYPE(std::vector<RemovalOutcome>)

// What the window does with the ticked items: FileScanner::remove_scanned or trash_scanned,
// or what a test puts in their place.
using Remover = std::function<std::vector<RemovalOutcome>(const ScannedFolder &folder,
                                                          const std::vector<ScanItem> &items,
                                                          const RemovalControl &control)>;

// Runs one removal of `items` on its own thread. `progress` and `done` are emitted on that
// thread; a receiver on the GUI thread gets them queued, in order. Destroying the worker asks
// it to stop after the current item and waits for its thread.
class RemovalThread : public QThread {
    Q_OBJECT
public:
    RemovalThread(Remover action, ScannedFolder folder, std::vector<ScanItem> items);
    ~RemovalThread() override;

    // No further item is begun; the one under way is finished. Any thread may call it.
    void request_stop();

signals:
    // Before each item: how many are done, of how many, and the item being handled.
    void progress(int done, int total, const QString &current_path);
    // The last act of run(): one outcome per item handled, or what went wrong instead.
    void done(const std::vector<RemovalOutcome> &outcomes, const QString &error);

protected:
    void run() override;

private:
    Remover action_;
    ScannedFolder folder_;
    std::vector<ScanItem> items_;
    std::stop_source stop_;
};
