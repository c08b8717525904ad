// Ticking rows, Select All and Delete Selected, driven through the real window on the
// offscreen platform, over fixture folders that the window scans and then removes from.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "ui/main_window.h"
#include "window_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;
using test_support::StdoutCapture;
using namespace window_support;

namespace {

using Paths = std::vector<std::string>;

// Every caller uses the pointer at once, so the row must be one the table has now.
QCheckBox *box_of(const MainWindow &window, int row)
{
    return results::tick_box(*window.results_table, row);
}

// Compares the path held for each row byte for byte, not the text on show, so two rows that read
// the same are still told apart. The first match wins, and -1 means no row has the path.
int row_of(const MainWindow &window, const std::string &path)
{
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        if (window.row_path(row) == path)
            return row;
    return -1;
}

// lstat does not follow a link in the last place of the path, so a link counts as present even
// when its target is gone. Any failure of the call reads as absent.
bool exists_here(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Plain stat would describe the link's target and never report a link. The mode is read only after
// the call has succeeded.
bool is_link(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

const QString confirm_text =
    QStringLiteral("Are you sure you want to delete %1 item(s)?\n\nThis action cannot be undone.");

// The question that Delete Selected asks first, for `count` items.
void check_question(const Modal &seen, const MainWindow &window, int count)
{
    QCOMPARE(seen.title, QStringLiteral("Confirm Deletion"));
    QCOMPARE(seen.text, confirm_text.arg(count));
    QCOMPARE(seen.icon, int(QMessageBox::Question));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default button, a bare Enter declines.
    QCOMPARE(seen.default_button, QMessageBox::No);
    // Compares addresses: the box must belong to this very window.
    QCOMPARE(seen.parent, &window);
    QVERIFY(seen.modal);
}

// A box with the single button OK.
void check_report(const Modal &seen, const MainWindow &window, const QString &title,
                  const QString &text, QMessageBox::Icon icon)
{
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, int(icon));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.parent, &window);
    QVERIFY(seen.modal);
}

// Makes the next write to standard output throw, as a stream with exceptions on does when
// its device fails; puts everything back when it goes.
class FailingStdout {
public:
    // Both output layers are flushed first, so text already buffered reaches the real output and
    // not the failing device. The descriptor is duplicated before it is replaced, since the copy
    // is the only way back.
    FailingStdout()
    {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = ::dup(1);
        // Writes to /dev/full fail with "no space left", while opening it succeeds.
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ::dup2(full, 1);
        ::close(full);
        // Without this the stream would only set badbit on a failed write, and nothing would be
        // thrown.
        std::cout.exceptions(std::ios::badbit);
    }
    // Exceptions go off first, then the error state of both layers is cleared, because a stream
    // left with badbit set drops whatever is written later. Last, the saved descriptor goes back
    // in place as number 1.
    ~FailingStdout()
    {
        std::cout.exceptions(std::ios::goodbit);
        std::cout.clear();
        std::clearerr(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

private:
    int saved_ = -1;
};

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a
// test: it fills the table for the slot of the same name without the ending, which then runs once
// per row. Each test builds its own window, and those that delete build their own temporary
// folder, so none relies on what another left.
class TestDeletion : public QObject {
    Q_OBJECT
private slots:
    void ticking_rows();
    void select_all_data();
    void select_all();
    void select_all_before_the_results();
    void declining_changes_nothing_data();
    void declining_changes_nothing();
    void deletion_data();
    void deletion();
    void deletes_the_bytes_the_scan_found();
    void failure_during_deletion();
};

// Hands made-up results straight to scan_finished, with no scan run, then checks the selection,
// the label and the buttons after each single click.
void TestDeletion::ticking_rows()
{
    MainWindow window;
    window.show();
    // The middle name is Latin-1, not UTF-8: the selection holds its bytes, not its text.
    const Paths paths = {"/data/big.iso", "/data/caf\xE9", "/data/notes"};
    // Listed largest first and in the same order as paths, so row n stands for paths[n].
    window.scan_finished({item_of("/data", "big.iso", 5 * mib, "file"),
                          item_of("/data", "caf\xE9", 3 * mib, "folder"),
                          item_of("/data", "notes", 2 * mib, "file")});

    // Here selected is the whole selection expected after the click, not the change it makes.
    struct Step {
        int row;
        Paths selected;
    };
    // Ticked out of order: the selection follows the rows.
    const std::vector<Step> steps = {{2, {paths[2]}},
                                     {1, {paths[1], paths[2]}},
                                     {2, {paths[1]}},
                                     {1, {}}};
    // Clicking row 2 selects notes, and row 1 then goes in ahead of it. The second click on row 2
    // leaves only the middle item, and the second on row 1 leaves nothing, which must disable the
    // button.
    for (const Step &step : steps) {
        box_of(window, step.row)->click();
        QCOMPARE(window.selected_items, step.selected);
        QCOMPARE(window.status_label->text(),
                 QStringLiteral("%1 item(s) selected").arg(step.selected.size()));
        QCOMPARE(window.delete_button->isEnabled(), !step.selected.empty());
        QVERIFY(!window.select_all_checkbox->isChecked());
        // This is the text the finished scan left: ticking reports through status_label alone.
        QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    }
}

// Zero rows is the edge case: Select All can still be ticked, but it selects nothing and Delete
// Selected stays disabled.
void TestDeletion::select_all_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("empty table") << 0;
    QTest::newRow("three rows") << 3;
}

void TestDeletion::select_all()
{
    QFETCH(int, rows);
    MainWindow window;
    window.show();
    std::vector<ScanItem> items;
    // Sizes fall with the index, 9, 8 and 7 times mib for three rows, so f0 is in row 0 and the
    // order is already largest first.
    for (int i = 0; i < rows; ++i)
        items.push_back(item_of("/data", "f" + std::to_string(i), std::uint64_t(9 - i) * mib, "file"));
    window.scan_finished(items);
    // Adds up the check marks as 0 or 1, reading the boxes anew on each call.
    const auto ticked_rows = [&] {
        int ticked = 0;
        for (int row = 0; row < rows; ++row)
            ticked += box_of(window, row)->isChecked();
        return ticked;
    };
    // The spies come after scan_finished because the row boxes exist only from then on. Each is
    // held by pointer, since a QSignalSpy is a QObject and can be neither copied nor moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> row_signals;
    for (int row = 0; row < rows; ++row)
        row_signals.push_back(std::make_unique<QSignalSpy>(box_of(window, row), &QCheckBox::stateChanged));

    window.select_all_checkbox->click();
    QVERIFY(window.select_all_checkbox->isChecked());
    QCOMPARE(ticked_rows(), rows);
    QCOMPARE(window.selected_items.size(), std::size_t(rows));
    QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(rows));
    QCOMPARE(window.delete_button->isEnabled(), rows > 0);
    // ticked_rows() has just shown that the boxes did change, so a count of 0 means that they
    // changed without emitting stateChanged.
    for (const auto &spy : row_signals)
        QCOMPARE(spy->count(), 0);  // no per-row handling

    // An empty table has no box 0 to click.
    if (rows > 0) {
        // Unticking one row leaves Select All as it is.
        box_of(window, 0)->click();
        QVERIFY(window.select_all_checkbox->isChecked());
        QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(rows - 1));
        // f0 was in front until its row was unticked, so f1 moves up; with three rows, two remain
        // selected.
        QCOMPARE(window.selected_items.front(), std::string("/data/f1"));
    }

    // Select All is still ticked, so this click unticks it. It starts from a mixed table, one row
    // off and the others on, and must leave every row off.
    window.select_all_checkbox->click();
    QVERIFY(!window.select_all_checkbox->isChecked());
    QCOMPARE(ticked_rows(), 0);
    QVERIFY(window.selected_items.empty());
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    QVERIFY(!window.delete_button->isEnabled());
}

void TestDeletion::select_all_before_the_results()
{
    // As while a scan runs: the table is empty when Select All is ticked.
    MainWindow window;
    window.show();
    window.select_all_checkbox->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    window.scan_finished({item_of("/data", "a", 3 * mib, "file"), item_of("/data", "b", 2 * mib, "file")});

    // Rows that arrive later do not take on the state of Select All: it stays ticked over two
    // unticked rows.
    QVERIFY(window.select_all_checkbox->isChecked());
    QVERIFY(!box_of(window, 0)->isChecked() && !box_of(window, 1)->isChecked());
    QVERIFY(!window.delete_button->isEnabled());
    // As the box is already ticked, this click clears it and does not select the two rows.
    window.select_all_checkbox->click();
    QVERIFY(!window.select_all_checkbox->isChecked());
    QVERIFY(!box_of(window, 0)->isChecked() && !box_of(window, 1)->isChecked());
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
}

void TestDeletion::declining_changes_nothing_data()
{
    // An index into the answers list of declining_changes_nothing, so the numbers must keep to the
    // order of that list.
    QTest::addColumn<int>("how");
    QTest::newRow("No") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("box closed") << 2;
}

// Scans a real folder, ticks two of its three rows and turns the question down in one of three
// ways, then checks that window and disk are as before.
void TestDeletion::declining_changes_nothing()
{
    QFETCH(int, how);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // The sizes below, 3, 2 and 1 times mib, with b counted by its content, put these in rows 0, 1
    // and 2. Rows 0 and 2 are therefore paths[0] and paths[2].
    const Paths paths = {root + "/a.bin", root + "/b", root + "/c.bin"};
    QVERIFY(make_sparse_file(paths[0], 3 * mib));
    QVERIFY(make_dir(paths[1]));
    QVERIFY(make_sparse_file(paths[1] + "/inner.bin", 2 * mib));
    QVERIFY(make_sparse_file(paths[2], mib));

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, root));
    QCOMPARE(window.results_table->rowCount(), 3);
    // Highlighted rows do not count; ticked ones do.
    window.results_table->selectAll();
    box_of(window, 0)->click();
    box_of(window, 2)->click();

    // Escape and closing the box both end as No, because QMessageBox takes a sole button with the
    // No role as its escape button.
    const std::vector<Answer> answers = {
        press(QMessageBox::No),
        [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QWidget *box) { box->close(); },
    };
    const std::vector<Modal> seen =
        click_answering(window.delete_button, {answers[std::size_t(how)]});

    // Must come before seen[0] is read. A single box also shows that no report followed the
    // refusal.
    QCOMPARE(seen.size(), std::size_t(1));
    check_question(seen[0], window, 2);
    // A failed QCOMPARE returns only from the function it stands in, here check_question, so this
    // test has to stop itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window.results_table->rowCount(), 3);
    QCOMPARE(window.selected_items, (Paths{paths[0], paths[2]}));
    QCOMPARE(window.status_label->text(), QStringLiteral("2 item(s) selected"));
    QVERIFY(window.delete_button->isEnabled());
    for (const std::string &path : paths)
        QVERIFY2(exists_here(path), path.c_str());
    QVERIFY(exists_here(paths[1] + "/inner.bin"));
}

void TestDeletion::deletion_data()
{
    // Fixture rows, largest first: a.bin (file), b and c (folders), d.bin (file, never
    // ticked). A "linked" folder is swapped after the scan for a link to an outside folder,
    // which the removal refuses; a "vanished" one is removed after the scan.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("linked");
    QTest::addColumn<QStringList>("vanished");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Carried as int and cast back to QMessageBox::Icon when the report is checked.
    QTest::addColumn<int>("icon");
    const QString partial = QStringLiteral("Partial Failure");
    QTest::newRow("all deleted")
        << QStringList{"a.bin", "b"} << QStringList{} << QStringList{} << QStringLiteral("Success")
        << QStringLiteral("Successfully deleted 2 item(s)") << int(QMessageBox::Information);
    // c is both vanished and ticked: a.bin is really removed, c is already absent, and the two
    // together make the 2 in the message.
    QTest::newRow("an item gone since the scan counts as deleted")
        << QStringList{"a.bin", "c"} << QStringList{} << QStringList{"c"} << QStringLiteral("Success")
        << QStringLiteral("Successfully deleted 2 item(s)") << int(QMessageBox::Information);
    QTest::newRow("one of two fails")
        << QStringList{"a.bin", "b"} << QStringList{"b"} << QStringList{} << partial
        << QStringLiteral("Deleted 1 item(s) but failed to delete 1 item(s)") << int(QMessageBox::Warning);
    // The title stays "Partial Failure" even when the count of deleted items is 0.
    QTest::newRow("every removal fails")
        << QStringList{"b", "c"} << QStringList{"b", "c"} << QStringList{} << partial
        << QStringLiteral("Deleted 0 item(s) but failed to delete 2 item(s)") << int(QMessageBox::Warning);
}

// Scans a fixture, changes the disk behind the window's back, deletes the ticked rows, then
// compares the boxes, the output lines, the window and the disk with the data row.
void TestDeletion::deletion()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, vanished);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);

    QTemporaryDir tmp;
    const std::string base = tmp.path().toStdString();
    const std::string root = base + "/root";
    // Beside root and not within it, so the scan does not list it. keep.bin must outlive every
    // data row, which shows that removal does not go through a link into its target.
    const std::string outside = base + "/outside";
    QVERIFY(make_dir(root));
    QVERIFY(make_dir(outside));
    QVERIFY(make_sparse_file(outside + "/keep.bin", 8 * mib));
    QVERIFY(make_sparse_file(root + "/a.bin", 4 * mib));
    QVERIFY(make_dir(root + "/b"));
    QVERIFY(make_sparse_file(root + "/b/inner.bin", 3 * mib));
    QVERIFY(make_dir(root + "/c"));
    QVERIFY(make_sparse_file(root + "/c/inner.bin", 2 * mib));
    QVERIFY(make_sparse_file(root + "/d.bin", mib));
    // Sizes of 4, 3, 2 and 1 times mib give this row order. The position of a name here serves as
    // its row number further down, which is why the order is checked right after the scan.
    const QStringList names = {"a.bin", "b", "c", "d.bin"};
    const auto path_of = [&](const QString &name) { return root + "/" + name.toStdString(); };

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, root));
    QCOMPARE(window.results_table->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(window.row_path(row), path_of(names[row]));

    // The real folder has to move away before a link can take its name. It goes to base, outside
    // the scanned root.
    for (const QString &name : linked) {
        QCOMPARE(::rename(path_of(name).c_str(), (base + "/moved-" + name.toStdString()).c_str()), 0);
        QCOMPARE(::symlink(outside.c_str(), path_of(name).c_str()), 0);
    }
    // A tally of one removed and none failed confirms that the item was there to remove. The
    // window is not told, so its row stays.
    for (const QString &name : vanished)
        QVERIFY(FileScanner().remove_items({path_of(name)}) == (RemovalTally{1, 0}));
    // Ticking comes after the changes on disk, while the rows still hold the paths from the scan.
    // A ticked name must be one of the four in names, or indexOf gives -1, which is no row.
    for (const QString &name : ticked)
        box_of(window, int(names.indexOf(name)))->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(ticked.size()));

    // The starting values are the opposite of what is expected, so the checks fail if the second
    // answer never runs.
    struct Shown {
        QString status;
        bool delete_enabled = true;
        int rows = -1;
    } while_reporting;
    // Capture must start before the click, as the removal writes its lines during it.
    StdoutCapture output;
    const std::vector<Modal> seen = click_answering(
        window.delete_button, {press(QMessageBox::Yes), [&](QWidget *box) {
                                   // Read while the report is still open, before OK is pressed:
                                   // once the box closes, the window goes on to clear the table.
                                   while_reporting = {window.status_label->text(),
                                                      window.delete_button->isEnabled(),
                                                      window.results_table->rowCount()};
                                   press(QMessageBox::Ok)(box);
                               }});
    // Qt's own warnings may come on the same descriptor: only the removal lines count.
    Paths lines;
    for (const QByteArray &line : output.lines())
        if (line.startsWith("Error "))
            lines.push_back(line.toStdString());

    QCOMPARE(seen.size(), std::size_t(2));
    check_question(seen[0], window, int(ticked.size()));
    check_report(seen[1], window, title, text, QMessageBox::Icon(icon));
    // The window stays in its deleting state until the report is dismissed, with all four rows
    // still in the table.
    QCOMPARE(while_reporting.status, QStringLiteral("Deleting items..."));
    QVERIFY(!while_reporting.delete_enabled);
    QCOMPARE(while_reporting.rows, 4);

    // One line per failure, in row order, naming the path as the scan found it.
    QCOMPARE(lines.size(), std::size_t(linked.size()));
    for (qsizetype i = 0; i < linked.size(); ++i) {
        const std::string prefix = "Error removing " + path_of(linked[i]) + ": ";
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test. The next check asks for some reason after the colon, whatever its wording.
        QVERIFY2(lines[std::size_t(i)].rfind(prefix, 0) == 0, lines[std::size_t(i)].c_str());
        QVERIFY(lines[std::size_t(i)].size() > prefix.size());
    }

    // Results cleared, failures or not; the button stands enabled over the empty table.
    QCOMPARE(window.results_table->rowCount(), 0);
    QVERIFY(window.selected_items.empty());
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));
    QVERIFY(window.delete_button->isEnabled());
    QVERIFY(!window.select_all_checkbox->isChecked());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));

    // A linked name must still be a link, as its removal was refused. Any other name remains
    // unless it was ticked or had vanished: with a.bin and c ticked and c vanished, b and d.bin
    // are left.
    for (const QString &name : names) {
        const std::string path = path_of(name);
        if (linked.contains(name))
            QVERIFY2(is_link(path), path.c_str());
        else
            QCOMPARE(exists_here(path), !ticked.contains(name) && !vanished.contains(name));
    }
    QVERIFY(exists_here(outside + "/keep.bin"));

    // Pressed again at once: nothing is selected any more.
    const std::vector<Modal> again = click_answering(window.delete_button, {press(QMessageBox::Ok)});
    // One box means that the question was skipped and the error came straight away.
    QCOMPARE(again.size(), std::size_t(1));
    check_report(again[0], window, QStringLiteral("Error"), QStringLiteral("No items selected"),
                 QMessageBox::Warning);
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));

    // Select All over the emptied table disables the button again.
    window.select_all_checkbox->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    QVERIFY(!window.delete_button->isEnabled());
}

void TestDeletion::deletes_the_bytes_the_scan_found()
{
    // Two folders whose names read the same once decoded: the first is not UTF-8 and
    // decodes with a replacement character, the second holds that character's UTF-8 bytes.
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string latin1 = root + "/caf\xE9";
    const std::string decoy = root + "/caf\xEF\xBF\xBD";
    QVERIFY(make_dir(latin1));
    // QTemporaryDir removes by decoded names, which cannot reach this one.
    const auto cleanup = qScopeGuard([&] { FileScanner().remove_items({latin1}); });
    QVERIFY(make_sparse_file(latin1 + "/a.bin", 2 * mib));
    QVERIFY(make_dir(decoy));
    QVERIFY(make_sparse_file(decoy + "/b.bin", mib));

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, root));
    QCOMPARE(window.results_table->rowCount(), 2);
    // The displayed texts must be equal, or the test would not show that deletion goes by bytes.
    QCOMPARE(window.results_table->item(0, results::path_column)->text(),
             window.results_table->item(1, results::path_column)->text());
    // Found by the bytes of its path, as the text on show cannot tell the two rows apart.
    const int row = row_of(window, latin1);
    QVERIFY(row >= 0);
    box_of(window, row)->click();

    const std::vector<Modal> seen =
        click_answering(window.delete_button, {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    check_report(seen[1], window, QStringLiteral("Success"),
                 QStringLiteral("Successfully deleted 1 item(s)"), QMessageBox::Information);
    QVERIFY(!exists_here(latin1));
    // The folder that looks the same keeps its content.
    QVERIFY(exists_here(decoy + "/b.bin"));
}

void TestDeletion::failure_during_deletion()
{
    // The removal throws when it cannot write its failure line: the window reports the
    // error and keeps the table and the selection.
    QTemporaryDir tmp;
    const std::string base = tmp.path().toStdString();
    const std::string root = base + "/root";
    QVERIFY(make_dir(root));
    QVERIFY(make_dir(base + "/outside"));
    QVERIFY(make_sparse_file(root + "/a.bin", 2 * mib));
    QVERIFY(make_dir(root + "/b"));
    QVERIFY(make_sparse_file(root + "/b/inner.bin", 3 * mib));

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, root));
    // Puts a link where b was, so its removal is refused and there is a failure line to write.
    QCOMPARE(::rename((root + "/b").c_str(), (base + "/moved-b").c_str()), 0);
    QCOMPARE(::symlink((base + "/outside").c_str(), (root + "/b").c_str()), 0);
    window.select_all_checkbox->click();
    // A copy taken before the deletion, to compare with the selection afterwards.
    const Paths selected = window.selected_items;
    QCOMPARE(selected.size(), std::size_t(2));

    // Declared outside the block so that the checks run once standard output is back: Qt Test
    // writes its own results there.
    std::vector<Modal> seen;
    {
        const FailingStdout failing;
        seen = click_answering(window.delete_button, {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    }
    QCOMPARE(seen.size(), std::size_t(2));
    const Modal &error = seen[1];
    // The words after the prefix come from the exception and vary by library, so they need only be
    // present.
    QVERIFY2(error.text.startsWith(QStringLiteral("Deletion error: ")) &&
                 error.text.size() > QStringLiteral("Deletion error: ").size(),
             qPrintable(error.text));
    check_report(error, window, QStringLiteral("Error"), error.text, QMessageBox::Critical);
    QCOMPARE(window.status_label->text(), QStringLiteral("Error during deletion"));
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.selected_items, selected);
    QVERIFY(window.select_all_checkbox->isChecked());
    QVERIFY(window.delete_button->isEnabled());
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDeletion)
#include "test_deletion.moc"
