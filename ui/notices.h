#pragma once
// The notices beside the results heading: what the last scan could not show or read, and
// what the window refused to do since. One line of notices joined by a middle dot, their
// details in the tool tip; hidden when there is none.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>

#include "core/scan_report.h"

class QLabel;

class Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
public:
    // Draws into `label`, which must outlive this.
    explicit Notices(QLabel *label);

    // Replaces the notices with what a scan of `folder` (as the path label shows it) could not
    // show or read; `shown` items are listed.
    void show_scan(const ScanReport &report, std::size_t shown, const QString &folder);
    // Adds `notice` after the others, and `details` to the tool tip.
    void add(const QString &notice, const QStringList &details = {});
    void clear();

private:
    void draw();

    QLabel *label_;
    QStringList notices_;
    QStringList details_;
};
