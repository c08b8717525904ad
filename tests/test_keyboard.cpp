// The window without a mouse: the keys a desktop user expects, and Tab that walks the
// controls in reading order and leaves the table. (What a screen reader hears on the same
// path is checked over the accessibility bus by accessibility/screen_reader.py.)

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "window_support.h"

using window_support::item_of;
using window_support::mib;

namespace {

struct ActiveWindow {
    explicit ActiveWindow(const std::vector<ScanItem> &rows = {})
    {
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        if (!rows.empty())
            window.scan_finished(rows);
    }
    MainWindow window;
    bool active = false;
};

std::vector<ScanItem> three_rows()
{
    return {item_of("/data", "a.bin", 3 * mib, "file"), item_of("/data", "b.bin", 2 * mib, "file"),
            item_of("/data", "photos", mib, "folder")};
}

int ticked(MainWindow &window)
{
    int count = 0;
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        count += results::tick_box(*window.results_table, row)->isChecked();
    return count;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void scan_keys_data();
    void scan_keys();
    void browse_key();
    void tick_all_key();
    void tab_order();
    void table_keys();
    void focus_after_scan_data();
    void focus_after_scan();
    void destroyed_with_the_focus_in_the_table();
};

void TestKeyboard::scan_keys_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::newRow("F5") << QKeyCombination(Qt::Key_F5);
    QTest::newRow("Ctrl+R") << QKeyCombination(Qt::ControlModifier, Qt::Key_R);
}

// The key scans the folder shown, as Start Scan does, and does nothing while a scan runs.
void TestKeyboard::scan_keys()
{
    QFETCH(QKeyCombination, keys);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::ofstream(dir.filePath(QStringLiteral("big.bin")).toStdString())
        << std::string(2 * mib, 'x');
    ActiveWindow shown;
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(dir.path());

    QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
    QVERIFY(window.scan_thread);
    const ScannerThread *first = window.scan_thread.get();
    if (!window.scan_button->isEnabled()) { // still running: a second press starts nothing
        QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
        QCOMPARE(window.scan_thread.get(), first);
    }
    QVERIFY(window_support::wait_for_scan_end(window));
    QCOMPARE(window.results_table->rowCount(), 1);
    QVERIFY(window.scan_button->toolTip().contains(QLatin1String("F5")));
    QVERIFY(window.scan_button->toolTip().contains(QLatin1String("Ctrl+R")));
}

void TestKeyboard::browse_key()
{
    ActiveWindow shown;
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    window_support::ModalAnswerer answerer({});
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(answerer.seen.size(), std::size_t(1));
    QCOMPARE(answerer.seen[0].class_name, QStringLiteral("QFileDialog"));
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Select Drive or Folder to Scan"));
    QVERIFY(window.path_button->toolTip().contains(QLatin1String("Ctrl+O")));

    // Not while Browse takes no input (a scan runs).
    window.path_button->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(answerer.seen.size(), std::size_t(1));
}

// Ctrl+A goes through Select All: ticked by it, the rows all ticked, the selection counted;
// pressed again after a row was unticked, every row is ticked again.
void TestKeyboard::tick_all_key()
{
    ActiveWindow shown(three_rows());
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    window.results_table->setFocus();
    QTest::keyClick(window.results_table, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(window.select_all_checkbox->isChecked());
    QCOMPARE(ticked(window), 3);
    QCOMPARE(window.status_label->text(), QStringLiteral("3 item(s) selected"));
    // The table's own Ctrl+A (highlight every row) does not run instead.
    QCOMPARE(window.results_table->selectionModel()->selectedRows().size(), 0);

    results::tick_box(*window.results_table, 1)->click();
    QCOMPARE(ticked(window), 2);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ticked(window), 3);
    QCOMPARE(window.selected_items.size(), std::size_t(3));
    QVERIFY(window.select_all_checkbox->toolTip().contains(QLatin1String("Ctrl+A")));
}

// Tab walks the controls that take input in reading order, the table once (not its cells,
// not the row tick boxes), and Shift+Tab walks back.
void TestKeyboard::tab_order()
{
    ActiveWindow shown(three_rows());
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    results::tick_box(*window.results_table, 0)->click(); // the removal buttons take input
    window.up_button->setEnabled(true);
    window.stop_button->setEnabled(true);
    const std::vector<QWidget *> order = {
        window.path_button,         window.up_button,     window.min_size_spinbox,
        window.scan_button,         window.stop_button,   window.one_filesystem_checkbox,
        window.all_levels_checkbox, window.results_table, window.select_all_checkbox,
        window.trash_button,        window.delete_button, window.clear_button,
        window.coffee_button};
    const auto name_of = [](QWidget *widget) {
        return widget ? widget->objectName() : QStringLiteral("(nothing)");
    };
    window.path_button->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(name_of(QApplication::focusWidget()), name_of(order[i % order.size()]));
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(name_of(QApplication::focusWidget()), name_of(order[i]));
    }
}

// In the table: the arrows move, Space ticks the current row, Enter enters a folder's row.
void TestKeyboard::table_keys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("photos")));
    // Scanned for real: a row is entered only as the very folder the scan found.
    for (const auto &[name, size] :
         {std::pair<const char *, std::uint64_t>{"a.bin", 3 * mib}, {"photos/p.bin", mib}}) {
        std::ofstream(root + "/" + name).close();
        std::filesystem::resize_file(root + "/" + name, size);
    }
    ActiveWindow shown;
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    QVERIFY(window_support::scan_through_window(window, root));
    QTableWidget *table = window.results_table;
    QCOMPARE(table->rowCount(), 2);
    window.all_levels_checkbox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.all_levels_checkbox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex(), table->model()->index(0, results::name_column));

    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(ticked(window), 1);
    QCOMPARE(table->item(0, results::tick_column)->checkState(), Qt::Checked); // read aloud
    QTest::keyClick(table, Qt::Key_Return); // a file's row: nothing to enter
    QVERIFY(window.scan_button->isEnabled());
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(window.selected_path_label->text(), dir.filePath(QStringLiteral("photos")));
    QVERIFY(window_support::wait_for_scan_end(window));
}

void TestKeyboard::focus_after_scan_data()
{
    QTest::addColumn<QString>("control"); // where the person started the scan
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stop"); // Space on Stop, which the keyboard is on meanwhile
    QTest::newRow("Start Scan") << QStringLiteral("scan_button") << int(Qt::Key_Space) << false;
    QTest::newRow("Start Scan, stopped")
        << QStringLiteral("scan_button") << int(Qt::Key_Space) << true;
    QTest::newRow("Up") << QStringLiteral("up_button") << int(Qt::Key_Space) << false;
    QTest::newRow("a folder's row")
        << QStringLiteral("results_table") << int(Qt::Key_Return) << false;
}

// The controls that had the keyboard take no input while a scan runs; when it ends, the
// keyboard is back where the person was, not on a check box a Space would toggle.
void TestKeyboard::focus_after_scan()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, stop);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("photos")));
    for (const char *name : {"a.bin", "photos/p.bin"}) {
        std::ofstream(root + "/" + name).close();
        std::filesystem::resize_file(root + "/" + name, 2 * mib);
    }
    ActiveWindow shown;
    QVERIFY(shown.active);
    MainWindow &window = shown.window;
    QVERIFY(window_support::scan_through_window(window,
                                                control == "up_button" ? root + "/photos" : root));
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget && widget->isEnabled());
    widget->setFocus(Qt::TabFocusReason);
    if (widget == window.results_table)
        window.results_table->setCurrentCell(
            results::row_of_path(*window.results_table, root + "/photos"), results::name_column);
    const ScannerThread *before = window.scan_thread.get();
    QTest::keyClick(widget, Qt::Key(key));
    QVERIFY(window.scan_thread.get() != before);
    QVERIFY(QApplication::focusWidget() != window.all_levels_checkbox);
    if (stop) {
        // The results have not come yet: they are delivered through this thread's events.
        QCOMPARE(QApplication::focusWidget(), window.stop_button);
        QTest::keyClick(window.stop_button, Qt::Key_Space);
        QVERIFY(!window.stop_button->isEnabled());
    }
    QVERIFY(window_support::wait_for_scan_end(window));
    QVERIFY(stop || window.results_table->rowCount() > 0);
    QCOMPARE(QApplication::focusWidget(), widget);
}

// The table loses the focus while the window around it is already being destroyed: its keys
// must reach nothing of the window then (a sanitizer build sees any such access). The menu key
// still opens the row's menu, as a right click asks for it.
void TestKeyboard::destroyed_with_the_focus_in_the_table()
{
    auto shown = std::make_unique<ActiveWindow>(three_rows());
    QVERIFY(shown->active);
    QTableWidget *table = shown->window.results_table;
    table->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), table);
    QSignalSpy asked(table, &QWidget::customContextMenuRequested);
    QTest::keyClick(table, Qt::Key_Menu);
    QCOMPARE(asked.size(), 1);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
    QTRY_COMPARE(QApplication::focusWidget(), table);
    const QPointer<QTableWidget> gone = table;
    shown.reset();
    QVERIFY(gone.isNull());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
