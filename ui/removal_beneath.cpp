// Removals of items beneath the scanned folder, asked for by the views beside the table: the
// flow's own texts and boxes, its worker and progress dialog, with the items grouped by the
// folder that holds them, each group reached from the folder scanned one level at a time.
#include "ui/removal_flow.h"

#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/removal/protected_items.h"
#include "core/walk/walk.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/translations.h"

namespace {

// As many names as the flow's other questions list before "and {n} more".
constexpr std::size_t listed_names = 5;

// The form of `equal` with four iterators compares lengths too, so a folder and one beneath it
// never count as the same route. Two empty routes, both meaning the scanned folder itself, are
// equal.
bool same_route(const std::vector<summary::Step> &a, const std::vector<summary::Step> &b)
{
    // The identity is compared beside the name, so two steps spelled alike that were recorded for
    // different folders keep their items in separate groups.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const summary::Step &x, const summary::Step &y) {
                          return x.name == y.name && x.identity == y.identity;
                      });
}

// The items of one folder beneath the scanned one, as the core takes them.
struct Group {
    // The scanned folder with its route replaced by the one leading to the folder that holds
    // `items`.
    ScannedFolder folder;
    std::vector<ScanItem> items;
};

// "{path}: {reason}", a line per failed item.
QString failures_of(const std::vector<RemovalOutcome> &outcomes)
{
    // With no failure the result is an empty string, and `plain_message` then shows its box
    // without a details part.
    QStringList lines;
    for (const RemovalOutcome &outcome : outcomes)
        if (!outcome.succeeded())
            lines << display_name(outcome.path) + QStringLiteral(": ") +
                    QString::fromUtf8(outcome.reason.data(), qsizetype(outcome.reason.size()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Works in two passes: the first counts how many names of each file are among `items`, the second
// adds the space of the files whose names are all there. Anything that is not a file is added at
// once from its own disk figures.
std::uint64_t RemovalFlow::frees_beneath(const std::vector<BeneathItem> &items) const
{
    // A file with several names frees its space only when every name of it goes: the direct
    // child that holds it knows how many it has.
    std::unordered_map<std::string, const ScanItem *> children;
    for (const ScanItem &child : results_.scanned())
        children.emplace(child.path, &child);
    // This prefix followed by the first step of a route gives the path of the direct child above
    // the item, which is the key used in `children`.
    const std::string prefix = walk::folder_prefix(results_.folder().path);
    struct Names {
        // One link is assumed until a direct child's record says otherwise, so an ordinary file
        // counts as freed with its single name.
        std::uint64_t links = 1;
        std::uint64_t seen = 0;
        std::uint64_t allocated = 0;
    };
    // Inode numbers are unique only within one device, so the key holds both.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Names> files;
    std::uint64_t frees = 0;
    for (const BeneathItem &beneath : items) {
        const ScanItem &item = beneath.item;
        if (item.type != "file") {
            frees += frees_on_disk(item.disk);
            continue;
        }
        Names &names = files[{item.identity.device, item.identity.inode}];
        ++names.seen;
        names.allocated = item.disk.allocated;
        if (beneath.route.empty())
            continue;
        const auto child = children.find(prefix + beneath.route.front().name);
        if (child == children.end())
            continue;
        // By inode alone: the walk writes a device number otherwise than a file's identity
        // does, and one child's few files with several names differ in their inodes.
        for (const LinkedFile &linked : child->second->disk.linked)
            if (linked.inode == item.identity.inode)
                names.links = linked.links;
    }
    // Each file is added once, however many of its names were given. With 3 links and 4096 bytes,
    // two names among the items add nothing, and all three add 4096, not 12288.
    for (const auto &[identity, names] : files)
        if (names.seen >= names.links)
            frees += names.allocated;
    return frees;
}

// Asks first, then groups the items, runs the worker and reports, leaving at the first of these
// that ends the matter. `items` is read again after the boxes and the worker have run, so the
// caller must keep it alive and unchanged until this returns.
void RemovalFlow::run_beneath(const std::vector<BeneathItem> &items, bool to_trash)
{
    QWidget &window = window_;
    // One run at a time. The test for no items must come before `items.front()` below.
    if (running() || items.empty())
        return;
    abandoned_ = false;
    // The boxes and the progress dialog process events, during which the focused widget may be
    // destroyed; the guarded pointer is then null.
    const QPointer<QWidget> focused = window.focusWidget();
    const bool one = items.size() == 1;
    const QString name = display_name(items.front().item.path);

    // The question, as the flow asks it for the table's rows: the items by name and size, what
    // is kept and why, what it frees; or, when everything would be kept, why.
    std::vector<BeneathItem> asked;
    {
        // The list the results already hold is preferred; it is loaded afresh only when they have
        // none.
        const ProtectedItems protected_items =
            results_.protected_items() ? *results_.protected_items() : ProtectedItems::load();
        std::uint64_t total = 0;
        std::size_t kept = 0;
        QStringList groups;
        QStringList names;
        QStringList paths;
        QStringList why_kept;
        QStringList why_kept_paths;
        for (const BeneathItem &beneath : items) {
            const ScanItem &item = beneath.item;
            // The larger of the two sizes is shown and totalled, so that an item listed with 10 MB
            // but holding 250 MB over all levels is asked about as 250 MB.
            const std::uint64_t size = std::max(item.size, item.all_levels_size);
            total += size;
            const QString item_name = display_name(item.name.empty() ? item.path : item.name);
            paths << display_name(item.path);
            // Only the first five are named in the question, while `paths` takes every item for
            // the detailed text. Eight items give five names and "and 3 more".
            if (names.size() < qsizetype(listed_names))
                names << tr("%1 (%2)").arg(item_name, translations::size_text(size));
            QString group;
            QString why;
            // A mount point is looked for only among items lying directly in the scanned folder,
            // whose route is empty, and it takes precedence over a protection reason. `group` is
            // the short heading for the question, `why` the full reason for the lists.
            if (beneath.route.empty() && results_.mount_point_type(item.path)) {
                group = why = tr("a mount point");
            } else if (const std::string reason = protected_items.reason(item.path);
                       !reason.empty()) {
                group = QString::fromStdString(ProtectedItems::group_of(reason));
                why = QString::fromStdString(reason);
            }
            // An empty `group` is the sign that nothing keeps the item. Only such items enter
            // `asked`, which decides whether there is a question at all and how much space it
            // promises.
            if (group.isEmpty()) {
                asked.push_back(beneath);
                continue;
            }
            ++kept;
            if (!groups.contains(group))
                groups << group;
            if (why_kept.size() < qsizetype(listed_names))
                why_kept << item_name + QStringLiteral(": ") + why;
            why_kept_paths << display_name(item.path) + QStringLiteral(": ") + why;
        }
        // Nothing is left to remove, so the reasons are shown and the worker is never started.
        if (asked.empty()) {
            // Every item is kept in this branch, so the count of items is also the count of
            // reasons.
            if (items.size() > listed_names)
                why_kept << tr("and %n more", nullptr, int(items.size() - listed_names));
            QMessageBox box(QMessageBox::Information, tr("Nothing to Remove"),
                            tr("Nothing would be removed: %n item(s) will be kept.", nullptr,
                               int(items.size())),
                            QMessageBox::Ok, &window);
            box.setInformativeText(why_kept.join(QLatin1Char('\n')));
            if (!one)
                box.setDetailedText(why_kept_paths.join(QLatin1Char('\n')));
            // Must follow `setInformativeText`, because the label whose format it sets is created
            // by that call.
            make_plain(box);
            box.exec();
            return;
        }
        if (items.size() > listed_names)
            names << tr("and %n more", nullptr, int(items.size() - listed_names));
        QStringList informative;
        if (!one)
            informative << names.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (kept > 0)
            informative << tr("%n item(s) will be kept: %1", nullptr, int(kept))
                               .arg(groups.join(QStringLiteral("; ")));
        // `total` includes the items that will be kept, whereas the sentence on freed space below
        // counts only those in `asked`; the two figures can differ for that reason as well as for
        // files with several names.
        if (!one)
            informative << tr("Total size: %1").arg(translations::size_text(total));
        informative << frees_sentence(frees_beneath(asked), to_trash);
        // The number in the question is that of all items asked for, kept ones included; the line
        // on kept items in the informative text accounts for the difference.
        const QString question = one
            ? (to_trash ? tr("Are you sure you want to move %1 to the trash?")
                        : tr("Are you sure you want to delete %1?\n\nThis action cannot be "
                             "undone."))
                  .arg(name)
            : to_trash ? tr("Move %n item(s) to the trash?\n\nYou can restore them from the "
                            "trash until it is emptied.",
                            nullptr, int(items.size()))
                       : tr("Are you sure you want to delete %n item(s)?\n\nThis action cannot "
                            "be undone.",
                            nullptr, int(items.size()));
        QMessageBox box(QMessageBox::Question,
                        to_trash ? tr("Confirm Move to Trash") : tr("Confirm Deletion"), question,
                        QMessageBox::Yes | QMessageBox::No, &window);
        // Pressing Enter without reading must not start a removal.
        box.setDefaultButton(QMessageBox::No);
        box.setInformativeText(informative.join(QLatin1Char('\n')));
        if (!one)
            box.setDetailedText(paths.join(QLatin1Char('\n')));
        make_plain(box);
        // Escape or closing the box counts as No, the only button that declines.
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    // Set up after the question, so it acts on each way out from here on: abandoned, failed or
    // reported. The focus is given back only if the run was not abandoned and the widget still
    // exists and can take it.
    const auto refocus = qScopeGuard([&] {
        if (!abandoned_ && focused && focused->isEnabled() && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
    });

    // A group per folder that holds items, in the order its first item was asked for; the
    // protected items go to the core too, which refuses them for itself.
    std::vector<Group> groups;
    std::vector<const BeneathItem *> in_order;
    // Items whose routes are A, B, A make two groups, A with two items and B with one.
    for (const BeneathItem &beneath : items) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group &existing) {
            return same_route(existing.folder.route, beneath.route);
        });
        if (group == groups.end()) {
            // Only the route differs from the scanned folder; everything else about it is carried
            // over.
            ScannedFolder folder = results_.folder();
            folder.route = beneath.route;
            groups.push_back({std::move(folder), {}});
            // `push_back` may have moved the groups in memory, so the iterator is taken anew
            // rather than reused.
            group = groups.end() - 1;
        }
        group->items.push_back(beneath.item);
    }
    // Follows the order of the groups, not of `items`: A1, B1, A2 becomes A1, A2, B1. This is the
    // order in which the worker removes them.
    std::vector<ScanItem> all;
    for (const Group &group : groups)
        all.insert(all.end(), group.items.begin(), group.items.end());
    const Remover action = hooks_.remover(to_trash);
    const std::size_t total = all.size();
    // Wraps the plain remover so that the worker sees a single run. The groups, the action and the
    // total are captured by value, so it does not refer to locals of this function, and the folder
    // and items it is called with are ignored in favour of its own groups.
    const Remover grouped = [groups, action, total](const ScannedFolder &,
                                                    const std::vector<ScanItem> &,
                                                    const RemovalControl &control) {
        std::vector<RemovalOutcome> outcomes;
        for (const Group &group : groups) {
            RemovalControl inner;
            inner.stop = control.stop;
            // The outcomes gathered so far are the offset for this group's progress. After a first
            // group of 3, the first item of a second group of 2 is reported as 4 of 5 rather than
            // 1 of 2.
            const std::size_t before = outcomes.size();
            if (control.progress)
                inner.progress = [&control, before, total](std::size_t done, std::size_t,
                                                           const std::string &path) {
                    control.progress(before + done, total, path);
                };
            std::vector<RemovalOutcome> of_group = action(group.folder, group.items, inner);
            // Fewer outcomes than items means the group was cut short. The later groups are then
            // not started, and the short list of outcomes is also how `report_beneath` recognises
            // a stopped run.
            const bool stopped = of_group.size() < group.items.size();
            outcomes.insert(outcomes.end(), std::make_move_iterator(of_group.begin()),
                            std::make_move_iterator(of_group.end()));
            if (stopped)
                break;
        }
        return outcomes;
    };

    const Run run =
        run_worker(grouped, all, to_trash ? tr("Moving to Trash") : tr("Deleting Items"),
                   to_trash ? tr("Moving items to the trash...") : tr("Deleting items..."));
    // Comes before any box or change to the results; the focus guard also does nothing in this
    // case.
    if (run.abandoned)
        return;
    // An error leaves no report, and the results are not changed here.
    if (!run.error.isEmpty()) {
        plain_message(
            &window, QMessageBox::Critical, tr("Error"),
            (to_trash ? tr("Move to Trash error: %1") : tr("Deletion error: %1")).arg(run.error));
        return;
    }
    // An exception thrown while reporting ends here in a box instead of travelling on to the
    // caller.
    try {
        report_beneath(run, items, to_trash);
    } catch (const std::exception &error) {
        plain_message(&window, QMessageBox::Critical, tr("Error"),
                      (to_trash ? tr("Move to Trash error: %1") : tr("Deletion error: %1"))
                          .arg(shown_controls(QString::fromUtf8(error.what()))));
    }
}

// Picks one box from the outcomes, testing in turn for a stopped run, full success, a single
// failed item and the mixed cases. Only after that box is closed are the removed items taken out
// of the results.
void RemovalFlow::report_beneath(const Run &run, const std::vector<BeneathItem> &items,
                                 bool to_trash)
{
    QWidget &window = window_;
    const RemovalAction kind = to_trash ? RemovalAction::trash : RemovalAction::remove;
    const std::size_t total = items.size();
    const bool one = total == 1;
    const QString name = display_name(items.front().item.path);
    const RemovalTally tally = FileScanner::report(run.outcomes, kind);
    const QString failures = failures_of(run.outcomes);
    // Must be tested first: a run stopped before any failure has no failed items and would
    // otherwise be announced as a success. With 10 items, 6 outcomes and 1 failure the text says 5
    // of 10 moved, 4 not touched, 1 that could not be moved.
    if (run.outcomes.size() < total) {
        QStringList sentences;
        sentences << (to_trash ? tr("Moved %1 of %n item(s) to the trash.", nullptr, int(total))
                               : tr("Deleted %1 of %n item(s).", nullptr, int(total)))
                         .arg(tally.successful);
        sentences << tr("%n item(s) were not touched.", nullptr, int(total - run.outcomes.size()));
        if (tally.failed > 0)
            sentences << (to_trash
                              ? tr("%n item(s) could not be moved to the trash.", nullptr,
                                   int(tally.failed))
                              : tr("%n item(s) could not be deleted.", nullptr, int(tally.failed)));
        plain_message(&window, tally.failed > 0 ? QMessageBox::Warning : QMessageBox::Information,
                      tr("Stopped"), sentences.join(QLatin1Char(' ')), failures);
    } else if (tally.failed == 0) {
        // Only a single item moved to the trash is named; the other successes are given as a
        // count.
        plain_message(
            &window, QMessageBox::Information, tr("Success"),
            one && to_trash
                ? tr("Moved %1 to the trash").arg(name)
                : (to_trash
                       ? tr("Moved %n item(s) to the trash", nullptr, int(tally.successful))
                       : tr("Successfully deleted %n item(s)", nullptr, int(tally.successful))));
    } else if (one) {
        plain_message(
            &window, QMessageBox::Warning, tr("Failure"),
            (to_trash ? tr("Could not move %1 to the trash") : tr("Could not delete %1")).arg(name),
            failures);
    } else if (tally.successful == 0 && to_trash) {
        plain_message(&window, QMessageBox::Warning, tr("Failure"),
                      tr("Could not move %n item(s) to the trash", nullptr, int(tally.failed)),
                      failures);
    } else {
        plain_message(&window, QMessageBox::Warning, tr("Partial Failure"),
                      (to_trash ? tr("Moved %1 item(s) to the trash but failed to move %2 item(s)")
                                : tr("Deleted %1 item(s) but failed to delete %2 item(s)"))
                          .arg(tally.successful)
                          .arg(tally.failed),
                      failures);
    }

    // What went leaves the summary and the sizes of the rows that held it.
    std::unordered_set<std::string> went;
    // Outcomes come in the order of the groups and may be fewer than the items, so they are
    // matched to `items` by path, never by position.
    for (const RemovalOutcome &outcome : run.outcomes)
        if (outcome.succeeded())
            went.insert(outcome.path);
    std::vector<BeneathItem> taken;
    bool direct = false;
    for (const BeneathItem &beneath : items)
        if (went.contains(beneath.item.path)) {
            taken.push_back(beneath);
            // Remembers whether at least one removed item lay directly in the scanned folder.
            direct = direct || beneath.route.empty();
        }
    // When nothing was removed the results and the selection stay as they are.
    if (taken.empty())
        return;
    // The results change first, so that `update_selection` runs against what is left. It is called
    // only if a direct child went; removals deeper down leave the selection alone.
    results_.remove_beneath(taken);
    if (direct)
        hooks_.update_selection();
}
