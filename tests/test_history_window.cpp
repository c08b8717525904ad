// The scan history in the window: a second scan's Change column, notices and drop-down, the
// rows exported as CSV and JSON, and a history that cannot be used, which stops nothing.

#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <fstream>
#include <string>

#include "core/history.h"
#include "export_support.h"
#include "test_support.h"
#include "window_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;
using window_support::mib;
using window_support::qpath;

namespace {

// Sets XDG_DATA_HOME while it lives, for the windows made meanwhile.
class DataHome {
public:
    // Create it before the window, so that the window is destroyed first and the variable stays in
    // force for its whole life.
    explicit DataHome(const QString &path) : saved_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    // Being in a destructor, this also runs when a failed QVERIFY leaves the test early, so later
    // tests do not inherit the temporary path.
    ~DataHome() { qputenv("XDG_DATA_HOME", saved_); }

private:
    QByteArray saved_;
};

// Sets the minimum and the folder and clicks Scan, then waits until both the scan and the history
// work are over. It gives false on a timeout, so callers wrap it in QVERIFY.
bool scan_and_keep(MainWindow &window, const std::string &folder, int min_mb = 1)
{
    window.min_size_spinbox->setValue(min_mb);
    window.selected_path_label->setText(qpath(folder));
    window.scan_button->click();
    // The order matters: asked while the scan still runs, the history could be idle simply because
    // it has not been given anything yet.
    return window_support::wait_for_scan_end(window) &&
        QTest::qWaitFor([&] { return window.history->idle(); }, 30000);
}

// "name|size|change" per row, in the order the rows stand.
QStringList rows_of(const QTableWidget &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        // There is no item when the table lacks the column, which gives "-". An empty text means
        // something else: compared, and unchanged.
        const QTableWidgetItem *change = table.item(row, results::change_column);
        rows << table.item(row, results::name_column)->text() + u'|' +
                table.item(row, results::size_column)->text() + u'|' +
                (change ? change->text() : QStringLiteral("-"));
    }
    return rows;
}

QByteArray slurp(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

// Each test points the data home at a temporary folder of its own and scans another, so the first
// scan in a test never finds an earlier one and the database is never among the scanned files.
class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void second_scan_shows_what_changed();
    void removed_rows_stay_out();
    void earlier_scan_chosen();
    void exported_rows_match_the_table_data();
    void exported_rows_match_the_table();
    void history_that_cannot_be_used_data();
    void history_that_cannot_be_used();
};

void TestHistoryWindow::second_scan_shows_what_changed()
{
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/grows.bin", 10 * mib));
    QVERIFY(make_sparse_file(folder + "/shrinks.bin", 20 * mib));
    QVERIFY(make_sparse_file(folder + "/same.bin", 5 * mib));
    QVERIFY(make_sparse_file(folder + "/goes.bin", 7 * mib));
    QVERIFY(make_dir(folder + "/small"));
    QVERIFY(make_sparse_file(folder + "/small/a", 1 * mib));

    MainWindow window;
    window.show();
    // A first scan: the five columns, no drop-down, no notice.
    QVERIFY(scan_and_keep(window, folder, 4));
    QTableWidget *table = window.results_table;
    // At a minimum of 4 MB the folder small, at 1 MB, is kept in the history but not listed. That
    // is what lets it turn up later as one that grew.
    QCOMPARE(table->columnCount(), 5);
    QVERIFY(window.history_combo->isHidden());
    QVERIFY(window.history_label->isHidden());
    QVERIFY(window.notice_label->isHidden());
    QCOMPARE(rows_of(*table),
             (QStringList{"shrinks.bin|20.00 MB|-", "grows.bin|10.00 MB|-", "goes.bin|7.00 MB|-",
                          "same.bin|5.00 MB|-"}));

    // This makes 11.195 MB, which is shown as 11.20, and a change of 1.195 MB, shown as +1.20.
    QVERIFY(make_sparse_file(folder + "/grows.bin", 11 * mib + 200 * 1024));
    // A loss of 300 bytes is too little to alter the "20.00 MB" in the Size column, yet the Change
    // column must still show it.
    QVERIFY(make_sparse_file(folder + "/shrinks.bin", 20 * mib - 300));
    QVERIFY(make_sparse_file(folder + "/added.bin", 6 * mib));
    QVERIFY(make_sparse_file(folder + "/small/b", 2 * mib)); // +2 MB, half the minimum
    QCOMPARE(::unlink((folder + "/goes.bin").c_str()), 0);
    QVERIFY(scan_and_keep(window, folder, 4));

    QCOMPARE(table->columnCount(), 6);
    QHeaderView *header = table->horizontalHeader();
    QCOMPARE(table->horizontalHeaderItem(results::change_column)->text(), QStringLiteral("Change"));
    // visualIndex is the place where a column is drawn, which can differ from the logical index
    // used to fetch its items. The test asks for Change to be drawn directly after Size.
    QCOMPARE(header->visualIndex(results::change_column),
             header->visualIndex(results::size_column) + 1);
    // The one below the minimum that grew by half of it is listed, after the others.
    QCOMPARE(rows_of(*table),
             (QStringList{"shrinks.bin|20.00 MB|\u2212300.00 B", "grows.bin|11.20 MB|+1.20 MB",
                          "added.bin|6.00 MB|new", "same.bin|5.00 MB|", "small|3.00 MB|+2.00 MB"}));
    for (int row = 0; row < table->rowCount(); ++row) {
        // Only the grown row, fifth in this order, has a colour set on its size. The others must
        // have none at all, so that they follow the table's own colours.
        const QVariant colour = table->item(row, results::size_column)->data(Qt::ForegroundRole);
        if (row == 4)
            QCOMPARE(colour.value<QBrush>().color(), QColor(results::grown_colour));
        else
            QVERIFY(!colour.isValid());
    }
    // The count is of items the scan found at the minimum, so it says 4 although the table has
    // five rows.
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 4 item(s)"));

    // 11.2 + 20 MB - 300 B + 6 + 5 + 3 now against 10 + 20 + 5 + 7 + 1 then, the item gone
    // and the one below the minimum included.
    const QString text = window.notice_label->text();
    // The text between the two checked ends is the earlier scan's time, which differs from run to
    // run. The amount is 45.195 MB less the 300 bytes against 43 MB, so about 2.195, shown as
    // 2.20.
    QVERIFY2(text.startsWith(QStringLiteral("Compared with the scan of ")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(": 2.20 MB more  \u00B7  1 item(s) gone since then "
                                          "(7.00 MB)")),
             qPrintable(text));
    QCOMPARE(window.notice_label->toolTip(), QStringLiteral("goes.bin (7.00 MB)"));
    QVERIFY(!window.history_combo->isHidden());
    QVERIFY(!window.history_label->isHidden());
    // The drop-down lists only earlier scans: after two scans there is one entry, as the current
    // one is not offered for comparison with itself.
    QCOMPARE(window.history_combo->count(), 1);
    QCOMPARE(window.history_combo->currentText(), QStringLiteral("Last scan"));

    // The change sorts by signed bytes, a new item by its whole size.
    header->setSortIndicator(results::change_column, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, results::name_column)->text();
    QCOMPARE(names, (QStringList{"shrinks.bin", "same.bin", "grows.bin", "small", "added.bin"}));

    // The grown row can be removed like any other: it carries what the scan found.
    const int small_row = results::row_of_path(*table, folder + "/small");
    QVERIFY(small_row >= 0);
    std::vector<ScanItem> removed;
    // Records what the window hands over and then does the real removal, so the test can check
    // both the chosen items and the effect on disk.
    window.remover = [&](const ScannedFolder &scanned, const std::vector<ScanItem> &items,
                         const RemovalControl &control) {
        removed = items;
        return FileScanner::remove_scanned(scanned, items, control);
    };
    results::tick_box(*table, small_row)->setChecked(true);
    // Two boxes appear in turn: the confirmation, answered Yes, and the report, answered Ok.
    window_support::click_answering(
        window.delete_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
    // Only the ticked row is handed over, and the folder is really gone afterwards, so the row had
    // the path and identity that the removal needs.
    QCOMPARE(removed.size(), std::size_t(1));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(folder + "/small")));
}

void TestHistoryWindow::removed_rows_stay_out()
{
    // A row of the scan and a row that grew below the minimum, both moved to the trash: drawn
    // again with the other size and back, neither comes back.
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/same.bin", 5 * mib));
    QVERIFY(make_sparse_file(folder + "/other.bin", 6 * mib));
    QVERIFY(make_dir(folder + "/small"));
    QVERIFY(make_sparse_file(folder + "/small/a", 1 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder, 4));
    // small goes from 1 MB to 3 MB, and a gain of 2 MB is half the minimum. It therefore becomes
    // the third row beside the two files.
    QVERIFY(make_sparse_file(folder + "/small/b", 2 * mib));
    QVERIFY(scan_and_keep(window, folder, 4));
    QTableWidget *table = window.results_table;
    QCOMPARE(table->rowCount(), 3);

    // Said to be moved, and left in place: only the table is looked at.
    window.trasher = [](const ScannedFolder &, const std::vector<ScanItem> &items,
                        const RemovalControl &) {
        std::vector<RemovalOutcome> outcomes;
        for (const ScanItem &item : items)
            outcomes.push_back({item.path, ""});
        return outcomes;
    };
    // The row is looked up anew for each name, so the test does not depend on the order of the
    // table.
    for (const char *name : {"/same.bin", "/small"})
        results::tick_box(*table, results::row_of_path(*table, folder + name))->setChecked(true);
    window_support::click_answering(
        window.trash_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
    // other.bin did not change between the scans, so its Change cell is present but empty.
    QCOMPARE(rows_of(*table), QStringList{"other.bin|6.00 MB|"});
    // The first click shows the sizes at every level and the second goes back, each drawing the
    // rows anew. Both removed things still exist on disk, so only the window's own record of the
    // removal can keep them out.
    window.all_levels_checkbox->click();
    window.all_levels_checkbox->click();
    QCOMPARE(rows_of(*table), QStringList{"other.bin|6.00 MB|"});
}

void TestHistoryWindow::earlier_scan_chosen()
{
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder));
    QVERIFY(make_sparse_file(folder + "/a.bin", 3 * mib));
    QVERIFY(scan_and_keep(window, folder));
    QVERIFY(make_sparse_file(folder + "/a.bin", 5 * mib));
    QVERIFY(scan_and_keep(window, folder));
    // The default comparison is with the scan just before: 5 MB against 3 MB.
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|5.00 MB|+2.00 MB"});
    QCOMPARE(window.history_combo->count(), 2);
    QCOMPARE(window.history_combo->itemText(0), QStringLiteral("Last scan"));

    // The first scan of the three.
    window.history_combo->setCurrentIndex(1);
    emit window.history_combo->activated(1);
    // The children of an older scan have to be fetched through the history, so the new rows are
    // there only once it is idle.
    QVERIFY(QTest::qWaitFor([&] { return window.history->idle(); }, 30000));
    // Measured against the first scan the change is 5 - 2 = 3 MB. The size is unchanged, since
    // only the comparison was swapped.
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|5.00 MB|+3.00 MB"});
    QVERIFY(window.notice_label->text().endsWith(QStringLiteral(": 3.00 MB more")));

    window.history_combo->setCurrentIndex(0);
    emit window.history_combo->activated(0);
    // Checked without a wait: going back to the last scan has to take effect at once.
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|5.00 MB|+2.00 MB"});

    // Clear Results takes the comparison away with the rows.
    window.clear_button->click();
    QCOMPARE(window.results_table->columnCount(), 5);
    QVERIFY(window.history_combo->isHidden());
    QVERIFY(window.history_label->isHidden());
    QVERIFY(window.notice_label->isHidden());
}

void TestHistoryWindow::exported_rows_match_the_table_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << ".csv";
    QTest::newRow("json") << ".json";
}

void TestHistoryWindow::exported_rows_match_the_table()
{
    QFETCH(QString, suffix);
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    // The scan covers a subfolder because the exported file is written to the temporary folder
    // itself and would otherwise be found by the later scan.
    const std::string folder = tmp.path().toStdString() + "/scanned";
    QVERIFY(make_dir(folder));
    // The name has a byte that is not UTF-8, which forces shell quoting, and a comma and double
    // quotes, which the CSV writer must quote in turn.
    const std::string odd = "caf\xe9,\"x\"";
    QVERIFY(make_sparse_file(folder + "/" + odd, 3 * mib));
    QVERIFY(make_sparse_file(folder + "/plain.bin", 2 * mib));
    QVERIFY(make_sparse_file(folder + "/gone.bin", 2 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder));
    QVERIFY(make_sparse_file(folder + "/plain.bin", 4 * mib));
    QVERIFY(make_sparse_file(folder + "/new.bin", 5 * mib));
    // A child that is gone has no row in the table, so it must not appear in the export either.
    QCOMPARE(::unlink((folder + "/gone.bin").c_str()), 0);
    QVERIFY(scan_and_keep(window, folder));
    QTableWidget *table = window.results_table;
    // Sorted by name, as the user left it: the export keeps the rows' order.
    table->horizontalHeader()->setSortIndicator(results::name_column, Qt::AscendingOrder);

    // Through the header's menu, as a user would.
    const QString file = tmp.path() + "/rows" + suffix;
    // Takes the place of the file dialog, which would otherwise wait for a user.
    window.export_file_chooser = [&] { return file; };
    window.show_header_menu(QPoint(10, 5));
    QMenu *menu = nullptr;
    // The menu is found as the active popup, once it is open. Waiting for it also gives the event
    // loop time to show it.
    QVERIFY(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction *action = menu->findChild<QAction *>(QStringLiteral("export_action"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Export..."));
    // Triggering the action directly does not close the menu as a mouse click would, so that is
    // done separately.
    action->trigger();
    menu->close();
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(file); }));

    // mid(1) drops the dot, so ".csv" selects the parser by the name "csv".
    const QList<QJsonObject> rows = export_support::parsed(slurp(file), suffix.mid(1));
    QCOMPARE(rows.size(), table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        const QJsonObject &exported = rows[row];
        // The path is taken as bytes from the window, because the text in a cell cannot hold the
        // odd name exactly.
        const std::string path = window.row_path(row);
        const bool is_odd = path.ends_with(odd);
        // The exported name is shell-quoted when it needs it, with 0xE9 written as \351. The comma
        // and double quotes stay as they are within $'...'; a plain name is exported as the table
        // shows it.
        QCOMPARE(exported["name"].toString(),
                 is_odd ? QStringLiteral("$'caf\\351,\"x\"'")
                        : table->item(row, results::name_column)->text());
        QCOMPARE(exported["path"].toString(),
                 is_odd ? QString::fromStdString("$'" + folder + "/caf\\351,\"x\"'") : qpath(path));
        QCOMPARE(exported["type"].toString(),
                 table->item(row, results::type_column)->text().toLower());
        // Exact bytes, taken from the value behind the cell and not from its rounded text.
        QCOMPARE(exported["bytes"].toInteger(),
                 table->item(row, results::size_column)->data(results::size_role).toLongLong());
        const QTableWidgetItem *change = table->item(row, results::change_column);
        // The export spells out what the cell leaves blank: an unchanged item has an empty cell
        // but is written as "0", and a changed one as its signed byte count.
        const QString change_bytes = change->text() == QStringLiteral("new")
            ? QStringLiteral("new")
            : QString::number(change->data(results::change_role).toLongLong());
        QCOMPARE(exported["change"].toString(), change_bytes);
        // Only the JSON form has path_hex, which gives the path back byte for byte even where it
        // is not text.
        if (suffix == ".json")
            QCOMPARE(QByteArray::fromHex(exported["path_hex"].toString().toLatin1()),
                     QByteArray::fromStdString(path));
    }
    QStringList order;
    for (const QJsonObject &exported : rows)
        order << exported["change"].toString();
    // By name the odd file comes first, unchanged, then new.bin, then plain.bin, which went from 2
    // MB to 4 MB.
    QCOMPARE(order, (QStringList{"0", "new", QString::number(2 * mib)}));

    // With every level shown, a folder whose file lies twelve levels down is written with it.
    std::string deep = folder + "/deep";
    QVERIFY(make_dir(deep));
    for (int level = 0; level < 11; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/far", 6 * mib));
    QVERIFY(scan_and_keep(window, folder));
    window.all_levels_checkbox->click();
    // With the old export out of the way, the rows read below can come only from the new one.
    QVERIFY(QFile::remove(file));
    window.export_results(file);
    // Without this flag the loop would pass silently if the folder were missing from the export.
    bool written = false;
    for (const QJsonObject &exported : export_support::parsed(slurp(file), suffix.mid(1)))
        if (exported["name"].toString() == QStringLiteral("deep")) {
            QCOMPARE(exported["bytes"].toInteger(), qint64(6 * mib));
            written = true;
        }
    QVERIFY(written);
    // QTemporaryDir removes by names as text, which this one is not.
    QCOMPARE(::unlink((folder + "/" + odd).c_str()), 0);
}

void TestHistoryWindow::history_that_cannot_be_used_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << "damaged"
                             << "the history file was damaged; it was kept as ";
    QTest::newRow("newer schema") << "future"
                                  << "it was written by a newer version of Clearloft (schema 7)";
    QTest::newRow("locked by another") << "locked"
                                       << "it is in use by another Clearloft";
    QTest::newRow("no folder for it") << "no folder"
                                      << "Not a directory";
}

void TestHistoryWindow::history_that_cannot_be_used()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir data;
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    QVERIFY(make_sparse_file(folder + "/b.bin", 3 * mib));
    QString home = data.path();
    // The place where the program looks for its history when the data home is data.path(). The
    // cases below put something unusable there.
    const std::string db = data.path().toStdString() + "/clearloft/history.sqlite3";
    QVERIFY(QDir().mkpath(data.path() + "/clearloft"));
    sqlite3 *holder = nullptr;
    if (kind == "damaged") {
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before the window can open the file.
        std::ofstream(db) << std::string(4096, 'z');
    } else if (kind == "future" || kind == "locked") {
        // SQLite creates the file here. One case gives it a schema number above the program's own,
        // the other keeps an open write transaction in it.
        QCOMPARE(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder,
                              kind == "future" ? "PRAGMA user_version = 7" : "BEGIN IMMEDIATE",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    } else {
        // The data home itself becomes a regular file, so the history's folder below it cannot be
        // created.
        home = data.path() + "/clearloft/history.sqlite3";
        std::ofstream(db) << "a file where a folder should be";
    }
    // Set once the case has settled on its path and before the window is made, since the window is
    // to use this data home.
    const DataHome data_home(home);

    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder));
    // The scan's own result is complete whatever the history does: both files are listed, without
    // a Change column.
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.results_table->columnCount(), 5);
    // Only the beginning is compared, because the damaged case goes on with the name of the file
    // that was kept, which is not known beforehand.
    QVERIFY2(window.notice_label->text().startsWith("History is unavailable: " + reason),
             qPrintable(window.notice_label->text()));
    QVERIFY(window.history_combo->isHidden());

    // Said once: the next scan goes on without it, and removal works. A damaged file was set
    // aside for a new history, which the first scan went into.
    QVERIFY(scan_and_keep(window, folder));
    if (kind == "damaged") {
        QVERIFY2(window.notice_label->text().startsWith(QStringLiteral("Compared with")),
                 qPrintable(window.notice_label->text()));
        QCOMPARE(window.results_table->columnCount(), 6);
    } else {
        // The reason was already given after the first scan, so the notice is hidden here and the
        // table keeps its five columns.
        QVERIFY(window.notice_label->isHidden());
        QCOMPARE(window.results_table->columnCount(), 5);
    }
    // The first row is b.bin, as the larger file at 3 MB stands above a.bin at 2 MB.
    results::tick_box(*window.results_table, 0)->setChecked(true);
    const auto seen = window_support::click_answering(
        window.delete_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
    // Exactly two boxes, the confirmation and the report, so no extra message about the history
    // comes up during the removal.
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[1].title, QStringLiteral("Success"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(folder + "/b.bin")));

    if (holder) {
        // Ends the transaction of the locked case. The other case has none open, and the result is
        // not looked at.
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    if (kind == "damaged") {
        // Kept aside whole, beside a new history that took the later scan.
        const QStringList aside = QDir(data.path() + "/clearloft")
                                      .entryList({QStringLiteral("history.sqlite3.damaged-*")});
        // Exactly one file was set aside, so the second scan accepted the new history and did not
        // take it for damaged again.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(slurp(data.path() + "/clearloft/" + aside[0]), QByteArray(4096, 'z'));
    }
}

// This program needs the full QApplication that QTEST_MAIN sets up, because it makes real windows
// and widgets.
QTEST_MAIN(TestHistoryWindow)
#include "test_history_window.moc"
