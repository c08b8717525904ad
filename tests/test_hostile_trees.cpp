// Trees nobody makes by hand, through the real scanner and every view beside the table: a chain
// of folders deeper than a 16-bit depth counts, and names that look like markup or are no text
// at all. Each fixture is made and removed through descriptors: its paths are longer than the
// system takes.

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <algorithm>
#include <string>
#include <vector>

#include "core/removal/removal_internal.h"
#include "core/system/unique_fd.h"
#include "test_support.h"
#include "ui/cleanup_view.h"
#include "ui/file_names.h"
#include "ui/largest_files_view.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "window_support.h"

using clearloft::UniqueFd;
using namespace window_support;

namespace {

constexpr int chain_levels = 70000;
// Deeper than a 16-bit depth counts, with a folder beneath it.
constexpr int node_modules_at = 66000;

UniqueFd open_folder(int at, const char *name)
{
    return UniqueFd(::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool make_file(int at, const char *name, std::uint64_t size)
{
    const UniqueFd file(::openat(at, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    return file && ::ftruncate(file.get(), off_t(size)) == 0;
}

// root/chain/d/d/... `chain_levels` deep, bottom.iso at the bottom; at `node_modules_at` a
// package.json beside node_modules/pkg/index.bin.
bool make_chain(const std::string &root)
{
    const UniqueFd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!top || ::mkdirat(top.get(), "chain", 0755) != 0)
        return false;
    UniqueFd at = open_folder(top.get(), "chain");
    for (int level = 0; at && level < chain_levels; ++level) {
        if (level == node_modules_at) {
            if (!make_file(at.get(), "package.json", 10) ||
                ::mkdirat(at.get(), "node_modules", 0755) != 0)
                return false;
            const UniqueFd modules = open_folder(at.get(), "node_modules");
            if (!modules || ::mkdirat(modules.get(), "pkg", 0755) != 0)
                return false;
            const UniqueFd pkg = open_folder(modules.get(), "pkg");
            if (!pkg || !make_file(pkg.get(), "index.bin", 7 * mib))
                return false;
        }
        if (::mkdirat(at.get(), "d", 0755) != 0)
            return false;
        at = open_folder(at.get(), "d");
    }
    return at && make_file(at.get(), "bottom.iso", 3 * mib);
}

// The folder `name` of `root` removed by the removal's own walk, which keeps no stack of calls
// and takes names QTemporaryDir cannot.
void remove_folder(const std::string &root, const std::string &name)
{
    const UniqueFd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    UniqueFd folder = open_folder(top.get(), name.c_str());
    if (folder)
        clearloft::removal::remove_tree(top.get(), name, std::move(folder));
}

// What a tool tip of `text` shows: QToolTip's markup check, then the text or its markup.
QString shown_as(const QString &text)
{
    QTextDocument document;
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    return document.toPlainText();
}

QByteArray map_path_at(MapView &map, QPoint point)
{
    QByteArray path;
    QMetaObject::invokeMethod(&map, "path_at", Q_RETURN_ARG(QByteArray, path),
                              Q_ARG(QPoint, point));
    return path;
}

QRect map_tile_of(MapView &map, const std::string &path)
{
    QRect rect;
    QMetaObject::invokeMethod(&map, "tile_of", Q_RETURN_ARG(QRect, rect),
                              Q_ARG(QByteArray, QByteArray::fromStdString(path)));
    return rect;
}

// The deepest tile path the map draws along the middle of `tile`'s column, by the number of
// its '/'s.
QByteArray deepest_along(MapView &map, const QRect &tile)
{
    QByteArray deepest;
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const QByteArray path = map_path_at(map, {tile.center().x(), y});
        if (path.count('/') > deepest.count('/'))
            deepest = path;
    }
    return deepest;
}

} // namespace

class TestHostileTrees : public QObject {
    Q_OBJECT
private slots:
    void deep_chain_in_every_view();
    void names_in_map_tool_tips_data();
    void names_in_map_tool_tips();
    void map_menu_outliving_its_scan();
    void refresh_cost();
};

// A chain 70,000 folders deep, every level counted: the map draws as deep as it can show and
// no deeper, finds the tiles of paths far longer than PATH_MAX, the largest files list the one
// at the bottom, and a node_modules found below depth 65,535 is removed from "Safe to clear"
// through the checked route, nothing else with it.
void TestHostileTrees::deep_chain_in_every_view()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    const auto cleanup = qScopeGuard([&] { remove_folder(root, "chain"); });
    QVERIFY(make_chain(root));

    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.all_levels_checkbox->setChecked(true);
    cleanup::Places places;
    places.scanned = root;
    window.cleanup_view->set_places(places);
    QVERIFY(scan_through_window(window, root));
    const summary::TreeSummary *tree = window.scan_thread->report.summary.get();
    QVERIFY(tree);
    QCOMPARE(tree->folder_count(), std::size_t(chain_levels + 4));

    window.show_map_action->setChecked(true);
    QCoreApplication::processEvents();
    MapView &map = *window.map_view;
    QVERIFY(map.isVisible());
    const QRect chain = map_tile_of(map, root + "/chain");
    QVERIFY(!chain.isEmpty());
    // Nested as deep as tiles stay large enough to see, each holding its name: a few dozen
    // levels, not 70,000.
    const QByteArray deepest = deepest_along(map, chain);
    const qsizetype levels = deepest.count('/') - QByteArray::fromStdString(root).count('/') - 1;
    QVERIFY2(levels > 10 && levels < 1000, qPrintable(QString::number(levels)));
    QCOMPARE(map_tile_of(map, deepest.toStdString()).isEmpty(), false);
    qInfo("map of the chain: tree %.1f ms, layout %.1f ms, drawn %.1f ms, %zu tiles",
          map.timings().build_ms, map.timings().layout_ms, map.timings().render_ms,
          map.timings().tiles);
    QHelpEvent help(QEvent::ToolTip, chain.center(), map.mapToGlobal(chain.center()));
    QApplication::sendEvent(&map, &help);
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();

    window.show_largest_files_action->setChecked(true);
    QCoreApplication::processEvents();
    const LargestFilesModel &largest =
        *static_cast<LargestFilesModel *>(window.largest_files_view->largest_files_table->model());
    QVERIFY(!largest.rows().empty());
    QCOMPARE(largest.rows().front().file.name, std::string("index.bin"));

    window.show_cleanup_action->setChecked(true);
    QCoreApplication::processEvents();
    CleanupView &view = *window.cleanup_view;
    const QAbstractItemModel &found = *view.cleanup_table->model();
    QCOMPARE(found.rowCount(), 1);
    const QString modules = found.index(0, CleanupView::path_column).data().toString();
    QVERIFY2(modules.endsWith(QStringLiteral("/d/node_modules")), qPrintable(modules.right(40)));
    view.cleanup_table->model()->setData(
        view.cleanup_table->model()->index(0, CleanupView::kind_column), Qt::Checked,
        Qt::CheckStateRole);
    const std::vector<Modal> seen = click_answering(
        view.cleanup_delete_button, {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[1].title, QStringLiteral("Success"));
    QCOMPARE(found.rowCount(), 0);
    QCOMPARE(view.cleanup_table->horizontalHeader()->sectionResizeMode(CleanupView::path_column),
             QHeaderView::Stretch);

    // Gone from the disk and from the largest files; the chain's other files stay.
    {
        const UniqueFd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        UniqueFd at = open_folder(top.get(), "chain");
        for (int level = 0; at && level < chain_levels; ++level) {
            if (level == node_modules_at) {
                struct stat st {};
                QCOMPARE(::fstatat(at.get(), "node_modules", &st, AT_SYMLINK_NOFOLLOW), -1);
                QCOMPARE(::fstatat(at.get(), "package.json", &st, AT_SYMLINK_NOFOLLOW), 0);
            }
            at = open_folder(at.get(), "d");
        }
        QVERIFY(at);
        struct stat st {};
        QCOMPARE(::fstatat(at.get(), "bottom.iso", &st, AT_SYMLINK_NOFOLLOW), 0);
    }
    QVERIFY(!largest.rows().empty());
    QCOMPARE(largest.rows().front().file.name, std::string("bottom.iso"));
}

void TestHostileTrees::names_in_map_tool_tips_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("bold") << QByteArray("<b>bold");
    QTest::newRow("image") << QByteArray("<img src=x>");
    QTest::newRow("line break") << QByteArray("two\nlines");
    QTest::newRow("right-to-left override") << QByteArray("\u202Eevil.txt");
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.bin");
    QTest::newRow("255 bytes") << QByteArray(255, 'n');
}

// A file's tile and a folder's, each named `name`: their tool tips show the name's very
// characters.
void TestHostileTrees::names_in_map_tool_tips()
{
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string folder = root + "/" + name.toStdString();
    const std::string file = folder + "/" + name.toStdString();
    QVERIFY(test_support::make_dir(folder));
    const auto cleanup = qScopeGuard([&] { remove_folder(root, name.toStdString()); });
    QVERIFY(test_support::make_sparse_file(file, 20 * mib));
    QVERIFY(test_support::make_sparse_file(root + "/beside.bin", 20 * mib));

    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && scan_through_window(window, root));
    window.show_map_action->setChecked(true);
    QCoreApplication::processEvents();
    MapView &map = *window.map_view;
    for (const std::string &path : {folder, file}) {
        const QRect tile = map_tile_of(map, path);
        QVERIFY2(!tile.isEmpty(), path.c_str());
        QPoint point;
        for (int y = tile.bottom(); y >= tile.top() && point.isNull(); --y)
            if (map_path_at(map, {tile.center().x(), y}) == QByteArray::fromStdString(path))
                point = {tile.center().x(), y};
        QVERIFY(!point.isNull());
        QHelpEvent help(QEvent::ToolTip, point, map.mapToGlobal(point));
        QApplication::sendEvent(&map, &help);
        QVERIFY(QToolTip::isVisible());
        const QString shown = shown_as(QToolTip::text());
        QVERIFY2(shown.startsWith(display_name(path) + QLatin1Char('\n')), qPrintable(shown));
        QToolTip::hideText();
    }
}

// A tile's menu left open while another scan's results arrive: its Delete reads nothing of the
// new summary past its end and removes nothing.
void TestHostileTrees::map_menu_outliving_its_scan()
{
    QTemporaryDir deep_dir;
    QTemporaryDir flat_dir;
    QVERIFY(deep_dir.isValid() && flat_dir.isValid());
    const std::string deep = deep_dir.path().toStdString();
    std::string folder = deep;
    for (const char *name : {"/a", "/b", "/c", "/d", "/e", "/f"})
        QVERIFY(test_support::make_dir(folder += name));
    const std::string file = folder + "/deep.bin";
    QVERIFY(test_support::make_sparse_file(file, 50 * mib));
    QVERIFY(test_support::make_sparse_file(flat_dir.path().toStdString() + "/only.bin", 5 * mib));

    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && scan_through_window(window, deep));
    window.show_map_action->setChecked(true);
    QCoreApplication::processEvents();
    MapView &map = *window.map_view;
    const QRect tile = map_tile_of(map, file);
    QVERIFY(!tile.isEmpty());
    QContextMenuEvent click(QContextMenuEvent::Mouse, tile.center(),
                            map.mapToGlobal(tile.center()));
    QApplication::sendEvent(&map, &click);
    QPointer<QMenu> menu;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *remove = menu->findChild<QAction *>(QStringLiteral("delete_action"));
    QVERIFY(remove);

    QVERIFY(scan_through_window(window, flat_dir.path().toStdString()));
    QVERIFY(window.scan_thread->report.summary->folder_count() == 1);
    ModalAnswerer answerer({press(QMessageBox::No), press(QMessageBox::Ok)});
    remove->trigger();
    if (menu)
        menu->close();
    QCoreApplication::processEvents();
    QCOMPARE(answerer.seen.size(), std::size_t(0));
    QVERIFY(test_support::exists_here(file));
}

// What each view costs the GUI thread on a tree of many entries in one folder: its first showing,
// and a switch of the size counted (every level or ten), which every shown view follows without
// a scan. Said in the log, not bounded: no timed tests.
void TestHostileTrees::refresh_cost()
{
    const char *bench = std::getenv("CLEARLOFT_HOSTILE_BENCH");
    if (!bench)
        QSKIP("set CLEARLOFT_HOSTILE_BENCH to a folder to measure the views over it");
    MainWindow window;
    window.resize(1600, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.min_size_spinbox->setValue(0);
    window.selected_path_label->setText(QString::fromLocal8Bit(bench));
    // The longest the event loop went without coming round, during a scan and its rows.
    const auto longest_freeze = [&] {
        QElapsedTimer since;
        since.start();
        qint64 longest = 0;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, &beat, [&] {
            longest = std::max(longest, since.nsecsElapsed());
            since.restart();
        });
        beat.start();
        window.scan_button->click();
        const bool ended = wait_for_scan_end(window);
        return ended ? double(longest) / 1e6 : -1.0;
    };
    const double alone = longest_freeze();
    QVERIFY(window.scan_thread && window.scan_thread->report.summary);
    qInfo("longest freeze of a scan, no view shown: %.1f ms, %zu folders in the summary", alone,
          window.scan_thread->report.summary->folder_count());
    QElapsedTimer clock;
    const auto timed = [&](const char *what, const std::function<void()> &act) {
        clock.restart();
        act();
        QCoreApplication::processEvents();
        qInfo("%-40s %8.1f ms", what, double(clock.nsecsElapsed()) / 1e6);
    };
    timed("levels switched, no view shown", [&] { window.all_levels_checkbox->click(); });
    const std::pair<const char *, QAction *> views[] = {
        {"largest files", window.show_largest_files_action},
        {"file types", window.show_file_types_action},
        {"map", window.show_map_action},
        {"safe to clear", window.show_cleanup_action}};
    for (const auto &[name, action] : views) {
        timed((std::string(name) + ": shown").c_str(), [&] { action->setChecked(true); });
        timed((std::string(name) + ": levels switched").c_str(),
              [&] { window.all_levels_checkbox->click(); });
        action->setChecked(false);
        QCoreApplication::processEvents();
    }
    for (const auto &view : views)
        view.second->setChecked(true);
    QCoreApplication::processEvents();
    qInfo("longest freeze of a scan, every view shown: %.1f ms", longest_freeze());
}

QTEST_MAIN(TestHostileTrees)
#include "test_hostile_trees.moc"
