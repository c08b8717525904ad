// Emptying a trash folder that "Safe to clear" found: the flow's question, progress dialog and
// outcome, over the core's emptying (core/cleanup/empty_trash.h).
#include "ui/removal_flow.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "core/cleanup/empty_trash.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"

namespace {

// The folder of `tree` at the end of `route`, each step matched by name and identity, or
// no_folder.
summary::FolderIndex folder_of(const summary::TreeSummary &tree,
                               const std::vector<summary::Step> &route)
{
    // The walk starts at the scanned folder itself, so an empty route gives that folder back.
    summary::FolderIndex at = summary::scanned_folder;
    for (const summary::Step &step : route) {
        summary::FolderIndex next = summary::no_folder;
        // A name alone is not enough: a folder deleted and made again under the same name differs
        // in inode or device, and must not pass for the one on the route.
        for (const summary::FolderIndex child : tree.children_of(at))
            if (tree.name_of(child) == step.name &&
                tree.folder(child).inode == step.identity.inode &&
                tree.folder(child).device == step.identity.device)
                next = child;
        if (next == summary::no_folder)
            return next;
        at = next;
    }
    return at;
}

} // namespace

// Asks once for all the trashes, empties them in order on the worker thread, then adds up the
// results, takes the emptied parts out of the summary and shows one outcome box. False when
// nothing was started, the run ended in an error, or nothing went and something failed.
bool RemovalFlow::run_empty_trash(const std::vector<ScannedFolder> &trashes, std::uint64_t frees)
{
    // An abandoned worker stays in worker_, so running() also holds back a new run until that one
    // is gone.
    if (trashes.empty() || running())
        return false;
    // Left set by an earlier abandon(), this would make run_worker give up without waiting. Reset
    // before the question, so that an abandon() while the box is open still counts.
    abandoned_ = false;
    QWidget &window = window_;
    const QPointer<QWidget> focused = window.focusWidget();

    // The action below ignores these and works from its own copy of `trashes`.
    std::vector<ScanItem> items; // one per trash folder, for the progress dialog's count
    QStringList paths;
    for (const ScannedFolder &trash : trashes) {
        ScanItem item;
        item.path = cleanup::trash_folder_path(trash);
        item.type = "folder";
        paths << display_name(item.path);
        items.push_back(std::move(item));
    }
    {
        QMessageBox box(QMessageBox::Question, tr("Empty the Trash"),
                        tr("Delete everything in the trash for good?\n\nThis action cannot be "
                           "undone."),
                        QMessageBox::Yes | QMessageBox::No, &window);
        // Enter pressed without reading must not delete anything.
        box.setDefaultButton(QMessageBox::No);
        box.setInformativeText(paths.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                               frees_sentence(frees, false));
        make_plain(box);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }

    // Written by the worker, read here once it has ended.
    auto emptied = std::make_shared<std::vector<cleanup::Emptied>>();
    // Both captures are owned by the action, the list by copy and the results by shared pointer,
    // because an abandoned worker can outlive this call.
    const Remover action = [trashes, emptied](const ScannedFolder &, const std::vector<ScanItem> &,
                                              const RemovalControl &control) {
        std::vector<RemovalOutcome> outcomes;
        for (const ScannedFolder &trash : trashes) {
            // A trash not begun gets no entry at all, so entry i of `emptied` belongs to
            // trashes[i] and paths[i].
            if (control.stop.stop_requested())
                break;
            emptied->push_back(cleanup::empty_trash(trash, control));
            const cleanup::Emptied &one = emptied->back();
            outcomes.push_back({cleanup::trash_folder_path(trash), one.refusal});
        }
        return outcomes;
    };
    const Run run =
        run_worker(action, items, tr("Emptying the Trash"), tr("Emptying the trash..."));
    // The worker may still be writing to `emptied`, so nothing below may read it.
    if (run.abandoned)
        return true;
    if (focused && focused->isEnabled() && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
    if (!run.error.isEmpty()) {
        plain_message(&window, QMessageBox::Critical, tr("Error"),
                      tr("Deletion error: %1").arg(run.error));
        return false;
    }

    std::size_t removed = 0;
    // Stopped between trashes: with three asked for and one entry, two were never begun. A stop
    // inside a trash shows in its own `stopped`.
    bool stopped = emptied->size() < trashes.size();
    QStringList failures;
    for (std::size_t at = 0; at < emptied->size(); ++at) {
        const cleanup::Emptied &one = (*emptied)[at];
        removed += one.removed;
        stopped = stopped || one.stopped;
        if (!one.refusal.empty())
            failures << paths[qsizetype(at)] + QStringLiteral(": ") +
                    QString::fromUtf8(one.refusal.data(), qsizetype(one.refusal.size()));
        for (const RemovalOutcome &failed : one.failed)
            failures << display_name(failed.path) + QStringLiteral(": ") +
                    QString::fromUtf8(failed.reason.data(), qsizetype(failed.reason.size()));
    }
    // Nothing removed and nothing failed still counts as run, as with a trash that was already
    // empty; nothing removed and one failure does not.
    const bool ran = removed > 0 || failures.isEmpty();
    // A trash emptied whole holds nothing in files/ and info/ any more: what the summary counted
    // in them leaves it, and with them the trash's place among what is safe to clear.
    std::vector<BeneathItem> taken;
    if (const summary::TreeSummary *tree = results_.summary())
        for (std::size_t at = 0; at < emptied->size(); ++at) {
            const cleanup::Emptied &one = (*emptied)[at];
            const ScannedFolder &trash = trashes[at];
            const summary::FolderIndex folder = folder_of(*tree, trash.route);
            // One entry left behind is enough to keep the whole trash in the summary, since the
            // sizes counted at the scan cannot be split between what went and what stayed.
            if (!one.refusal.empty() || !one.failed.empty() || one.stopped ||
                folder == summary::no_folder)
                continue;
            for (const summary::FolderIndex part : tree->children_of(folder)) {
                const std::string_view name = tree->name_of(part);
                if (name != "files" && name != "info")
                    continue;
                const summary::FolderRecord &record = tree->folder(part);
                ScanItem item;
                item.path = cleanup::trash_folder_path(trash) + '/' + std::string(name);
                item.name = std::string(name);
                item.type = "folder";
                item.size = record.size;
                item.all_levels_size = record.all_levels;
                // The summary has one disk figure per folder, so it stands for both.
                item.disk.allocated = item.disk.unshared = record.disk;
                item.identity = FileIdentity{record.device, record.inode, FileKind::folder};
                // The route ends at the trash folder, the parent of the part, while the item's
                // path includes "files" or "info".
                taken.push_back({trash.route, std::move(item)});
            }
        }
    // Handed over in one go, after the loop has finished reading the tree.
    if (!taken.empty())
        results_.remove_beneath(taken);
    // A stop is reported ahead of success or failure; failures then only change the icon and fill
    // the details.
    if (stopped)
        plain_message(
            &window, failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
            tr("Stopped"),
            tr("Stopped emptying the trash after deleting %n item(s).", nullptr, int(removed)),
            failures.join(QLatin1Char('\n')));
    else if (failures.isEmpty())
        plain_message(&window, QMessageBox::Information, tr("Success"),
                      tr("Emptied the trash: deleted %n item(s).", nullptr, int(removed)));
    else if (removed == 0)
        plain_message(&window, QMessageBox::Warning, tr("Failure"),
                      tr("Could not empty the trash."), failures.join(QLatin1Char('\n')));
    else
        plain_message(&window, QMessageBox::Warning, tr("Partial Failure"),
                      tr("Deleted %1 item(s) but failed to delete %2 item(s)")
                          .arg(removed)
                          .arg(failures.size()),
                      failures.join(QLatin1Char('\n')));
    return ran;
}
