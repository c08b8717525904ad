// What is safe to clear: each kind found with what proves it and not without, over fixture
// trees scanned for real; nesting listed once; a removal through the window refused for a
// folder swapped for a link after the scan; a fixture trash emptied as the desktop sees it.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QContextMenuEvent>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/cleanup/cleanup.h"
#include "core/cleanup/empty_trash.h"
#include "core/system/unique_fd.h"
#include "test_support.h"
#include "ui/cleanup_view.h"
#include "ui/main_window.h"
#include "ui/translations.h"
#include "window_support.h"

using test_support::exists_here;
using test_support::make_sparse_file;
using namespace window_support;

namespace {

using Build = std::function<void(const std::string &root)>;

// Makes every folder on the way to `path` (relative to `root`), then a file there when
// `path` does not end in '/'; a file of `size` bytes that takes no room.
void put(const std::string &root, const std::string &path, std::uint64_t size = 0)
{
    std::string at = root;
    std::size_t from = 0;
    for (std::size_t cut = path.find('/'); cut != std::string::npos; cut = path.find('/', from)) {
        at = root + '/' + path.substr(0, cut);
        ::mkdir(at.c_str(), 0755);
        from = cut + 1;
    }
    if (from < path.size())
        QVERIFY(make_sparse_file(root + '/' + path, size));
}

void link(const std::string &root, const std::string &target, const std::string &name)
{
    QCOMPARE(::symlink(target.c_str(), (root + '/' + name).c_str()), 0);
}

const char *kind_word(cleanup::Kind kind)
{
    static const char *const words[] = {
        "node_modules", "cargo_target", "cmake_build",  "python_cache", "gradle_build",
        "tox_envs",     "nox_envs",     "python_venv",  "user_cache",   "npm_cache",
        "cargo_cache",  "pip_cache",    "gradle_cache", "trash",        "apt_archives"};
    return words[int(kind)];
}

// The places of a fixture: a home folder at `root`/home, the apt archives at
// `root`/var/cache/apt/archives, as root.
cleanup::Places fixture_places(const std::string &root)
{
    cleanup::Places places;
    places.scanned = root;
    places.home = root + "/home";
    places.data_home = root + "/home/.local/share";
    places.uid = unsigned(::getuid());
    places.root = true;
    places.apt_archives = root + "/var/cache/apt/archives";
    return places;
}

ScanReport scan_with_summary(const std::string &root)
{
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    scanner.scan_directory(root, {}, SIZE_MAX, 0.0, {}, options);
    return report;
}

// "relative path: kind (evidence)", one per folder found, sorted.
QStringList found_in(const std::string &root, const cleanup::Places &places)
{
    const ScanReport report = scan_with_summary(root);
    if (!report.summary)
        return {QStringLiteral("no summary")};
    QStringList lines;
    for (const cleanup::Found &found : cleanup::find(*report.summary, places))
        lines << QString::fromStdString(report.summary->relative_path(found.folder) + ": " +
                                        kind_word(found.kind) + " (" + found.evidence + ")");
    lines.sort();
    return lines;
}

// `gio trash --list` with `data_home` as XDG_DATA_HOME, on a private session bus (trash://
// lives in a daemon); its lines, or "failed: ..." when it could not run.
QStringList desktop_trash(const std::string &data_home)
{
    QProcess gio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data_home));
    gio.setProcessEnvironment(env);
    gio.start(QStringLiteral("dbus-run-session"),
              {QStringLiteral("--"), QStringLiteral("gio"), QStringLiteral("trash"),
               QStringLiteral("--list")});
    if (!gio.waitForStarted() || !gio.waitForFinished(60000))
        return {QStringLiteral("failed: ") + gio.errorString()};
    if (gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(gio.readAllStandardError())};
    QStringList lines =
        QString::fromUtf8(gio.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

void trash_entry(const std::string &trash, const std::string &name, const std::string &from)
{
    const std::string info = trash + "/info/" + name + ".trashinfo";
    FILE *file = std::fopen(info.c_str(), "w");
    QVERIFY(file);
    std::fprintf(file, "[Trash Info]\nPath=%s\nDeletionDate=2026-12-31T12:00:00\n", from.c_str());
    std::fclose(file);
}

// The rows of the view's table, as "kind | folder", in the order shown.
QStringList rows_of(const CleanupView &view)
{
    QStringList rows;
    const QAbstractItemModel &model = *view.cleanup_table->model();
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, CleanupView::kind_column).data().toString() +
                QStringLiteral(" | ") +
                model.index(row, CleanupView::path_column).data().toString();
    return rows;
}

void tick(CleanupView &view, const std::string &path)
{
    const auto *sorted = qobject_cast<QSortFilterProxyModel *>(view.cleanup_table->model());
    QVERIFY(sorted);
    auto *model = qobject_cast<QStandardItemModel *>(sorted->sourceModel());
    QVERIFY(model);
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row, CleanupView::path_column)->text() == qpath(path)) {
            model->item(row, CleanupView::kind_column)->setCheckState(Qt::Checked);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row for ") + qpath(path)));
}

QModelIndex index_of(const CleanupView &view, const std::string &path, int column)
{
    const QAbstractItemModel &model = *view.cleanup_table->model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, CleanupView::path_column).data().toString() == qpath(path))
            return model.index(row, column);
    return {};
}

// The row menu of the row of `path`, opened as a right click on it opens it.
QMenu *row_menu(CleanupView &view, const std::string &path)
{
    QWidget *viewport = view.cleanup_table->viewport();
    const QPoint at =
        view.cleanup_table->visualRect(index_of(view, path, CleanupView::path_column)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    const QList<QMenu *> menus = view.findChildren<QMenu *>(QStringLiteral("cleanup_row_menu"));
    return menus.isEmpty() ? nullptr : menus.last();
}

// The window, scanned at `root` with the view shown and its places at the fixture's.
void scan_and_show(MainWindow &window, const std::string &root)
{
    window.cleanup_view->set_places(fixture_places(root));
    QVERIFY(scan_through_window(window, root));
    window.show_cleanup_action->setChecked(true);
    QVERIFY(window.cleanup_view->isVisible());
}

} // namespace

class TestCleanup : public QObject {
    Q_OBJECT

private slots:
    void found_with_evidence_data();
    void found_with_evidence();
    void view_rows_and_ticks();
    void removal_refuses_swapped_folder();
    void empty_trash_through_window();
    void empty_trash_refuses_swap_data();
    void empty_trash_refuses_swap();
    void empty_trash_takes_planted_names();
    void empty_trash_refuses_another_users_trash();
    void classification_cost();
};

void TestCleanup::found_with_evidence_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, Build build, QStringList expected) {
        QTest::newRow(name) << build << expected;
    };
    row("node_modules beside package.json",
        [](const std::string &r) {
            put(r, "web/package.json");
            put(r, "web/node_modules/left-pad/index.js", 10);
        },
        {"web/node_modules: node_modules (package.json)"});
    row("node_modules without package.json",
        [](const std::string &r) { put(r, "web/node_modules/x.js"); }, {});
    row("node_modules that is a link",
        [](const std::string &r) {
            put(r, "web/package.json");
            put(r, "shared/modules/x.js");
            link(r, "../shared/modules", "web/node_modules");
        },
        {});
    row("target beside Cargo.toml",
        [](const std::string &r) {
            put(r, "crate/Cargo.toml");
            put(r, "crate/target/debug/app", 100);
        },
        {"crate/target: cargo_target (Cargo.toml)"});
    row("target without Cargo.toml", [](const std::string &r) { put(r, "site/target/index.html"); },
        {});
    row("CMake build folder by its cache",
        [](const std::string &r) {
            put(r, "proj/out/CMakeCache.txt");
            put(r, "proj/out/app.o");
            put(r, "proj/build/notes.txt");
        },
        {"proj/out: cmake_build (CMakeCache.txt)"});
    row("__pycache__ with .pyc files",
        [](const std::string &r) {
            put(r, "py/__pycache__/m.cpython-311.pyc");
            put(r, "other/__pycache__/readme.txt");
        },
        {"py/__pycache__: python_cache (*.pyc)"});
    row("Gradle project's build and .gradle",
        [](const std::string &r) {
            put(r, "app/build.gradle");
            put(r, "app/build/classes/A.class");
            put(r, "app/.gradle/8.0/x.lock");
            put(r, "kts/build.gradle.kts");
            put(r, "kts/build/out.jar");
        },
        {"app/.gradle: gradle_build (build.gradle(.kts))",
         "app/build: gradle_build (build.gradle(.kts))",
         "kts/build: gradle_build (build.gradle(.kts))"});
    row("build without a build file", [](const std::string &r) { put(r, "docs/build/index.html"); },
        {});
    row(".tox beside tox.ini, .nox beside noxfile.py",
        [](const std::string &r) {
            put(r, "lib/tox.ini");
            put(r, "lib/.tox/py311/bin/python");
            put(r, "lib/noxfile.py");
            put(r, "lib/.nox/tests/bin/python");
            put(r, "bare/.tox/py311/bin/python");
        },
        {"lib/.nox: nox_envs (noxfile.py)", "lib/.tox: tox_envs (tox.ini)"});
    row("virtual environments by pyvenv.cfg",
        [](const std::string &r) {
            put(r, "a/.venv/pyvenv.cfg");
            put(r, "a/.venv/lib/site.py");
            put(r, "b/venv/pyvenv.cfg");
            put(r, "c/venv/lib/site.py");
        },
        {"a/.venv: python_venv (pyvenv.cfg)", "b/venv: python_venv (pyvenv.cfg)"});
    row("the user's cache folder's children, pip's by name",
        [](const std::string &r) {
            put(r, "home/.cache/thumbnails/a.png");
            put(r, "home/.cache/fontconfig/c");
            put(r, "home/.cache/pip/http/x");
            put(r, "home/.cachex/y/z");
        },
        {"home/.cache/fontconfig: user_cache ()", "home/.cache/pip: pip_cache ()",
         "home/.cache/thumbnails: user_cache ()"});
    row("package caches in the home folder",
        [](const std::string &r) {
            put(r, "home/.npm/_cacache/index-v5/x");
            put(r, "home/.npm/_logs/a.log");
            put(r, "home/.cargo/registry/cache/idx/x.crate");
            put(r, "home/.cargo/registry/src/idx/x/lib.rs");
            put(r, "home/.gradle/caches/modules-2/x");
            put(r, "elsewhere/.npm/_cacache/x");
        },
        {"home/.cargo/registry/cache: cargo_cache ()", "home/.gradle/caches: gradle_cache ()",
         "home/.npm/_cacache: npm_cache ()"});
    row("the home trash and a mount's, by their layout",
        [](const std::string &r) {
            put(r, "home/.local/share/Trash/files/old.txt");
            put(r, "home/.local/share/Trash/info/old.txt.trashinfo");
            const std::string own = ".Trash-" + std::to_string(::getuid());
            put(r, own + "/files/a");
            put(r, own + "/info/a.trashinfo");
            // Not at the top of a mount, and without info/: no trash.
            put(r, "deep/" + own + "/files/a");
            put(r, "deep/" + own + "/info/a.trashinfo");
            put(r, "elsewhere/Trash/files/b");
        },
        {QString::fromStdString(".Trash-" + std::to_string(::getuid()) +
                                ": trash (files/ and info/)"),
         "home/.local/share/Trash: trash (files/ and info/)"});
    row("the home trash without info/",
        [](const std::string &r) { put(r, "home/.local/share/Trash/files/old.txt"); }, {});
    row("apt's archives by their .deb files",
        [](const std::string &r) {
            put(r, "var/cache/apt/archives/big_1.0_amd64.deb", 300 * mib);
            put(r, "var/cache/apt/archives/lock");
            put(r, "var/cache/apt/archives/partial/");
        },
        {"var/cache/apt/archives: apt_archives ()"});
    row("apt's archives without .deb files",
        [](const std::string &r) { put(r, "var/cache/apt/archives/lock"); }, {});
    row("a found folder inside another is listed once",
        [](const std::string &r) {
            put(r, "web/package.json");
            put(r, "web/node_modules/dep/package.json");
            put(r, "web/node_modules/dep/node_modules/inner/x.js");
            put(r, "py/.venv/pyvenv.cfg");
            put(r, "py/.venv/lib/__pycache__/m.pyc");
            put(r, "b/CMakeCache.txt");
            put(r, "b/tools/__pycache__/t.pyc");
            put(r, "home/.cache/proj/CMakeCache.txt");
        },
        {"b: cmake_build (CMakeCache.txt)", "home/.cache/proj: user_cache ()",
         "py/.venv: python_venv (pyvenv.cfg)", "web/node_modules: node_modules (package.json)"});
}

void TestCleanup::found_with_evidence()
{
    QFETCH(Build, build);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    build(root);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(found_in(root, fixture_places(root)), expected);
}

// The view lists the rows by kind, ticks none by itself, marks a folder to review first, and
// its row menu's "Tick All of This Kind" never ticks one; the main table's Type cell says what
// a direct child is.
void TestCleanup::view_rows_and_ticks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    put(root, "web/package.json");
    put(root, "web/node_modules/x.js", 2 * mib);
    put(root, "crate/Cargo.toml");
    put(root, "crate/target/debug/app", 2 * mib);
    put(root, "tool/Cargo.toml");
    put(root, "tool/target/debug/tool", 2 * mib);
    put(root, "py/.venv/pyvenv.cfg");
    put(root, "py2/.venv/pyvenv.cfg");
    put(root, "b/CMakeCache.txt", 2 * mib);

    MainWindow window;
    window.show();
    scan_and_show(window, root);
    CleanupView &view = *window.cleanup_view;
    QCOMPARE(rows_of(view),
             QStringList({"build folder (CMake) | " + qpath(root + "/b"),
                          "build output (Cargo) | " + qpath(root + "/crate/target"),
                          "build output (Cargo) | " + qpath(root + "/tool/target"),
                          "installed packages (npm) | " + qpath(root + "/web/node_modules"),
                          "virtual environment (Python) | " + qpath(root + "/py/.venv"),
                          "virtual environment (Python) | " + qpath(root + "/py2/.venv")}));
    QVERIFY(!view.cleanup_trash_button->isEnabled());
    QVERIFY(!view.cleanup_delete_button->isEnabled());
    QVERIFY(view.cleanup_total_label->text().startsWith(QStringLiteral("6 folder(s) found")));

    // A folder to review first carries a warning sign in its Kind cell; the others none.
    const auto yellow_in = [&](const std::string &path) {
        const QModelIndex index = index_of(view, path, CleanupView::kind_column);
        view.cleanup_table->scrollTo(index);
        const QRect cell = view.cleanup_table->visualRect(index);
        const QImage image = view.cleanup_table->viewport()->grab(cell).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y);
                    c.red() > 180 && c.green() > 140 && c.blue() < 90)
                    return true;
        return false;
    };
    QVERIFY(yellow_in(root + "/py/.venv"));
    QVERIFY(!yellow_in(root + "/crate/target"));

    // The row menu's Tick All of This Kind: never for a kind to review first.
    QMenu *menu = row_menu(view, root + "/py/.venv");
    QVERIFY(menu);
    QAction *tick_kind = menu->findChild<QAction *>(QStringLiteral("tick_kind_action"));
    QVERIFY(tick_kind && !tick_kind->isEnabled());
    tick_kind->trigger();
    delete menu;
    QVERIFY(!view.cleanup_delete_button->isEnabled());
    menu = row_menu(view, root + "/tool/target");
    QVERIFY(menu);
    menu->findChild<QAction *>(QStringLiteral("tick_kind_action"))->trigger();
    delete menu;
    QVERIFY(view.cleanup_delete_button->isEnabled());
    QVERIFY(view.cleanup_trash_button->isEnabled());
    std::uint64_t frees = 0;
    for (const cleanup::Found &found : view.found())
        if (found.kind == cleanup::Kind::cargo_target)
            frees += found.disk;
    QCOMPARE(view.cleanup_total_label->text(),
             QStringLiteral("Clearing the 2 ticked folder(s) frees %1 on disk.")
                 .arg(translations::size_text(frees)));

    // The direct child b is a CMake build folder: its Type cell says so, nothing else changes.
    const int row = results::row_of_path(*window.results_table, root + "/b");
    QVERIFY(row >= 0);
    QCOMPARE(window.results_table->item(row, results::type_column)->toolTip(),
             QStringLiteral("build folder (CMake): cmake makes it again"));
    QCOMPARE(window.results_table->item(row, results::type_column)->text(),
             QStringLiteral("FOLDER"));
}

// Two folders and the apt archives ticked; between the scan and the key one folder is swapped
// for a link to itself moved aside: that one is refused and nothing of it, nor what the link
// leads to, is touched; the others go.
void TestCleanup::removal_refuses_swapped_folder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    put(root, "web/package.json");
    put(root, "web/node_modules/dep/index.js", 2 * mib);
    put(root, "crate/Cargo.toml");
    put(root, "crate/target/debug/app", 2 * mib);
    const std::string archives = root + "/var/cache/apt/archives";
    put(root, "var/cache/apt/archives/big_1.0_amd64.deb", 300 * mib);
    put(root, "var/cache/apt/archives/lock");

    MainWindow window;
    window.show();
    scan_and_show(window, root);
    tick(*window.cleanup_view, root + "/web/node_modules");
    tick(*window.cleanup_view, root + "/crate/target");
    tick(*window.cleanup_view, archives);
    QCOMPARE(::rename((root + "/crate/target").c_str(), (root + "/crate/moved").c_str()), 0);
    link(root, "moved", "crate/target");

    // Shift+Delete in the focused table, which is the window's key too: the table's here.
    QTableView *table = window.cleanup_view->cleanup_table;
    table->setFocus();
    std::vector<Modal> seen;
    {
        ModalAnswerer answerer({press(QMessageBox::Yes), press(QMessageBox::Ok)});
        QTest::keyClick(table, Qt::Key_Delete, Qt::ShiftModifier);
        seen = answerer.seen;
    }
    QCOMPARE(seen.size(), std::size_t(2));
    QVERIFY2(seen[0].details.contains(qpath(root + "/web/node_modules")),
             qPrintable(seen[0].details));
    QVERIFY2(seen[1].details.contains(qpath(root + "/crate/target")), qPrintable(seen[1].details));
    QVERIFY(!exists_here(root + "/web/node_modules"));
    QVERIFY(exists_here(root + "/web/package.json"));
    // The archives keep everything but their .deb files, as after apt-get clean.
    QVERIFY(!exists_here(archives + "/big_1.0_amd64.deb"));
    QVERIFY(exists_here(archives + "/lock"));
    struct stat st {};
    QVERIFY(::lstat((root + "/crate/target").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    QVERIFY(exists_here(root + "/crate/moved/debug/app"));
}

// The home trash of a fake data home emptied through the view: the desktop lists nothing in it
// afterwards; a link in it goes as a link, and nothing outside files/ and info/ is touched.
void TestCleanup::empty_trash_through_window()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string data_home = root + "/home/.local/share";
    const std::string trash = data_home + "/Trash";
    put(root, "home/.local/share/Trash/files/notes.txt", 10);
    put(root, "home/.local/share/Trash/files/album/song.ogg", 2 * mib);
    put(root, "home/.local/share/Trash/info/");
    put(root, "home/.local/share/Trash/directorysizes");
    put(root, "home/keep/me.txt", 10);
    put(root, "home/.cache/thumbnails/a.png", 10);
    link(root, "../../../../keep", "home/.local/share/Trash/files/shortcut");
    trash_entry(trash, "notes.txt", root + "/home/notes.txt");
    trash_entry(trash, "album", root + "/home/album");
    trash_entry(trash, "shortcut", root + "/home/shortcut");
    const QStringList before = desktop_trash(data_home);
    if (!before.isEmpty() && before.first().startsWith(QStringLiteral("failed: ")))
        QSKIP(qPrintable(before.first()));
    QCOMPARE(before.size(), 3);

    MainWindow window;
    window.show();
    scan_and_show(window, root);
    // With a folder ticked besides: No to its question, and the trash is not asked about.
    tick(*window.cleanup_view, root + "/home/.cache/thumbnails");
    tick(*window.cleanup_view, trash);
    const std::vector<Modal> declined =
        click_answering(window.cleanup_view->cleanup_delete_button, {press(QMessageBox::No)});
    QCOMPARE(declined.size(), std::size_t(1));
    QCOMPARE(declined[0].title, QStringLiteral("Confirm Deletion"));
    QCOMPARE(desktop_trash(data_home).size(), 3);
    QVERIFY(exists_here(root + "/home/.cache/thumbnails/a.png"));

    window.cleanup_view->tick_kind(cleanup::Kind::user_cache, false);
    QVERIFY(!window.cleanup_view->cleanup_trash_button->isEnabled());
    const std::vector<Modal> seen =
        click_answering(window.cleanup_view->cleanup_delete_button,
                        {press(QMessageBox::Yes), press(QMessageBox::Ok)});
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].title, QStringLiteral("Empty the Trash"));
    QCOMPARE(seen[0].default_button, QMessageBox::No);
    QCOMPARE(seen[1].text, QStringLiteral("Emptied the trash: deleted 3 item(s)."));

    QCOMPARE(desktop_trash(data_home), QStringList());
    QCOMPARE(test_support::listing_order(trash + "/files"), std::vector<std::string>());
    QCOMPARE(test_support::listing_order(trash + "/info"), std::vector<std::string>());
    QVERIFY(exists_here(trash + "/directorysizes"));
    QVERIFY(exists_here(root + "/home/keep/me.txt"));
    // Emptied: its row is gone.
    QVERIFY(rows_of(*window.cleanup_view).filter(QStringLiteral("trash |")).isEmpty());
}

// Emptying reaches the trash folder from the scanned folder and files/ inside it without
// following a link: a folder on the way, or files/ itself, swapped after the scan for a link
// leaves everything where it is, the link's target above all.
void TestCleanup::empty_trash_refuses_swap_data()
{
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("a folder on the way")
        << "home/.local"
        << ".local changed since the scan" << QStringList{"elsewhere/share/Trash/files/notes.txt"};
    QTest::newRow("files/") << "home/.local/share/Trash/files"
                            << "/files: " << QStringList{"elsewhere/notes.txt"};
    QTest::newRow("info/") << "home/.local/share/Trash/info"
                           << "/info: "
                           << QStringList{"elsewhere/notes.txt.trashinfo",
                                          "home/.local/share/Trash/files/notes.txt"};
}

void TestCleanup::empty_trash_refuses_swap()
{
    QFETCH(QString, swapped);
    QFETCH(QString, refusal);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    put(root, "home/.local/share/Trash/files/notes.txt", 10);
    put(root, "home/.local/share/Trash/info/notes.txt.trashinfo", 10);
    const ScanReport report = scan_with_summary(root);
    QVERIFY(report.summary);
    const std::vector<cleanup::Found> found = cleanup::find(*report.summary, fixture_places(root));
    QCOMPARE(found.size(), std::size_t(1));

    // What the link leads to: a copy of the swapped folder, which must stay whole.
    const std::string at = root + '/' + swapped.toStdString();
    QCOMPARE(::rename(at.c_str(), (root + "/elsewhere").c_str()), 0);
    QCOMPARE(::symlink((root + "/elsewhere").c_str(), at.c_str()), 0);
    ScannedFolder trash{root, {}, report.summary->route_to(found[0].folder)};
    clearloft::Examined seen;
    {
        const clearloft::UniqueFd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(clearloft::examine(folder.get(), "", seen), 0);
    }
    trash.identity = seen.identity;
    const cleanup::Emptied emptied = cleanup::empty_trash(trash);
    QVERIFY2(QString::fromStdString(emptied.refusal).contains(refusal), emptied.refusal.c_str());
    QCOMPARE(emptied.removed, std::size_t(0));
    for (const QString &path : kept)
        QVERIFY2(exists_here(root + '/' + path.toStdString()), qPrintable(path));
}

// A trash folder of the Trash layout that another user owns (one planted where they can write)
// is theirs: it is refused whole.
void TestCleanup::empty_trash_refuses_another_users_trash()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    put(root, "home/.local/share/Trash/files/notes.txt", 10);
    put(root, "home/.local/share/Trash/info/notes.txt.trashinfo", 10);
    const std::string trash_folder = root + "/home/.local/share/Trash";
    const uid_t other = ::geteuid() == 0 ? 65534 : ::geteuid() + 1;
    if (::chown(trash_folder.c_str(), other, gid_t(-1)) != 0)
        QSKIP("giving a folder to another user needs root");
    const ScanReport report = scan_with_summary(root);
    QVERIFY(report.summary);
    const std::vector<cleanup::Found> found = cleanup::find(*report.summary, fixture_places(root));
    QCOMPARE(found.size(), std::size_t(1));
    ScannedFolder folder{root, {}, report.summary->route_to(found[0].folder)};
    clearloft::Examined seen;
    {
        const clearloft::UniqueFd opened(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(clearloft::examine(opened.get(), "", seen), 0);
    }
    folder.identity = seen.identity;
    const cleanup::Emptied emptied = cleanup::empty_trash(folder);
    QCOMPARE(emptied.refusal, trash_folder + ": " + cleanup::another_users_trash);
    QCOMPARE(emptied.removed, std::size_t(0));
    QVERIFY(exists_here(trash_folder + "/files/notes.txt"));
    QVERIFY(exists_here(trash_folder + "/info/notes.txt.trashinfo"));
}

// What another user may plant in a trash they can write: a .trashinfo that is a link goes as a
// link, its target untouched; an entry whose name is too long to have a .trashinfo goes without
// a failure for the one it cannot have.
void TestCleanup::empty_trash_takes_planted_names()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string trash = root + "/home/.local/share/Trash";
    const std::string long_name(250, 'n');
    put(root, "home/.local/share/Trash/files/planted", 10);
    put(root, "home/.local/share/Trash/files/" + long_name, 10);
    put(root, "home/.local/share/Trash/info/");
    put(root, "home/keep/me.txt", 10);
    link(root, root + "/home/keep/me.txt", "home/.local/share/Trash/info/planted.trashinfo");
    const ScanReport report = scan_with_summary(root);
    QVERIFY(report.summary);
    const std::vector<cleanup::Found> found = cleanup::find(*report.summary, fixture_places(root));
    QCOMPARE(found.size(), std::size_t(1));
    ScannedFolder folder{root, {}, report.summary->route_to(found[0].folder)};
    clearloft::Examined seen;
    {
        const clearloft::UniqueFd opened(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(clearloft::examine(opened.get(), "", seen), 0);
    }
    folder.identity = seen.identity;
    const cleanup::Emptied emptied = cleanup::empty_trash(folder);
    QCOMPARE(emptied.refusal, std::string());
    QCOMPARE(emptied.removed, std::size_t(2));
    QCOMPARE(emptied.failed.size(), std::size_t(0));
    QCOMPARE(test_support::listing_order(trash + "/files"), std::vector<std::string>());
    QCOMPARE(test_support::listing_order(trash + "/info"), std::vector<std::string>());
    QVERIFY(exists_here(root + "/home/keep/me.txt"));
}

// The classification runs after the walk, over the summary alone: its time on a tree of many
// folders, said in the log (not a bound: no timed tests).
void TestCleanup::classification_cost()
{
    const char *bench = std::getenv("CLEARLOFT_CLEANUP_BENCH");
    if (!bench)
        QSKIP("set CLEARLOFT_CLEANUP_BENCH to a folder to measure the classification over it");
    const ScanReport report = scan_with_summary(bench);
    QVERIFY(report.summary);
    cleanup::Places places = fixture_places(bench);
    QElapsedTimer timer;
    timer.start();
    const std::size_t found = cleanup::find(*report.summary, places).size();
    qInfo("%zu folders, %zu found, classified in %.2f ms", report.summary->folder_count(), found,
          double(timer.nsecsElapsed()) / 1e6);
}

QTEST_MAIN(TestCleanup)
#include "test_cleanup.moc"
