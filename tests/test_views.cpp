// The views beside the results table that list what lies beneath the direct children: the
// largest files and the file types, driven through the real window on the offscreen platform
// over a fixture tree it scans, and removals from the largest files through the one removal
// flow.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/removal/protected_items.h"
#include "test_support.h"
#include "ui/file_types_view.h"
#include "ui/largest_files_view.h"
#include "ui/main_window.h"
#include "window_support.h"

using test_support::exists_here;
using test_support::make_dir;
using test_support::make_sparse_file;
using test_support::StdoutCapture;
using namespace window_support;

namespace {

constexpr std::uint64_t kib = 1024;

// A regular file as find lists it: its size and whole path.
struct Found {
    std::uint64_t size = 0;
    QByteArray path;
    bool operator==(const Found &) const = default;
};

bool write_data(const std::string &path, std::uint64_t size)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) &&
        file.write(QByteArray(qsizetype(size), 'x')) == qsizetype(size);
}

// root/ big.iso (5 MiB), README (300 B), caf\xE9.dat (a name that is not UTF-8), d1/bulk.bin
// (2 MiB, so that d1 is a row of the table), then a chain d1/d2/.../d15 with one file at each
// depth, two of equal size, one with a second name (a hard link) one level down; outside/ holds the
// same chain's names, where a folder swapped for a link would lead.
struct Tree {
    QTemporaryDir tmp;
    std::string base = tmp.path().toStdString();
    std::string root = base + "/root";
    std::string outside = base + "/outside";
    // Qt cannot name every file of it; std::filesystem works on the bytes.
    ~Tree()
    {
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }

    // The folder at depth `depth` of the chain ("" for root itself).
    std::string chain(int depth, const std::string &top) const
    {
        std::string path = top;
        for (int level = 1; level <= depth; ++level)
            path += "/d" + std::to_string(level);
        return path;
    }
    std::string file_at(int depth) const
    {
        return chain(depth, root) + "/f" + std::to_string(depth) + (depth % 3 ? ".bin" : ".Log");
    }

    bool build() const
    {
        if (!make_dir(root) || !make_dir(outside) ||
            !make_sparse_file(root + "/big.iso", 5 * mib) ||
            !make_sparse_file(root + "/README", 300) ||
            !make_sparse_file(root + "/caf\xE9.dat", 40 * kib) || !make_dir(root + "/d1") ||
            !make_sparse_file(root + "/d1/bulk.bin", 2 * mib))
            return false;
        for (int depth = 1; depth <= 15; ++depth) {
            if ((depth > 1 && !make_dir(chain(depth, root))) || !make_dir(chain(depth, outside)))
                return false;
            // Depths 4 and 5 equal: their order is the paths'.
            const std::uint64_t size = depth == 5 ? 4 * 10 * kib : depth * 10 * kib;
            // The file with two names holds data: what removing it frees is not nothing.
            if (!(depth == 2 ? write_data(file_at(depth), size)
                             : make_sparse_file(file_at(depth), size)) ||
                !make_sparse_file(chain(depth, outside) + "/f" + std::to_string(depth) + ".bin",
                                  size))
                return false;
        }
        return ::link(file_at(2).c_str(), (chain(3, root) + "/second-name.bin").c_str()) == 0;
    }
};

// The regular files beneath `root` as `find -type f -printf '%s %p\n'` lists them, largest first
// and equal sizes by path bytes; with `max_folder_depth`, those in folders no deeper.
std::vector<Found> find_files(const std::string &root, int max_folder_depth = 1000)
{
    QProcess find;
    find.start(QStringLiteral("find"),
               {QFile::decodeName(QByteArray::fromStdString(root)), QStringLiteral("-type"),
                QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s %p\\n")});
    if (!find.waitForFinished())
        return {};
    std::vector<Found> files;
    for (const QByteArray &line : find.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        Found found{line.left(space).toULongLong(), line.mid(space + 1)};
        if (found.path.mid(qsizetype(root.size()) + 1).count('/') <= max_folder_depth)
            files.push_back(found);
    }
    std::sort(files.begin(), files.end(), [](const Found &a, const Found &b) {
        return a.size != b.size ? a.size > b.size : a.path < b.path;
    });
    return files;
}

std::vector<Found> rows_of(const QAbstractItemModel &model)
{
    std::vector<Found> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, LargestFilesModel::name_column);
        rows.push_back({model.data(index, LargestFilesModel::size_role).toULongLong(),
                        model.data(index, LargestFilesModel::path_role).toByteArray()});
    }
    return rows;
}

// The type find's name has in the types' view.
QString type_of(const QByteArray &path)
{
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot + 1 == name.size() || name.size() - dot - 1 > 16)
        return QStringLiteral("no extension");
    return QStringLiteral(".") + QString::fromLatin1(name.mid(dot + 1).toLower());
}

int row_of(const QAbstractItemModel &model, const std::string &path)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0), LargestFilesModel::path_role).toByteArray() ==
            QByteArray::fromStdString(path))
            return row;
    return -1;
}

QTableView &largest(MainWindow &window) { return *window.largest_files_view->largest_files_table; }

// Scans the tree with Largest Files shown and its table holding the keyboard.
bool scan_with_views(MainWindow &window, const Tree &tree)
{
    window.show_largest_files_action->setChecked(true);
    if (!scan_through_window(window, tree.root))
        return false;
    largest(window).setFocus();
    return true;
}

// Highlights `path`'s row alone in the largest files.
bool highlight(MainWindow &window, const std::string &path)
{
    QTableView &table = largest(window);
    const int row = row_of(*table.model(), path);
    if (row < 0)
        return false;
    // Whatever modifier the last key left behind: this row alone.
    table.selectionModel()->setCurrentIndex(table.model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    table.setFocus();
    return true;
}

std::uint64_t child_size(const MainWindow &window, const std::string &path)
{
    const int row = results::row_of_path(*window.results_table, path);
    QTableWidgetItem *cell =
        row < 0 ? nullptr : window.results_table->item(row, results::size_column);
    return cell ? cell->data(results::size_role).toULongLong() : 0;
}

} // namespace

class TestViews : public QObject {
    Q_OBJECT

    // The trash goes here: GLib reads these once per process, before any trash is used.
    QTemporaryDir home_;

private slots:
    void initTestCase();
    void largest_files_data();
    void largest_files();
    void file_types();
    void removal_refused_data();
    void removal_refused();
    void removal_shrinks_the_child();
    void folder_beneath_leaves_the_results();
    void reached_by_keyboard();
    void stopped_scan();
    void question_frees_a_linked_file_once();
};

void TestViews::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()) + "/data");
}

void TestViews::largest_files_data()
{
    QTest::addColumn<bool>("every_level");
    QTest::newRow("ten levels") << false;
    QTest::newRow("every level") << true;
}

// Every regular file at any depth, the small ones too (the minimum is the table's), by the size
// the table counts: files below ten levels only with Count every level. A name with a second
// name is listed under each.
void TestViews::largest_files()
{
    QFETCH(bool, every_level);
    Tree tree;
    QVERIFY(tree.build());
    MainWindow window;
    window.show();
    window.all_levels_checkbox->setChecked(every_level);
    QVERIFY(scan_with_views(window, tree));
    const QAbstractItemModel &model = *largest(window).model();
    const std::vector<Found> expected = find_files(tree.root, every_level ? 1000 : 10);
    QCOMPARE(rows_of(model), expected);
    QCOMPARE(expected.size(), std::size_t(every_level ? 20 : 15));

    // Shown as the table shows them, the whole path in the tool tip.
    const int row = row_of(model, tree.root + "/caf\xE9.dat");
    QCOMPARE(model.data(model.index(row, LargestFilesModel::name_column)).toString(),
             qpath("caf\xE9.dat"));
    QCOMPARE(model.data(model.index(row, LargestFilesModel::size_column)).toString(),
             QStringLiteral("40.00 KB"));
    QCOMPARE(
        model.data(model.index(row, LargestFilesModel::path_column), Qt::ToolTipRole).toString(),
        qpath(tree.root + "/caf\xE9.dat"));

    // The other choice of size draws the list anew.
    window.all_levels_checkbox->setChecked(!every_level);
    QCOMPARE(rows_of(model), find_files(tree.root, every_level ? 10 : 1000));
}

// Each type's files, bytes at every level and share of the folder's, largest first; a type
// activated lists its largest files alone (as many levels as the table counts), until All types.
void TestViews::file_types()
{
    Tree tree;
    QVERIFY(tree.build());
    MainWindow window;
    window.show();
    window.show_file_types_action->setChecked(true);
    QVERIFY(scan_through_window(window, tree.root));

    struct Total {
        std::uint64_t files = 0;
        std::uint64_t bytes = 0;
    };
    std::map<QString, Total> totals;
    std::uint64_t whole = 0;
    for (const Found &file : find_files(tree.root)) {
        Total &total = totals[type_of(file.path)];
        ++total.files;
        total.bytes += file.size;
        whole += file.size;
    }
    std::vector<std::pair<QString, Total>> expected(totals.begin(), totals.end());
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto &a, const auto &b) { return a.second.bytes > b.second.bytes; });
    QTableView &types = *window.file_types_view->file_types_table;
    const QAbstractItemModel &model = *types.model();
    QCOMPARE(model.rowCount(), int(expected.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto text = [&](int column) {
            return model.data(model.index(row, column)).toString();
        };
        const auto &[type, total] = expected[std::size_t(row)];
        QCOMPARE(text(FileTypesModel::type_column), type);
        QCOMPARE(text(FileTypesModel::files_column), QString::number(total.files));
        QCOMPARE(text(FileTypesModel::size_column),
                 QString::fromStdString(FileScanner::format_size(total.bytes)));
        QCOMPARE(text(FileTypesModel::share_column),
                 QString::number(100.0 * double(total.bytes) / double(whole), 'f', 1) + '%');
    }

    // Enter on .bin: the largest files of that type alone, ten levels down as the table counts.
    int bin = -1;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0)).toString() == QStringLiteral(".bin"))
            bin = row;
    QVERIFY(bin >= 0);
    types.setFocus();
    types.setCurrentIndex(model.index(bin, 0));
    QTest::keyClick(&types, Qt::Key_Return);
    LargestFilesView &view = *window.largest_files_view;
    QCOMPARE(window.views_tabs->currentWidget(), &view);
    QVERIFY(view.type_notice_label->isVisible());
    QCOMPARE(view.type_notice_label->text(), QStringLiteral("Only .bin files are listed."));
    QVERIFY(view.all_types_button->isVisible());
    std::vector<Found> bins = find_files(tree.root, 10);
    std::erase_if(bins, [](const Found &file) { return type_of(file.path) != ".bin"; });
    QCOMPARE(rows_of(*largest(window).model()), bins);

    view.all_types_button->click();
    QVERIFY(!view.type_notice_label->isVisible());
    QVERIFY(!view.all_types_button->isVisible());
    QCOMPARE(rows_of(*largest(window).model()), find_files(tree.root, 10));

    // Entering a row shows the views of that folder, every type again.
    types.setCurrentIndex(model.index(bin, 0));
    QTest::keyClick(&types, Qt::Key_Return);
    QVERIFY(view.type_notice_label->isVisible());
    window.enter_row(results::row_of_path(*window.results_table, tree.root + "/d1"));
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.selected_path_label->text(), qpath(tree.root + "/d1"));
    QVERIFY(!view.type_notice_label->isVisible());
    QCOMPARE(rows_of(*largest(window).model()), find_files(tree.root + "/d1", 10));
    std::uint64_t d1_bytes = 0;
    for (const Found &file : find_files(tree.root + "/d1"))
        d1_bytes += file.size;
    std::uint64_t listed = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        listed += model.data(model.index(row, 0), FileTypesModel::size_role).toULongLong();
    QCOMPARE(listed, d1_bytes);
}

// Tab reaches each view's table from the results table, and the arrows move in it.
void TestViews::reached_by_keyboard()
{
    Tree tree;
    QVERIFY(tree.build());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.show_file_types_action->setChecked(true);
    window.show_largest_files_action->setChecked(true);
    QVERIFY(scan_through_window(window, tree.root));
    for (QTableView *table : {&largest(window), window.file_types_view->file_types_table}) {
        window.views_tabs->setCurrentWidget(table->parentWidget());
        window.results_table->setFocus();
        for (int presses = 0; presses < 30 && !table->hasFocus(); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(table->hasFocus(), qPrintable(table->objectName()));
        QVERIFY(!table->accessibleName().isEmpty());
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
    }
    // The row menu from the keyboard, for the current row.
    QTableView &files = largest(window);
    window.views_tabs->setCurrentWidget(window.largest_files_view);
    files.setFocus();
    QTest::keyClick(&files, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestViews::removal_refused_data()
{
    QTest::addColumn<bool>("to_trash");
    QTest::newRow("Delete: to the trash") << true;
    QTest::newRow("Shift+Delete: for good") << false;
}

// Between the scan and the removal a folder on the file's way is swapped for a link to a tree
// with the same names: the removal is refused with the folder's name and touches nothing, there
// or where the link leads. A file a package lists is refused before anything is asked.
void TestViews::removal_refused()
{
    QFETCH(bool, to_trash);
    Tree tree;
    QVERIFY(tree.build());
    QTemporaryDir info;
    QFile list(info.path() + QStringLiteral("/fixture-tool.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QByteArray::fromStdString("/.\n" + tree.file_at(1) + "\n"));
    list.close();
    ProtectedItems::set_places({info.path().toStdString(), home_.path().toStdString()});
    const auto reset = qScopeGuard([] { ProtectedItems::set_places({}); });

    MainWindow window;
    window.show();
    QVERIFY(scan_with_views(window, tree));
    const std::string target = tree.file_at(4);
    const std::string d2 = tree.chain(2, tree.root);
    QVERIFY(highlight(window, target));
    QVERIFY(::rename(d2.c_str(), (tree.base + "/moved-d2").c_str()) == 0);
    QVERIFY(::symlink(tree.chain(2, tree.outside).c_str(), d2.c_str()) == 0);

    const auto press_keys = [&] {
        QTest::keyClick(&largest(window), Qt::Key_Delete,
                        to_trash ? Qt::NoModifier : Qt::ShiftModifier);
    };
    std::vector<Modal> seen;
    {
        StdoutCapture output;
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        press_keys();
        seen = answerer.seen;
        output.lines();
    }
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].title,
             to_trash ? QStringLiteral("Confirm Move to Trash")
                      : QStringLiteral("Confirm Deletion"));
    QVERIFY2(seen[0].text.contains(qpath(target)), qPrintable(seen[0].text));
    QCOMPARE(seen[0].default_button, QMessageBox::No);
    QCOMPARE(seen[1].title, QStringLiteral("Failure"));
    QCOMPARE(seen[1].details, qpath(target) + QStringLiteral(": d2 changed since the scan"));
    QVERIFY(exists_here(tree.base + "/moved-d2/d3/d4/f4.bin"));
    QVERIFY(exists_here(tree.chain(4, tree.outside) + "/f4.bin"));
    QVERIFY(!exists_here(home_.path().toStdString() + "/data/Trash/files/f4.bin"));
    QCOMPARE(row_of(*largest(window).model(), target) >= 0, true);

    // The package's file: nothing to ask, nothing touched.
    QVERIFY(highlight(window, tree.file_at(1)));
    {
        ModalAnswerer answerer({press(QMessageBox::Ok)});
        press_keys();
        seen = answerer.seen;
    }
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].title, QStringLiteral("Nothing to Remove"));
    QVERIFY(seen[0].informative.startsWith(qpath("f1.bin") + ": part of the installed package"));
    QVERIFY(exists_here(tree.file_at(1)));
}

// Taken through the row menu's Delete, a file leaves the list, its type's count and the size of
// the direct child that held it, whose row stays; a direct child file listed there leaves the
// table as it goes.
void TestViews::removal_shrinks_the_child()
{
    Tree tree;
    QVERIFY(tree.build());
    MainWindow window;
    window.show();
    window.show_file_types_action->setChecked(true);
    QVERIFY(scan_with_views(window, tree));
    const std::string d1 = tree.root + "/d1";
    const std::uint64_t before = child_size(window, d1);
    QVERIFY(before > 0);
    const std::string target = tree.file_at(7);
    QTableView &table = largest(window);
    const int row = row_of(*table.model(), target);
    QVERIFY(row >= 0);

    emit table.customContextMenuRequested(table.visualRect(table.model()->index(row, 0)).center());
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *remove = menu->findChild<QAction *>(QStringLiteral("delete_action"));
    QVERIFY(remove);
    std::vector<Modal> seen;
    {
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        remove->trigger();
        menu->close();
        QTRY_COMPARE(answerer.seen.size(), std::size_t(2));
        seen = answerer.seen;
    }
    QCOMPARE(seen[0].text,
             QStringLiteral("Are you sure you want to delete %1?\n\nThis action "
                            "cannot be undone.")
                 .arg(qpath(target)));
    QCOMPARE(seen[1].text, QStringLiteral("Successfully deleted 1 item(s)"));
    QVERIFY(!exists_here(target));
    QCOMPARE(child_size(window, d1), before - 70 * kib);
    QCOMPARE(row_of(*table.model(), target), -1);
    QCOMPARE(rows_of(*table.model()), find_files(tree.root, 10));

    // A direct child file: its row leaves the table.
    QVERIFY(highlight(window, tree.root + "/big.iso"));
    {
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        QTest::keyClick(&table, Qt::Key_Delete, Qt::ShiftModifier);
        seen = answerer.seen;
    }
    QCOMPARE(seen.size(), std::size_t(2));
    QVERIFY(!exists_here(tree.root + "/big.iso"));
    QCOMPARE(results::row_of_path(*window.results_table, tree.root + "/big.iso"), -1);
    QCOMPARE(child_size(window, d1), before - 70 * kib);
    QCOMPARE(rows_of(*table.model()), find_files(tree.root, 10));

    // Rows of three folders at once: each reached along its own way.
    const std::vector<std::string> three = {tree.file_at(8), tree.file_at(9),
                                            tree.root + "/README"};
    table.clearSelection();
    for (const std::string &path : three)
        table.selectionModel()->select(table.model()->index(row_of(*table.model(), path), 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        QTest::keyClick(&table, Qt::Key_Delete, Qt::ShiftModifier);
        seen = answerer.seen;
    }
    QCOMPARE(seen.size(), std::size_t(2));
    QVERIFY(seen[0].text.startsWith(QStringLiteral("Are you sure you want to delete 3 item(s)?")));
    QCOMPARE(seen[1].text, QStringLiteral("Successfully deleted 3 item(s)"));
    for (const std::string &path : three)
        QVERIFY2(!exists_here(path), path.c_str());
    QCOMPARE(child_size(window, d1), before - (70 + 80 + 90) * kib);
    QCOMPARE(rows_of(*table.model()), find_files(tree.root, 10));

    // A direct child moved to the trash from the results table leaves the list with all it held.
    results::tick_box(*window.results_table, results::row_of_path(*window.results_table, d1))
        ->click();
    {
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        window.trash_button->click();
        seen = answerer.seen;
    }
    QCOMPARE(seen.size(), std::size_t(2));
    QVERIFY(!exists_here(d1));
    QCOMPARE(rows_of(*table.model()), find_files(tree.root, 10));
}

// A folder deep in a direct child, as the other views take one: it leaves the summary with all
// it holds, and the child's sizes lose its sums, at ten levels and at every level.
void TestViews::folder_beneath_leaves_the_results()
{
    Tree tree;
    QVERIFY(tree.build());
    FileScanner scanner(1);
    ScanReport report;
    ScanOptions options;
    options.both_sizes = true;
    options.report = &report;
    options.keep_summary = true;
    std::vector<ScanItem> items = scanner.scan_directory(tree.root, {}, 1000, 1.0, {}, options);
    ScanResults results;
    results.set_scan(std::move(items), std::move(report), mib, scanner.scanned_folder);
    const summary::TreeSummary &summary = *results.summary();
    summary::FolderIndex d3 = *summary.child_named("d1");
    for (int depth = 2; depth <= 3; ++depth)
        d3 = summary.children_of(d3).front();
    QCOMPARE(summary.relative_path(d3), std::string("d1/d2/d3"));
    const summary::FolderRecord gone = summary.folder(d3);
    QVERIFY(gone.size > 0 && gone.all_levels > gone.size);
    const std::string d1 = tree.root + "/d1";
    const ScanItem before = *results.item(results.index_of(d1));

    QSignalSpy replaced(&results, &ScanResults::rows_replaced);
    QSignalSpy changed(&results, &ScanResults::summary_changed);
    ScanItem folder;
    folder.path = tree.chain(3, tree.root);
    folder.name = "d3";
    folder.type = "folder";
    results.remove_beneath({{summary.route_to(summary.folder(d3).parent), folder}});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(changed.count(), 1);
    const ScanItem *after = results.item(results.index_of(d1));
    QVERIFY(after);
    QCOMPARE(after->size, before.size - gone.size);
    QCOMPARE(after->all_levels_size, before.all_levels_size - gone.all_levels);
    QCOMPARE(after->size_str, FileScanner::format_size(after->size));
    for (const bool every_level : {false, true})
        for (const summary::FileRecord &file : summary.largest(every_level))
            QVERIFY(!summary.relative_path(file).starts_with("d1/d2/d3/"));
}

// Stopped at d1's first entry: the views show what the walk had seen by then, and nothing more.
void TestViews::stopped_scan()
{
    Tree tree;
    QVERIFY(tree.build());
    test_support::WalkHook hold(
        test_support::WalkHook::Hold{.at = 1, .depth = 0, .folder = tree.root + "/d1"});
    MainWindow window;
    window.show();
    window.show_largest_files_action->setChecked(true);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(tree.root));
    window.scan_button->click();
    QVERIFY(hold.wait_until_reached());
    window.stop_button->click();
    hold.resume();
    QVERIFY(wait_for_scan_end(window));
    QVERIFY2(window.status_label->text().startsWith(QStringLiteral("Stopped")),
             qPrintable(window.status_label->text()));
    // What the root held beside d1 (at least the children before it in the walk's order), and
    // nothing of d1.
    const std::vector<Found> listed = rows_of(*largest(window).model());
    for (const std::string &name : test_support::listing_order(tree.root)) {
        if (name == "d1")
            break;
        const QByteArray path = QByteArray::fromStdString(tree.root + "/" + name);
        QVERIFY2(std::any_of(listed.begin(), listed.end(),
                             [&](const Found &file) { return file.path == path; }),
                 path.constData());
    }
    const std::vector<Found> at_root = find_files(tree.root, 0);
    for (const Found &file : listed)
        QVERIFY2(std::find(at_root.begin(), at_root.end(), file) != at_root.end(),
                 file.path.constData());
}

// A file with two names frees its space only when both go: the question says so.
void TestViews::question_frees_a_linked_file_once()
{
    Tree tree;
    QVERIFY(tree.build());
    MainWindow window;
    window.show();
    QVERIFY(scan_with_views(window, tree));
    const std::string second = tree.chain(3, tree.root) + "/second-name.bin";
    struct stat st {};
    QVERIFY(::stat(second.c_str(), &st) == 0 && st.st_blocks > 0);
    QTableView &table = largest(window);
    const auto frees_said = [&](const std::vector<std::string> &paths) {
        table.clearSelection();
        for (const std::string &path : paths)
            table.selectionModel()->select(table.model()->index(row_of(*table.model(), path), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ModalAnswerer answerer({press(QMessageBox::No)});
        QTest::keyClick(&table, Qt::Key_Delete);
        return answerer.seen.size() == 1 ? answerer.seen[0].informative.section('\n', -1)
                                         : QString();
    };
    QCOMPARE(frees_said({second}), MainWindow::frees_sentence(0, true));
    QCOMPARE(frees_said({second, tree.file_at(2)}),
             MainWindow::frees_sentence(std::uint64_t(st.st_blocks) * 512, true));
    QVERIFY(exists_here(second) && exists_here(tree.file_at(2)));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestViews test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_views.moc"
