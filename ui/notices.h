#pragma once
// The notices beside the results heading: what the last scan could not show or read, and
// what the window refused to do since. Notices joined by a middle dot, wrapped onto as many
// lines as they need, their details in the tool tip; hidden when there is none.

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "core/scan/scan_report.h"

// A label of plain text that wraps at word boundaries and, where a word (a long path) is wider
// than the label, inside it: every character is shown at any width, on as many lines as that
// takes. QLabel's own wrapping leaves a long word running past its edge.
class WrappedLabel : public QLabel {
public:
    // The label would rather be as wide as its text on one line, or as `hint_characters`
    // when that is narrower (not 0): for a label beside others that must keep their width.
    explicit WrappedLabel(int hint_characters = 0, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text laid out `width` wide; its height.
    int laid_out_height(int width) const;
    int hint_characters_;
};

class Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
public:
    // Draws into `label`, which must outlive this; its text is plain and wraps from now on.
    explicit Notices(QLabel *label);

    // Replaces the notices with what a scan of `folder` (as the path label shows it) could not
    // show or read; `shown` items are listed of `qualifying`, and `deeper` bytes of the direct
    // children lie below the depth limit, uncounted in the sizes shown; counting them lists
    // `more_all_levels` more items.
    void show_scan(const ScanReport &report, std::size_t shown, const QString &folder,
                   std::size_t qualifying, std::uint64_t deeper, std::size_t more_all_levels = 0);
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
