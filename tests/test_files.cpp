// What a scan and a removal make of files and folders alone, built and run alike on Linux and,
// cross-built, on Windows (under wine here): the same fixture must give the same items, to the
// byte, and the same removal outcomes on both.
#include <QtTest>

#include "core/scanner.h"
#include "core/removal/trash.h"
#include "core/walk/walk.h"
#include "file_fixture.h"
#include "test_common.h"

#ifdef _WIN32
#include "core/system/windows_system.h"
#endif

#include <charconv>
#include <map>
#include <string>
#include <vector>

using namespace file_fixture;

namespace {

using test_common::MiB;

QByteArray exact(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QByteArray(text, int(end - text));
}

struct Calls {
    QByteArrayList paths;
    QByteArrayList percents;
    ProgressCallback callback()
    {
        return [this](const std::string &path, double percent) {
            paths << QByteArray::fromStdString(path);
            percents << exact(percent);
        };
    }
};

// Makes `folder`/<names...> as files of the given sizes.
bool make_files(const std::string &folder, const std::map<std::string, std::uint64_t> &files)
{
    for (const auto &[name, size] : files)
        if (!make_file(folder + '/' + name, size))
            return false;
    return true;
}

// Puts a new file in the place of `path`: made beside it, then renamed over it, so that the
// new one never takes the old one's file id.
bool replace_with_file(const std::string &path)
{
    std::error_code error;
    const std::string other = path + ".new";
    if (!make_file(other, 1))
        return false;
    if (fs::is_directory(native(path)))
        fs::remove_all(native(path), error);
    fs::rename(native(other), native(path), error);
    return !error;
}

// Restores the trash's settings when a test ends, however it ends.
struct TrashSettings {
    ~TrashSettings()
    {
        clearloft::trash::set_platform(clearloft::trash::built_platform());
        clearloft::trash::set_recycle_bin({});
    }
};

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    // Every kind of child, each measured to the byte, largest first, equal sizes in listing
    // order.
    void sizes_to_the_byte()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_files(top, {{"big.bin", 5'000'123}, {"zero.bin", 0}}));
        QVERIFY(make_dir(top + "/tree") && make_dir(top + "/tree/sub") &&
                make_dir(top + "/tree/sub/deeper") && make_dir(top + "/tree/empty") &&
                make_dir(top + "/empty_folder"));
        QVERIFY(make_files(top + "/tree", {{"a", 1'000'001}}));
        QVERIFY(make_files(top + "/tree/sub", {{"b", 2'000'002}}));
        QVERIFY(make_files(top + "/tree/sub/deeper", {{"c", 3}}));

        FileScanner scanner;
        const std::vector<ScanItem> items = scanner.scan_directory(top, {}, 1000, 0.0);
        QStringList zeros;
        for (const std::string &name : listing_order(top))
            if (name == "zero.bin" || name == "empty_folder")
                zeros << QString::fromStdString(name == "zero.bin" ? "zero.bin file 0"
                                                                   : "empty_folder folder 0");
        QCOMPARE(test_common::summary(items),
                 QStringList({"big.bin file 5000123", "tree folder 3000006"}) + zeros);
        QCOMPARE(items[1].path, top + "/tree");
        QCOMPARE(items[1].size_str, std::string("2.86 MB"));
        QCOMPARE(items[0].identity.kind, FileKind::file);
        QCOMPARE(items[1].identity.kind, FileKind::folder);
    }

    void threshold()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_files(top, {{"exactly", MiB}, {"one_less", MiB - 1}}));
        FileScanner scanner;
        QCOMPARE(test_common::summary(scanner.scan_directory(top, {}, 1000, 1.0)),
                 QStringList{"exactly file 1048576"});
    }

    // A child is measured at depth 0: files down to the folder at depth 9 count, those in the
    // folder at depth 10 do not.
    void depth_limit()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        std::string folder = top + "/deep";
        QVERIFY(make_dir(folder));
        for (int level = 1; level <= 10; ++level) {
            folder += "/d" + std::to_string(level);
            QVERIFY(make_dir(folder));
            QVERIFY(make_file(folder + "/f", level == 9 ? 100 : level == 10 ? 7 : 0));
        }
        // Below the limit, two long branches still count in the size at every level.
        for (const char *branch : {"/a", "/b"}) {
            std::string below = folder + branch;
            QVERIFY(make_dir(below));
            for (int level = 1; level <= 8; ++level) {
                below += "/e" + std::to_string(level);
                QVERIFY(make_dir(below));
            }
            QVERIFY(make_file(below + "/f", branch[1] == 'a' ? 11 : 13));
        }
        FileScanner scanner;
        const std::vector<ScanItem> items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(test_common::summary(items), QStringList{"deep folder 100"});
        QCOMPARE(items.front().all_levels_size, std::uint64_t(100 + 7 + 11 + 13));
    }

    // A tree far deeper than the levels that keep a handle, every level with two long branches:
    // whichever the listing gives first, the level is reached again from below to walk the
    // other, and every byte counts once.
    void deep_levels_reached_again()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        const int branch_levels = int(walk::Walker::deep_levels_open) + 2;
        std::string folder = top + "/tree";
        QVERIFY(make_dir(folder));
        std::uint64_t expected = 0;
        for (int level = 1; level <= 20; ++level) {
            std::string side = folder + "/side";
            QVERIFY(make_dir(side));
            for (int below = 1; below < branch_levels; ++below) {
                side += "/s";
                QVERIFY(make_dir(side));
            }
            QVERIFY(make_file(side + "/f", std::uint64_t(level)));
            expected += std::uint64_t(level);
            folder += "/down";
            QVERIFY(make_dir(folder));
        }
        QVERIFY(make_file(folder + "/last", 1000));
        expected += 1000;

        // One thread: a deep tree is then walked level by level, never handed out.
        walk::Options options;
        options.max_depth = 1;
        options.all_levels = true;
        walk::Walker walker(options, 1);
        const walk::Fd parent = walk::open_folder_path(top);
        QVERIFY(parent);
        const walk::Walker::Outcome outcome =
            walker.wait(walker.begin_child(parent.get(), "tree", 0));
        QCOMPARE(outcome.unreadable_count, std::uint64_t(0));
        QCOMPARE(outcome.total, std::uint64_t(0));
        QCOMPARE(outcome.deeper, expected);
    }

    // Five qualify, two are kept: the first two listed, then sorted; progress then ends.
    void cap_and_progress()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_files(top, {{"a", 10}, {"b", 20}, {"c", 30}, {"d", 40}, {"e", 50}}));
        const std::vector<std::string> order = listing_order(top);
        FileScanner scanner;
        Calls calls;
        const auto items = scanner.scan_directory(top, calls.callback(), 2, 0.0);
        std::map<std::string, std::uint64_t> size{
            {"a", 10}, {"b", 20}, {"c", 30}, {"d", 40}, {"e", 50}};
        QStringList expected{
            QString::fromStdString(order[0] + " file " + std::to_string(size[order[0]])),
            QString::fromStdString(order[1] + " file " + std::to_string(size[order[1]]))};
        if (size[order[1]] > size[order[0]])
            expected.swapItemsAt(0, 1);
        QCOMPARE(test_common::summary(items), expected);
        QCOMPARE(calls.paths,
                 QByteArrayList({QByteArray::fromStdString(top + '/' + order[0]),
                                 QByteArray::fromStdString(top + '/' + order[1]), QByteArray()}));
        QCOMPARE(calls.percents, QByteArrayList({"20", "40", "100"}));
    }

    void progress_of_three()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_files(top, {{"x", 1}, {"y", 2}}) && make_dir(top + "/z"));
        FileScanner scanner;
        Calls calls;
        scanner.scan_directory(top, calls.callback(), 1000, 0.0);
        QByteArrayList paths;
        for (const std::string &name : listing_order(top))
            paths << QByteArray::fromStdString(top + '/' + name);
        QCOMPARE(calls.paths, paths << QByteArray());
        QCOMPARE(calls.percents,
                 QByteArrayList({exact(1.0 / 3 * 100), exact(2.0 / 3 * 100), "99", "100"}));
    }

    // A stop from the first child's progress call: nothing after it is handled.
    void stop_after_first_child()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_files(top, {{"x", 1}, {"y", 2}, {"z", 3}}));
        const std::string first = listing_order(top).front();
        FileScanner scanner;
        QByteArrayList paths;
        const auto items = scanner.scan_directory(
            top,
            [&](const std::string &path, double) {
                paths << QByteArray::fromStdString(path);
                scanner.stop_scan();
            },
            1000, 0.0);
        QCOMPARE(paths, QByteArrayList({QByteArray::fromStdString(top + '/' + first), ""}));
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(items[0].name, first);
        QVERIFY(!scanner.is_scanning.load());
    }

    void unlistable_root()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_file(top + "/file", 5));
        for (const std::string &path : {top + "/missing", top + "/file"}) {
            FileScanner scanner(0);
            Calls calls;
            QVERIFY(scanner.scan_directory(path, calls.callback()).empty());
            QCOMPARE(calls.paths, QByteArrayList{QByteArray()});
            QCOMPARE(calls.percents, QByteArrayList{"100"});
        }
    }

    void remove_items_of_each_kind()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_file(top + "/file", 10) && make_dir(top + "/tree") &&
                make_dir(top + "/tree/sub") && make_file(top + "/tree/sub/f", 3) &&
                make_file(top + "/tree/g", 4));
        // A read-only file goes with its tree, as on Linux, where only the folder's
        // permissions count.
        fs::permissions(native(top + "/tree/g"), fs::perms::owner_read);
        FileScanner scanner;
        const RemovalTally tally =
            scanner.remove_items({top + "/file", top + "/tree", top + "/missing"});
        QCOMPARE(tally, (RemovalTally{3, 0}));
        QVERIFY(!exists(top + "/file"));
        QVERIFY(!exists(top + "/tree"));
        QCOMPARE(scanner.remove_items({}), (RemovalTally{0, 0}));
    }

    // What a removal of scanned items does with each item, as it is found at removal time.
    void scanned_items_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("gone");
        QTest::newRow("file as scanned") << ""
                                         << "file"
                                         << "" << true;
        QTest::newRow("folder as scanned") << ""
                                           << "tree"
                                           << "" << true;
        QTest::newRow("file replaced") << "replace"
                                       << "file" << changed_since_scan << false;
        QTest::newRow("folder replaced by a file") << "replace"
                                                   << "tree" << changed_since_scan << false;
        QTest::newRow("file gone since") << "remove"
                                         << "file"
                                         << "" << true;
    }
    void scanned_items()
    {
        QFETCH(QString, change);
        QFETCH(QString, item);
        QFETCH(QString, reason);
        QFETCH(bool, gone);
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_file(top + "/file", 10) && make_dir(top + "/tree") &&
                make_file(top + "/tree/f", 3));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        const std::string path = top + '/' + item.toStdString();
        std::vector<ScanItem> chosen;
        for (const ScanItem &scanned : items)
            if (scanned.path == path)
                chosen.push_back(scanned);
        QCOMPARE(chosen.size(), std::size_t(1));
        std::error_code error;
        if (change == "replace")
            QVERIFY(replace_with_file(path));
        else if (change == "remove")
            QVERIFY(fs::remove(native(path), error));

        const auto outcomes = FileScanner::remove_scanned(scanner.scanned_folder, chosen);
        QCOMPARE(outcomes, (std::vector<RemovalOutcome>{{path, reason.toStdString()}}));
        QCOMPARE(!exists(path), gone);
    }

    // The scanned folder's path now leads to another folder: nothing in it is touched.
    void scanned_folder_replaced()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir) + "/scanned";
        QVERIFY(make_dir(top) && make_file(top + "/file", 10));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(items.size(), std::size_t(1));
        std::error_code error;
        fs::rename(native(top), native(path_of(dir) + "/moved"), error);
        QVERIFY(!error);
        QVERIFY(make_dir(top) && make_file(top + "/file", 10));
        const auto outcomes = FileScanner::remove_scanned(scanner.scanned_folder, items);
        QCOMPARE(outcomes,
                 (std::vector<RemovalOutcome>{{top + "/file", folder_changed_since_scan}}));
        QVERIFY(exists(top + "/file"));
    }

    // Once opened, the scanned folder is held: moved away mid-removal, with a look-alike put in
    // its place, it is still where every item is reached, and the look-alike is not touched.
    void scanned_folder_moved_mid_removal()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir) + "/scanned";
        const std::string moved = path_of(dir) + "/moved";
        QVERIFY(make_dir(top) && make_file(top + "/file", 10) && make_dir(top + "/tree") &&
                make_file(top + "/tree/f", 3));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(items.size(), std::size_t(2));
        bool swapped = false;
        RemovalControl control;
        control.progress = [&](std::size_t, std::size_t, const std::string &) {
            std::error_code error;
            if (swapped)
                return;
            fs::rename(native(top), native(moved), error);
            swapped = !error && make_dir(top) && make_file(top + "/file", 10) &&
                make_dir(top + "/tree") && make_file(top + "/tree/f", 3);
        };
        const auto outcomes = FileScanner::remove_scanned(scanner.scanned_folder, items, control);
        QVERIFY(swapped);
        // Reached through the held folder: the look-alike at the path has another identity.
        QCOMPARE(outcomes.front(), (RemovalOutcome{top + "/file", ""}));
#ifdef _WIN32
        if (clearloft::windows::running_under_wine())
            QSKIP("wine deletes by the name an object was opened under, so there the look-alike "
                  "goes; a run on Windows must confirm that the items go from the moved folder "
                  "and the look-alike stays");
#endif
        QCOMPARE(outcomes, (std::vector<RemovalOutcome>{{top + "/file", ""}, {top + "/tree", ""}}));
        QCOMPARE(listing_order(moved), std::vector<std::string>());
        QVERIFY(exists(top + "/file") && exists(top + "/tree/f"));
    }

    // The Recycle Bin is handed each item's path once the item is found to be what the scan
    // found; its refusal is the item's reason.
    void recycle_bin_seam()
    {
        const TrashSettings restore;
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_file(top + "/keep", 10) && make_file(top + "/take", 20));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        std::vector<std::string> handed;
        clearloft::trash::set_platform(clearloft::trash::Platform::windows);
        clearloft::trash::set_recycle_bin([&](const std::string &path) {
            handed.push_back(path);
            if (path.ends_with("keep"))
                return clearloft::trash::Outcome{false, "refused"};
            return clearloft::trash::Outcome{true, {}};
        });
        const auto outcomes = FileScanner::trash_scanned(scanner.scanned_folder, items);
        QCOMPARE(handed, (std::vector<std::string>{top + "/take", top + "/keep"}));
        QCOMPARE(outcomes,
                 (std::vector<RemovalOutcome>{{top + "/take", ""}, {top + "/keep", "refused"}}));
        // A replaced item never reaches the Recycle Bin.
        handed.clear();
        QVERIFY(replace_with_file(top + "/take"));
        QCOMPARE(FileScanner::trash_scanned(scanner.scanned_folder, {items[0]}),
                 (std::vector<RemovalOutcome>{{top + "/take", changed_since_scan}}));
        QVERIFY(handed.empty());
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
