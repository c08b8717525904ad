// Ticking rows, Select All and Delete Selected, driven through the real window on the
// offscreen platform, over fixture folders that the window scans and then removes from.
// Longer than most files: one program per room of the window, its cases sharing the helpers
// at its top, each a table of rows where cases differ only in their data.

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
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <semaphore>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/removal/protected_items.h"
#include "test_support.h"
#include "ui/main_window.h"
#include "window_support.h"

using test_support::exists_here;
using test_support::make_dir;
using test_support::make_sparse_file;
using test_support::StdoutCapture;
using namespace window_support;

namespace {

using Paths = std::vector<std::string>;

// The result is used without a null check throughout, so `row` must be a row that the table has at
// that moment.
QCheckBox *box_of(const MainWindow &window, int row)
{
    return results::tick_box(*window.results_table, row);
}

// Looks a row up by the path's bytes, which tells apart two rows whose paths show the same text.
// Callers take a negative result to mean that no row holds the path.
int row_of(const MainWindow &window, const std::string &path)
{
    return results::row_of_path(*window.results_table, path);
}

bool is_link(const std::string &path)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder counts as a link; stat would follow
    // it and see a folder. A path that does not exist gives false.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// %1 takes the number of ticked items, so for two the first line ends in "delete 2 item(s)?".
const QString confirm_text =
    QStringLiteral("Are you sure you want to delete %1 item(s)?\n\nThis action cannot be undone.");

// A question's informative text: the items named one a line, an empty line, then the rest.
QString listed_part(const Modal &seen)
{
    // Cuts at the first empty line: "flat (3.00 MB)\ndeep (2.00 MB)\n\nTotal size: 5.00 MB" gives
    // the two item lines.
    return seen.informative.section(QStringLiteral("\n\n"), 0, 0);
}
QString after_listed(const Modal &seen)
{
    // With no end given, section runs to the end of the text, so further empty lines would stay in
    // the result.
    return seen.informative.section(QStringLiteral("\n\n"), 1);
}

// The names a question lists, without their sizes, for items of `paths`.
QStringList names_listed(const Modal &seen)
{
    QStringList names;
    // The name ends at the first " (": "f0 (20.00 MB)" gives "f0". A fixture name holding " ("
    // itself would be cut short, and a closing line such as "and 1 more" would come through as if
    // it were a name.
    for (const QString &line : listed_part(seen).split('\n'))
        names << line.section(QStringLiteral(" ("), 0, 0);
    return names;
}
QStringList names_of(const Paths &paths)
{
    QStringList names;
    for (const std::string &path : paths)
        names << qpath(std::filesystem::path(path).filename().string());
    return names;
}

// The question that Delete Selected asks first, for the ticked `paths` of `total` bytes.
void check_question(const Modal &seen, const MainWindow &window, const Paths &paths,
                    std::uint64_t total)
{
    // A failing QCOMPARE returns from this helper and not from the test that called it. A caller
    // that must not go on asks QTest::currentTestFailed() afterwards, as declining_changes_nothing
    // does.
    QCOMPARE(seen.title, QStringLiteral("Confirm Deletion"));
    QCOMPARE(seen.text, confirm_text.arg(paths.size()));
    QCOMPARE(seen.icon, int(QMessageBox::Question));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default button, Enter pressed on the untouched box declines.
    QCOMPARE(seen.default_button, QMessageBox::No);
    QCOMPARE(seen.parent, &window);
    QVERIFY(seen.modal);
    // The items by name, then the total; the line after it says what the removal frees.
    QCOMPARE(names_listed(seen), names_of(paths));
    // Just the first line of the rest is compared, so this fits selections in which nothing is
    // kept; a line about kept items would stand before the total.
    QCOMPARE(after_listed(seen).section('\n', 0, 0),
             "Total size: " + QString::fromStdString(FileScanner::format_size(total)));
    // The details hold full paths in the order of the rows, so `paths` must be given in row order
    // too.
    QStringList lines;
    for (const std::string &path : paths)
        lines << qpath(path);
    QCOMPARE(seen.details, lines.join('\n'));
}

// A box with the single button OK.
void check_report(const Modal &seen, const MainWindow &window, const QString &title,
                  const QString &text, QMessageBox::Icon icon)
{
    // As in check_question, a failure here ends the helper alone and is still recorded against the
    // running test.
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
    FailingStdout()
    {
        // Both buffers are emptied while descriptor 1 still leads to the real output. Text left in
        // them would otherwise be sent to the failing device and be lost.
        std::cout.flush();
        std::fflush(stdout);
        // Keeps a second descriptor for the real output, since dup2 below closes what descriptor 1
        // refers to.
        saved_ = ::dup(1);
        // /dev/full opens normally and fails each write with "no space left", which gives a real
        // device error without filling a disk.
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ::dup2(full, 1);
        ::close(full);
        // From here a write error that sets badbit on std::cout throws std::ios::failure. Setting
        // the mask would throw at once if the stream were already bad, so it comes after the flush
        // to the working output.
        std::cout.exceptions(std::ios::badbit);
    }
    ~FailingStdout()
    {
        // The mask comes off first, so that nothing here can throw out of a destructor. Then both
        // error states are cleared: std::cout refuses output while badbit is set, and the C stream
        // keeps its own error flag.
        std::cout.exceptions(std::ios::goodbit);
        std::cout.clear();
        std::clearerr(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

private:
    // Owned from the constructor's dup until the destructor has put it back on descriptor 1 and
    // closed it.
    int saved_ = -1;
};

// Does `act` and answers the modal widgets it opens; what they showed, in order.
std::vector<Modal> act_answering(const std::function<void()> &act, std::vector<Answer> answers)
{
    // The answerer must exist before `act` runs: a modal box runs its own event loop inside `act`,
    // which does not return until the box is closed. An answer may be left over, as in the rows of
    // keys() that expect no box.
    ModalAnswerer answerer(std::move(answers));
    act();
    return answerer.seen;
}

// Sorted names in a folder.
QStringList names_in(const std::string &folder)
{
    QStringList names;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception. That is what a test sees when nothing was ever put in the trash.
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        names << QString::fromStdString(entry.path().filename().string());
    // A directory is read in no particular order, so the names are sorted to be comparable with an
    // expected list, which must be sorted as well.
    names.sort();
    return names;
}

// root/{a.bin (4 MiB), b/inner.bin (3 MiB), c/inner.bin (2 MiB), d.bin (1 MiB)}, listed in
// that order, beside outside/keep.bin, which a folder swapped for a link leads to.
struct Fixture {
    // Declared first because the paths below are built from it in declaration order. It owns the
    // whole tree and removes it when the fixture goes.
    QTemporaryDir tmp;
    std::string base = tmp.path().toStdString();
    std::string root = base + "/root";
    std::string outside = base + "/outside";
    // Largest first, as the window lists them, so a name's index here is also its row after a
    // scan. Tests tick rows through names.indexOf and depend on this.
    QStringList names = {"a.bin", "b", "c", "d.bin"};

    bool build() const
    {
        // The chain stops at the first step that fails, and a folder is made before the file
        // inside it. The sizes go down by one MiB from row to row, which size_of relies on.
        return make_dir(root) && make_dir(outside) &&
            make_sparse_file(outside + "/keep.bin", 8 * mib) &&
            make_sparse_file(root + "/a.bin", 4 * mib) && make_dir(root + "/b") &&
            make_sparse_file(root + "/b/inner.bin", 3 * mib) && make_dir(root + "/c") &&
            make_sparse_file(root + "/c/inner.bin", 2 * mib) &&
            make_sparse_file(root + "/d.bin", mib);
    }
    std::string path_of(const QString &name) const { return root + "/" + name.toStdString(); }
    std::uint64_t size_of(const QString &name) const
    {
        // Computed from the position: a.bin is at 0 and gives 4 MiB, d.bin is at 3 and gives 1
        // MiB. A name outside the fixture has index -1 and would give 5 MiB, so pass fixture
        // names.
        return std::uint64_t(4 - names.indexOf(name)) * mib;
    }
    // Renamed away, with a link to `outside` in its place.
    bool swap_for_link(const QString &name) const
    {
        // The original goes to `base`, beside `root` and on the same file system, so a plain
        // rename is enough and its contents survive as "moved-b" and the like. The link is made
        // only if the rename succeeded, as the name must be free by then.
        return ::rename(path_of(name).c_str(), (base + "/moved-" + name.toStdString()).c_str()) ==
            0 &&
            ::symlink(outside.c_str(), path_of(name).c_str()) == 0;
    }
};

// The rows of the table by name, "name*" when ticked.
QStringList rows_of(const MainWindow &window)
{
    // Read from the table itself and not from selected_items, so a comparison covers which rows
    // are left, their order and their ticks: b ticked and c not gives "b*", "c".
    QStringList rows;
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        rows << window.results_table->item(row, results::name_column)->text() +
                (box_of(window, row)->isChecked() ? "*" : "");
    return rows;
}

// One row per way of removing: "to_trash" false for Delete Selected, true for Move to Trash.
void removal_action_rows()
{
    // Used by three data functions whose tests each fetch "to_trash" and choose the button from
    // it; the column name and type must match those fetches.
    QTest::addColumn<bool>("to_trash");
    QTest::newRow("Delete Selected") << false;
    QTest::newRow("Move to Trash") << true;
}

// A file of `size` bytes, all written, so that it takes its size on disk.
bool make_full_file(const std::string &path, std::uint64_t size)
{
    QFile file(qpath(path));
    // The count written must equal the size, so a short write is a failure. Real bytes matter
    // here: a sparse file takes almost no blocks, and the space freed on disk could then not be
    // told from nothing.
    return file.open(QIODevice::WriteOnly) &&
        file.write(QByteArray(qsizetype(size), 'x')) == qint64(size);
}

// Set by mount_point_row in the forked process, and read by main() after that process has started
// this program again. Its value is the folder to scan.
const char *const mount_row_env = "CLEARLOFT_TEST_MOUNT_POINT_ROW";

// In a process of its own, in a mount namespace where `root`/mnt is a tmpfs: its row says it is
// a mount point, frees nothing, and the question counts it among the items kept. Answered Yes,
// the removal refuses it and nothing on it is touched. Returns 0, or which check failed.
int check_mount_point_row(const std::string &root)
{
    // main() calls this directly, with no QTest run around it, so checks end in a return code
    // instead of QVERIFY. The codes start at 2, and what differed goes to standard error where a
    // code alone says too little.
    MainWindow window;
    window.show();
    if (!scan_through_window(window, root))
        return 2;
    const std::string mnt = root + "/mnt";
    const std::string file = root + "/a.bin";
    const int mount_row = row_of(window, mnt);
    const int file_row = row_of(window, file);
    if (mount_row < 0 || file_row < 0)
        return 3;
    const QString tip = window.results_table->item(mount_row, results::type_column)->toolTip();
    // The plain file's row must have no tool tip, which shows that the tip belongs to the mount
    // point and not to the column in general.
    if (tip != QStringLiteral("mount point: tmpfs") ||
        !window.results_table->item(file_row, results::type_column)->toolTip().isEmpty()) {
        std::fprintf(stderr, "tool tip: %s\n", qPrintable(tip));
        return 4;
    }
    // a.bin was written in full at 1.5 MiB, so it must free something; zero here would make the
    // comparisons below meaningless.
    const std::uint64_t file_frees = window.frees_on_disk_of({file});
    // The 2 MiB on the mounted file system must add nothing, either alone or together with the
    // file: both items free exactly what a.bin frees.
    if (file_frees == 0 || window.frees_on_disk_of({mnt}) != 0 ||
        window.frees_on_disk_of({mnt, file}) != file_frees)
        return 5;
    box_of(window, mount_row)->click();
    box_of(window, file_row)->click();
    const QString frees = QString::fromStdString(FileScanner::format_size(file_frees));
    // Compared at its end, which leaves the earlier part of the label free to change. The figure
    // is that of a.bin alone although both rows are ticked.
    if (!window.selection_size_label->text().endsWith(
            QStringLiteral("frees %1 on disk").arg(frees)))
        return 6;
    // Takes the failure line that the refused item causes, which would otherwise mix with the
    // program's own output.
    StdoutCapture output;
    const std::vector<Modal> seen =
        click_answering(window.delete_button, {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    output.lines();
    // Two boxes are expected, the question and the outcome; the indexing below depends on both
    // being there.
    if (seen.size() != 2)
        return 7;
    const QStringList rest = after_listed(seen[0]).split('\n');
    if (rest.value(0) != QStringLiteral("1 item(s) will be kept: a mount point") ||
        rest.value(2) != QStringLiteral("This frees %1 on disk.").arg(frees)) {
        std::fprintf(stderr, "question: %s\n", qPrintable(seen[0].informative));
        return 8;
    }
    // The outcome is partial because a.bin goes while the mount point is refused. The reason is
    // matched by its path and the word "mounted", not by the full wording.
    if (seen[1].title != QStringLiteral("Partial Failure") ||
        !seen[1].details.startsWith(qpath(mnt) + QStringLiteral(": ")) ||
        !seen[1].details.contains(QStringLiteral("mounted"))) {
        std::fprintf(stderr, "outcome: %s: %s\n", qPrintable(seen[1].text),
                     qPrintable(seen[1].details));
        return 9;
    }
    // Both halves count: the data on the mounted file system is still there, and the ordinary file
    // beside it is gone.
    if (!exists_here(mnt + "/data.bin") || exists_here(file))
        return 10;
    return 0;
}

} // namespace

// QTest runs the private slots in the order declared; a slot named with _data fills the table for
// the test of that name, which then runs once per row. The tests build their own windows and
// folders and share just the trash under `home_`, which cleanup() empties between runs.
class TestRemovalFlow : public QObject {
    Q_OBJECT

    // The trash goes here: GLib reads these once per process, before any trash is used.
    QTemporaryDir home_;
    // Follows from XDG_DATA_HOME as initTestCase sets it: the desktop trash keeps the moved items
    // in Trash/files under that folder. The two must change together.
    std::string trash_files() const { return home_.path().toStdString() + "/data/Trash/files"; }

private slots:
    void initTestCase();
    // QTest calls this after each run of a test, so after every data row, and also when the run
    // failed.
    void cleanup();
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
    void swapped_folder_is_refused_data();
    void swapped_folder_is_refused();
    void move_to_trash_data();
    void move_to_trash();
    void keys_data();
    void keys();
    void question_names_the_items_data();
    void question_names_the_items();
    void package_items_are_kept_data();
    void package_items_are_kept();
    void system_folder_is_kept();
    void nothing_would_be_removed_data();
    void nothing_would_be_removed();
    void question_shows_the_rows_sizes_data();
    void question_shows_the_rows_sizes();
    void focus_comes_back_data();
    void focus_comes_back();
    void mount_point_row();
    void stop_after_the_current_item_data();
    void stop_after_the_current_item();
};

void TestRemovalFlow::initTestCase()
{
    // A failure here makes QTest skip the tests, so none of them can reach the trash of the person
    // running them.
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    // Under `home_`, so it goes with the temporary folder. cleanup() and trash_files() spell out
    // the same "/data" part.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()) + "/data");
}

void TestRemovalFlow::cleanup()
{
    // Most tests put nothing in the trash, and a folder that is not there is no error for them.
    // Emptying it lets a test compare the whole trash with what its own row moved.
    std::error_code ignored;
    std::filesystem::remove_all(home_.path().toStdString() + "/data/Trash", ignored);
}

void TestRemovalFlow::ticking_rows()
{
    MainWindow window;
    window.show();
    // The middle name is Latin-1, not UTF-8: the selection holds its bytes, not its text.
    const Paths paths = {"/data/big.iso", "/data/caf\xE9", "/data/notes"};
    // Results are handed straight to the window, so these paths need not exist on disk. The items
    // come largest first, which puts paths[i] in row i.
    window.scan_finished({item_of("/data", "big.iso", 5 * mib, "file"),
                          item_of("/data", "caf\xE9", 3 * mib, "folder"),
                          item_of("/data", "notes", 2 * mib, "file")});

    // One click on `row`, followed by the whole selection expected after it, not just the change.
    struct Step {
        int row;
        Paths selected;
    };
    // Ticked out of order: the selection follows the rows.
    const std::vector<Step> steps = {
        {2, {paths[2]}}, {1, {paths[1], paths[2]}}, {2, {paths[1]}}, {1, {}}};
    for (const Step &step : steps) {
        // A second click on a row unticks it. Clicking rows 2, 1, 2, 1 gives {notes}, then
        // {caf\xE9, notes} in row order, then {caf\xE9}, then nothing, so both buttons are
        // disabled again at the last step.
        box_of(window, step.row)->click();
        QCOMPARE(window.selected_items, step.selected);
        QCOMPARE(window.status_label->text(),
                 QStringLiteral("%1 item(s) selected").arg(step.selected.size()));
        QCOMPARE(window.delete_button->isEnabled(), !step.selected.empty());
        QCOMPARE(window.trash_button->isEnabled(), !step.selected.empty());
        QVERIFY(!window.select_all_checkbox->isChecked());
        QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    }
}

void TestRemovalFlow::select_all_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("empty table") << 0;
    QTest::newRow("three rows") << 3;
}

void TestRemovalFlow::select_all()
{
    QFETCH(int, rows);
    MainWindow window;
    window.show();
    std::vector<ScanItem> items;
    // The sizes fall from 9 MiB, so f0 is row 0 and f1 is row 1. The formula suits fewer than ten
    // rows, as the tenth would have size 0.
    for (int i = 0; i < rows; ++i)
        items.push_back(
            item_of("/data", "f" + std::to_string(i), std::uint64_t(9 - i) * mib, "file"));
    window.scan_finished(items);
    // Counts the boxes themselves, so that the selection the window keeps and the ticks a person
    // sees are checked separately.
    const auto ticked_rows = [&] {
        int ticked = 0;
        for (int row = 0; row < rows; ++row)
            ticked += box_of(window, row)->isChecked();
        return ticked;
    };
    // The spies are set up after scan_finished because the boxes exist from then on, and before
    // the click so that they see it. They are held by pointer since a QSignalSpy, being a QObject,
    // cannot be copied into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> row_signals;
    for (int row = 0; row < rows; ++row)
        row_signals.push_back(
            std::make_unique<QSignalSpy>(box_of(window, row), &QCheckBox::stateChanged));

    window.select_all_checkbox->click();
    QVERIFY(window.select_all_checkbox->isChecked());
    QCOMPARE(ticked_rows(), rows);
    QCOMPARE(window.selected_items.size(), std::size_t(rows));
    QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(rows));
    // Ticking Select All over an empty table selects nothing, so Delete Selected stays disabled in
    // the row with 0.
    QCOMPARE(window.delete_button->isEnabled(), rows > 0);
    for (const auto &spy : row_signals)
        QCOMPARE(spy->count(), 0); // no per-row handling

    if (rows > 0) {
        // Unticking one row leaves Select All as it is.
        box_of(window, 0)->click();
        QVERIFY(window.select_all_checkbox->isChecked());
        QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(rows - 1));
        // With f0 unticked, the selection starts at the next row, so the front is f1 and the order
        // of the rest is unchanged.
        QCOMPARE(window.selected_items.front(), std::string("/data/f1"));
    }

    // Select All is still ticked although row 0 is not, so this click unticks it, and that clears
    // the rows that were left.
    window.select_all_checkbox->click();
    QVERIFY(!window.select_all_checkbox->isChecked());
    QCOMPARE(ticked_rows(), 0);
    QVERIFY(window.selected_items.empty());
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    QVERIFY(!window.delete_button->isEnabled());
}

void TestRemovalFlow::select_all_before_the_results()
{
    // As while a scan runs: the table is empty when Select All is ticked.
    MainWindow window;
    window.show();
    window.select_all_checkbox->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    // The results arrive while Select All is already ticked. Its state does not spread to the new
    // rows, which the checks below confirm.
    window.scan_finished(
        {item_of("/data", "a", 3 * mib, "file"), item_of("/data", "b", 2 * mib, "file")});

    QVERIFY(window.select_all_checkbox->isChecked());
    QVERIFY(!box_of(window, 0)->isChecked() && !box_of(window, 1)->isChecked());
    QVERIFY(!window.delete_button->isEnabled());
    // One click is enough to bring the box back in step: it goes from ticked to unticked over rows
    // that were not ticked in the first place.
    window.select_all_checkbox->click();
    QVERIFY(!window.select_all_checkbox->isChecked());
    QVERIFY(!box_of(window, 0)->isChecked() && !box_of(window, 1)->isChecked());
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
}

void TestRemovalFlow::declining_changes_nothing_data()
{
    // An index into the list of answers in declining_changes_nothing; the rows here must keep the
    // order of that list.
    QTest::addColumn<int>("how");
    QTest::newRow("No") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("box closed") << 2;
}

void TestRemovalFlow::declining_changes_nothing()
{
    QFETCH(int, how);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // Largest first at 3, 2 and 1 MiB, so paths[i] is row i after the scan. The middle one is a
    // folder and is left unticked on purpose to show that a gap in the ticks is respected.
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

    // In the order of the "how" column: the No button, the Escape key, and closing the box by its
    // window. Each must count as a refusal.
    const std::vector<Answer> answers = {
        press(QMessageBox::No),
        [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QWidget *box) { box->close(); },
    };
    const std::vector<Modal> seen =
        click_answering(window.delete_button, {answers[std::size_t(how)]});

    QCOMPARE(seen.size(), std::size_t(1));
    // Rows 0 and 2 are ticked, so the total is 3 + 1 = 4 MiB. The highlighted row 1 must be
    // missing from both the names and the total.
    check_question(seen[0], window, {paths[0], paths[2]}, 4 * mib);
    // The failed comparison returned from the helper only, so the test has to stop by itself here.
    if (QTest::currentTestFailed())
        return;
    // The table, ticks, status and button are as they were before the question, so the person can
    // press the button again without ticking anew.
    QCOMPARE(window.results_table->rowCount(), 3);
    QCOMPARE(window.selected_items, (Paths{paths[0], paths[2]}));
    QCOMPARE(window.status_label->text(), QStringLiteral("2 item(s) selected"));
    QVERIFY(window.delete_button->isEnabled());
    for (const std::string &path : paths)
        QVERIFY2(exists_here(path), path.c_str());
    QVERIFY(exists_here(paths[1] + "/inner.bin"));
}

void TestRemovalFlow::deletion_data()
{
    // Fixture rows, largest first: a.bin (file), b and c (folders), d.bin (file, never
    // ticked). A "linked" folder is swapped after the scan for a link to an outside folder,
    // which the removal refuses; a "vanished" one is removed after the scan.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("linked");
    QTest::addColumn<QStringList>("vanished");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // Also the title when nothing at all could be deleted: "Deleted 0 item(s) but failed to delete
    // 2 item(s)" still comes under "Partial Failure".
    const QString partial = QStringLiteral("Partial Failure");
    QTest::newRow("all deleted") << QStringList{"a.bin", "b"} << QStringList{} << QStringList{}
                                 << QStringLiteral("Success")
                                 << QStringLiteral("Successfully deleted 2 item(s)")
                                 << int(QMessageBox::Information);
    // c is taken away before the button is pressed, so there is nothing left to fail on, and the
    // count is still 2.
    QTest::newRow("an item gone since the scan counts as deleted")
        << QStringList{"a.bin", "c"} << QStringList{} << QStringList{"c"}
        << QStringLiteral("Success") << QStringLiteral("Successfully deleted 2 item(s)")
        << int(QMessageBox::Information);
    QTest::newRow("one of two fails")
        << QStringList{"a.bin", "b"} << QStringList{"b"} << QStringList{} << partial
        << QStringLiteral("Deleted 1 item(s) but failed to delete 1 item(s)")
        << int(QMessageBox::Warning);
    QTest::newRow("every removal fails")
        << QStringList{"b", "c"} << QStringList{"b", "c"} << QStringList{} << partial
        << QStringLiteral("Deleted 0 item(s) but failed to delete 2 item(s)")
        << int(QMessageBox::Warning);
}

void TestRemovalFlow::deletion()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, vanished);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);

    const Fixture fixture;
    QVERIFY(fixture.build());
    const QStringList &names = fixture.names;
    const auto path_of = [&](const QString &name) { return fixture.path_of(name); };

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root));
    QCOMPARE(window.results_table->rowCount(), 4);
    // Confirms that a name's index in the fixture is its row. The ticking below and the order of
    // the expected paths and error lines depend on it.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(window.row_path(row), path_of(names[row]));

    // Done after the scan, so the window holds what the scan saw while the disk holds a link.
    // Swapped earlier, the link itself would be what was scanned.
    for (const QString &name : linked)
        QVERIFY(fixture.swap_for_link(name));
    // The tally {1, 0} means one item removed and none failed, which proves that the item was
    // there and is now gone.
    for (const QString &name : vanished)
        QVERIFY(FileScanner().remove_items({path_of(name)}) == (RemovalTally{1, 0}));
    for (const QString &name : ticked)
        box_of(window, int(names.indexOf(name)))->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(ticked.size()));

    // What the window looked like while the outcome box was open. The defaults differ from the
    // values expected later, so a box that never opened makes those checks fail.
    struct Shown {
        QString status;
        bool delete_enabled = true;
        int rows = -1;
    } while_reporting;
    StdoutCapture output;
    // The second answer records the state of the window first and then presses OK, because the
    // table is cleared once the box is answered.
    const std::vector<Modal> seen = click_answering(
        window.delete_button, {press(QMessageBox::Yes), [&](QWidget *box) {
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
    Paths ticked_paths;
    std::uint64_t ticked_size = 0;
    // Walks the fixture's names rather than `ticked`, which gives the paths in row order whatever
    // order the data row lists them in.
    for (const QString &name : names) {
        if (ticked.contains(name)) {
            ticked_paths.push_back(path_of(name));
            // A vanished item still counts with the size its row shows: a.bin and c give 4 + 2 = 6
            // MiB in the question although c is already gone.
            ticked_size += fixture.size_of(name);
        }
    }
    check_question(seen[0], window, ticked_paths, ticked_size);
    check_report(seen[1], window, title, text, QMessageBox::Icon(icon));
    // The reasons, which a desktop user never sees on standard output, are in the details.
    QStringList reasons;
    // Swapped folders alone give a reason. A vanished item is counted as deleted and has no line
    // in the details.
    for (const QString &name : linked)
        reasons << qpath(path_of(name)) + QStringLiteral(": changed since the scan");
    QCOMPARE(seen[1].details, reasons.join('\n'));
    // Taken while the outcome box was open: the status still names the work, the button is
    // disabled and the four rows are still in the table.
    QCOMPARE(while_reporting.status, QStringLiteral("Deleting items..."));
    QVERIFY(!while_reporting.delete_enabled);
    QCOMPARE(while_reporting.rows, 4);

    // One line per failure, in row order, naming the path as the scan found it.
    QCOMPARE(lines.size(), std::size_t(linked.size()));
    for (qsizetype i = 0; i < linked.size(); ++i) {
        const std::string prefix = "Error removing " + path_of(linked[i]) + ": ";
        // rfind with position 0 tests whether the line starts with the prefix. The check after it
        // makes sure that a reason follows, without fixing its wording.
        QVERIFY2(lines[std::size_t(i)].rfind(prefix, 0) == 0, lines[std::size_t(i)].c_str());
        QVERIFY(lines[std::size_t(i)].size() > prefix.size());
    }

    // Results cleared, failures or not; the button stands enabled over the empty table.
    QCOMPARE(window.results_table->rowCount(), 0);
    QVERIFY(window.selected_items.empty());
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));
    // Enabled with nothing selected, which is why a second press is possible; it is answered by
    // the "No items selected" box checked below.
    QVERIFY(window.delete_button->isEnabled());
    QVERIFY(!window.select_all_checkbox->isChecked());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));

    for (const QString &name : names) {
        const std::string path = path_of(name);
        // For a swapped folder the link itself must still be in place. The other items exist
        // exactly when they were neither ticked nor removed beforehand.
        if (linked.contains(name))
            QVERIFY2(is_link(path), path.c_str());
        else
            QCOMPARE(exists_here(path), !ticked.contains(name) && !vanished.contains(name));
    }
    // The links lead to this folder, so the file being there shows that the removal did not go
    // through them.
    QVERIFY(exists_here(fixture.outside + "/keep.bin"));

    // Pressed again at once: nothing is selected any more.
    const std::vector<Modal> again =
        click_answering(window.delete_button, {press(QMessageBox::Ok)});
    QCOMPARE(again.size(), std::size_t(1));
    check_report(again[0], window, QStringLiteral("Error"), QStringLiteral("No items selected"),
                 QMessageBox::Warning);
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));

    // Select All over the emptied table disables the button again.
    window.select_all_checkbox->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("0 item(s) selected"));
    QVERIFY(!window.delete_button->isEnabled());
}

void TestRemovalFlow::deletes_the_bytes_the_scan_found()
{
    // Two folders whose names read the same once decoded: the first is not UTF-8 and
    // decodes with a replacement character, the second holds that character's UTF-8 bytes.
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // A lone E9 byte is the Latin-1 letter and is not valid UTF-8, so decoding turns it into the
    // replacement character U+FFFD.
    const std::string latin1 = root + "/caf\xE9";
    // EF BF BD is U+FFFD written in UTF-8, so this valid name decodes to the same text as the one
    // above.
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
    // The two rows cannot be told apart by what they show. A removal that went from the shown text
    // back to a path would reach the second folder, whichever row was ticked.
    QCOMPARE(window.results_table->item(0, results::path_column)->text(),
             window.results_table->item(1, results::path_column)->text());
    // Found by bytes, since the text would match either row.
    const int row = row_of(window, latin1);
    QVERIFY(row >= 0);
    box_of(window, row)->click();

    const std::vector<Modal> seen =
        click_answering(window.delete_button, {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    check_report(seen[1], window, QStringLiteral("Success"),
                 QStringLiteral("Successfully deleted 1 item(s)"), QMessageBox::Information);
    QVERIFY(!exists_here(latin1));
    // The folder with the same shown name keeps its contents, so the path used was the one the
    // scan found.
    QVERIFY(exists_here(decoy + "/b.bin"));
}

void TestRemovalFlow::failure_during_deletion()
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
    // b holds 3 MiB and a.bin 2 MiB, so b is the first row.
    QVERIFY(make_sparse_file(root + "/b/inner.bin", 3 * mib));

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, root));
    // b becomes a link after the scan, which makes the removal refuse it and write a failure line.
    // That line is what the failing output then turns into an exception.
    QCOMPARE(::rename((root + "/b").c_str(), (base + "/moved-b").c_str()), 0);
    QCOMPARE(::symlink((base + "/outside").c_str(), (root + "/b").c_str()), 0);
    window.select_all_checkbox->click();
    // A copy taken before the removal, to compare with what the window holds afterwards.
    const Paths selected = window.selected_items;
    QCOMPARE(selected.size(), std::size_t(2));

    // Declared outside the block so that it outlives the failing output; the checks need standard
    // output to work again, because QTest writes its own results there.
    std::vector<Modal> seen;
    {
        // Held for the click alone. At the end of the block the destructor restores the output,
        // also if something in between throws.
        const FailingStdout failing;
        seen = click_answering(window.delete_button,
                               {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    }
    QCOMPARE(seen.size(), std::size_t(2));
    const Modal &error = seen[1];
    // The text after the prefix comes from the exception and depends on the standard library, so
    // it need only be non-empty.
    QVERIFY2(error.text.startsWith(QStringLiteral("Deletion error: ")) &&
                 error.text.size() > QStringLiteral("Deletion error: ").size(),
             qPrintable(error.text));
    // The text is passed as its own expected value because it was checked just above; this call is
    // for the title, icon, button and parent.
    check_report(error, window, QStringLiteral("Error"), error.text, QMessageBox::Critical);
    QCOMPARE(window.status_label->text(), QStringLiteral("Error during deletion"));
    // Unlike an outcome with failed items, an exception leaves the table, the ticks and Select All
    // standing, so the same selection can be tried again.
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.selected_items, selected);
    QVERIFY(window.select_all_checkbox->isChecked());
    QVERIFY(window.delete_button->isEnabled());
}

void TestRemovalFlow::swapped_folder_is_refused_data() { removal_action_rows(); }

// Root scans a folder that another user can write; that user puts a link to a folder of
// root's in its place. Nothing there may be touched, and the boxes say why.
void TestRemovalFlow::swapped_folder_is_refused()
{
    QFETCH(bool, to_trash);
    QTemporaryDir tmp;
    const std::string base = tmp.path().toStdString();
    const std::string proj = base + "/proj";
    const std::string etc = base + "/etc";
    // Both trees have the same names and sizes, so going by path alone would find a matching file
    // under `etc` for each item.
    for (const std::string &top : {proj, etc}) {
        QVERIFY(make_dir(top) && make_dir(top + "/ssh"));
        QVERIFY(make_sparse_file(top + "/ssh/key", 3 * mib) &&
                make_sparse_file(top + "/notes.bin", 2 * mib));
    }
    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, proj));
    QCOMPARE(window.results_table->rowCount(), 2);
    // It is the parent that is swapped, not the items. proj/ssh still resolves, but to etc/ssh,
    // and an item looked at by its path alone would seem to be a normal folder.
    QCOMPARE(::rename(proj.c_str(), (base + "/proj.moved").c_str()), 0);
    QCOMPARE(::symlink(etc.c_str(), proj.c_str()), 0);
    window.select_all_checkbox->click();

    StdoutCapture output;
    const std::vector<Modal> seen =
        click_answering(to_trash ? window.trash_button : window.delete_button,
                        {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    output.lines();
    QCOMPARE(seen.size(), std::size_t(2));
    // The trash says plainly that it took nothing; Delete Selected keeps its own words.
    check_report(seen[1], window,
                 to_trash ? QStringLiteral("Failure") : QStringLiteral("Partial Failure"),
                 to_trash ? QStringLiteral("Could not move 2 item(s) to the trash")
                          : QStringLiteral("Deleted 0 item(s) but failed to delete 2 item(s)"),
                 QMessageBox::Warning);
    // Kept with its leading ": " for the lines of the details; mid(2) drops those two characters
    // where the tool tip is compared.
    const QString reason = QStringLiteral(": its folder changed since the scan");
    // ssh comes before notes.bin because it is larger, 3 MiB against 2 MiB.
    QCOMPARE(seen[1].details,
             qpath(proj + "/ssh") + reason + '\n' + qpath(proj + "/notes.bin") + reason);
    // Neither the tree the link leads to nor the renamed original may lose a file.
    for (const char *name : {"/ssh/key", "/notes.bin"}) {
        QVERIFY(exists_here(etc + name));
        QVERIFY(exists_here(base + "/proj.moved" + name));
    }
    QCOMPARE(names_in(trash_files()), QStringList{});
    if (to_trash) {
        // Move to Trash keeps failed rows ticked with the reason as a tool tip, while Delete
        // Selected clears the table whatever the outcome.
        QCOMPARE(rows_of(window), (QStringList{"ssh*", "notes.bin*"}));
        QCOMPARE(window.results_table->item(0, results::name_column)->toolTip(), reason.mid(2));
    } else {
        QCOMPARE(window.results_table->rowCount(), 0);
    }
}

void TestRemovalFlow::move_to_trash_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("linked");   // swapped for a link after the scan
    QTest::addColumn<QStringList>("vanished"); // removed after the scan
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Matched to the failed items by position: the first entry belongs to the first ticked item
    // that was swapped, and so on.
    QTest::addColumn<QStringList>("reasons"); // of the failed items, in row order
    QTest::addColumn<QStringList>("rows");    // left in the table, "*" when ticked

    const QString partial = QStringLiteral("Partial Failure");
    QTest::newRow("all moved") << QStringList{"a.bin", "b"} << QStringList{} << QStringList{}
                               << QStringLiteral("Success")
                               << QStringLiteral("Moved 2 item(s) to the trash") << QStringList{}
                               << QStringList{"c", "d.bin"};
    // a.bin leaves the table, while b stays, still ticked, so the row list begins with "b*".
    QTest::newRow("one moved, one swapped for a link")
        << QStringList{"a.bin", "b"} << QStringList{"b"} << QStringList{} << partial
        << QStringLiteral("Moved 1 item(s) to the trash but failed to move 1 item(s)")
        << QStringList{"changed since the scan"} << QStringList{"b*", "c", "d.bin"};
    // Nothing of it is left to move, as Delete Selected counts it.
    QTest::newRow("an item gone since the scan counts as moved")
        << QStringList{"c"} << QStringList{} << QStringList{"c"} << QStringLiteral("Success")
        << QStringLiteral("Moved 1 item(s) to the trash") << QStringList{}
        << QStringList{"a.bin", "b", "d.bin"};
}

void TestRemovalFlow::move_to_trash()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, vanished);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, reasons);
    QFETCH(QStringList, rows);

    Fixture fixture;
    QVERIFY(fixture.build());
    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root));
    QCOMPARE(window.results_table->rowCount(), 4);
    for (const QString &name : linked)
        QVERIFY(fixture.swap_for_link(name));
    // Taken away behind the window's back after the scan, so the window still has a row for it and
    // can tick it.
    for (const QString &name : vanished)
        std::filesystem::remove_all(fixture.path_of(name));
    for (const QString &name : ticked)
        box_of(window, int(fixture.names.indexOf(name)))->click();
    QVERIFY(window.trash_button->isEnabled());

    // Filled while the outcome box is open; the defaults are the opposite of what is expected, as
    // a sign that the box did come up.
    struct Shown {
        QString status;
        bool buttons_enabled = true;
        int rows = -1;
    } while_reporting;
    StdoutCapture output;
    const std::vector<Modal> seen = click_answering(
        window.trash_button, {press(QMessageBox::Yes), [&](QWidget *box) {
                                  while_reporting = {window.status_label->text(),
                                                     window.trash_button->isEnabled() ||
                                                         window.delete_button->isEnabled(),
                                                     window.results_table->rowCount()};
                                  press(QMessageBox::Ok)(box);
                              }});
    QByteArrayList lines;
    for (const QByteArray &line : output.lines())
        if (line.startsWith("Error "))
            lines << line;

    QCOMPARE(seen.size(), std::size_t(2));
    const Modal &question = seen[0];
    QCOMPARE(question.title, QStringLiteral("Confirm Move to Trash"));
    QCOMPARE(question.text,
             QStringLiteral("Move %1 item(s) to the trash?\n\nYou can restore them from the trash "
                            "until it is emptied.")
                 .arg(ticked.size()));
    QCOMPARE(question.icon, int(QMessageBox::Question));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.default_button, QMessageBox::No);
    std::uint64_t total = 0;
    QStringList ticked_paths;
    // The data rows list their items in row order, which lets `ticked` serve directly as the
    // expected order of names and paths.
    for (const QString &name : ticked) {
        total += fixture.size_of(name);
        ticked_paths << qpath(fixture.path_of(name));
    }
    QCOMPARE(names_listed(question), ticked);
    QCOMPARE(after_listed(question).section('\n', 0, 0),
             "Total size: " + QString::fromStdString(FileScanner::format_size(total)));
    QCOMPARE(question.details, ticked_paths.join('\n'));

    check_report(seen[1], window, title, text,
                 reasons.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
    QCOMPARE(while_reporting.status, QStringLiteral("Moving items to the trash..."));
    QVERIFY(!while_reporting.buttons_enabled);
    QCOMPARE(while_reporting.rows, 4);

    QStringList details;
    QByteArrayList expected_lines;
    QStringList moved;
    for (const QString &name : ticked) {
        // It counts as moved, yet it adds nothing to the details, the error lines or the trash.
        if (vanished.contains(name))
            continue; // nothing of it was left to move
        // The number of failures found so far is the index of this item's reason: the first
        // failure reads reasons[0], after which `details` has grown by one. -1 stands for an item
        // that was moved.
        const qsizetype failure = linked.contains(name) ? details.size() : -1;
        if (failure < 0) {
            moved << name;
            QVERIFY(!exists_here(fixture.path_of(name)));
            continue;
        }
        details << qpath(fixture.path_of(name)) + ": " + reasons[failure];
        // The same reason appears in three places that must agree: the box's details, this line on
        // standard output, and the tool tip of the row.
        expected_lines << QByteArray::fromStdString("Error moving " + fixture.path_of(name) +
                                                    " to trash: ") +
                reasons[failure].toUtf8();
        const int row = row_of(window, fixture.path_of(name));
        QVERIFY(row >= 0);
        QCOMPARE(window.results_table->item(row, results::name_column)->toolTip(),
                 reasons[failure]);
    }
    QCOMPARE(seen[1].details, details.join('\n'));
    QCOMPARE(lines, expected_lines);
    // names_in returns its names sorted, so the expected ones are sorted too. They keep their
    // plain names because cleanup() leaves no earlier item of the same name in the trash.
    moved.sort();
    QCOMPARE(names_in(trash_files()), moved);
    QVERIFY(exists_here(fixture.outside + "/keep.bin"));

    QCOMPARE(rows_of(window), rows);
    // The expected rows also give the status: with "b*", "c" and "d.bin" one is ticked, so the
    // label reads "1 item(s) selected" and both buttons are enabled. With none ticked both are
    // disabled.
    const qsizetype still_ticked =
        std::count_if(rows.begin(), rows.end(), [](const QString &r) { return r.endsWith('*'); });
    QCOMPARE(window.status_label->text(), QStringLiteral("%1 item(s) selected").arg(still_ticked));
    QCOMPARE(window.trash_button->isEnabled(), still_ticked > 0);
    QCOMPARE(window.delete_button->isEnabled(), still_ticked > 0);
}

void TestRemovalFlow::keys_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("tick");         // row b ticked
    QTest::addColumn<bool>("highlight");    // row a highlighted by a click
    QTest::addColumn<bool>("in_spin_box");  // the key goes to the minimum size being edited
    QTest::addColumn<QString>("title");     // of the box the key opens; empty for none
    QTest::addColumn<QStringList>("named"); // the items the box names

    const QString trash = QStringLiteral("Confirm Move to Trash");
    const QString deletion = QStringLiteral("Confirm Deletion");
    QTest::newRow("Delete moves to the trash")
        << int(Qt::NoModifier) << true << false << false << trash << QStringList{"b"};
    QTest::newRow("Shift+Delete deletes for good")
        << int(Qt::ShiftModifier) << true << false << false << deletion << QStringList{"b"};
    QTest::newRow("nothing ticked or highlighted")
        << int(Qt::NoModifier) << false << false << false << QString() << QStringList{};
    // With no ticks the highlighted row is taken instead, so the box names a.
    QTest::newRow("highlighted, nothing ticked")
        << int(Qt::NoModifier) << false << true << false << trash << QStringList{"a"};
    QTest::newRow("highlighted, nothing ticked, Shift")
        << int(Qt::ShiftModifier) << false << true << false << deletion << QStringList{"a"};
    // Row b is ticked and row a highlighted, and just b is named: the highlight is a fallback and
    // is not added to the ticks.
    QTest::newRow("the ticks win over the highlight")
        << int(Qt::NoModifier) << true << true << false << trash << QStringList{"b"};
    // The key belongs to the text being edited there, so no box may open even though a row is
    // ticked.
    QTest::newRow("editing the minimum size")
        << int(Qt::NoModifier) << true << false << true << QString() << QStringList{};
}

void TestRemovalFlow::keys()
{
    QFETCH(int, modifiers);
    QFETCH(bool, tick);
    QFETCH(bool, highlight);
    QFETCH(bool, in_spin_box);
    QFETCH(QString, title);
    QFETCH(QStringList, named);

    MainWindow window;
    window.show();
    window.activateWindow();
    // The focus set below has its effect in an active window, so the test waits for that before
    // sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.scan_finished(
        {item_of("/data", "a", 3 * mib, "file"), item_of("/data", "b", 2 * mib, "file")});
    if (tick)
        box_of(window, 1)->click();
    if (highlight)
        window.results_table->selectRow(0);
    // The cast gives both branches of the conditional a common type, since a spin box and a table
    // are unrelated classes below QWidget.
    QWidget *target =
        in_spin_box ? static_cast<QWidget *>(window.min_size_spinbox) : window.results_table;
    target->setFocus();
    // The answer is handed over for rows that expect no box as well; if one opens by mistake it is
    // declined, and the count below reports it.
    const std::vector<Modal> seen = act_answering(
        [&] { QTest::keyClick(target, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers)); },
        {press(QMessageBox::No)});
    QCOMPARE(seen.size(), std::size_t(title.isEmpty() ? 0 : 1));
    if (!title.isEmpty()) {
        QCOMPARE(seen[0].title, title);
        QVERIFY(seen[0].text.startsWith(title == QStringLiteral("Confirm Deletion")
                                            ? QStringLiteral("Are you sure you want to delete 1 ")
                                            : QStringLiteral("Move 1 item(s)")));
        QCOMPARE(names_listed(seen[0]), named);
    }
    QCOMPARE(window.results_table->rowCount(), 2);
}

void TestRemovalFlow::question_names_the_items_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("listed");
    // The sizes are whole MiB, so the text is known in advance: i = 0 gives "f0 (20.00 MB)" and i
    // = 4 gives "f4 (16.00 MB)".
    const auto line = [](int i) { return QStringLiteral("f%1 (%2.00 MB)").arg(i).arg(20 - i); };
    QStringList five;
    for (int i = 0; i < 5; ++i)
        five << line(i);
    QTest::newRow("one") << 1 << line(0);
    QTest::newRow("five, all named") << 5 << five.join('\n');
    // Five names at most are listed, so six items give five lines and "and 1 more", and twelve
    // give 12 - 5 = 7 more.
    QTest::newRow("six: five and one more")
        << 6 << five.join('\n') + QStringLiteral("\nand 1 more");
    QTest::newRow("twelve: five and seven more")
        << 12 << five.join('\n') + QStringLiteral("\nand 7 more");
}

// The question names what it acts on, largest first as the rows stand, before the total.
void TestRemovalFlow::question_names_the_items()
{
    QFETCH(int, count);
    QFETCH(QString, listed);
    MainWindow window;
    window.show();
    std::vector<ScanItem> items;
    std::uint64_t total = 0;
    for (int i = 0; i < count; ++i) {
        // The sizes match those written by `line` in the data function and fall by one MiB, so the
        // rows stand as f0, f1 and onwards. The formula suits fewer than twenty items.
        items.push_back(
            item_of("/data", "f" + std::to_string(i), std::uint64_t(20 - i) * mib, "file"));
        total += std::uint64_t(20 - i) * mib;
    }
    window.scan_finished(items);
    window.select_all_checkbox->click();
    // No leaves the ticks as they are, so the second button asks about the same selection and must
    // list it in the same way.
    for (QPushButton *button : {window.delete_button, window.trash_button}) {
        const std::vector<Modal> seen = click_answering(button, {press(QMessageBox::No)});
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(listed_part(seen[0]), listed);
        // The total covers the items that are not named too: for twelve it is 20 + 19 + ... + 9 =
        // 174 MiB.
        QCOMPARE(after_listed(seen[0]).section('\n', 0, 0),
                 "Total size: " + QString::fromStdString(FileScanner::format_size(total)));
    }
    QCOMPARE(window.results_table->rowCount(), count);
}

void TestRemovalFlow::package_items_are_kept_data() { removal_action_rows(); }

// A folder that an installed package lists (a fixture package list): the question says
// beforehand that it will be kept and why, and answered Yes, nothing of it is touched while the
// other item goes; the outcome names it with its reason.
void TestRemovalFlow::package_items_are_kept()
{
    QFETCH(bool, to_trash);
    Fixture fixture;
    QVERIFY(fixture.build());
    QTemporaryDir info;
    // The file's name without ".list" is the package name that appears in the reason.
    QFile list(info.path() + QStringLiteral("/fixture-tool.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QByteArray::fromStdString("/.\n" + fixture.root + "/b\n" + fixture.root +
                                         "/b/inner.bin\n"));
    // Closed before the places are set, so that the whole list is on disk by the time it is read.
    list.close();
    // The first place holds the package lists and the second is the home folder. They apply to the
    // whole process, not to one window.
    ProtectedItems::set_places({info.path().toStdString(), home_.path().toStdString()});
    // Puts the places back however the test ends, as a failing QVERIFY returns early and the next
    // test would otherwise run with this package list.
    const auto reset = qScopeGuard([] { ProtectedItems::set_places({}); });

    // Data on disk inside the package's folder, which the selection's summary must not count.
    QFile data(QString::fromStdString(fixture.root + "/b/data.bin"));
    // 256 KiB really written, since the sparse files take almost nothing on disk. It also has to
    // stay small: b becomes 3.25 MiB, still under the 4 MiB of a.bin, so b is still row 1.
    QVERIFY(data.open(QIODevice::WriteOnly) && data.write(QByteArray(256 * 1024, 'x')) > 0);
    data.close();

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root));
    box_of(window, 1)->click(); // b
    // Taken as a plain folder, b would free something. That gives the "frees 0.00 B" below its
    // meaning: the zero comes from b being kept, not from b being empty.
    QVERIFY(window.frees_on_disk_of({fixture.path_of("b")}) > 0);
    // Retried for a while, because the label may get its figure after the click has returned.
    QTRY_VERIFY2(
        window.selection_size_label->text().endsWith(QStringLiteral("frees 0.00 B on disk")),
        qPrintable(window.selection_size_label->text()));
    box_of(window, 0)->click(); // a.bin
    StdoutCapture output;
    const std::vector<Modal> seen =
        click_answering(to_trash ? window.trash_button : window.delete_button,
                        {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    output.lines();
    QCOMPARE(seen.size(), std::size_t(2));
    // When something is kept, the line about it comes first in this part, where the total stands
    // otherwise.
    QCOMPARE(after_listed(seen[0]).section('\n', 0, 0),
             QStringLiteral("1 item(s) will be kept: part of an installed package"));
    check_report(seen[1], window, QStringLiteral("Partial Failure"),
                 to_trash
                     ? QStringLiteral("Moved 1 item(s) to the trash but failed to move 1 item(s)")
                     : QStringLiteral("Deleted 1 item(s) but failed to delete 1 item(s)"),
                 QMessageBox::Warning);
    QCOMPARE(seen[1].details,
             qpath(fixture.path_of("b")) +
                 QStringLiteral(": part of the installed package fixture-tool; remove it with "
                                "the package manager"));
    // The listed file and data.bin, which no package lists, both survive: the folder is kept as a
    // whole.
    QVERIFY(exists_here(fixture.path_of("b") + "/inner.bin"));
    QVERIFY(exists_here(fixture.path_of("b") + "/data.bin"));
    QVERIFY(!exists_here(fixture.path_of("a.bin")));
}

// The real /usr, as a scan of / lists it: nothing would be removed, and the box says why.
void TestRemovalFlow::system_folder_is_kept()
{
    struct stat st {};
    // lstat and S_ISDIR ask for a real folder, so a system where /usr is missing or is a link
    // skips the test.
    if (::lstat("/usr", &st) != 0 || !S_ISDIR(st.st_mode))
        QSKIP("this system has no /usr folder");
    MainWindow window;
    // Nothing of the real /usr is ever handed to a removal, whatever the answer.
    std::atomic<int> handed{0};
    // Counts its calls and reports no outcomes. It replaces both actions before the window is
    // shown, so neither button can reach the real ones.
    const Remover refuse_all = [&handed](const ScannedFolder &, const std::vector<ScanItem> &,
                                         const RemovalControl &) {
        ++handed;
        return std::vector<RemovalOutcome>();
    };
    window.remover = refuse_all;
    window.trasher = refuse_all;
    window.show();
    // A made-up scan result with the real path; no scan of /usr takes place.
    window.scan_finished({ScanItem{
        "/usr", "usr", 5000 * mib, "folder", FileScanner::format_size(5000 * mib), {}, {}}});
    box_of(window, 0)->click();
    // Asked of the same class that the window relies on, so the test does not fix the wording; it
    // must be non-empty, or /usr would not count as kept.
    const QString reason = QString::fromStdString(ProtectedItems::load().reason("/usr"));
    QVERIFY(!reason.isEmpty());
    for (QPushButton *button : {window.delete_button, window.trash_button}) {
        const std::vector<Modal> seen = click_answering(button, {press(QMessageBox::Ok)});
        QCOMPARE(seen.size(), std::size_t(1));
        check_report(seen[0], window, QStringLiteral("Nothing to Remove"),
                     QStringLiteral("Nothing would be removed: 1 item(s) will be kept."),
                     QMessageBox::Information);
        QCOMPARE(seen[0].informative, QStringLiteral("usr: ") + reason);
    }
    QCOMPARE(handed.load(), 0);
    QVERIFY(exists_here("/usr"));
}

void TestRemovalFlow::nothing_would_be_removed_data() { removal_action_rows(); }

// Every ticked item would be kept: no question that Yes could answer, but a box that says why
// each is kept, with OK alone; nothing is handed to the removal.
void TestRemovalFlow::nothing_would_be_removed()
{
    QFETCH(bool, to_trash);
    QTemporaryDir info;
    QFile list(info.path() + QStringLiteral("/fixture-tool.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // One path a line, and /data/tool is among them, which makes that row part of the package
    // "fixture-tool".
    list.write("/.\n/data/tool\n");
    list.close();
    // The second place makes /data/me the home folder, so the two rows are kept for two different
    // reasons.
    ProtectedItems::set_places({info.path().toStdString(), "/data/me"});
    const auto reset = qScopeGuard([] { ProtectedItems::set_places({}); });

    MainWindow window;
    std::atomic<int> handed{0};
    window.remover = window.trasher = [&handed](auto &, auto &, auto &) {
        ++handed;
        return std::vector<RemovalOutcome>();
    };
    window.show();
    window.scan_finished(
        {item_of("/data", "me", 9 * mib, "folder"), item_of("/data", "tool", 5 * mib, "folder")});
    window.select_all_checkbox->click();
    const std::vector<Modal> seen = click_answering(
        to_trash ? window.trash_button : window.delete_button, {press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(1));
    check_report(seen[0], window, QStringLiteral("Nothing to Remove"),
                 QStringLiteral("Nothing would be removed: 2 item(s) will be kept."),
                 QMessageBox::Information);
    // The text names the items by file name, the details by full path, both in row order: me at 9
    // MiB before tool at 5 MiB.
    QCOMPARE(seen[0].informative,
             QStringLiteral("me: your home folder\ntool: part of the installed package "
                            "fixture-tool; remove it with the package manager"));
    QCOMPARE(seen[0].details,
             QStringLiteral("/data/me: your home folder\n/data/tool: part of the installed "
                            "package fixture-tool; remove it with the package manager"));
    QCOMPARE(handed.load(), 0);
    // The rows stay as they were, ticks included, since there was no removal to clear them.
    QCOMPARE(rows_of(window), (QStringList{"me*", "tool*"}));
}

void TestRemovalFlow::question_shows_the_rows_sizes_data()
{
    QTest::addColumn<bool>("every_level");
    QTest::addColumn<QString>("informative");
    // deep: 2 MB within ten levels, 5 MB in all; flat: 3 MB.
    QTest::newRow("ten levels") << false
                                << QStringLiteral("flat (3.00 MB)\ndeep (2.00 MB)\n\n"
                                                  "Total size: 5.00 MB\n"
                                                  "Counting every level, the removal takes "
                                                  "8.00 MB in all.\n"
                                                  "This frees 0.00 B on disk.");
    // Here the rows already count every level, so deep moves to the top with 5 MB, the total is 5
    // + 3 = 8 MB, and the extra line about all levels is left out because it would repeat the
    // total.
    QTest::newRow("every level") << true
                                 << QStringLiteral("deep (5.00 MB)\nflat (3.00 MB)\n\n"
                                                   "Total size: 8.00 MB\n"
                                                   "This frees 0.00 B on disk.");
}

// The question gives each item the size its row shows, and says once what the removal takes
// when every level counts more.
void TestRemovalFlow::question_shows_the_rows_sizes()
{
    QFETCH(bool, every_level);
    QFETCH(QString, informative);
    MainWindow window;
    window.show();
    ScanItem deep = item_of("/data", "deep", 2 * mib, "folder");
    // The row has two sizes, 2 MiB as first listed and 5 MiB over all levels; the check box
    // decides which one it shows. flat has no such difference.
    deep.all_levels_size = 5 * mib;
    window.scan_finished({deep, item_of("/data", "flat", 3 * mib, "file")});
    // Set after the results are in, so the row order and sizes in the question must follow the box
    // and not the order in which the items arrived.
    window.all_levels_checkbox->setChecked(every_level);
    window.select_all_checkbox->click();
    for (QPushButton *button : {window.delete_button, window.trash_button}) {
        const std::vector<Modal> seen = click_answering(button, {press(QMessageBox::No)});
        QCOMPARE(seen.size(), std::size_t(1));
        QString expected = informative;
        // The texts for the two buttons differ in their last line alone: a deletion frees the
        // space at once, the trash when it is emptied. The paths are made up, so the figure is
        // 0.00 B.
        if (button == window.trash_button)
            expected.replace(QStringLiteral("This frees 0.00 B on disk."),
                             QStringLiteral("The space (0.00 B) is freed when the trash is "
                                            "emptied."));
        QCOMPARE(seen[0].informative, expected);
    }
}

void TestRemovalFlow::focus_comes_back_data()
{
    QTest::addColumn<QByteArray>("focused"); // before the removal, the widget of that name
    QTest::addColumn<bool>("to_trash");
    QTest::addColumn<bool>("fails"); // the items fail, and their rows stay ticked
    QTest::addColumn<QByteArray>("expected");
    // The failed rows keep their ticks, so the button is enabled again after the work and can take
    // the focus back.
    QTest::newRow("Move to Trash, the rows stay ticked")
        << QByteArray("trash_button") << true << true << QByteArray("trash_button");
    // The button is disabled with nothing ticked: the table, which has rows.
    QTest::newRow("Move to Trash, the rows go")
        << QByteArray("trash_button") << true << false << QByteArray("results_table");
    // The table is cleared; the button stands enabled.
    QTest::newRow("Delete Selected")
        << QByteArray("delete_button") << false << false << QByteArray("delete_button");
    QTest::newRow("the Delete key in the table")
        << QByteArray("results_table") << true << false << QByteArray("results_table");
}

// After a removal the keyboard focus is where the person was, not on whatever came after the
// button that was disabled while the work ran.
void TestRemovalFlow::focus_comes_back()
{
    QFETCH(QByteArray, focused);
    QFETCH(bool, to_trash);
    QFETCH(bool, fails);
    QFETCH(QByteArray, expected);
    MainWindow window;
    // Reports an outcome for each item without touching the disk: an empty reason means that the
    // item went, and "busy" that it failed. `fails` is captured by value, so the copies held by
    // the window do not refer to the test's variable.
    const Remover action = [fails](auto &, const std::vector<ScanItem> &items, auto &) {
        std::vector<RemovalOutcome> done;
        for (const ScanItem &item : items)
            done.push_back({item.path, fails ? "busy" : ""});
        return done;
    };
    window.remover = window.trasher = action;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.scan_finished({item_of("/data", "a.bin", 3 * mib, "file"),
                          item_of("/data", "b.bin", 2 * mib, "file"),
                          item_of("/data", "c.bin", mib, "file")});
    box_of(window, 0)->click();
    box_of(window, 1)->click();
    // Found by object name, so the names in the data rows must match those the window gives its
    // widgets.
    auto *start = window.findChild<QWidget *>(QLatin1String(focused));
    start->setFocus(Qt::TabFocusReason);
    // Checked before the removal starts, or a focus that was never taken could pass for one that
    // came back.
    QCOMPARE(QApplication::focusWidget(), start);
    const std::vector<Modal> seen = act_answering(
        [&] {
            // The row that starts in the table uses the Delete key, which moves to the trash; the
            // others press the button that has the focus, which must be a QPushButton for the cast
            // to succeed.
            if (focused == "results_table")
                QTest::keyClick(window.results_table, Qt::Key_Delete);
            else
                qobject_cast<QPushButton *>(start)->click();
        },
        {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].title,
             to_trash ? QStringLiteral("Confirm Move to Trash")
                      : QStringLiteral("Confirm Deletion"));
    // The window's own: it takes the keys again once it is active.
    QVERIFY(window.focusWidget());
    QCOMPARE(window.focusWidget()->objectName(), QString::fromLatin1(expected));
}

void TestRemovalFlow::stop_after_the_current_item_data()
{
    QTest::addColumn<bool>("to_trash");
    QTest::addColumn<bool>("first_fails"); // the item under way when Stop comes cannot go
    QTest::newRow("Delete Selected") << false << false;
    QTest::newRow("Move to Trash") << true << false;
    QTest::newRow("Delete Selected, the item under way fails") << false << true;
    QTest::newRow("Move to Trash, the item under way fails") << true << true;
}

// The work runs on a worker thread: held inside its first item, the window still paints and
// the progress dialog shows where it is. Stop ends it after that item; the rest is untouched,
// the outcome says it was stopped and counts what was handled, and the untouched rows stay
// ticked for another go, whichever the action.
void TestRemovalFlow::stop_after_the_current_item()
{
    QFETCH(bool, to_trash);
    QFETCH(bool, first_fails);
    Fixture fixture;
    QVERIFY(fixture.build());
    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root));
    QCOMPARE(window.results_table->rowCount(), 4);
    // a.bin, b and c are ticked and d.bin is not, hence "of 3" in the texts below and a last row
    // without a star.
    for (int row = 0; row < 3; ++row)
        box_of(window, row)->click();
    if (first_fails)
        QVERIFY(fixture.swap_for_link("a.bin"));

    // The two threads take turns with these: the worker releases `reached` when it is inside its
    // first item, then waits for `proceed`, which `watch` releases when it has seen enough.
    std::binary_semaphore reached{0}, proceed{0};
    // A reference to the window's own member, so the assignment below replaces what the button
    // will run.
    Remover &action = to_trash ? window.trasher : window.remover;
    // `real` is a copy made before the assignment, so the wrapper calls the original action and
    // not itself. The removal stays real, with a pause added.
    action = [&, real = action](const ScannedFolder &folder, const std::vector<ScanItem> &items,
                                const RemovalControl &control) {
        // A copy with one part replaced; the rest, through which Stop reaches the worker, is
        // passed on as it came.
        RemovalControl held = control;
        held.progress = [&](std::size_t done, std::size_t total, const std::string &path) {
            // The window's own progress is told first, so that the dialog can already show the
            // item while the worker is held.
            control.progress(done, total, path);
            // Nothing done yet means that the first item is about to be handled, and that is where
            // the worker waits.
            if (done == 0) {
                reached.release();
                proceed.acquire();
            }
        };
        return real(folder, items, held);
    };

    // Filled in by `watch` and checked after the click has returned. The defaults would fail those
    // checks, so a `watch` that never ran or gave up early does not pass unnoticed.
    struct Shown {
        QString title, count, current, before_stop, after_stop, status, stop_text;
        bool painted = false, stop_enabled = true, buttons_enabled = true;
    } during;
    const auto watch = [&](RemovalProgress *dialog) {
        // Releases the worker on each way out, including the early return. Without it the worker
        // would wait for good and the removal would never end.
        const auto let_go = qScopeGuard([&] { proceed.release(); });
        // Blocks until the worker has reached its first item, for a minute at most. No events are
        // handled in that time, so the dialog's label is waited for separately afterwards.
        if (!reached.try_acquire_for(std::chrono::seconds(60)))
            return;
        (void)QTest::qWaitFor(
            [&] { return dialog->count_label->text() == QStringLiteral("0 of 3 item(s)"); });
        // Painted while the worker holds its item.
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // Adds 1 for a paint event and 0 for others; returning false lets the label handle
                // the event as usual.
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        window.status_label->installEventFilter(&counter);
        // Asks for a repaint that takes place when the event loop next runs. That happens in the
        // wait below while the worker is still held, which shows that the window is not blocked by
        // it.
        window.status_label->update();
        during.painted = QTest::qWaitFor([&] { return counter.paints > 0; });
        window.status_label->removeEventFilter(&counter);
        during.title = dialog->windowTitle();
        during.count = dialog->count_label->text();
        during.current = dialog->current_label->toolTip();
        during.before_stop = dialog->current_label->text();
        during.status = window.status_label->text();
        during.buttons_enabled =
            window.trash_button->isEnabled() || window.delete_button->isEnabled();
        // Pressed while the worker is held at its first item, so the stop request is in place
        // before that item is handled and no second one can start.
        dialog->stop_button->click();
        // Read straight after the click, whose handler runs before click() returns, and still
        // before the worker is let go.
        during.after_stop = dialog->current_label->text();
        during.stop_text = dialog->stop_button->text();
        during.stop_enabled = dialog->stop_button->isEnabled();
    };
    StdoutCapture output;
    const std::vector<Modal> seen =
        click_answering(to_trash ? window.trash_button : window.delete_button,
                        {press(QMessageBox::Yes), press(QMessageBox::Ok)}, watch);
    output.lines();

    QVERIFY(during.painted);
    QCOMPARE(during.title,
             to_trash ? QStringLiteral("Moving to Trash") : QStringLiteral("Deleting Items"));
    QCOMPARE(during.count, QStringLiteral("0 of 3 item(s)"));
    QCOMPARE(during.current, qpath(fixture.path_of("a.bin")));
    QCOMPARE(during.status,
             to_trash ? QStringLiteral("Moving items to the trash...")
                      : QStringLiteral("Deleting items..."));
    QVERIFY(!during.buttons_enabled);
    QCOMPARE(during.stop_text, QStringLiteral("Stopping..."));
    QVERIFY(!during.stop_enabled);

    // Once stopping, the dialog says which item it waits for.
    QCOMPARE(during.before_stop, qpath(fixture.path_of("a.bin")));
    QVERIFY2(during.after_stop.startsWith(QStringLiteral("Waiting for ")) &&
                 during.after_stop.endsWith(QStringLiteral(" to finish")),
             qPrintable(during.after_stop));

    QCOMPARE(seen.size(), std::size_t(2));
    QString text = to_trash
        ? QStringLiteral("Moved %1 of 3 item(s) to the trash. 2 item(s) were "
                         "not touched.")
        : QStringLiteral("Deleted %1 of 3 item(s). 2 item(s) were not touched.");
    // One item of three went, or none when the item under way failed. The two not touched are b
    // and c in both cases, so for a failed deletion the numbers are 0, 2 and 1, adding up to 3.
    text = text.arg(first_fails ? 0 : 1);
    if (first_fails)
        text += to_trash ? QStringLiteral(" 1 item(s) could not be moved to the trash.")
                         : QStringLiteral(" 1 item(s) could not be deleted.");
    // Being stopped is not a failure in itself: the box warns only if the item under way could not
    // go.
    check_report(seen[1], window, QStringLiteral("Stopped"), text,
                 first_fails ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(seen[1].details,
             first_fails
                 ? qpath(fixture.path_of("a.bin")) + QStringLiteral(": changed since the scan")
                 : QString());
    // The held item is finished and not abandoned: its path is gone, unless it had been swapped
    // for a link, which is refused and stays.
    QCOMPARE(exists_here(fixture.path_of("a.bin")), first_fails);
    for (const QString name : {"b", "c", "d.bin"})
        QVERIFY(exists_here(fixture.path_of(name)));
    // What went leaves the table; what failed stays ticked, saying why; the rest stays ticked.
    if (first_fails) {
        QCOMPARE(rows_of(window), (QStringList{"a.bin*", "b*", "c*", "d.bin"}));
        QCOMPARE(window.results_table->item(0, results::name_column)->toolTip(),
                 QStringLiteral("changed since the scan"));
        QCOMPARE(window.status_label->text(), QStringLiteral("3 item(s) selected"));
    } else {
        QCOMPARE(rows_of(window), (QStringList{"b*", "c*", "d.bin"}));
        QCOMPARE(window.status_label->text(), QStringLiteral("2 item(s) selected"));
    }
    // Rows are still ticked either way, so both actions are available again, also after Delete
    // Selected, which clears the table when it is not stopped.
    QVERIFY(window.delete_button->isEnabled() && window.trash_button->isEnabled());
    // The progress dialog is a child of the window while it exists; none may be left once the
    // outcome has been answered.
    QVERIFY(!window.findChild<RemovalProgress *>());
}

void TestRemovalFlow::mount_point_row()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString() + "/root";
    QVERIFY(make_dir(root) && make_dir(root + "/mnt"));
    // 1.5 MiB written in full, so that its space on disk is a figure other than zero, and one that
    // differs from the 2 MiB on the mount.
    QVERIFY(make_full_file(root + "/a.bin", mib + mib / 2));
    // The first function prepares the forked process and the second starts this program again in
    // it. main() then finds the variable set and runs check_mount_point_row, whose result comes
    // back as the status.
    const int status = test_support::run_forked(
        [&] {
            test_support::unprivileged_program_fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
            // The order matters: a mount namespace of its own first, then mounts made private so
            // that nothing spreads back to the machine, then the tmpfs. The mount disappears with
            // the process, so the temporary folder can be removed as usual. If one step is not
            // permitted, 77 says so.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", (root + "/mnt").c_str(), "tmpfs", 0, nullptr) != 0)
                ::_exit(77);
            // Written after the mount, so it lies on the tmpfs and not in the folder beneath.
            // _exit leaves without running the exit handlers and static destructors copied from
            // the parent.
            if (!make_full_file(root + "/mnt/data.bin", 2 * mib))
                ::_exit(78);
            ::setenv(mount_row_env, root.c_str(), 1);
        },
        [] { return test_support::exec_this_program(); });
    // 77 alone means that the machine does not permit the setup. The codes 2 to 10 from the
    // checks, and 78, fail the comparison below.
    if (status == 77)
        QSKIP(
            "this machine does not let the tests mount a file system in a namespace of their own");
    QCOMPARE(status, 0);
}

// Does by hand what QTEST_MAIN would do, because the program has a second use that must be chosen
// before any test runs.
int main(int argc, char *argv[])
{
    // Comes before the variable is looked at, since both paths create widgets and those need the
    // application object.
    QApplication app(argc, argv);
    // Fixes the font scale at 96 dots per inch, so text widths do not depend on the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Set only in the process that mount_point_row starts. There the result becomes the exit
    // status and no test is run, so the test cannot start itself again.
    if (const char *root = std::getenv(mount_row_env))
        return check_mount_point_row(root);
    TestRemovalFlow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_removal_flow.moc"
