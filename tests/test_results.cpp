// Working with a scan's results in the real window on the offscreen platform: sorting by a
// header, entering a folder and going back Up, the rows' context menu and keys; and the
// results the window draws its rows from, alone.
// Longer than most files: one program per room of the window, its cases sharing the helpers
// at its top, each a table of rows where cases differ only in their data.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "ui/main_window.h"
#include "ui/results_table.h"
#include "ui/row_menu.h"
#include "ui/scan_results.h"
#include "window_support.h"

using test_support::du_files;
using test_support::exists_here;
using test_support::make_dir;
using test_support::make_sparse_file;
using window_support::item_of;
using window_support::mib;
using window_support::qpath;
using window_support::scan_through_window;
using window_support::wait_for_scan_end;

namespace {

using Paths = std::vector<std::string>;

// A fixture folder whose names need not be UTF-8 (QTemporaryDir cannot remove those).
class Fixture {
public:
    // The scanned folder is a subfolder of the temporary one, so a case can put things beside it,
    // within base() but outside the scan.
    Fixture() : root_(dir_.path().toStdString() + "/root") { make_dir(root_); }
    // The body runs before the members are destroyed, so the names QTemporaryDir cannot remove are
    // gone by the time it clears the rest. The error code overload keeps a failed removal from
    // throwing out of a destructor.
    ~Fixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::string &root() const { return root_; }
    // Joins with one slash and leaves the bytes as they are; `name` may itself hold slashes, as in
    // "a/own.bin".
    std::string operator/(const std::string &name) const { return root_ + "/" + name; }
    QString base() const { return dir_.path(); }

private:
    // Must stay declared before root_: members are initialised in the order of declaration, and
    // root_ is built from this path.
    QTemporaryDir dir_;
    std::string root_;
};

// Answers every modal box that appears with `answer`, recording its text; a box left open is
// rejected, so a test never hangs on one.
class ModalAnswerer : public QObject {
public:
    // Must exist before the click that opens the box. The timer goes on firing in the box's own
    // event loop, so the box is answered while the code that opened it is still waiting for it.
    explicit ModalAnswerer(QMessageBox::StandardButton answer) : answer_(answer)
    {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer_.start(5);
    }
    // The three lists grow together, one entry for each box answered, so the same index in each
    // speaks of the same box and the length is the number of boxes seen.
    QStringList titles;
    QStringList texts;
    QStringList informative;

private:
    void poll()
    {
        // The cast gives null when no modal widget is open or when it is not a message box; such a
        // dialog is left alone, not rejected.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        titles << box->windowTitle();
        texts << box->text();
        informative << box->informativeText();
        // button() gives null when the box does not offer the wanted answer. A box with only an OK
        // button is therefore closed through OK, whatever answer was asked for.
        QAbstractButton *button = box->button(answer_);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

// A negative row means that the path is not shown; the cases check for this before they use the
// row.
int row_of(const MainWindow &window, const std::string &path)
{
    return results::row_of_path(*window.results_table, path);
}

// The tick box is a widget set into column 0, not a checkable item. The result is null for a row
// without one, and the callers use it unchecked, so the row must exist.
QCheckBox *box_of(const MainWindow &window, int row)
{
    return qobject_cast<QCheckBox *>(window.results_table->cellWidget(row, 0));
}

QStringList names_in_rows(const MainWindow &window)
{
    QStringList names;
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        names << window.results_table->item(row, 1)->text();
    return names;
}

// Aims at the middle of the section in the viewport's coordinates: a section that starts at 100
// and is 60 wide is clicked at x = 130. The viewport gets the event, since that is the widget a
// real click on the header lands on.
void click_header(const MainWindow &window, int column)
{
    QHeaderView *header = window.results_table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// The point is in the viewport's coordinates, so it suits only events sent to the table's
// viewport, not to the table or the window.
QPoint centre_of_cell(const MainWindow &window, int row, int column)
{
    QTableWidget *table = window.results_table;
    return table->visualRect(table->model()->index(row, column)).center();
}

// Double-clicks a row's name as a user does, the first click highlighting it.
void double_click(const MainWindow &window, int row)
{
    QTest::mouseClick(window.results_table->viewport(), Qt::LeftButton, {},
                      centre_of_cell(window, row, 1));
    QTest::mouseDClick(window.results_table->viewport(), Qt::LeftButton, {},
                       centre_of_cell(window, row, 1));
}

// Opens the row's context menu the way a right click does; the menu shown, or null.
QMenu *open_row_menu(const MainWindow &window, int row)
{
    QWidget *viewport = window.results_table->viewport();
    const QPoint pos = centre_of_cell(window, row, 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    // sendEvent returns once the event is handled, so this works only while the window shows its
    // menu without waiting for it to close; a menu run in its own loop would block here.
    QApplication::sendEvent(viewport, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Clicks the menu's action named `name`, as a user does, and lets its work run.
bool click_action(QMenu *menu, const char *name)
{
    // Finds the action by its object name, not by the text shown, so a reworded menu entry is
    // still found. `menu` must not be null.
    auto *action = menu->findChild<QAction *>(QLatin1String(name));
    if (!action)
        return false;
    // The action's rectangle is in the menu's coordinates, and the click goes through the menu as
    // a user's would, so a disabled entry is not triggered here as a direct call of its slot would
    // be.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTest::qWait(50);
    return true;
}

} // namespace

// QtTest runs the private slots in the order declared here and calls a slot ending in _data first
// to fill the rows of the case with the same name. A case declared outside this section would
// compile but not be run.
class TestResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void natural_order_data();
    void natural_order();
    void sorting_by_header_data();
    void sorting_by_header();
    void space_ticks_the_current_row();
    void parent_folder_data();
    void parent_folder();
    void look_inside_and_up_data();
    void look_inside_and_up();
    void a_file_row_is_not_entered();
    void entering_a_row_swapped_for_a_link_data();
    void entering_a_row_swapped_for_a_link();
    void context_menu_hands_over_data();
    void context_menu_hands_over();
    void context_menu_removes_data();
    void context_menu_removes();
    void show_in_folder_without_a_session_bus();
    void what_a_selection_frees();
    void results_keep_their_ticks_and_removals();
    void every_level();
    void changes_measured_once_data();
    void changes_measured_once();
    void notices_of_another_folder_go();
    void mounts_not_entered();
    void shell_quoted_data();
    void shell_quoted();
    void cleanupTestCase();

private:
    QTemporaryDir data_home_; // where this test's trash lies, on the fixtures' file system
};

void TestResults::initTestCase()
{
    // No desktop: "Show in File Manager" must fall back to opening the folder.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/clearloft-test-bus");
    QVERIFY(data_home_.isValid());
    // Must be set before anything is trashed: the removed items then land below this folder, where
    // context_menu_removes looks for them, and not in the trash of whoever runs the tests.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_home_.path()));
}

void TestResults::natural_order_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each pair runs in both locales, giving twelve rows from six pairs. The plain C locale is
    // there because a collation by character codes puts capitals first, and the expected order is
    // the same in both.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // Puts the locale's name in front of the row's name, so the two runs of a pair can be told
        // apart in the output.
        const QByteArray tag = locale.name().toLatin1() + ": ";
        const auto row = [&](const char *name, const char *first, const char *second) {
            QTest::newRow((tag + name).constData())
                << locale << QString::fromUtf8(first) << QString::fromUtf8(second);
        };
        // As plain text "a10" would come first, since '1' sorts before '2'; by value 2 is less
        // than 10.
        row("numbers by value", "a2", "a10");
        row("number inside a name", "disk 9 backup.img", "disk 10 backup.img");
        // Both numbers are above 18446744073709551615, the largest unsigned 64-bit value, so an
        // order that converts digits to an integer would overflow. As text the second would come
        // first, for '1' sorts before '9'.
        row("larger than 64 bits", "v99999999999999999999", "v100000000000000000000");
        // By character code 'B' (66) comes before 'a' (97); the letter has to decide before its
        // case does.
        row("letters before their case", "apple", "Banana");
        row("prefix first", "photo", "photos");
        row("type words", "FILE", "FOLDER");
    }
}

void TestResults::natural_order()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const results::NaturalOrder order(locale);
    QVERIFY(order.less(first, second));
    // The reverse is checked too, as an order that said "less" both ways would pass the line
    // above. With the line below this covers what a sort needs from its comparison: no value is
    // less than itself, and no two are each less than the other.
    QVERIFY(!order.less(second, first));
    QVERIFY(!order.less(first, first));
}

void TestResults::sorting_by_header_data()
{
    // The header sections clicked, in turn, on a fresh window; the columns after it say what the
    // rows and the sort arrow must show once the last click is done.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<int>("indicator");
    // Splits at spaces, so the names in these rows must not hold any.
    const auto list = [](const char *names) { return QString::fromLatin1(names).split(u' '); };
    // Sizes: a2 10 MB, a9 3 MB (folder), a10 2 MB, b1 1.5 MB; as text "10.00 MB" sorts first.
    QTest::newRow("after the scan: largest first")
        << QList<int>{} << list("a2 a9 a10 b1") << Qt::DescendingOrder << 3;
    // The window already sorts by Size, largest first, so a single click on that header turns the
    // order round instead of starting it.
    QTest::newRow("size by bytes, smallest first")
        << QList<int>{3} << list("b1 a10 a9 a2") << Qt::AscendingOrder << 3;
    QTest::newRow("name in natural order")
        << QList<int>{1} << list("a2 a9 a10 b1") << Qt::AscendingOrder << 1;
    QTest::newRow("name reversed")
        << QList<int>{1, 1} << list("b1 a10 a9 a2") << Qt::DescendingOrder << 1;
    // The click on Size gives b1 a10 a9 a2. Type then puts files before folders: b1, a10 and a2
    // keep the order they had, and the folder a9 goes last. A sort that is not stable could mix
    // the three files.
    QTest::newRow("type keeps the order among equals")
        << QList<int>{3, 2} << list("b1 a10 a2 a9") << Qt::AscendingOrder << 2;
    // b1 lies in a folder whose name begins with "caf", so its path comes after the three that
    // begin "/data/a".
    QTest::newRow("path in natural order")
        << QList<int>{4} << list("a2 a9 a10 b1") << Qt::AscendingOrder << 4;
    // The click on section 0 must change neither the rows nor the arrow: both stay as the click on
    // Size left them.
    QTest::newRow("the tick column does not sort")
        << QList<int>{3, 0} << list("b1 a10 a9 a2") << Qt::AscendingOrder << 3;
}

void TestResults::sorting_by_header()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, names);
    QFETCH(Qt::SortOrder, order);
    QFETCH(int, indicator);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // b1 holds a name that is not UTF-8 in its folder part: the row keeps its exact bytes.
    const std::string odd = "/data/caf\xE9";
    // Hands the window made-up results directly, as if a scan had ended; the paths need not exist,
    // since nothing is read from the disk.
    window.scan_finished(
        {item_of("/data", "a2", 10 * mib, "file"), item_of("/data", "a9", 3 * mib, "folder"),
         item_of("/data", "a10", 2 * mib, "file"), item_of(odd, "b1", 3 * mib / 2, "file")});
    const Paths ticked = {"/data/a10", odd + "/b1"};
    // Ticked before the sorting, so that the checks below can show each tick moving with its row
    // and not staying at its old position.
    for (const std::string &path : ticked)
        box_of(window, row_of(window, path))->click();

    for (int column : clicks)
        click_header(window, column);

    QCOMPARE(names_in_rows(window), names);
    QHeaderView *header = window.results_table->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), indicator);
    QCOMPARE(header->sortIndicatorOrder(), order);
    // Every cell, tick box and path went with its row; the selection is in the rows' order.
    Paths selected_in_row_order;
    for (int row = 0; row < window.results_table->rowCount(); ++row) {
        const std::string name = window.results_table->item(row, 1)->text().toStdString();
        const std::string path = window.row_path(row);
        // Ties the path kept for the row to the name shown in it; if the sort moved only the
        // cells, the two would part here.
        QVERIFY(path.ends_with("/" + name));
        QCOMPARE(window.results_table->item(row, 4)->text(), qpath(path));
        const bool is_ticked = std::find(ticked.begin(), ticked.end(), path) != ticked.end();
        QCOMPARE(box_of(window, row)->isChecked(), is_ticked);
        // Collected from the top row down, so the expected order changes with the sort: b1 then
        // a10 for sizes from the smallest, a10 then b1 by name. `ticked` alone would not show
        // that.
        if (is_ticked)
            selected_in_row_order.push_back(path);
    }
    QCOMPARE(window.selected_items, selected_in_row_order);
}

void TestResults::space_ticks_the_current_row()
{
    MainWindow window;
    window.show();
    window.scan_finished(
        {item_of("/data", "big", 5 * mib, "file"), item_of("/data", "small", 2 * mib, "file")});
    window.results_table->setFocus();
    // Row 1 is "small", because a scan's results start with the largest.
    window.results_table->setCurrentCell(1, 1);
    click_header(window, 3); // smallest first: the current row moves to the top
    QCOMPARE(window.results_table->currentRow(), 0);

    // Space acts on the current row wherever the sort has put it: row 0 now holds "small", so that
    // is the path that gets ticked.
    QTest::keyClick(window.results_table, Qt::Key_Space);
    QCOMPARE(window.selected_items, Paths{"/data/small"});
    QVERIFY(box_of(window, 0)->isChecked());
    QVERIFY(!box_of(window, 1)->isChecked());
    QCOMPARE(window.status_label->text(), QStringLiteral("1 item(s) selected"));

    // The same key unticks. With nothing left selected the delete button has to be disabled again.
    QTest::keyClick(window.results_table, Qt::Key_Space);
    QVERIFY(window.selected_items.empty());
    QVERIFY(!window.delete_button->isEnabled());
}

void TestResults::parent_folder_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("parent");
    // An empty parent means that there is nothing above to go to.
    QTest::newRow("the root has none") << QByteArray("/") << QByteArray();
    QTest::newRow("the root written twice") << QByteArray("//") << QByteArray();
    QTest::newRow("below the root") << QByteArray("/home") << QByteArray("/");
    QTest::newRow("deeper") << QByteArray("/home/ann/videos") << QByteArray("/home/ann");
    // The slashes at the end are not an empty last name: "/home/ann//" counts as "/home/ann",
    // whose parent is "/home". Cutting at the last slash alone would give "/home/ann/".
    QTest::newRow("trailing slashes") << QByteArray("/home/ann//") << QByteArray("/home");
    QTest::newRow("name not UTF-8") << QByteArray("/srv/caf\xE9/x") << QByteArray("/srv/caf\xE9");
    QTest::newRow("no folder part") << QByteArray("videos") << QByteArray();
}

void TestResults::parent_folder()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, parent);
    // Compares exact bytes, with no decoding, so the name that is not UTF-8 must come back
    // unchanged. A null QByteArray becomes an empty string here.
    QCOMPARE(MainWindow::parent_folder(folder.toStdString()), parent.toStdString());
}

void TestResults::look_inside_and_up_data()
{
    QTest::addColumn<bool>("by_keyboard");
    QTest::newRow("double-click") << false;
    QTest::newRow("Enter") << true;
}

void TestResults::look_inside_and_up()
{
    QFETCH(bool, by_keyboard);
    Fixture fixture;
    // A folder name that is not UTF-8: the folder dialog could not pick it.
    const std::string inside = fixture / "in\xFF";
    QVERIFY(make_dir(inside));
    // With tiny.bin the folder holds 2.5 MiB, so its row stays in the parent's list under the
    // minimum of 2, while tiny.bin itself falls below it inside.
    QVERIFY(make_sparse_file(inside + "/inner.bin", 2 * mib));
    QVERIFY(make_sparse_file(inside + "/tiny.bin", mib / 2));
    QVERIFY(make_sparse_file(fixture / "top.bin", 3 * mib));

    MainWindow window;
    window.show();
    window.activateWindow(); // for the Alt+Up shortcut
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(scan_through_window(window, fixture.root()));
    QVERIFY(window.up_button->isEnabled());
    // Set after the first scan, so the later scans show that the value lasts from folder to
    // folder. inner.bin is exactly 2 MiB, so the limit must let in a file that equals it.
    window.min_size_spinbox->setValue(2);
    // Something has to be ticked in the parent, or the checks for an empty selection inside the
    // folder and after going back would prove nothing.
    box_of(window, row_of(window, fixture / "top.bin"))->click();
    const int row = row_of(window, inside);
    QVERIFY(row >= 0);
    if (by_keyboard) {
        window.results_table->setFocus();
        window.results_table->setCurrentCell(row, 1);
        QTest::keyClick(window.results_table, Qt::Key_Return);
    } else {
        QTest::mouseClick(window.results_table->viewport(), Qt::LeftButton, {},
                          centre_of_cell(window, row, 1));
        QTest::mouseDClick(window.results_table->viewport(), Qt::LeftButton, {},
                           centre_of_cell(window, row, 1));
    }
    // Checked before the event loop runs again, while the scan just started cannot yet have
    // reported its end to the window.
    QVERIFY(!window.up_button->isEnabled()); // scanning
    QVERIFY(wait_for_scan_end(window));

    QCOMPARE(window.selected_path_label->text(), qpath(inside));
    QCOMPARE(window.results_table->rowCount(), 1); // the 2 MB minimum holds
    QCOMPARE(window.row_path(0), inside + "/inner.bin");
    QVERIFY(window.selected_items.empty());
    QVERIFY(!box_of(window, 0)->isChecked());
    QVERIFY(!window.delete_button->isEnabled());
    QVERIFY(window.up_button->isEnabled());

    // Up goes back; the folder just left is the current row.
    window.up_button->click();
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.selected_path_label->text(), qpath(fixture.root()));
    // The folder and top.bin are both listed again: 2.5 and 3 MiB, each above the minimum of 2.
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.row_path(window.results_table->currentRow()), inside);
    // The tick on top.bin does not come back with its folder: each scan starts with nothing
    // selected.
    QVERIFY(window.selected_items.empty());

    // And above that, through the shortcut, which clicks the button after a short animation.
    QTest::keyClick(&window, Qt::Key_Up, Qt::AltModifier);
    // Polls, since the button is clicked only later. The label has to change first: until then the
    // scan above has not been started, and there is no end to wait for.
    QTRY_COMPARE(window.selected_path_label->text(), fixture.base());
    QVERIFY(wait_for_scan_end(window));
}

void TestResults::a_file_row_is_not_entered()
{
    MainWindow window;
    window.show();
    window.scan_finished({item_of("/data", "big", 5 * mib, "file")});
    QTest::mouseDClick(window.results_table->viewport(), Qt::LeftButton, {},
                       centre_of_cell(window, 0, 1));
    window.results_table->setCurrentCell(0, 1);
    // The Enter key of the number pad is a key of its own, apart from the Key_Return that
    // look_inside_and_up presses, so both are covered between the two cases.
    QTest::keyClick(window.results_table, Qt::Key_Enter, Qt::KeypadModifier);
    // The results were handed over without a scan, so there is still no thread; entering the file
    // would have made one.
    QVERIFY(!window.scan_thread);
    QCOMPARE(window.selected_path_label->text(), QStringLiteral("No folder selected"));
    QCOMPARE(window.results_table->rowCount(), 1);
}

void TestResults::entering_a_row_swapped_for_a_link_data()
{
    QTest::addColumn<bool>("before_entering"); // swapped before the row is entered, or after
    QTest::newRow("swapped, then entered") << true;
    QTest::newRow("entered, swapped, scanned again") << false;
}

// Root scans a folder another user can write; that user puts a link to a folder of root's in
// place of a folder row. Entering the row is refused, with a notice, and the window stays where
// it is. A folder entered before the swap is scanned again as the folder entered, never as
// what its path leads to now.
void TestResults::entering_a_row_swapped_for_a_link()
{
    QFETCH(bool, before_entering);
    Fixture fixture;
    const std::string inside = fixture / "in";
    const std::string outside = fixture.base().toStdString() + "/outside";
    QVERIFY(make_dir(inside) && make_sparse_file(inside + "/inner.bin", 2 * mib));
    QVERIFY(make_dir(outside) && make_sparse_file(outside + "/secret.bin", 3 * mib));
    QVERIFY(make_sparse_file(fixture / "top.bin", 3 * mib));
    // Moves the real folder out of the scanned one and puts a link in its place. The rename must
    // come first, since symlink fails when the name is taken; && keeps that order and makes the
    // result true only when both steps worked.
    const auto swap = [&] {
        return ::rename(inside.c_str(), (fixture.base().toStdString() + "/moved").c_str()) == 0 &&
            ::symlink(outside.c_str(), inside.c_str()) == 0;
    };

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root()));
    const int row = row_of(window, inside);
    QVERIFY(row >= 0);
    if (before_entering) {
        QVERIFY(swap());
        // Kept only to be compared: the window makes no new thread if the entry is refused, so the
        // same pointer afterwards means that the old scan still stands.
        ScannerThread *scan = window.scan_thread.get();
        double_click(window, row);
        QCOMPARE(window.scan_thread.get(), scan); // no scan started
        QVERIFY(window.scan_button->isEnabled());
        QCOMPARE(window.selected_path_label->text(), qpath(fixture.root()));
        QCOMPARE(window.results_table->rowCount(), 2);
        QVERIFY(window.notice_label->isVisible());
        QCOMPARE(window.notice_label->text(), QStringLiteral("in changed since the scan"));
        // Ends the refused case; what follows needs a folder that was entered.
        return;
    }
    double_click(window, row);
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.selected_path_label->text(), qpath(inside));
    QVERIFY(swap());
    window.scan_button->click();
    QVERIFY(wait_for_scan_end(window));
    // inner.bin now lies in the folder that was moved away, and secret.bin where the link leads.
    // Finding inner.bin alone shows that the scan went to the folder itself and not through its
    // path.
    QCOMPARE(window.results_table->rowCount(), 1);
    QCOMPARE(window.results_table->item(0, 1)->text(), QStringLiteral("inner.bin"));
}

void TestResults::context_menu_hands_over_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("handed");
    // The hex escape ends at the space. A name that went on with a digit or a letter from a to f
    // would have to be split into two literals, or that character would join the escape.
    const QByteArray path = "/data/caf\xE9 1.bin";
    // The address encodes the raw byte: 0xE9 becomes %E9 and the space %20. Had the name been
    // decoded as text and encoded again, the original byte would be lost.
    QTest::newRow("Open") << QByteArray("open_action") << QStringLiteral("Open")
                          << QByteArray("opened file:///data/caf%E9%201.bin");
    QTest::newRow("Show in File Manager")
        << QByteArray("show_in_folder_action") << QStringLiteral("Show in File Manager")
        << "shown " + path;
    // Text a shell reads back as the very bytes, and the address beside it.
    QTest::newRow("Copy Path") << QByteArray("copy_path_action") << QStringLiteral("Copy Path")
                               << QByteArray("copied $'/data/caf\\351 1.bin' "
                                             "file:///data/caf%E9%201.bin\r\n");
}

void TestResults::context_menu_hands_over()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, text);
    QFETCH(QByteArray, handed);

    MainWindow window;
    // Collects what reaches any of the three outlets: the opener, the file manager and the
    // clipboard. The one comparison below thus also shows that an action did not use another
    // outlet as well.
    QByteArrayList seen;
    // Takes the place of the real opener, so no program is started; true tells the window that the
    // address was opened.
    window.url_opener = [&](const QUrl &url) {
        seen << "opened " + url.toEncoded();
        return true;
    };
    window.show_in_folder = [&](const std::string &path) {
        seen << "shown " + QByteArray::fromStdString(path);
    };
    // The clipboard outlasts a window and its data row, so it is emptied first; any text found
    // later was put there by this row's action.
    QGuiApplication::clipboard()->clear();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.scan_finished({item_of("/data", "big", 5 * mib, "file"),
                          item_of("/data", "caf\xE9 1.bin", 3 * mib, "file"),
                          item_of("/data", "notes", 2 * mib, "folder")});
    // Another row ticked and another highlighted: the menu acts on its own row alone.
    box_of(window, 0)->click();
    window.results_table->selectRow(2);

    QMenu *menu = open_row_menu(window, 1);
    QVERIFY(menu);
    QCOMPARE(menu->findChild<QAction *>(QLatin1String(action))->text(), text);
    QVERIFY(click_action(menu, action.constData()));
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard offers two forms at once, the quoted text and a list of addresses. Each line
    // of the text/uri-list format ends in CR LF, hence the "\r\n" in the expected value.
    if (!copied.isEmpty())
        seen << "copied " + copied.toUtf8() + ' ' +
                QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/uri-list"));
    QCOMPARE(seen, QByteArrayList{handed});
    // The ticked row is the same as before: opening a menu on another row neither ticks that row
    // nor clears the selection.
    QCOMPARE(window.selected_items, Paths{"/data/big"});
    QCOMPARE(window.results_table->rowCount(), 3);
}

void TestResults::context_menu_removes_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    // %1 takes the path as the window shows it, decoded for display, not the raw bytes.
    const QString deleting =
        QStringLiteral("Are you sure you want to delete %1?\n\nThis action cannot be undone.");
    const QString trashing = QStringLiteral("Are you sure you want to move %1 to the trash?");
    QTest::newRow("delete") << QByteArray("delete_action") << QStringLiteral("Confirm Deletion")
                            << deleting << true;
    QTest::newRow("delete declined")
        << QByteArray("delete_action") << QStringLiteral("Confirm Deletion") << deleting << false;
    QTest::newRow("move to trash") << QByteArray("trash_action")
                                   << QStringLiteral("Confirm Move to Trash") << trashing << true;
    QTest::newRow("move to trash declined")
        << QByteArray("trash_action") << QStringLiteral("Confirm Move to Trash") << trashing
        << false;
}

void TestResults::context_menu_removes()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    Fixture fixture;
    const std::string target = fixture / "old \xFF";
    QVERIFY(make_dir(target));
    QVERIFY(make_sparse_file(target + "/video.bin", 3 * mib));
    QVERIFY(make_sparse_file(fixture / "keep.bin", 4 * mib));
    QVERIFY(make_sparse_file(fixture / "also.bin", 2 * mib));

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root()));
    // One row ticked and another highlighted, and neither is the target: if the removal went by
    // the selection or the highlight, a wrong file would be gone.
    box_of(window, row_of(window, fixture / "keep.bin"))->click();
    window.results_table->selectRow(row_of(window, fixture / "also.bin"));

    QMenu *menu = open_row_menu(window, row_of(window, target));
    QVERIFY(menu);
    // Made before the click, because the question may hold up click_action until it is answered.
    ModalAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(click_action(menu, action.constData()));
    // A confirmed removal shows two boxes, the question and one more after it; a declined one
    // shows the question alone. Waiting for the exact number means that the second box has been
    // seen before anything is compared.
    QVERIFY(QTest::qWaitFor([&] { return answerer.titles.size() == (yes ? 2 : 1); }));
    QTest::qWait(20);

    QCOMPARE(answerer.titles.first(), title);
    QCOMPARE(answerer.texts.first(), question.arg(qpath(target)));
    QCOMPARE(exists_here(target), !yes);
    QVERIFY(exists_here(fixture / "keep.bin"));
    QVERIFY(exists_here(fixture / "also.bin"));
    QCOMPARE(row_of(window, target) >= 0, !yes);
    // The scan lists three rows of 4, 3 and 2 MiB; only the 3 MiB target may go.
    QCOMPARE(window.results_table->rowCount(), yes ? 2 : 3);
    // The tick on keep.bin outlives the removal of another row, so the delete button stays enabled
    // too.
    QCOMPARE(window.selected_items, Paths{fixture / "keep.bin"});
    QVERIFY(box_of(window, row_of(window, fixture / "keep.bin"))->isChecked());
    QVERIFY(window.delete_button->isEnabled());
    // The trashed folder keeps its exact bytes, the one that is not UTF-8 included. QTemporaryDir
    // could not remove it, which is why cleanupTestCase clears the trash by hand.
    if (yes && action == "trash_action")
        QVERIFY(exists_here(QFile::encodeName(data_home_.path()).toStdString() +
                            "/Trash/files/old \xFF"));
}

void TestResults::show_in_folder_without_a_session_bus()
{
    MainWindow window;
    QList<QUrl> opened;
    window.url_opener = [&](const QUrl &url) {
        opened << url;
        return true;
    };
    // Calls the window's own handler, which context_menu_hands_over replaces, on a file that does
    // not exist: the fallback needs only the path.
    window.show_in_folder("/data/caf\xE9/video.bin");
    // Gives the fallback up to five seconds, as it may come after the call has returned.
    QVERIFY(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    // The folder that holds the file is opened, not the file, and its byte 0xE9 reaches the
    // address as %E9.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromEncoded("file:///data/caf%E9")});
}

// A file of `size` bytes, all written, so that it takes its size on disk.
bool make_full_file(const std::string &path, std::uint64_t size)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // The whole content is built in memory first, so the size should stay at a few MiB. A write
    // that takes fewer bytes than asked gives false.
    return file.open(QIODevice::WriteOnly) &&
        file.write(QByteArray(qsizetype(size), 'x')) == qint64(size);
}

void TestResults::what_a_selection_frees()
{
    Fixture fixture;
    QVERIFY(make_dir(fixture / "a"));
    QVERIFY(make_dir(fixture / "b"));
    QVERIFY(make_full_file(fixture / "a/own.bin", 3 * mib));
    // 900 MiB long yet with next to nothing on disk, so the selected size and the space freed are
    // far apart and cannot be mistaken for each other.
    QVERIFY(make_sparse_file(fixture / "a/sparse.img", 900 * mib));
    QVERIFY(make_full_file(fixture / "a/shared.bin", 2 * mib));
    // A second name for the same data. Removing one of the two frees nothing of its 2 MiB; only
    // removing both does.
    QCOMPARE(::link((fixture / "a/shared.bin").c_str(), (fixture / "b/shared.bin").c_str()), 0);
    QVERIFY(make_full_file(fixture / "b/own.bin", mib));
    ::sync();
    const auto size_text = [](std::uint64_t bytes) {
        return QString::fromStdString(FileScanner::format_size(bytes));
    };
    // With "a" alone removed, the shared file lives on under "b", so its blocks are taken off what
    // "a" uses on disk.
    const std::uint64_t a_alone =
        du_files(fixture.root(), {"a"}) - du_files(fixture.root(), {"a/shared.bin"});
    // Measured together, as the sum of two separate figures would count the shared file twice.
    const std::uint64_t both = du_files(fixture.root(), {"a", "b"});

    MainWindow window;
    window.show();
    QVERIFY(scan_through_window(window, fixture.root()));
    const int a = row_of(window, fixture / "a");
    // The tooltip tells what the folder takes up, shared file included; that is more than its
    // removal alone would free.
    QCOMPARE(window.results_table->item(a, 3)->toolTip(),
             QStringLiteral("On disk: %1").arg(size_text(du_files(fixture.root(), {"a"}))));

    box_of(window, a)->click();
    QCOMPARE(window.status_label->text(), QStringLiteral("1 item(s) selected"));
    // The selected size is the sum of the lengths, 3 + 900 + 2 = 905 MiB, counting the sparse file
    // in full and the shared one too.
    QCOMPARE(window.selection_size_label->text(),
             QStringLiteral("%1 selected, frees %2 on disk")
                 .arg(size_text(905 * mib), size_text(a_alone)));
    // "b" adds 2 + 1 = 3 MiB of length, making 908. What is freed grows by its own file and also
    // by the shared one, which now loses its last name.
    box_of(window, row_of(window, fixture / "b"))->click();
    QCOMPARE(
        window.selection_size_label->text(),
        QStringLiteral("%1 selected, frees %2 on disk").arg(size_text(908 * mib), size_text(both)));

    {
        // The block ends this answerer before the next is made; two timers at work could both
        // record or answer the same box.
        ModalAnswerer answerer(QMessageBox::No);
        window.delete_button->click();
        QCOMPARE(
            answerer.informative,
            QStringList{QStringLiteral("a (%1)\nb (%2)\n\nTotal size: %3\nThis frees %4 on disk.")
                            .arg(size_text(905 * mib), size_text(3 * mib), size_text(908 * mib),
                                 size_text(both))});
    }
    {
        // The context menu's removal counts its own row alone.
        ModalAnswerer answerer(QMessageBox::No);
        // Both rows are still ticked, yet the figure must be that of "a" alone: "b" stays, and
        // with it the shared data.
        QVERIFY(click_action(open_row_menu(window, a), "trash_action"));
        QTRY_COMPARE(answerer.informative,
                     QStringList{QStringLiteral("The space (%1) is freed when the trash is "
                                                "emptied.")
                                     .arg(size_text(a_alone))});
    }
    // After the two clicks nothing is ticked, and the text has to be empty, not a size of zero.
    window.select_all_checkbox->click();
    window.select_all_checkbox->click();
    QVERIFY(window.selection_size_label->text().isEmpty());
}

void TestResults::cleanupTestCase()
{
    // The trash holds a name QTemporaryDir cannot remove.
    std::error_code ignored;
    // Runs while data_home_ still exists; its own destructor then finds nothing it cannot remove.
    std::filesystem::remove_all(QFile::encodeName(data_home_.path()).toStdString(), ignored);
}

// The bytes of the regular files beneath `folder` at every depth, as find sums them.
std::uint64_t find_total(const std::string &folder)
{
    QProcess find;
    // The size format is find's own: %s is a file's length in bytes, and the doubled backslash
    // leaves the \n for find to turn into a line end.
    find.start(QStringLiteral("find"),
               {qpath(folder), QStringLiteral("-type"), QStringLiteral("f"),
                QStringLiteral("-printf"), QStringLiteral("%s\\n")});
    find.waitForFinished();
    std::uint64_t total = 0;
    // The output ends in a newline, so the last piece is empty; it converts to 0 and adds nothing.
    // If find cannot be run, the total is 0.
    for (const QByteArray &size : find.readAllStandardOutput().split('\n'))
        total += size.toULongLong();
    return total;
}

// Counts how often the cells of one column are measured.
class MeasuringDelegate : public QStyledItemDelegate {
public:
    MeasuringDelegate(int column, QObject *parent) : QStyledItemDelegate(parent), column_(column) {}
    // The table asks for this hint for the cells it measures when it fits a column, so counting
    // the calls counts the measuring. The answer itself stays the standard one.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == column_)
            ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const; public so that the case can read it and set it back to 0.
    mutable int measured = 0;

private:
    int column_;
};

void TestResults::changes_measured_once_data()
{
    QTest::addColumn<bool>("added_rows"); // the comparison also lists rows that grew
    QTest::newRow("changes of the rows there") << false;
    QTest::newRow("changes and rows that grew") << true;
}

// A comparison gives each of thousands of rows its Change cell: the column that fits its
// contents is measured once at the end, not again after every cell (which froze the window
// for the square of the rows).
void TestResults::changes_measured_once()
{
    QFETCH(bool, added_rows);
    constexpr int rows = 600;
    std::vector<ScanItem> items(rows);
    for (int i = 0; i < rows; ++i) {
        ScanItem &item = items[std::size_t(i)];
        item.name = "file-" + std::to_string(i);
        item.path = "/nowhere/" + item.name;
        item.type = "file";
        // Sizes fall from 600000 bytes for file-0 to 1000 for file-599, all different, so the row
        // expected on top after sorting is certain. Both sizes are equal, as if nothing lay
        // deeper.
        item.size = item.all_levels_size = std::uint64_t(rows - i) * 1000;
        item.size_str = FileScanner::format_size(item.size);
    }
    QTableWidget table;
    results::set_up(table);
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const auto no_box = [](QCheckBox *, int) {};
    results::fill(table, items, no_box);
    // A few passes over the column (fitting it, then its resize mode set back), never one per
    // cell.
    constexpr int passes = 4;
    // The table does not take ownership of a column's delegate, so the parent given here is what
    // deletes it.
    auto *delegate = new MeasuringDelegate(results::change_column, &table);
    table.setItemDelegateForColumn(results::change_column, delegate);
    {
        // Lives to the end of the block, so the count below is read after the bulk change has
        // ended, including what is measured at its end.
        const results::BulkChange change(table);
        // Adds the same 600 items a second time, which doubles the rows; the paths then occur
        // twice, and each row still has to get its change.
        if (added_rows)
            results::append(table, items, rows, no_box);
        results::show_change_column(table, true);
        results::set_changes(table, [](const std::string &path) {
            // Reads the number after the last '-': "/nowhere/file-123" gives 123.
            const int item = std::stoi(path.substr(path.rfind('-') + 1));
            // Runs from -8192 through 0 to 16384 bytes: item 0 gives -8192, item 2 gives 0 and
            // item 6 gives 16384. The cells therefore show shrinking, unchanged and growing rows,
            // with texts of different widths.
            return ChildChange{false, std::int64_t(item % 7) * 4096 - 8192, false};
        });
    }
    QCOMPARE(table.rowCount(), added_rows ? 2 * rows : rows);
    // For 600 rows the limit is 4 * 600 = 2400 calls, while measuring the column again after every
    // cell would take 600 * 600 = 360000. The count is printed when the check fails.
    QVERIFY2(delegate->measured <= passes * table.rowCount(),
             qPrintable(QString::number(delegate->measured)));
    // Fitted all the same, and sorted by Size again, largest first.
    QVERIFY(table.columnWidth(results::change_column) >=
            table.fontMetrics().horizontalAdvance(table.item(0, results::change_column)->text()));
    QCOMPARE(table.item(0, results::size_column)->data(results::size_role).toULongLong(),
             std::uint64_t(rows) * 1000);
    // And alone, set_changes does it the same way.
    delegate->measured = 0;
    // No BulkChange is held here, so set_changes has to keep the measuring down by itself.
    results::set_changes(table, [](const std::string &) { return ChildChange{true, 1, false}; });
    QVERIFY2(delegate->measured <= passes * table.rowCount(),
             qPrintable(QString::number(delegate->measured)));
    QCOMPARE(table.item(0, results::change_column)->text(), QStringLiteral("new"));
}

void TestResults::results_keep_their_ticks_and_removals()
{
    // The results alone, as the table, the history and a removal change them: a tick stays on
    // its item through another size, goes with a comparison's row when that row goes, and no
    // filling brings back what a removal took.
    const auto item = [](const char *name, std::uint64_t size, std::uint64_t all_levels) {
        // The two sizes are set apart: `size` is what the ten-level choice uses and
        // all_levels_size what the every-level choice uses.
        ScanItem made = item_of("/data", name, size, "folder");
        made.all_levels_size = all_levels;
        return made;
    };
    ScanResults results;
    // Connected before the first set_scan, so the signal from that call is counted too.
    QSignalSpy replaced(&results, &ScanResults::rows_replaced);
    QSignalSpy removed(&results, &ScanResults::rows_removed);
    results.set_scan({item("big", 5 * mib, 5 * mib), item("deep", 2 * mib, 9 * mib),
                      item("low", mib / 2, 3 * mib)},
                     {}, mib, {"/data", {}});
    const auto paths = [&results] {
        Paths shown;
        for (const ScanItem &shown_item : results.items())
            shown.push_back(shown_item.path);
        return shown;
    };
    // With a threshold of 1 MiB, "low" is left out: it has only half a MiB by its ten-level size,
    // though 3 MiB at every level.
    QCOMPARE(paths(), (Paths{"/data/big", "/data/deep"}));
    results.set_ticked(results.index_of("/data/deep"), true);
    // The list given only sets the order. "big" is in it but not ticked, so it does not become
    // part of the selection.
    results.order_selection({"/data/deep", "/data/big"});
    QCOMPARE(results.selection(), Paths{"/data/deep"});
    QCOMPARE(results.selection_size(), 2 * mib);

    results.set_size_choice(SizeChoice::every_level);
    // One signal from set_scan and one from the change of size choice; ticking and ordering the
    // selection send none.
    QCOMPARE(replaced.count(), 2);
    // Ordered by the full sizes of 9, 5 and 3 MiB, and "low" now passes the threshold.
    QCOMPARE(paths(), (Paths{"/data/deep", "/data/big", "/data/low"}));
    QVERIFY(results.ticked("/data/deep"));
    QVERIFY(!results.ticked("/data/low"));
    results.order_selection(paths());
    // The same tick counts for 9 MiB now, after 2 MiB before: the selection's size follows the
    // choice.
    QCOMPARE(results.selection_size(), 9 * mib);

    // A row the comparison adds, ticked, then gone with the next comparison.
    results.set_comparison({item("grown", mib / 2, mib / 2)}, {});
    // The row that the comparison adds comes after the scan's own three, although its half MiB is
    // below the threshold.
    QCOMPARE(results.index_of("/data/grown"), 3);
    results.set_ticked(3, true);
    results.order_selection({"/data/grown", "/data/deep"});
    QCOMPARE(results.selection(), (Paths{"/data/grown", "/data/deep"}));
    results.set_comparison({}, {});
    QCOMPARE(results.index_of("/data/grown"), -1);
    // The row is gone, so its tick must go as well; otherwise a removal could take an item that is
    // no longer listed.
    results.order_selection(paths());
    QCOMPARE(results.selection(), Paths{"/data/deep"});
    results.set_comparison({item("grown", mib / 2, mib / 2)}, {});
    QVERIFY(!results.ticked("/data/grown")); // a row made anew, as its tick box is
    results.clear_comparison();
    QCOMPARE(results.items().size(), std::size_t(3));

    results.remove({"/data/deep"});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(results.index_of("/data/deep"), -1);
    // Ticks only the rows that are listed, so the removed "deep" does not come back through the
    // selection.
    results.tick_all(true);
    results.order_selection(paths());
    QCOMPARE(results.selection(), (Paths{"/data/big", "/data/low"}));
    // The list is built again from the scan: "low" drops below the threshold, and "deep", with 2
    // MiB, would pass but stays out because it was removed.
    results.set_size_choice(SizeChoice::ten_levels);
    QCOMPARE(paths(), Paths{"/data/big"});
    QVERIFY(results.ticked("/data/big"));
}

void TestResults::every_level()
{
    // deep: 2 MiB near the top and 3 MiB eleven levels down; mid: 4 MiB; hidden: half a MiB
    // near the top and 1 MiB far down, so only its full size reaches the 1 MB threshold.
    Fixture fixture;
    for (const char *folder : {"deep", "mid", "hidden"})
        QVERIFY(make_dir(fixture / folder));
    QVERIFY(make_full_file(fixture / "deep/near.bin", 2 * mib));
    QVERIFY(make_full_file(fixture / "mid/own.bin", 4 * mib));
    QVERIFY(make_full_file(fixture / "hidden/near.bin", mib / 2));
    for (const char *top : {"deep", "hidden"}) {
        std::string far = fixture / top;
        // Adds one folder at a time and makes it at once, so each parent exists before its child;
        // after eleven rounds far.bin lies beyond the ten levels counted by default.
        for (int level = 0; level < 11; ++level)
            QVERIFY(make_dir(far += "/d"));
        // In full that makes 2 + 3 = 5 MiB for "deep" and 0.5 + 1 = 1.5 MiB for "hidden".
        QVERIFY(make_full_file(far + "/far.bin", std::string(top) == "deep" ? 3 * mib : mib));
    }
    ::sync();
    MainWindow window;
    window.show();
    QVERIFY(!window.all_levels_checkbox->isChecked());
    QVERIFY(scan_through_window(window, fixture.root()));
    const ScannerThread *scan = window.scan_thread.get();

    const auto rows = [&] {
        QStringList shown;
        for (int row = 0; row < window.results_table->rowCount(); ++row)
            shown << window.results_table->item(row, results::name_column)->text() + ' ' +
                    window.results_table->item(row, results::size_column)->text();
        return shown;
    };
    // "deep" counts only its 2 MiB near the top and so comes after "mid", and "hidden", with half
    // a MiB, has no row.
    QCOMPARE(rows(), QStringList({"mid 4.00 MB", "deep 2.00 MB"}));
    // hidden's deeper MiB counts too, and makes a row of its own at every level.
    QCOMPARE(window.notice_label->text(),
             QStringLiteral("Sizes count files up to 10 levels deep; 4.00 MB lies deeper; Count "
                            "every level lists 1 more item(s)"));
    QVERIFY(window.notice_label->isVisible());
    const int deep = row_of(window, fixture / "deep");
    const QString tip = window.results_table->item(deep, results::size_column)->toolTip();
    QVERIFY2(tip.contains(QStringLiteral("Files up to 10 levels deep: 2.00 MB")) &&
                 tip.contains(QStringLiteral("Files at every level: 5.00 MB")),
             qPrintable(tip));
    // What a removal frees counts the whole tree, whatever the column shows.
    box_of(window, deep)->click();
    const QString frees =
        QStringLiteral("frees %1 on disk")
            .arg(QString::fromStdString(FileScanner::format_size(
                test_support::du_files(fixture.root(), {QStringLiteral("deep")}))));
    QVERIFY2(window.selection_size_label->text().contains(frees),
             qPrintable(window.selection_size_label->text()));

    window.all_levels_checkbox->click();
    QCOMPARE(window.scan_thread.get(), scan); // nothing scanned again
    QCOMPARE(rows(), QStringList({"deep 5.00 MB", "mid 4.00 MB", "hidden 1.50 MB"}));
    for (const char *name : {"deep", "hidden"}) {
        const int row = row_of(window, fixture / name);
        // Compares the exact number of bytes kept beside the text, since the text is rounded to
        // two decimals. The type must be qulonglong on both sides, as QCOMPARE compares the
        // variants themselves.
        QCOMPARE(window.results_table->item(row, results::size_column)->data(results::size_role),
                 QVariant::fromValue<qulonglong>(find_total(fixture / name)));
    }
    // With every level counted, nothing lies uncounted any more and there is nothing to tell.
    QVERIFY(!window.notice_label->isVisible());
    QCOMPARE(window.selected_items, Paths{fixture / "deep"});
    QVERIFY(box_of(window, row_of(window, fixture / "deep"))->isChecked());
    // The same text as before the switch: the freed space has counted the whole tree all along.
    QVERIFY2(window.selection_size_label->text().contains(frees),
             qPrintable(window.selection_size_label->text()));

    // Switching back has to restore both the list and the notice, not merely hide a row.
    window.all_levels_checkbox->click();
    QCOMPARE(rows(), QStringList({"mid 4.00 MB", "deep 2.00 MB"}));
    QVERIFY(window.notice_label->isVisible());
}

void TestResults::notices_of_another_folder_go()
{
    MainWindow window;
    window.show();
    ScanItem deep = item_of("/data", "deep", 2 * mib, "folder");
    // 1 MiB more than its ten-level size, which is what makes the notice appear.
    deep.all_levels_size = 3 * mib;
    window.scan_finished({deep});
    QVERIFY(window.notice_label->isVisible());
    QTemporaryDir other;
    window_support::click_answering(window.path_button, {[&](QWidget *modal) {
                                        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                            dialog->setDirectory(other.path());
                                            // QFileDialog makes accept() protected, while it is
                                            // public in QDialog; the cast lets the test call it,
                                            // and being virtual it still runs the file dialog's
                                            // own version.
                                            static_cast<QDialog *>(dialog)->accept();
                                        }
                                    }});
    QCOMPARE(window.selected_path_label->text(), other.path());
    QVERIFY(!window.notice_label->isVisible());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
}

void TestResults::mounts_not_entered()
{
    QLabel label;
    Notices notices(&label);
    ScanReport report;
    // The count is higher than the number of paths listed, as when a report names only some of the
    // mounts; the tooltip has to account for the rest, 3 - 2 = 1.
    report.mounts_not_entered_count = 3;
    report.mounts_not_entered = {{"/data/proc", ""}, {"/data/usb", ""}};
    notices.show_scan(report, 0, QStringLiteral("/data"), 0, 0);
    QCOMPARE(label.text(), QStringLiteral("3 mount(s) not entered"));
    QCOMPARE(
        label.toolTip(),
        QStringLiteral("Not entered: /data/proc\nNot entered: /data/usb\nand 1 more mount(s)"));
}

void TestResults::shell_quoted_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QByteArray("/home/u/disk-1.img")
                           << QStringLiteral("/home/u/disk-1.img");
    // Letters in valid UTF-8 need no quotes: the bytes C3 A9 are shown as the one letter they
    // encode.
    QTest::newRow("UTF-8 letters")
        << QByteArray("/home/u/caf\xC3\xA9.iso") << QStringLiteral("/home/u/caf\u00E9.iso");
    // Single quotes keep the shell from splitting at the space and from putting in the value of
    // $HOME.
    QTest::newRow("space and dollar")
        << QByteArray("/home/u/a b$HOME") << QStringLiteral("'/home/u/a b$HOME'");
    // A single quote cannot stand inside single quotes, so the text closes them, adds an escaped
    // quote and opens them again: '\''.
    QTest::newRow("single quote") << QByteArray("/home/u/it's")
                                  << QStringLiteral("'/home/u/it'\\''s'");
    // A byte that cannot be shown as text is written in octal within $'...': 0xE9 is 233, which is
    // 3 * 64 + 5 * 8 + 1, so \351.
    QTest::newRow("not UTF-8") << QByteArray("/home/u/caf\xE9-menu.iso")
                               << QStringLiteral("$'/home/u/caf\\351-menu.iso'");
    // In this form the newline becomes \012, the quote \' and the backslash is doubled. Octal
    // escapes take at most three digits, so writing all three keeps a digit that follows from
    // being read as part of one.
    QTest::newRow("newline, quote and backslash")
        << QByteArray("/tmp/a\nb'c\\d") << QStringLiteral("$'/tmp/a\\012b\\'c\\\\d'");
}

void TestResults::shell_quoted()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, quoted);
    QCOMPARE(row_menu::shell_quoted(path.toStdString()), quoted);
    // bash reads it back as the very bytes.
    QProcess shell;
    // Needs bash, as not every plain sh understands $'...'. printf %s adds no newline, so the
    // output can be compared with the path byte for byte.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("printf %s ") + quoted});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.readAllStandardOutput(), path);
}

// Creates the QApplication that widgets need before the cases run. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestResults)
#include "test_results.moc"
