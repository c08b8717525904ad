#pragma once
// The notices beside the results heading: what the last scan could not show or read, and
// what the window refused to do since. One line of notices joined by a middle dot, their
// details in the tool tip; hidden when there is none.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "core/scan_report.h"

class QLabel;

class Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
public:
    // Draws into `label`, which must outlive this.
    explicit Notices(QLabel *label);

    // Replaces the notices with what a scan of `folder` (as the path label shows it) could not
    // show or read; `shown` items are listed of `qualifying`, and `deeper` bytes of theirs lie
    // below the depth limit, uncounted in the sizes shown.
    void show_scan(const ScanReport &report, std::size_t shown, const QString &folder,
                   std::size_t qualifying, std::uint64_t deeper);
    // Adds `notice` after the others, and `details` to the tool tip; a notice shown already is
    // not repeated.
    void add(const QString &notice, const QStringList &details = {});
    // Replaces what the scan history says (ui/scan_history.h), shown after the rest.
    void show_history(const QStringList &notices, const QString &details);
    void clear();

private:
    void draw();

    QLabel *label_;
    QStringList notices_;
    QStringList details_;
    QStringList history_notices_;
    QString history_details_;
};
