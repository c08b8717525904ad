// The scan history in the window: a second scan's Change column, notices and drop-down, the
// rows exported as CSV and JSON, and a history that cannot be used, which stops nothing.
// Longer than most files: one program per room of the window, its cases sharing the helpers
// at its top, each a table of rows where cases differ only in their data.

#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextDocument>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>

#include "core/history/history.h"
#include "ui/file_names.h"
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

bool scan_and_keep(MainWindow &window, const std::string &folder, int min_mb = 1,
                   bool one_file_system = false)
{
    window.one_filesystem_checkbox->setChecked(one_file_system);
    window.min_size_spinbox->setValue(min_mb);
    window.selected_path_label->setText(qpath(folder));
    window.scan_button->click();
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

QStringList entries_of(const QComboBox &combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

// Whether every entry of `combo` fits in the field that shows the current one.
bool entries_fit(QComboBox &combo)
{
    const int current = combo.currentIndex();
    const auto restore = qScopeGuard([&] { combo.setCurrentIndex(current); });
    for (int i = 0; i < combo.count(); ++i) {
        combo.setCurrentIndex(i);
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.currentText = combo.currentText();
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, &combo);
        if (field.width() < combo.fontMetrics().horizontalAdvance(combo.currentText()))
            return false;
    }
    return true;
}

// What a person reads of `text` shown in `format`: rich text comes out rendered.
QString read_as(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Holds the history's worker before each job until released, as a store on a mount that
// stops answering holds it; shared with the hook, which may outlive the test.
struct HeldHistory {
    std::atomic<bool> holding{true};
    std::atomic<int> held{0};
    QSemaphore released;
};

ScannedFolder folder_of(const std::string &path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {path, {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), FileKind::folder}};
}

QByteArray slurp(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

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
    void damaged_record_stops_nothing_data();
    void damaged_record_stops_nothing();
    void busy_history_never_holds_the_window();
    void scans_made_otherwise_not_compared();
    void unchanged_folder_said_so();
    void incomplete_children_not_counted_data();
    void incomplete_children_not_counted();
    void names_stay_plain_text();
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
    QCOMPARE(table->columnCount(), 5);
    QVERIFY(window.history_combo->isHidden());
    QVERIFY(window.history_label->isHidden());
    QVERIFY(window.notice_label->isHidden());
    QCOMPARE(rows_of(*table),
             (QStringList{"shrinks.bin|20.00 MB|-", "grows.bin|10.00 MB|-", "goes.bin|7.00 MB|-",
                          "same.bin|5.00 MB|-"}));

    QVERIFY(make_sparse_file(folder + "/grows.bin", 11 * mib + 200 * 1024));
    QVERIFY(make_sparse_file(folder + "/shrinks.bin", 20 * mib - 300));
    QVERIFY(make_sparse_file(folder + "/added.bin", 6 * mib));
    QVERIFY(make_sparse_file(folder + "/small/b", 2 * mib)); // +2 MB, half the minimum
    QCOMPARE(::unlink((folder + "/goes.bin").c_str()), 0);
    QVERIFY(scan_and_keep(window, folder, 4));

    QCOMPARE(table->columnCount(), 6);
    QHeaderView *header = table->horizontalHeader();
    QCOMPARE(table->horizontalHeaderItem(results::change_column)->text(), QStringLiteral("Change"));
    QCOMPARE(header->visualIndex(results::change_column),
             header->visualIndex(results::size_column) + 1);
    // The one below the minimum that grew by half of it is listed, after the others.
    QCOMPARE(rows_of(*table),
             (QStringList{"shrinks.bin|20.00 MB|\u2212300.00 B", "grows.bin|11.20 MB|+1.20 MB",
                          "added.bin|6.00 MB|new", "same.bin|5.00 MB|", "small|3.00 MB|+2.00 MB"}));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QVariant colour = table->item(row, results::size_column)->data(Qt::ForegroundRole);
        if (row == 4)
            QCOMPARE(colour.value<QBrush>().color(), QColor(results::grown_colour));
        else
            QVERIFY(!colour.isValid());
    }
    // The count is that of the rows shown, the one the comparison added included.
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 5 item(s)"));

    // 11.2 + 20 MB - 300 B + 6 + 5 + 3 now against 10 + 20 + 5 + 7 + 1 then, the item gone
    // and the one below the minimum included.
    const QString text = window.notice_label->text();
    QVERIFY2(text.startsWith(QStringLiteral("Compared with the scan of ")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(": 2.20 MB more  \u00B7  1 item(s) gone since then "
                                          "(7.00 MB)")),
             qPrintable(text));
    QCOMPARE(window.notice_label->toolTip(), QStringLiteral("goes.bin (7.00 MB)"));
    QVERIFY(!window.history_combo->isHidden());
    QVERIFY(!window.history_label->isHidden());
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
    window.remover = [&](const ScannedFolder &scanned, const std::vector<ScanItem> &items,
                         const RemovalControl &control) {
        removed = items;
        return FileScanner::remove_scanned(scanned, items, control);
    };
    results::tick_box(*table, small_row)->setChecked(true);
    window_support::click_answering(
        window.delete_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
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
    const std::string db = data.path().toStdString() + "/clearloft/history.sqlite3";
    QVERIFY(QDir().mkpath(data.path() + "/clearloft"));
    sqlite3 *holder = nullptr;
    if (kind == "damaged") {
        std::ofstream(db) << std::string(4096, 'z');
    } else if (kind == "future" || kind == "locked") {
        QCOMPARE(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder,
                              kind == "future" ? "PRAGMA user_version = 7" : "BEGIN IMMEDIATE",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    } else {
        home = data.path() + "/clearloft/history.sqlite3";
        std::ofstream(db) << "a file where a folder should be";
    }
    const DataHome data_home(home);

    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder));
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.results_table->columnCount(), 5);
    QVERIFY2(window.notice_label->text().startsWith("History is unavailable: " + reason),
             qPrintable(window.notice_label->text()));
    QVERIFY(window.history_combo->isHidden());

    // Said once: the next scan goes on without it, and removal works. A damaged file was set
    // aside for a new history, which the first scan went into.
    QVERIFY(scan_and_keep(window, folder));
    if (kind == "damaged") {
        QVERIFY2(window.notice_label->text().startsWith(QStringLiteral("No change since")),
                 qPrintable(window.notice_label->text()));
        QCOMPARE(window.results_table->columnCount(), 6);
    } else {
        QVERIFY(window.notice_label->isHidden());
        QCOMPARE(window.results_table->columnCount(), 5);
    }
    results::tick_box(*window.results_table, 0)->setChecked(true);
    const auto seen = window_support::click_answering(
        window.delete_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[1].title, QStringLiteral("Success"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(folder + "/b.bin")));

    if (holder) {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    if (kind == "damaged") {
        // Kept aside whole, beside a new history that took the later scan.
        const QStringList aside = QDir(data.path() + "/clearloft")
                                      .entryList({QStringLiteral("history.sqlite3.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(slurp(data.path() + "/clearloft/" + aside[0]), QByteArray(4096, 'z'));
    }
}

void TestHistoryWindow::damaged_record_stops_nothing_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("a quadrillion children")
        << QByteArray("UPDATE scan SET child_count = 1000000000000000");
    QTest::newRow("minus one child") << QByteArray("UPDATE scan SET child_count = -1");
    QTest::newRow("records cut short") << QByteArray("UPDATE scan SET children = X'05616263'");
}

void TestHistoryWindow::damaged_record_stops_nothing()
{
    QFETCH(QByteArray, damage);
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    QVERIFY(make_sparse_file(folder + "/b.bin", 3 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open((data.path() + "/clearloft/history.sqlite3").toUtf8().constData(), &db),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, damage.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // Set aside, said so, and the window goes on: the rows, a removal, and a later scan
    // compared with this one in a new history.
    QVERIFY(scan_and_keep(window, folder));
    QCOMPARE(window.results_table->rowCount(), 2);
    QVERIFY2(window.notice_label->text().startsWith(QStringLiteral(
                 "History is unavailable: the history file was damaged; it was kept as ")),
             qPrintable(window.notice_label->text()));
    QCOMPARE(window.results_table->columnCount(), 5);
    results::tick_box(*window.results_table, 0)->setChecked(true);
    const auto seen = window_support::click_answering(
        window.delete_button,
        {window_support::press(QMessageBox::Yes), window_support::press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[1].title, QStringLiteral("Success"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(folder + "/b.bin")));
    QVERIFY(scan_and_keep(window, folder));
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|2.00 MB|"});
    QCOMPARE(QDir(data.path() + "/clearloft")
                 .entryList({QStringLiteral("history.sqlite3.damaged-*")})
                 .filter(QRegularExpression(QStringLiteral("[0-9]$")))
                 .size(),
             1);
}

void TestHistoryWindow::busy_history_never_holds_the_window()
{
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    const auto held = std::make_shared<HeldHistory>();
    const auto release = qScopeGuard([held] {
        held->holding = false;
        held->released.release(100);
    });
    const int workers = HistoryWorker::live();
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->history->before_job = [held] {
        if (!held->holding)
            return;
        ++held->held;
        held->released.acquire();
    };

    // The first scan is never kept: its worker hangs.
    QVERIFY(window_support::scan_through_window(*window, folder));
    QVERIFY(QTest::qWaitFor([&] { return held->held == 1; }));
    QVERIFY(!window->history->idle());

    // The second scan ends all the same, says once that it is not kept, and the window answers.
    QVERIFY(window_support::scan_through_window(*window, folder));
    const QString busy = QStringLiteral("The history is still busy: this scan was not kept");
    QVERIFY(!window->notice_label->isHidden());
    QCOMPARE(window->notice_label->text().count(busy), 1);
    QCOMPARE(window->results_table->rowCount(), 1);
    results::tick_box(*window->results_table, 0)->click();
    QVERIFY(!window->selection_size_label->text().isEmpty());
    QCOMPARE(held->held.load(), 1); // no second worker beside the first

    // Closed and gone, with the worker still held; released, it ends and goes by itself.
    window->close();
    window.reset();
    QCOMPARE(held->held.load(), 1);
    QCOMPARE(HistoryWorker::live(), workers + 1);
    held->holding = false;
    held->released.release();
    QVERIFY(QTest::qWaitFor([&] { return HistoryWorker::live() == workers; }));
}

void TestHistoryWindow::scans_made_otherwise_not_compared()
{
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder, 1, false));
    QVERIFY(make_sparse_file(folder + "/a.bin", 3 * mib));

    // Made with Stay on this file system: the scan before counted other things.
    QVERIFY(scan_and_keep(window, folder, 1, true));
    QCOMPARE(window.results_table->columnCount(), 5);
    QVERIFY(window.history_combo->isHidden());
    QVERIFY(window.notice_label->isHidden());
    QVERIFY(scan_and_keep(window, folder, 1, true));
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|3.00 MB|"});
    QVERIFY(scan_and_keep(window, folder, 1, true));
    const QString only = QStringLiteral(" \u00B7 this file system only");
    QStringList entries = entries_of(*window.history_combo);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0], "Last scan" + only);
    QVERIFY2(entries[1].endsWith(only), qPrintable(entries[1]));

    // Unticked again: compared with the one scan made so, which had 2 MB.
    QVERIFY(scan_and_keep(window, folder, 1, false));
    QCOMPARE(rows_of(*window.results_table), QStringList{"a.bin|3.00 MB|+1.00 MB"});
    QCOMPARE(entries_of(*window.history_combo), QStringList{"Last scan"});
    QVERIFY(scan_and_keep(window, folder, 1, false));
    QVERIFY(scan_and_keep(window, folder, 1, false));

    // Each by its date to the second, no two alike, though made within one second.
    entries = entries_of(*window.history_combo);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), 3);
    for (const QString &entry : entries.mid(1))
        QVERIFY2(entry.contains(QRegularExpression(QStringLiteral("\\d:\\d\\d:\\d\\d"))),
                 qPrintable(entry));
    QVERIFY(!entries.join(u'|').contains(only));
}

void TestHistoryWindow::unchanged_folder_said_so()
{
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    QVERIFY(make_sparse_file(folder + "/a.bin", 2 * mib));
    QVERIFY(make_sparse_file(folder + "/b.bin", 3 * mib));
    MainWindow window;
    window.show();
    QVERIFY(scan_and_keep(window, folder, 1, true));
    QVERIFY(scan_and_keep(window, folder, 1, true));
    QVERIFY(scan_and_keep(window, folder, 1, true));
    const QString text = window.notice_label->text();
    QVERIFY2(text.startsWith(QStringLiteral("No change since the scan of ")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("0.00 B")), qPrintable(text));

    // The drop-down shows the whole of each entry, the longest included, once laid out.
    QVERIFY(QTest::qWaitFor([&] { return entries_fit(*window.history_combo); }));

    // A single byte more is a change.
    QVERIFY(make_sparse_file(folder + "/b.bin", 3 * mib + 1));
    QVERIFY(scan_and_keep(window, folder, 1, true));
    QVERIFY2(window.notice_label->text().endsWith(QStringLiteral(": 1.00 B more")),
             qPrintable(window.notice_label->text()));
}

void TestHistoryWindow::incomplete_children_not_counted_data()
{
    QTest::addColumn<bool>("then_incomplete");
    QTest::addColumn<bool>("now_incomplete");
    QTest::addColumn<int>("folder_then_mb");
    QTest::addColumn<int>("folder_now_mb");
    QTest::addColumn<int>("file_now_mb");
    QTest::addColumn<QString>("notice");
    const QString same = QStringLiteral("No change since the scan of ");
    QTest::newRow("unreadable now") << false << true << 5 << 1 << 2 << same;
    QTest::newRow("unreadable then") << true << false << 1 << 5 << 2 << same;
    QTest::newRow("both") << true << true << 4 << 1 << 2 << same;
    QTest::newRow("another grew") << false << true << 5 << 1 << 3 << ": 1.00 MB more";
}

void TestHistoryWindow::incomplete_children_not_counted()
{
    // The history as the window drives it, given what a scan with unreadable folders beneath
    // a child measured: that child's change is no shrink and no growth, said "incomplete".
    QFETCH(bool, then_incomplete);
    QFETCH(bool, now_incomplete);
    QFETCH(int, folder_then_mb);
    QFETCH(int, folder_now_mb);
    QFETCH(int, file_now_mb);
    QFETCH(QString, notice);
    QTemporaryDir data;
    const DataHome home(data.path());
    QTemporaryDir tmp;
    const std::string path = tmp.path().toStdString();
    QVERIFY(make_dir(path + "/locked"));
    QVERIFY(make_sparse_file(path + "/file.bin", 2 * mib));
    const ScannedFolder folder = folder_of(path);
    const auto measured = [&](int folder_mb, int file_mb, bool incomplete) {
        MeasuredChild inside{"locked",
                             folder_of(path + "/locked").identity,
                             std::uint64_t(folder_mb) * mib,
                             {},
                             incomplete};
        MeasuredChild file{"file.bin",
                           folder_of(path + "/file.bin").identity,
                           std::uint64_t(file_mb) * mib,
                           {},
                           false};
        file.identity.kind = FileKind::file;
        return std::vector<MeasuredChild>{inside, file};
    };

    QTableWidget table;
    results::set_up(table);
    QComboBox combo;
    ScanResults results;
    ScanHistory history(
        &table, &combo, results, [](QCheckBox *, int) {}, nullptr);
    const auto show = [&](int folder_mb, int file_mb, bool incomplete) {
        results.set_scan(
            {window_support::item_of(path, "locked", std::uint64_t(folder_mb) * mib, "folder"),
             window_support::item_of(path, "file.bin", std::uint64_t(file_mb) * mib, "file")},
            {}, mib, folder);
        results::fill(table, results.items(), [](QCheckBox *, int) {});
        history.scan_shown(folder, mib, measured(folder_mb, file_mb, incomplete), {}, false);
        return QTest::qWaitFor([&] { return history.idle(); }, 30000);
    };
    QVERIFY(show(folder_then_mb, 2, then_incomplete));
    QVERIFY(show(folder_now_mb, file_now_mb, now_incomplete));

    QVERIFY2(history.notices().join(u'|').contains(notice),
             qPrintable(history.notices().join(u'|')));
    QVERIFY(!history.notices().join(u'|').contains(QStringLiteral("less")));
    // The rows stand largest first: each item by its index among them.
    const int locked = results.index_of(path + "/locked");
    const int file = results.index_of(path + "/file.bin");
    QVERIFY(history.change_of(locked).has_value());
    QVERIFY(history.change_of(locked)->incomplete);
    QVERIFY(!history.change_of(file)->incomplete);
    const int row = results::row_of_path(table, path + "/locked");
    QCOMPARE(table.item(row, results::change_column)->text(), QStringLiteral("incomplete"));

    // Each scan kept marked as made so, the newest first.
    history::Store store;
    const std::vector<history::StoredScan> kept = store.scans_of(folder);
    QCOMPARE(kept.size(), std::size_t(2));
    QCOMPARE(kept[0].incomplete, now_incomplete);
    QCOMPARE(kept[1].incomplete, then_incomplete);
}

void TestHistoryWindow::names_stay_plain_text()
{
    // Names and paths holding markup, as another user may choose them, through every text of
    // the history: the gone items' tool tip, and the notice naming the damaged file set aside.
    // The largest goes first, where Qt looks for markup.
    const QStringList names = {"two\nlines",
                               "&amp;",
                               "<table><tr><td>cell",
                               "<img src=\"x.png\">",
                               "<a href=\"x.invalid\">link",
                               "<b>bold"};
    QTemporaryDir root;
    const QString marked = root.path() + "/<i>data</i>";
    QVERIFY(QDir().mkpath(marked + "/clearloft"));
    const DataHome home(marked);
    const std::string folder = root.path().toStdString() + "/scanned";
    QVERIFY(make_dir(folder));
    std::uint64_t size = 2 * mib;
    QStringList gone;
    for (const QString &name : names) {
        QVERIFY(make_sparse_file(folder + "/" + name.toStdString(), size));
        // The newline shown by its code: one line per item.
        gone.prepend(display_name(name.toStdString()) + " (" +
                     FileScanner::format_size(size).c_str() + ")");
        size += mib;
    }
    {
        MainWindow window;
        window.show();
        QVERIFY(scan_and_keep(window, folder));
        for (const QString &name : names)
            QCOMPARE(::unlink((folder + "/" + name.toStdString()).c_str()), 0);
        QVERIFY(scan_and_keep(window, folder));
        QCOMPARE(window.history->details(), gone.join(u'\n'));
        QCOMPARE(read_as(window.notice_label->toolTip(), Qt::AutoText), gone.join(u'\n'));
    }

    // The history file damaged: its new name, in the data home's, is read as written.
    const QString db = marked + "/clearloft/history.sqlite3";
    QFile::remove(db + "-wal");
    QFile::remove(db + "-shm");
    std::ofstream(QFile::encodeName(db).toStdString()) << std::string(4096, 'z');
    MainWindow again;
    again.show();
    QVERIFY(scan_and_keep(again, folder));
    const QString text = read_as(again.notice_label->text(), again.notice_label->textFormat());
    QVERIFY2(
        text.startsWith("History is unavailable: the history file was damaged; it was kept as " +
                        marked + "/clearloft/history.sqlite3.damaged-"),
        qPrintable(text));
}

// This program needs the full QApplication that QTEST_MAIN sets up, because it makes real windows
// and widgets.
QTEST_MAIN(TestHistoryWindow)
#include "test_history_window.moc"
