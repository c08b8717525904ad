// The scanner alone, over fixture trees: sizes, the threshold, the cap and the order, links,
// pipes and unreadable folders, progress and stopping, scans in the background and in
// parallel, the descriptors a walk holds, and trees that change while they are measured.
// Longer than most files: the whole of the walk seen from its one entry point, each case a
// table of rows where cases differ only in their data.

#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <memory>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include "core/scanner.h"
#include "core/walk/walk.h"
#include "test_support.h"
#include "test_common.h"

using test_support::listing_order;
using test_support::make_dir;
using test_support::make_sparse_file;
using test_support::WalkHook;

namespace {

using test_common::MiB;
constexpr auto patience = std::chrono::seconds(60);

struct Call {
    std::string path;
    double percent;
};

// Collects progress calls; the scan runs on one thread at a time, so no lock is needed.
struct Progress {
    std::vector<Call> calls;
    ProgressCallback callback()
    {
        return [this](const std::string &path, double percent) {
            calls.push_back({path, percent});
        };
    }
};

// The shortest text that reads back as the same double: compares exactly, reads plainly.
QByteArray exact(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QByteArray(text, int(end - text));
}

QByteArrayList percents(const std::vector<Call> &calls)
{
    QByteArrayList out;
    for (const Call &call : calls)
        out << exact(call.percent);
    return out;
}

QByteArrayList paths(const std::vector<Call> &calls)
{
    QByteArrayList out;
    for (const Call &call : calls)
        out << QByteArray::fromStdString(call.path);
    return out;
}

QString line(const std::string &name, const char *type, std::uint64_t size)
{
    return QString::fromStdString(name + ' ' + type + ' ' + std::to_string(size));
}

// The progress calls' paths of a scan that handles every child of `folder`: each child's
// path in listing order, then the final empty one.
QByteArrayList every_child_then_end(const std::string &folder)
{
    QByteArrayList out;
    for (const std::string &name : listing_order(folder))
        out << QByteArray::fromStdString(folder + '/' + name);
    out << QByteArray();
    return out;
}

bool make_link(const std::string &target, const std::string &path)
{
    return ::symlink(target.c_str(), path.c_str()) == 0;
}

bool make_fifo(const std::string &path) { return ::mkfifo(path.c_str(), 0644) == 0; }

// A bound Unix socket left on disk; the descriptor is closed, the entry stays.
bool make_socket(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

walk::Options every_level()
{
    walk::Options options;
    options.all_levels = true;
    return options;
}

// Creates `folder`/d1/.../dN and returns the deepest one.
std::string make_chain(std::string folder, int levels)
{
    for (int i = 1; i <= levels; ++i) {
        folder += "/d" + std::to_string(i);
        make_dir(folder);
    }
    return folder;
}

// The checks for a root that cannot be listed, as an exit code so they can also run in an
// unprivileged child: 0 when all hold.
int check_unlistable_root(const std::string &path)
{
    FileScanner scanner(0);
    std::vector<Call> calls;
    bool scanning_during_call = false;
    const auto items = scanner.scan_directory(path, [&](const std::string &p, double percent) {
        calls.push_back({p, percent});
        scanning_during_call = scanner.is_scanning.load();
    });
    if (!items.empty() || !scanner.results.empty())
        return 1;
    if (calls.size() != 1 || !calls[0].path.empty() || calls[0].percent != 100.0)
        return 2;
    if (!scanning_during_call)
        return 3;
    if (scanner.is_scanning.load())
        return 4;
    return 0;
}

// Entries in a folder of this process's: open descriptors (/proc/self/fd) or threads
// (/proc/self/task).
int count_entries(const char *folder) { return int(listing_order(folder).size()); }

// A tree whose every level holds files of known sizes; returns the total a measurement of
// `folder` at `depth` must give with the default depth limit.
struct TreeShape {
    int levels;  // below `folder`
    int folders; // sub-folders per folder
    int files;   // files per folder
};

std::uint64_t make_tree(const std::string &folder, const TreeShape &shape, int depth, int level = 0)
{
    std::uint64_t total = 0;
    const bool counted = depth < FileScanner::default_max_depth;
    for (int i = 0; i < shape.files; ++i) {
        const std::uint64_t size = 1000 * std::uint64_t(level + 1) + std::uint64_t(i);
        make_sparse_file(folder + "/f" + std::to_string(i), size);
        if (counted)
            total += size;
    }
    if (level == shape.levels)
        return total;
    for (int i = 0; i < shape.folders; ++i) {
        const std::string sub = folder + "/d" + std::to_string(i);
        make_dir(sub);
        total += make_tree(sub, shape, depth + 1, level + 1);
    }
    return counted ? total : 0;
}

} // namespace

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    void constructor_sets_threshold_in_bytes();
    void format_size_data();
    void format_size();
    void threshold_data();
    void threshold();
    void unlistable_root_data();
    void unlistable_root();
    void unreadable_folders_mark_their_child();
    void get_size_data();
    void get_size();
    void links_are_never_followed_inside_a_scan();
    void pipes_and_sockets_are_never_opened();
    void depth_limit_data();
    void depth_limit();
    void cap_data();
    void cap();
    void equal_sizes_keep_listing_order();
    void progress_data();
    void progress();
    void non_utf8_names_round_trip();
    void callback_exception_reaches_caller();
    void stop_mid_folder_data();
    void stop_mid_folder();
    void async_scan_delivers_to_completion_callback();
    void async_callback_exception_ends_only_its_thread();
    void destruction_stops_and_joins_async_scan();
    void second_async_scan_waits_for_the_first();
    void parallel_walk_data();
    void parallel_walk();
    void listing_failing_part_way_data();
    void listing_failing_part_way();
    void stop_during_parallel_walk();
    void hard_links_count_once_per_name();
    void stop_before_the_walk_data();
    void stop_before_the_walk();
    void scan_threads_setting_data();
    void scan_threads_setting();
    void scanned_path_is_a_link_to_a_folder();
    void children_ending_out_of_order_data();
    void children_ending_out_of_order();
    void scan_of_many_children_keeps_descriptors_bounded();
    void scans_at_once_share_the_descriptor_limit();
    void sizes_below_the_depth_limit_data();
    void sizes_below_the_depth_limit();
    void five_thousand_levels();
    void deep_folder_moved_during_the_walk();
    void folder_swapped_while_measured();
};

void TestScanner::constructor_sets_threshold_in_bytes()
{
    FileScanner defaults;
    QCOMPARE(defaults.min_size_bytes, 104857600.0);
    QVERIFY(!defaults.is_scanning.load());
    QVERIFY(defaults.results.empty());
    QVERIFY(!defaults.scan_thread.has_value());
    QCOMPARE(FileScanner(2.5).min_size_bytes, 2621440.0);
}

void TestScanner::format_size_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QByteArray>("text");
    const quint64 k = 1024;
    QTest::newRow("zero") << quint64(0) << QByteArray("0.00 B");
    QTest::newRow("bytes") << quint64(512) << QByteArray("512.00 B");
    QTest::newRow("just below a kilobyte") << quint64(1023) << QByteArray("1023.00 B");
    QTest::newRow("one kilobyte") << k << QByteArray("1.00 KB");
    QTest::newRow("tie rounds to even") << quint64(1152) << QByteArray("1.12 KB");
    QTest::newRow("one and a half kilobytes") << quint64(1536) << QByteArray("1.50 KB");
    QTest::newRow("step taken before rounding") << quint64(1048575) << QByteArray("1024.00 KB");
    QTest::newRow("hundred megabytes") << quint64(104857600) << QByteArray("100.00 MB");
    QTest::newRow("one terabyte") << k * k * k * k << QByteArray("1.00 TB");
    QTest::newRow("one petabyte") << k * k * k * k * k << QByteArray("1.00 PB");
    QTest::newRow("petabytes go past 1024") << k * k * k * k * k * k << QByteArray("1024.00 PB");
    QTest::newRow("largest count") << ~quint64(0) << QByteArray("16384.00 PB");
}

void TestScanner::format_size()
{
    QFETCH(quint64, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FileScanner::format_size(bytes)), text);
}

void TestScanner::threshold_data()
{
    QTest::addColumn<double>("min_mb");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QList<quint64>>("sizes"); // the file's size, or the files in the folder
    QTest::addColumn<QString>("root_suffix");
    QTest::addColumn<bool>("listed");

    QTest::newRow("file of exactly the threshold")
        << 1.0 << false << QList<quint64>{MiB} << "" << true;
    QTest::newRow("file one byte below") << 1.0 << false << QList<quint64>{MiB - 1} << "" << false;
    QTest::newRow("folder totalling exactly the threshold")
        << 1.0 << true << QList<quint64>{MiB / 2, MiB / 2} << "" << true;
    QTest::newRow("folder one byte below")
        << 1.0 << true << QList<quint64>{MiB / 2, MiB / 2 - 1} << "" << false;
    QTest::newRow("fractional threshold") << 0.5 << false << QList<quint64>{MiB / 2} << "" << true;
    QTest::newRow("empty file at zero") << 0.0 << false << QList<quint64>{0} << "" << true;
    QTest::newRow("empty folder at zero") << 0.0 << true << QList<quint64>{} << "" << true;
    QTest::newRow("root given with a trailing slash")
        << 0.0 << false << QList<quint64>{1} << "/" << true;
}

void TestScanner::threshold()
{
    QFETCH(double, min_mb);
    QFETCH(bool, folder);
    QFETCH(QList<quint64>, sizes);
    QFETCH(QString, root_suffix);
    QFETCH(bool, listed);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string item = root + "/item";
    std::uint64_t total = 0;
    if (folder) {
        QVERIFY(make_dir(item));
        for (int i = 0; i < sizes.size(); ++i)
            QVERIFY(make_sparse_file(item + "/f" + std::to_string(i), sizes[i]));
    } else {
        QVERIFY(make_sparse_file(item, sizes.value(0)));
    }
    for (quint64 size : sizes)
        total += size;

    FileScanner scanner(100);
    const auto items = scanner.scan_directory(root + root_suffix.toStdString(), {}, 1000, min_mb);
    QCOMPARE(scanner.min_size_bytes, min_mb * 1048576);
    QCOMPARE(items.size(), std::size_t(listed ? 1 : 0));
    if (!listed)
        return;
    QCOMPARE(items[0].path, item);
    QCOMPARE(items[0].name, std::string("item"));
    QCOMPARE(items[0].size, total);
    QCOMPARE(items[0].type, std::string(folder ? "folder" : "file"));
    QCOMPARE(items[0].size_str, FileScanner::format_size(total));
}

void TestScanner::unlistable_root_data()
{
    QTest::addColumn<QString>("name"); // inside the fixture
    QTest::addColumn<bool>("unprivileged");
    QTest::newRow("missing path") << "missing" << false;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("regular file") << "file" << false;
    QTest::newRow("pipe, which must not be opened") << "pipe" << false;
    QTest::newRow("link to a file") << "file_link" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("folder that cannot be listed") << "locked" << true;
}

void TestScanner::unlistable_root()
{
    QFETCH(QString, name);
    QFETCH(bool, unprivileged);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/file", 10 * MiB));
    QVERIFY(make_fifo(root + "/pipe"));
    QVERIFY(make_link("file", root + "/file_link"));
    QVERIFY(make_link("nowhere", root + "/dangling"));
    const std::string locked = root + "/locked";
    QVERIFY(make_dir(locked));
    QVERIFY(make_sparse_file(locked + "/inside", 10 * MiB));
    const std::string path = name.isEmpty() ? std::string() : root + '/' + name.toStdString();

    if (!unprivileged) {
        QCOMPARE(check_unlistable_root(path), 0);
        return;
    }
    // Reachable by the unprivileged user, but not readable: it cannot be listed.
    QCOMPARE(::chmod(locked.c_str(), 0300), 0);
    const int rc = test_support::run_unprivileged([&] { return check_unlistable_root(path); },
                                                  [&](uid_t uid, gid_t gid) {
                                                      if (::chmod(root.c_str(), 0711) != 0 ||
                                                          ::chown(locked.c_str(), uid, gid) != 0)
                                                          ::_exit(124);
                                                  });
    ::chmod(locked.c_str(), 0755);
    QCOMPARE(rc, 0);
}

// Each direct child beneath which a folder could not be read is marked incomplete, its own
// size what could be read; the others are not.
// Set in the unprivileged child of unreadable_folders_mark_their_child: the folder it scans.
constexpr const char *unreadable_root_env = "CLEARLOFT_TEST_UNREADABLE_ROOT";

void TestScanner::unreadable_folders_mark_their_child()
{
    const auto check = [](const std::string &root) {
        FileScanner scanner(0);
        ScanReport report;
        std::vector<MeasuredChild> children;
        ScanOptions options;
        options.report = &report;
        options.children = &children;
        scanner.scan_directory(root, {}, FileScanner::default_max_results, std::nullopt, {},
                               options);
        if (report.unreadable_count != 2)
            return 1;
        std::vector<std::string> seen;
        for (const MeasuredChild &child : children)
            seen.push_back(child.name + ' ' + std::to_string(child.size) +
                           (child.incomplete ? " incomplete" : ""));
        std::sort(seen.begin(), seen.end());
        const std::vector<std::string> expected = {"deep 2097152 incomplete", "file 1048576",
                                                   "locked 0 incomplete", "open 1048576"};
        if (seen != expected) {
            for (const std::string &line : seen)
                std::fprintf(stderr, "%s\n", line.c_str());
            return 2;
        }
        return 0;
    };
    // The unprivileged child runs this program again for the scan: the scan starts threads,
    // which ThreadSanitizer does not allow in a forked copy of a process that had threads.
    if (const char *handed = std::getenv(unreadable_root_env)) {
        QCOMPARE(check(handed), 0);
        return;
    }
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/deep"));
    QVERIFY(make_sparse_file(root + "/deep/own", 2 * MiB));
    QVERIFY(make_dir(root + "/deep/locked"));
    QVERIFY(make_sparse_file(root + "/deep/locked/inside", MiB));
    QVERIFY(make_dir(root + "/locked"));
    QVERIFY(make_sparse_file(root + "/locked/inside", MiB));
    QVERIFY(make_dir(root + "/open"));
    QVERIFY(make_dir(root + "/open/sub"));
    QVERIFY(make_sparse_file(root + "/open/sub/inside", MiB));
    QVERIFY(make_sparse_file(root + "/file", MiB));
    for (const char *locked : {"/deep/locked", "/locked"})
        QCOMPARE(::chmod((root + locked).c_str(), 0), 0);

    const auto rerun = [&root] {
        ::setenv(unreadable_root_env, root.c_str(), 1);
        return test_support::exec_this_program("unreadable_folders_mark_their_child");
    };
    const int rc = test_support::run_unprivileged(rerun, [&](uid_t, gid_t) {
        if (::chmod(root.c_str(), 0755) != 0)
            ::_exit(124);
    });
    for (const char *locked : {"/deep/locked", "/locked"})
        ::chmod((root + locked).c_str(), 0755);
    QCOMPARE(rc, 0);
}

void TestScanner::get_size_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("max_depth");
    QTest::addColumn<int>("current_depth");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<quint64>("expected");

    QTest::newRow("regular file") << "file" << 10 << 0 << true << quint64(5000);
    QTest::newRow("link to a file is followed") << "file_link" << 10 << 0 << true << quint64(5000);
    QTest::newRow("folder") << "folder" << 10 << 0 << true << quint64(120);
    QTest::newRow("link to a folder is followed")
        << "folder_link" << 10 << 0 << true << quint64(120);
    QTest::newRow("folder at the depth limit") << "folder" << 3 << 3 << true << quint64(0);
    QTest::newRow("sub-folder at the depth limit") << "folder" << 1 << 0 << true << quint64(100);
    QTest::newRow("pipe") << "pipe" << 10 << 0 << true << quint64(0);
    QTest::newRow("missing path") << "missing" << 10 << 0 << true << quint64(0);
    QTest::newRow("file while no scan runs") << "file" << 10 << 0 << false << quint64(0);
    QTest::newRow("folder while no scan runs") << "folder" << 10 << 0 << false << quint64(0);
}

void TestScanner::get_size()
{
    QFETCH(QString, name);
    QFETCH(int, max_depth);
    QFETCH(int, current_depth);
    QFETCH(bool, scanning);
    QFETCH(quint64, expected);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/file", 5000));
    QVERIFY(make_link("file", root + "/file_link"));
    QVERIFY(make_dir(root + "/folder"));
    QVERIFY(make_sparse_file(root + "/folder/a", 100));
    QVERIFY(make_dir(root + "/folder/sub"));
    QVERIFY(make_sparse_file(root + "/folder/sub/b", 20));
    QVERIFY(make_link("folder", root + "/folder_link"));
    QVERIFY(make_fifo(root + "/pipe"));

    FileScanner scanner;
    scanner.is_scanning = scanning;
    QCOMPARE(quint64(scanner.get_size(root + '/' + name.toStdString(), max_depth, current_depth)),
             expected);
}

void TestScanner::links_are_never_followed_inside_a_scan()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/big", 2 * MiB));
    QVERIFY(make_dir(root + "/dir"));
    QVERIFY(make_sparse_file(root + "/dir/one", MiB));
    QVERIFY(make_link("../big", root + "/dir/file_link"));
    QVERIFY(make_link("..", root + "/dir/loop"));
    QVERIFY(make_link("nowhere", root + "/dir/dangling"));
    QVERIFY(make_link("big", root + "/file_link"));
    QVERIFY(make_link("dir", root + "/dir_link"));
    QVERIFY(make_link("nowhere", root + "/dangling"));

    FileScanner scanner(0);
    Progress progress;
    const auto items = scanner.scan_directory(root, progress.callback());
    QCOMPARE(test_common::summary(items),
             QStringList({line("big", "file", 2 * MiB), line("dir", "folder", MiB)}));
    QCOMPARE(progress.calls.size(), std::size_t(5 + 1)); // links are handled, just not counted
}

void TestScanner::pipes_and_sockets_are_never_opened()
{
    // Opening a pipe with no writer would block the scan for good.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_fifo(root + "/pipe"));
    QVERIFY(make_socket(root + "/socket"));
    QVERIFY(make_dir(root + "/deep"));
    const std::string inner = make_chain(root + "/deep", 3);
    QVERIFY(make_fifo(inner + "/pipe"));
    QVERIFY(make_socket(inner + "/socket"));
    QVERIFY(make_sparse_file(inner + "/data", MiB));

    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root);
    QCOMPARE(test_common::summary(items), QStringList({line("deep", "folder", MiB)}));
}

void TestScanner::depth_limit_data()
{
    // The direct child is measured at depth 0; folders at depth 10 and below count nothing
    // in its size, but all in its all-level size.
    QTest::addColumn<int>("depth"); // of the folder holding the file
    QTest::addColumn<quint64>("counted");
    QTest::newRow("file directly in the child") << 0 << quint64(MiB);
    QTest::newRow("file 10 levels down, in the folder at depth 9") << 9 << quint64(MiB);
    QTest::newRow("file 11 levels down, in the folder at depth 10") << 10 << quint64(0);
    QTest::newRow("file 40 levels down") << 39 << quint64(0);
}

void TestScanner::depth_limit()
{
    QFETCH(int, depth);
    QFETCH(quint64, counted);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/child"));
    const std::string holder = make_chain(root + "/child", depth);
    QVERIFY(make_sparse_file(holder + "/large", MiB));

    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root);
    QCOMPARE(test_common::summary(items), QStringList({line("child", "folder", counted)}));
    QCOMPARE(items[0].all_levels_size, MiB);
}

void TestScanner::cap_data()
{
    // Five qualifying files whose sizes in listing order are 1, 5, 3, 4 and 2 MiB.
    QTest::addColumn<int>("max_results");
    QTest::addColumn<QList<int>>("listed"); // positions in listing order, as returned
    QTest::addColumn<QByteArrayList>("percents");
    QTest::newRow("cap 2 keeps the first two found")
        << 2 << QList<int>{1, 0} << QByteArrayList{"20", "40", "100"};
    QTest::newRow("cap 0 handles nothing") << 0 << QList<int>{} << QByteArrayList{"100"};
    QTest::newRow("cap above the count")
        << 9 << QList<int>{1, 3, 2, 4, 0} << QByteArrayList{"20", "40", "60", "80", "99", "100"};
}

void TestScanner::cap()
{
    QFETCH(int, max_results);
    QFETCH(QList<int>, listed);
    QFETCH(QByteArrayList, percents);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char *name : {"a", "b", "c", "d", "e"})
        QVERIFY(make_sparse_file(root + '/' + name, 0));
    const auto order = listing_order(root);
    const std::uint64_t sizes[] = {1 * MiB, 5 * MiB, 3 * MiB, 4 * MiB, 2 * MiB};
    for (std::size_t i = 0; i < order.size(); ++i)
        QVERIFY(make_sparse_file(root + '/' + order[i], sizes[i]));

    FileScanner scanner(1);
    Progress progress;
    const auto items = scanner.scan_directory(root, progress.callback(), std::size_t(max_results));
    QStringList expected;
    for (int position : listed)
        expected << line(order[position], "file", sizes[position]);
    QCOMPARE(test_common::summary(items), expected);
    QCOMPARE(::percents(progress.calls), percents);
    QCOMPARE(progress.calls.back().path, std::string());
}

void TestScanner::equal_sizes_keep_listing_order()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // Enough ties that an unstable sort would show.
    for (int i = 0; i < 40; ++i)
        QVERIFY(make_sparse_file(root + "/tie" + std::to_string(i), MiB));
    QVERIFY(make_dir(root + "/s"));
    QVERIFY(make_sparse_file(root + "/s/inside", MiB));
    QVERIFY(make_sparse_file(root + "/big", 2 * MiB));

    FileScanner scanner(1);
    const auto items = scanner.scan_directory(root);
    QStringList expected{line("big", "file", 2 * MiB)};
    for (const std::string &name : listing_order(root))
        if (name != "big")
            expected << line(name, name == "s" ? "folder" : "file", MiB);
    QCOMPARE(test_common::summary(items), expected);
}

void TestScanner::progress_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<QList<int>>("calls"); // which calls to check
    QTest::addColumn<QByteArrayList>("percents");
    QTest::newRow("empty folder") << 0 << QList<int>{0} << QByteArrayList{"100"};
    QTest::newRow("3 children") << 3 << QList<int>{0, 1, 2, 3}
                                << QByteArrayList{"33.33333333333333", "66.66666666666666", "99",
                                                  "100"};
    QTest::newRow("100 children") << 100 << QList<int>{0, 28, 98, 99, 100}
                                  << QByteArrayList{"1", "28.999999999999996", "99", "99", "100"};
}

void TestScanner::progress()
{
    QFETCH(int, children);
    QFETCH(QList<int>, calls);
    QFETCH(QByteArrayList, percents);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (int i = 0; i < children; ++i)
        QVERIFY(make_sparse_file(root + "/c" + std::to_string(i), 0));

    FileScanner scanner(0);
    Progress progress;
    const auto items = scanner.scan_directory(root, progress.callback());
    QCOMPARE(items.size(), std::size_t(children));
    QCOMPARE(progress.calls.size(), std::size_t(children + 1));
    QByteArrayList picked;
    for (int index : calls)
        picked << exact(progress.calls[index].percent);
    QCOMPARE(picked, percents);

    QCOMPARE(paths(progress.calls), every_child_then_end(root));
}

void TestScanner::non_utf8_names_round_trip()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string file = "caf\xe9";         // Latin-1, not valid UTF-8
    const std::string folder = "d\xff\xfe\x80"; // bytes no encoding would produce
    const std::string inner = "\xc3\x28";       // a broken two-byte sequence
    // QTemporaryDir removes through QString, which cannot name these entries.
    struct Cleanup {
        std::string file, folder, inner;
        ~Cleanup()
        {
            ::unlink(inner.c_str());
            ::rmdir(folder.c_str());
            ::unlink(file.c_str());
        }
    } cleanup{root + '/' + file, root + '/' + folder, root + '/' + folder + '/' + inner};
    QVERIFY(make_sparse_file(root + '/' + file, 2 * MiB));
    QVERIFY(make_dir(root + '/' + folder));
    QVERIFY(make_sparse_file(root + '/' + folder + '/' + inner, MiB));

    FileScanner scanner(0);
    Progress progress;
    const auto items = scanner.scan_directory(root, progress.callback());
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].name, file);
    QCOMPARE(items[0].path, root + '/' + file);
    QCOMPARE(items[1].name, folder);
    QCOMPARE(items[1].path, root + '/' + folder);
    QCOMPARE(items[1].size, MiB);
    QCOMPARE(paths(progress.calls), every_child_then_end(root));
}

void TestScanner::callback_exception_reaches_caller()
{
    // Sizes rise in listing order, so a sort would visibly reorder the results.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char *name : {"x", "y", "z"})
        QVERIFY(make_sparse_file(root + '/' + name, 0));
    const auto order = listing_order(root);
    for (std::size_t i = 0; i < order.size(); ++i)
        QVERIFY(make_sparse_file(root + '/' + order[i], (i + 1) * MiB));

    FileScanner scanner(1);
    std::vector<Call> calls;
    const auto throwing = [&](const std::string &path, double percent) {
        calls.push_back({path, percent});
        if (calls.size() == 3)
            throw std::runtime_error("receiver failed");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, scanner.scan_directory(root, throwing));
    QVERIFY(!scanner.is_scanning.load());
    QCOMPARE(calls.size(), std::size_t(3)); // no final call
    QCOMPARE(test_common::summary(scanner.results),
             QStringList({line(order[0], "file", MiB), line(order[1], "file", 2 * MiB),
                          line(order[2], "file", 3 * MiB)})); // not sorted
}

void TestScanner::stop_mid_folder_data()
{
    QTest::addColumn<bool>("through_token"); // else through stop_scan()
    QTest::newRow("stop_scan") << false;
    QTest::newRow("stop token") << true;
}

void TestScanner::stop_mid_folder()
{
    // Three folders of five 1 MiB files; the walk is stopped before the third file of the
    // first folder in listing order. The folders after it, which other threads may have
    // measured meanwhile, are not reported.
    QFETCH(bool, through_token);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char *folder : {"a", "b", "c"}) {
        QVERIFY(make_dir(root + '/' + folder));
        for (int i = 0; i < 5; ++i)
            QVERIFY(make_sparse_file(root + '/' + folder + "/f" + std::to_string(i), MiB));
    }
    const std::string first = listing_order(root).front();

    FileScanner scanner(1);
    std::stop_source source;
    WalkHook hold(WalkHook::Hold{.at = 3, .folder = root + '/' + first});
    bool stopped = false;
    std::thread stopper([&] {
        if (!hold.wait_until_reached(patience))
            return;
        if (through_token)
            source.request_stop();
        else
            scanner.stop_scan();
        stopped = true;
        hold.resume();
    });
    Progress progress;
    const auto items =
        scanner.scan_directory(root, progress.callback(), 1000, std::nullopt, source.get_token());
    stopper.join();

    QVERIFY(stopped);
    QCOMPARE(hold.seen(), 3); // nothing more of it was measured
    QCOMPARE(test_common::summary(items), QStringList({line(first, "folder", 2 * MiB)}));
    QCOMPARE(paths(progress.calls),
             QByteArrayList({QByteArray::fromStdString(root + '/' + first), ""}));
    QCOMPARE(::percents(progress.calls), QByteArrayList({"33.33333333333333", "100"}));
    QVERIFY(!scanner.is_scanning.load());
}

void TestScanner::async_scan_delivers_to_completion_callback()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/big", 3 * MiB));
    QVERIFY(make_sparse_file(root + "/small", 1));
    QVERIFY(make_dir(root + "/dir"));
    QVERIFY(make_sparse_file(root + "/dir/inside", 2 * MiB));
    const QStringList expected{line("big", "file", 3 * MiB), line("dir", "folder", 2 * MiB)};

    FileScanner scanner(1);
    std::binary_semaphore delivered{0};
    std::vector<ScanItem> received;
    Progress progress;
    std::thread::id progress_thread, complete_thread;
    const auto on_progress = [&](const std::string &path, double percent) {
        progress.calls.push_back({path, percent});
        progress_thread = std::this_thread::get_id();
    };
    const auto on_complete = [&](const std::vector<ScanItem> &items) {
        received = items;
        complete_thread = std::this_thread::get_id();
        delivered.release();
    };

    scanner.scan_directory_async(root, on_progress, on_complete);
    QVERIFY(scanner.scan_thread.has_value());
    QVERIFY(delivered.try_acquire_for(patience));
    QCOMPARE(test_common::summary(received), expected);
    QCOMPARE(progress.calls.size(), std::size_t(4));
    QCOMPARE(progress.calls.back().path, std::string());
    QCOMPARE(complete_thread, progress_thread);
    QVERIFY(complete_thread != std::this_thread::get_id());

    // A second scan replaces the first thread, which is still joined by the destructor.
    received.clear();
    scanner.scan_directory_async(root, {}, on_complete);
    QVERIFY(delivered.try_acquire_for(patience));
    QCOMPARE(test_common::summary(received), expected);
}

void TestScanner::async_callback_exception_ends_only_its_thread()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/file", 1));

    FileScanner scanner(0);
    bool completed = false;
    scanner.scan_directory_async(
        root, [](const std::string &, double) { throw std::runtime_error("receiver failed"); },
        [&](const std::vector<ScanItem> &) { completed = true; });
    scanner.scan_thread->join();
    QVERIFY(!completed);
    QVERIFY(!scanner.is_scanning.load());
}

void TestScanner::destruction_stops_and_joins_async_scan()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/a"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(make_sparse_file(root + "/a/f" + std::to_string(i), MiB));

    // Outlive the scanner: its thread writes them until the destructor has joined it.
    std::vector<Call> calls;
    std::vector<ScanItem> received;
    bool completed = false;
    auto scanner = std::make_unique<FileScanner>(0);
    {
        // Holds the walk before the first file of "a" until the destructor stops it.
        const FileScanner *const held = scanner.get();
        WalkHook hold(WalkHook::Hold{.until = [held] { return !held->is_scanning.load(); }});
        scanner->scan_directory_async(
            root,
            [&](const std::string &path, double percent) {
                calls.push_back({path, percent});
            },
            [&](const std::vector<ScanItem> &items) {
                received = items;
                completed = true;
            });
        QVERIFY(hold.wait_until_reached(patience));
        scanner.reset();
    }
    QVERIFY(completed);
    QCOMPARE(test_common::summary(received), QStringList({line("a", "folder", 0)}));
    QCOMPARE(paths(calls), QByteArrayList({QByteArray::fromStdString(root + "/a"), ""}));
    QCOMPARE(::percents(calls), QByteArrayList({"99", "100"}));
}

// Two walks sharing one scanner's results corrupted the heap; the second now waits its turn.
// Run under AddressSanitizer and ThreadSanitizer as well.
void TestScanner::second_async_scan_waits_for_the_first()
{
    QTemporaryDir dir;
    const std::string first_root = dir.path().toStdString() + "/first";
    const std::string second_root = dir.path().toStdString() + "/second";
    QVERIFY(make_dir(first_root) && make_dir(second_root));
    for (int i = 0; i < 50; ++i) {
        QVERIFY(make_sparse_file(first_root + "/f" + std::to_string(i), 2 * MiB));
        QVERIFY(make_sparse_file(second_root + "/s" + std::to_string(i), 3 * MiB));
    }

    std::binary_semaphore first_held{0}, release_first{0}, second_began{0}, all_done{0};
    std::atomic<int> completed{0};
    std::vector<ScanItem> first_items, second_items;
    bool first_done_before_second = false;
    FileScanner scanner(1); // joins its threads before what they write goes

    scanner.scan_directory_async(
        first_root,
        [&, held = false](const std::string &, double) mutable {
            if (!std::exchange(held, true)) {
                first_held.release();
                release_first.acquire();
            }
        },
        [&](const std::vector<ScanItem> &items) {
            first_items = items;
            ++completed;
        });
    QVERIFY(first_held.try_acquire_for(patience));
    // However the test ends, the first walk is let go before the scanner joins its thread.
    bool released = false;
    const auto release = [&] {
        if (!std::exchange(released, true))
            release_first.release();
    };
    const auto release_at_exit = qScopeGuard(release);
    scanner.scan_directory_async(
        second_root,
        [&, began = false](const std::string &, double) mutable {
            if (!std::exchange(began, true))
                second_began.release();
        },
        [&](const std::vector<ScanItem> &items) {
            second_items = items;
            first_done_before_second = completed.load() == 1;
            ++completed;
            all_done.release();
        });
    // A second walk that does not wait shows itself within this time; one that waits never does.
    QVERIFY(!second_began.try_acquire_for(std::chrono::milliseconds(200)));
    release();
    QVERIFY(all_done.try_acquire_for(patience));

    QVERIFY(first_done_before_second);
    QCOMPARE(first_items.size(), std::size_t(50));
    QCOMPARE(second_items.size(), std::size_t(50));
    for (const ScanItem &item : first_items)
        QCOMPARE(item.size, 2 * MiB);
    for (const ScanItem &item : second_items)
        QCOMPARE(item.size, 3 * MiB);
    QCOMPARE(scanner.scanned_folder.path, second_root);
}

void TestScanner::parallel_walk_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("spare_descriptors"); // the limit above those open, or 0 for none
    // More sub-folders in one folder than may wait for a thread, so the lister takes the
    // rest itself; past the depth limit; and a bushy tree where every thread has work. One
    // thread is the sequential walk: nothing waits, no thread starts.
    for (int threads : {1, 2, 8}) {
        const QByteArray n = QByteArray::number(threads);
        QTest::newRow("wide, " + n + " threads") << threads << 1 << 400 << 1 << 0;
        QTest::newRow("deeper than the limit, " + n + " threads") << threads << 13 << 1 << 3 << 0;
        QTest::newRow("bushy, " + n + " threads") << threads << 4 << 5 << 2 << 0;
        // Listings long enough that their files are counted in batches by several threads.
        QTest::newRow("long listings, " + n + " threads") << threads << 1 << 2 << 3000 << 0;
    }
    // Fewer descriptors allowed than folders could wait: none may fail to open.
    QTest::newRow("wide, few descriptors allowed") << 8 << 2 << 40 << 1 << 64;
    QTest::newRow("long listings, few descriptors allowed") << 8 << 1 << 2 << 3000 << 64;
}

void TestScanner::parallel_walk()
{
    QFETCH(int, threads);
    QFETCH(int, levels);
    QFETCH(int, folders);
    QFETCH(int, files);
    QFETCH(int, spare_descriptors);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::uint64_t expected = make_tree(root, {levels, folders, files}, 0);
    const walk::Fd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(folder);
    // Each measurement lists the folder from its start.
    const auto rewound = [&] {
        ::lseek(folder.get(), 0, SEEK_SET);
        return folder.get();
    };

    const int descriptors = count_entries("/proc/self/fd");
    const int thread_count = count_entries("/proc/self/task");
    std::atomic<int> most_descriptors{0}, most_threads{0};
    const auto raise = [](std::atomic<int> &most, int now) {
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {}
    };
    {
        struct Limit {
            rlimit before{};
            explicit Limit(int spare)
            {
                ::getrlimit(RLIMIT_NOFILE, &before);
                rlimit lowered = before;
                if (spare > 0)
                    lowered.rlim_cur = rlim_t(count_entries("/proc/self/fd") + spare);
                ::setrlimit(RLIMIT_NOFILE, &lowered);
            }
            ~Limit() { ::setrlimit(RLIMIT_NOFILE, &before); }
        } limit(spare_descriptors);
        const WalkHook watch([&](int) {
            raise(most_descriptors, count_entries("/proc/self/fd"));
            raise(most_threads, count_entries("/proc/self/task"));
        });
        walk::Walker walker({}, unsigned(threads));
        // Twice with the same threads, as a scan measures one child after another.
        QCOMPARE(walker.measure(rewound(), 0), std::optional(expected));
        QCOMPARE(walker.measure(rewound(), 0), std::optional(expected));
        QCOMPARE(count_entries("/proc/self/fd"), descriptors);
    }
    // A joined thread leaves /proc a moment after the join returns.
    QTRY_COMPARE(count_entries("/proc/self/task"), thread_count);
    QCOMPARE(most_threads.load(), thread_count + threads - 1);
    // The bound the walker promises, plus one per thread reading /proc/self/fd.
    const int waiting = threads > 1 ? int(walk::Walker::max_waiting) : 0;
    const int bound = waiting + threads * (FileScanner::default_max_depth + 1);
    QVERIFY2(most_descriptors.load() - descriptors <= bound,
             qPrintable(QString::number(most_descriptors.load() - descriptors)));
}

void TestScanner::listing_failing_part_way_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("2 threads") << 2;
    QTest::newRow("8 threads") << 8;
}

void TestScanner::listing_failing_part_way()
{
    // root/mid/deep/gone is removed while it is being listed, after some of its files were
    // counted: listing it further fails, so it counts nothing, while the folders around it
    // keep their own files and their other sub-folders.
    QFETCH(int, threads);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string mid = root + "/mid", deep = mid + "/deep", gone = deep + "/gone";
    QVERIFY(make_sparse_file(root + "/own", 1));
    QVERIFY(make_dir(mid));
    QVERIFY(make_sparse_file(mid + "/own", 10));
    for (const char *side : {"/a", "/b", "/c"}) {
        QVERIFY(make_dir(mid + side));
        QVERIFY(make_sparse_file(mid + side + "/inside", 100));
    }
    QVERIFY(make_dir(deep));
    QVERIFY(make_sparse_file(deep + "/own", 1000));
    QVERIFY(make_dir(gone));
    constexpr int gone_files = 150;
    for (int i = 0; i < gone_files; ++i)
        QVERIFY(make_sparse_file(gone + "/f" + std::to_string(i), MiB));

    // gone is the only folder at depth 3, so the hook's calls there are its entries.
    std::atomic<int> seen{0};
    bool removed = false;
    const WalkHook watch([&](int depth) {
        if (depth != 3 || ++seen != gone_files / 2)
            return;
        for (int i = 0; i < gone_files; ++i)
            ::unlink((gone + "/f" + std::to_string(i)).c_str());
        removed = ::rmdir(gone.c_str()) == 0;
    });
    const walk::Fd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(folder);
    walk::Walker walker({}, unsigned(threads));
    const auto total = walker.measure(folder.get(), 0);
    QVERIFY(removed);
    QCOMPARE(total, std::optional<std::uint64_t>(1 + 10 + 3 * 100 + 1000));
}

void TestScanner::stop_during_parallel_walk()
{
    // Stopped from another thread while a helper is held inside the walk: every thread ends
    // within a few entries, the measurement returns what was counted, and nothing is left
    // running or open.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // Folders of many files, so that a thread going on past the stop would show.
    const std::uint64_t full = make_tree(root, {3, 4, 40}, 0);
    const walk::Fd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(folder);
    const int descriptors = count_entries("/proc/self/fd");
    const int thread_count = count_entries("/proc/self/task");

    constexpr unsigned threads = 4;
    std::stop_source stop;
    std::atomic<int> entries{0}, after_stop{0};
    std::binary_semaphore reached{0}, resume{0};
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> held{false};
    std::optional<std::uint64_t> total;
    {
        const WalkHook watch([&](int) {
            ++entries;
            if (stop.stop_requested()) {
                ++after_stop;
                return;
            }
            if (entries.load() <= 50)
                return;
            if (std::this_thread::get_id() != caller) {
                if (!held.exchange(true)) {
                    reached.release();
                    resume.acquire();
                }
            } else {
                // On a busy machine the caller could otherwise list everything itself before
                // a helper woke: it leaves the waiting folders to them until one is held.
                const auto give_up = std::chrono::steady_clock::now() + patience;
                while (!held.load() && std::chrono::steady_clock::now() < give_up)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::thread stopper([&] {
            if (!reached.try_acquire_for(patience))
                return;
            stop.request_stop();
            resume.release();
        });
        walk::Walker walker({.stop = stop.get_token()}, threads);
        total = walker.measure(folder.get(), 0);
        stopper.join();
    }
    QVERIFY(held.load());
    QVERIFY(total.has_value());
    QVERIFY(*total > 0);
    QVERIFY(*total < full);
    // Each thread may finish the entry it was at on each level it was listing.
    QVERIFY2(after_stop.load() <= int(threads) * FileScanner::default_max_depth,
             qPrintable(QString::number(after_stop.load())));
    QCOMPARE(count_entries("/proc/self/fd"), descriptors);
    // A joined thread leaves /proc a moment after the join returns.
    QTRY_COMPARE(count_entries("/proc/self/task"), thread_count);
}

void TestScanner::hard_links_count_once_per_name()
{
    // One 1 MiB file under six names: two in one folder, three in another, one directly in
    // the scanned folder. Each name counts the full size, as du -l does.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/a"));
    QVERIFY(make_dir(root + "/b"));
    QVERIFY(make_sparse_file(root + "/a/one", MiB));
    for (const char *name : {"/a/two", "/b/three", "/b/four", "/b/five", "/top"})
        QCOMPARE(::link((root + "/a/one").c_str(), (root + name).c_str()), 0);

    FileScanner scanner(0);
    QCOMPARE(test_common::summary(scanner.scan_directory(root)),
             QStringList({line("b", "folder", 3 * MiB), line("a", "folder", 2 * MiB),
                          line("top", "file", MiB)}));
}

void TestScanner::stop_before_the_walk_data()
{
    QTest::addColumn<bool>("token_stopped"); // the token handed to the scan
    QTest::addColumn<bool>("stop_scan_first");
    QTest::addColumn<bool>("handled");
    QTest::newRow("token stopped before the call") << true << false << false;
    QTest::newRow("stop_scan before the call does not last") << false << true << true;
    QTest::newRow("token that is never stopped") << false << false << true;
}

void TestScanner::stop_before_the_walk()
{
    QFETCH(bool, token_stopped);
    QFETCH(bool, stop_scan_first);
    QFETCH(bool, handled);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_sparse_file(root + "/file", MiB));
    QVERIFY(make_dir(root + "/folder"));
    QVERIFY(make_sparse_file(root + "/folder/inside", 2 * MiB));

    FileScanner scanner(0);
    std::stop_source source;
    if (token_stopped)
        source.request_stop();
    if (stop_scan_first)
        scanner.stop_scan();
    const WalkHook watch([](int) {});
    Progress progress;
    const auto items =
        scanner.scan_directory(root, progress.callback(), 1000, std::nullopt, source.get_token());
    QVERIFY(!scanner.is_scanning.load());
    if (!handled) {
        QVERIFY(items.empty());
        QCOMPARE(watch.seen(), 0); // nothing was measured
        QCOMPARE(paths(progress.calls), QByteArrayList({""}));
        QCOMPARE(::percents(progress.calls), QByteArrayList({"100"}));
        return;
    }
    QCOMPARE(test_common::summary(items),
             QStringList({line("folder", "folder", 2 * MiB), line("file", "file", MiB)}));
    QCOMPARE(progress.calls.size(), std::size_t(3));
}

void TestScanner::scan_threads_setting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("threads"); // 0: the machine's default
    QTest::newRow("one: the sequential walk") << QByteArray("1") << 1;
    QTest::newRow("four") << QByteArray("4") << 4;
    QTest::newRow("the most") << QByteArray("32") << 32;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("above the most") << QByteArray("33") << 0;
    QTest::newRow("negative") << QByteArray("-1") << 0;
    QTest::newRow("not a number") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("trailing text") << QByteArray("4x") << 0;
    QTest::newRow("leading space") << QByteArray(" 4") << 0;
    QTest::newRow("plus sign") << QByteArray("+4") << 0;
    QTest::newRow("past the range of the type") << QByteArray("4294967297") << 0;
}

void TestScanner::scan_threads_setting()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, threads);
    const unsigned machine = walk::scan_threads_from(nullptr);
    QVERIFY(machine >= 1 && machine <= walk::max_threads);
    QCOMPARE(walk::scan_threads_from(setting.constData()), threads ? unsigned(threads) : machine);
}

void TestScanner::scanned_path_is_a_link_to_a_folder()
{
    // The scanned path itself is followed, like get_size follows it; links met inside are not.
    // Items are named through the path as given, not the link's target.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/real"));
    QVERIFY(make_sparse_file(root + "/real/big", 2 * MiB));
    QVERIFY(make_dir(root + "/real/sub"));
    QVERIFY(make_sparse_file(root + "/real/sub/inside", MiB));
    QVERIFY(make_link("big", root + "/real/big_link"));
    QVERIFY(make_link("real", root + "/link"));

    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root + "/link");
    QCOMPARE(test_common::summary(items),
             QStringList({line("big", "file", 2 * MiB), line("sub", "folder", MiB)}));
    QCOMPARE(items[0].path, root + "/link/big");
    QCOMPARE(items[1].path, root + "/link/sub");
}

void TestScanner::children_ending_out_of_order_data()
{
    // Four child folders; the one at position `held` in listing order has a sub-folder, held
    // at its first entry until every child's own entries have been listed, so the children
    // after it end first. Own files by position: 2 MiB, 512 KiB, 5 MiB, 4 MiB; the sub-folder
    // adds 1 MiB.
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("stop");      // the scan is stopped while the child is held
    QTest::addColumn<bool>("leave_out"); // the child cut short by the stop is left out
    QTest::addColumn<int>("max_results");
    QTest::addColumn<double>("min_size_mb");
    QTest::addColumn<QList<int>>("reported"); // positions given a progress call, in order
    QTest::addColumn<QList<int>>("kept");     // positions among the items
    QTest::newRow("reported in listing order")
        << 0 << false << false << 9 << 1.0 << QList<int>{0, 1, 2, 3} << QList<int>{0, 2, 3};
    QTest::newRow("cap counts in listing order, not in order of ending")
        << 0 << false << false << 2 << 1.0 << QList<int>{0, 1, 2} << QList<int>{0, 2};
    QTest::newRow("stop while the first child is measured")
        << 0 << true << false << 9 << 0.0 << QList<int>{0} << QList<int>{0};
    QTest::newRow("stop while the second child is measured")
        << 1 << true << false << 9 << 0.0 << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::newRow("stop while the second child is measured, cut child left out")
        << 1 << true << true << 9 << 0.0 << QList<int>{0, 1} << QList<int>{0};
}

void TestScanner::children_ending_out_of_order()
{
    QFETCH(int, held);
    QFETCH(bool, stop);
    QFETCH(bool, leave_out);
    QFETCH(int, max_results);
    QFETCH(double, min_size_mb);
    QFETCH(QList<int>, reported);
    QFETCH(QList<int>, kept);
    // On one processor, the cache serving the walk, the calling thread alone takes folders.
    if (walk::scan_threads() == 1 || walk::scan_warm_threads() == 1)
        QSKIP("one thread measures one child after another: none can end out of order");

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char *name : {"a", "b", "c", "d"})
        QVERIFY(make_dir(root + '/' + name));
    const auto order = listing_order(root);
    const std::uint64_t own[] = {2 * MiB, MiB / 2, 5 * MiB, 4 * MiB};
    std::uint64_t full[4];
    for (int p = 0; p < 4; ++p) {
        QVERIFY(make_sparse_file(root + '/' + order[p] + "/own", own[p]));
        full[p] = own[p];
    }
    QVERIFY(make_dir(root + '/' + order[held] + "/sub"));
    QVERIFY(make_sparse_file(root + '/' + order[held] + "/sub/inside", MiB));
    full[held] += MiB;

    FileScanner scanner(0);
    constexpr int own_entries = 4 + 1; // a file in each child, and the sub-folder
    std::atomic<int> listed{0};
    std::atomic<bool> holding{false}, all_listed_while_held{false};
    const WalkHook watch([&](int depth) {
        if (depth == 0) {
            ++listed;
            return;
        }
        // Depth 1 is the sub-folder's single entry.
        holding = true;
        const auto give_up = std::chrono::steady_clock::now() + patience;
        while (listed.load() < own_entries && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        all_listed_while_held = listed.load() == own_entries;
        if (stop)
            scanner.stop_scan();
        holding = false;
    });
    ScanReport report;
    ScanOptions options;
    options.leave_out_partial = leave_out;
    options.report = &report;
    QList<int> calls;
    bool called_early = false;
    const auto items = scanner.scan_directory(
        root,
        [&](const std::string &path, double) {
            if (path.empty())
                return;
            const int p = int(std::find(order.begin(), order.end(), path.substr(root.size() + 1)) -
                              order.begin());
            calls << p;
            // No child is reported before the held one has ended.
            called_early = called_early || (p >= held && holding.load());
        },
        std::size_t(max_results), min_size_mb, {}, options);

    QVERIFY(all_listed_while_held.load());
    // The cap ends the walk of the children after it too, but that is not a stop.
    QCOMPARE(report.stopped, stop);
    QVERIFY(!called_early);
    QCOMPARE(calls, reported);
    QCOMPARE(int(items.size()), int(kept.size()));
    for (const ScanItem &item : items) {
        const int p = int(std::find(order.begin(), order.end(), item.name) - order.begin());
        QVERIFY2(kept.contains(p), item.name.c_str());
        if (stop && p == held)
            QVERIFY(item.size <= own[p]); // cut short: the sub-folder is not counted
        else
            QCOMPARE(item.size, full[p]);
    }
}

void TestScanner::sizes_below_the_depth_limit_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("2 threads") << 2;
    QTest::newRow("8 threads") << 8;
}

void TestScanner::sizes_below_the_depth_limit()
{
    // A chain 30 levels deep with a few side folders and files at every level: the walk climbs
    // back through levels whose descriptors it had closed and enters the side folders left.
    // The size counts what lies above the limit, the all-level size what `find -type f` finds.
    QFETCH(int, threads);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::uint64_t within = 0;
    std::string folder = root + "/child";
    QVERIFY(make_dir(folder));
    for (int depth = 0; depth < 30; ++depth) {
        const std::uint64_t own = 1000 * std::uint64_t(depth + 1);
        QVERIFY(make_sparse_file(folder + "/f", own));
        for (const char *side : {"/a", "/n", "/z"}) {
            QVERIFY(make_dir(folder + side));
            QVERIFY(make_sparse_file(folder + side + "/f", 7));
        }
        within += depth < 10 ? own : 0;
        within += depth + 1 < 10 ? 3 * 7 : 0;
        folder += "/m";
        QVERIFY(make_dir(folder));
    }
    QProcess find;
    find.start(QStringLiteral("find"),
               {QString::fromStdString(root + "/child"), QStringLiteral("-type"),
                QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s\n")});
    QVERIFY(find.waitForFinished());
    std::uint64_t every = 0;
    for (const QByteArray &size : find.readAllStandardOutput().split('\n'))
        every += size.toULongLong();

    const walk::Fd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    walk::Walker walker(every_level(), unsigned(threads));
    const walk::Walker::Outcome outcome = walker.wait(walker.begin_child(top.get(), "child", 0));
    QCOMPARE(outcome.total, within);
    QCOMPARE(outcome.total + outcome.deeper, every);
    QCOMPARE(outcome.unreadable_count, std::uint64_t(0));
    // Space on disk counts every level: a removal takes the whole tree.
    QCOMPARE(outcome.disk.allocated, test_support::du_files(root, {QStringLiteral("child")}));

    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root);
    QCOMPARE(test_common::summary(items), QStringList({line("child", "folder", within)}));
    QCOMPARE(items[0].all_levels_size, every);
    // get_size keeps to its limit.
    scanner.is_scanning = true;
    QCOMPARE(scanner.get_size(root + "/child"), within);
}

void TestScanner::five_thousand_levels()
{
    // Built and removed through descriptors: its paths are longer than any path may be.
    constexpr int levels = 5000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid()); // it is removed with rm -rf below
    const std::string root = dir.path().toStdString();
    std::uint64_t within = 0, every = 0;
    {
        QVERIFY(make_dir(root + "/child"));
        walk::Fd folder(::open((root + "/child").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (int depth = 0; depth < levels && folder; ++depth) {
            if (depth % 100 == 0 || depth == levels - 1) {
                const walk::Fd file(
                    ::openat(folder.get(), "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
                QVERIFY(file && ::ftruncate(file.get(), depth + 1) == 0);
                every += std::uint64_t(depth + 1);
                within += depth < 10 ? std::uint64_t(depth + 1) : 0;
            }
            QCOMPARE(::mkdirat(folder.get(), "d", 0755), 0);
            folder = walk::Fd(::openat(folder.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        QVERIFY(folder);
    }
    const auto remove_tree = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path() + "/child"});
    });

    const int descriptors = count_entries("/proc/self/fd");
    for (const unsigned threads : {1u, 8u}) {
        std::atomic<int> most{0};
        walk::Walker::Outcome outcome;
        {
            const WalkHook watch([&](int) {
                const int open = count_entries("/proc/self/fd");
                int seen = most.load();
                while (open > seen && !most.compare_exchange_weak(seen, open)) {}
            });
            const walk::Fd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            walk::Walker walker(every_level(), threads);
            outcome = walker.wait(walker.begin_child(top.get(), "child", 0));
        }
        QCOMPARE(outcome.total, within);
        QCOMPARE(outcome.deeper, every - within);
        QCOMPARE(count_entries("/proc/self/fd"), descriptors);
        // The walk's bound with all levels, the scanned folder, one per thread reading
        // /proc/self/fd.
        const int waiting = threads > 1 ? int(walk::Walker::max_waiting) : 0;
        const int bound = 1 + waiting +
            int(threads) *
                (FileScanner::default_max_depth + int(walk::Walker::deep_levels_open) + 3);
        QVERIFY2(most.load() - descriptors <= bound,
                 qPrintable(QString::number(most.load() - descriptors)));
    }
    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root);
    QCOMPARE(test_common::summary(items), QStringList({line("child", "folder", within)}));
    QCOMPARE(items[0].all_levels_size, every);
}

void TestScanner::deep_folder_moved_during_the_walk()
{
    // Far below the limit, where the walk has closed the descriptors of the levels above, a
    // folder is moved elsewhere while the walk is inside it. Climbing back through "..", the
    // walk would come out in the folder it was moved to, and there enter a look-alike of the
    // sibling it has yet to enter; it must stop at the folder it left instead, and say that
    // what was left of the tree above could not be reached.
    QTemporaryDir dir;
    static std::string fork; // the folder at depth 16, holding "p" and "q"
    static std::string root;
    root = dir.path().toStdString();
    fork = root + "/child";
    QVERIFY(make_dir(fork));
    for (int depth = 1; depth <= 16; ++depth) {
        QVERIFY(make_sparse_file(fork + "/f", 100));
        fork += "/m";
        QVERIFY(make_dir(fork));
    }
    std::uint64_t counted = 16 * 100;
    for (const char *branch : {"p", "q"}) {
        std::string folder = fork + "/" + branch;
        for (int depth = 17; depth <= 26; ++depth) {
            QVERIFY(make_dir(folder));
            QVERIFY(make_sparse_file(folder + "/f", 10));
            folder += "/x";
        }
        // Where each branch goes when the walk is inside it, beside a look-alike of the other.
        const std::string away = root + "/away_" + branch;
        QVERIFY(make_dir(away));
        QVERIFY(make_dir(away + "/" + (branch[0] == 'p' ? "q" : "p")));
        QVERIFY(make_sparse_file(away + "/" + (branch[0] == 'p' ? "q" : "p") + "/big", 1 << 30));
    }
    counted += 10 * 10; // the branch walked first; the other is never reached

    // One thread, so that the walk climbs: several hand the deep levels to one another, each
    // with its folder open.
    static std::atomic<bool> moved{false};
    walk::entry_hook.store([](clearloft::folder_handle dir_fd, int depth) {
        if (depth < 23 || moved.exchange(true))
            return;
        char link[4096];
        const std::string proc = "/proc/self/fd/" + std::to_string(dir_fd);
        const ssize_t length = ::readlink(proc.c_str(), link, sizeof link);
        const std::string inside(link, length > 0 ? std::size_t(length) : 0);
        const std::string branch = inside.substr(fork.size() + 1, 1);
        ::rename((fork + "/" + branch).c_str(), (root + "/away_" + branch + "/" + branch).c_str());
    });
    walk::Walker::Outcome outcome;
    {
        const walk::Fd top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        walk::Walker walker(every_level(), 1);
        outcome = walker.wait(walker.begin_child(top.get(), "child", 0));
    }
    walk::entry_hook.store(nullptr);
    QVERIFY(moved);
    QCOMPARE(outcome.total + outcome.deeper, counted);
    QCOMPARE(outcome.unreadable_count, std::uint64_t(1));
    QCOMPARE(outcome.unreadable[0].path, fork);
    QCOMPARE(outcome.unreadable[0].reason, std::generic_category().message(ESTALE));
}

void TestScanner::folder_swapped_while_measured()
{
    // While a child folder is being measured it is moved aside and another folder takes its
    // name. The size shown is the first one's, so the item must be the first one too: a
    // removal refuses the newcomer rather than delete what nobody was shown.
    QTemporaryDir dir;
    static std::string root;
    root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/child"));
    QVERIFY(make_sparse_file(root + "/child/measured", 5000));
    static std::atomic<bool> swapped{false};
    swapped = false;
    walk::entry_hook.store([](clearloft::folder_handle, int) {
        if (swapped.exchange(true))
            return;
        ::rename((root + "/child").c_str(), (root + "/aside").c_str());
        ::mkdir((root + "/child").c_str(), 0755);
        const walk::Fd file(
            ::open((root + "/child/newcomer").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    });
    FileScanner scanner(0);
    const auto items = scanner.scan_directory(root);
    walk::entry_hook.store(nullptr);
    QVERIFY(swapped);
    QCOMPARE(test_common::summary(items), QStringList({line("child", "folder", 5000)}));
    struct stat aside {};
    QCOMPARE(::stat((root + "/aside").c_str(), &aside), 0);
    QCOMPARE(items[0].identity.inode, std::uint64_t(aside.st_ino));

    const auto outcomes = FileScanner::remove_scanned(scanner.scanned_folder, items);
    QCOMPARE(outcomes.size(), std::size_t(1));
    QCOMPARE(outcomes[0].reason, std::string(changed_since_scan));
    QVERIFY(QFileInfo::exists(QString::fromStdString(root + "/child/newcomer")));
    QVERIFY(QFileInfo::exists(QString::fromStdString(root + "/aside/measured")));
}

void TestScanner::scan_of_many_children_keeps_descriptors_bounded()
{
    // More child folders, each with sub-folders, than the walk's bound on open descriptors:
    // however far the listing of children runs ahead of the pool, no child keeps one open
    // until the end, and none is left open, nor any thread running, after the scan.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::uint64_t expected = 0;
    constexpr int children = 600;
    for (int i = 0; i < children; ++i) {
        const std::string child = root + "/c" + std::to_string(i);
        QVERIFY(make_dir(child));
        expected += make_tree(child, {2, 2, 1}, 0);
    }
    const int descriptors = count_entries("/proc/self/fd");
    const int thread_count = count_entries("/proc/self/task");
    std::atomic<int> most_descriptors{0};
    std::vector<ScanItem> items;
    {
        const WalkHook watch([&](int) {
            const int open = count_entries("/proc/self/fd");
            int most = most_descriptors.load();
            while (open > most && !most_descriptors.compare_exchange_weak(most, open)) {}
        });
        FileScanner scanner(0);
        items = scanner.scan_directory(root, {}, SIZE_MAX);
    }
    std::uint64_t total = 0;
    for (const ScanItem &item : items)
        total += item.size;
    QCOMPARE(items.size(), std::size_t(children));
    QCOMPARE(total, expected);
    QCOMPARE(count_entries("/proc/self/fd"), descriptors);
    // A joined thread leaves /proc a moment after the join returns.
    QTRY_COMPARE(count_entries("/proc/self/task"), thread_count);
    // The scanned folder, the walk's bound, and one per thread reading /proc/self/fd.
    const int bound = 1 + int(walk::Walker::max_waiting) +
        int(walk::scan_threads()) * (FileScanner::default_max_depth + 1);
    QVERIFY2(most_descriptors.load() - descriptors <= bound,
             qPrintable(QString::number(most_descriptors.load() - descriptors)));
}

// Set in the fresh process of scans_at_once_share_the_descriptor_limit: the folder it scans.
constexpr const char *shared_limit_root_env = "CLEARLOFT_TEST_SHARED_LIMIT_ROOT";

void TestScanner::scans_at_once_share_the_descriptor_limit()
{
    // Ten scans at once in a process that may open 1,024 descriptors, over a tree where each
    // walk alone would hold hundreds (folders waiting for a thread, threads listing deep): the
    // walks share what the process may open, so every scan gives the totals a scan alone gives
    // and no folder fails to open.
    constexpr int scans = 10;
    const auto check = [](const std::string &root) {
        const auto scan = [&root](ScanReport &report) {
            FileScanner scanner(0);
            ScanOptions options;
            options.report = &report;
            return test_common::summary(scanner.scan_directory(
                root, {}, FileScanner::default_max_results, std::nullopt, {}, options));
        };
        ScanReport alone_report;
        const QStringList alone = scan(alone_report);
        if (alone.isEmpty() || alone_report.unreadable_count != 0)
            return 1;
        std::vector<QStringList> found(scans);
        std::vector<ScanReport> reports(scans);
        std::atomic<int> begun{0};
        {
            // No walk counts an entry before every scan has begun, so that all of them hold
            // their waiting folders at once.
            const WalkHook gate([&](int) {
                const auto give_up = std::chrono::steady_clock::now() + patience;
                while (begun.load() < scans && std::chrono::steady_clock::now() < give_up)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            std::vector<std::thread> threads;
            for (int i = 0; i < scans; ++i)
                threads.emplace_back([&, i] {
                    ++begun;
                    found[i] = scan(reports[i]);
                });
            for (std::thread &thread : threads)
                thread.join();
        }
        int wrong = 0;
        for (int i = 0; i < scans; ++i) {
            if (found[i] == alone && reports[i].unreadable_count == 0)
                continue;
            ++wrong;
            std::fprintf(stderr, "scan %d: %llu unreadable%s%s\n", i,
                         static_cast<unsigned long long>(reports[i].unreadable_count),
                         reports[i].unreadable.empty() ? "" : ", ",
                         reports[i].unreadable.empty() ? ""
                                                       : reports[i].unreadable[0].reason.c_str());
        }
        return wrong == 0 ? 0 : 2;
    };
    if (const char *handed = std::getenv(shared_limit_root_env)) {
        QCOMPARE(check(handed), 0);
        return;
    }
    // Five levels of five folders: 3,905 folders, each with a file.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_tree(root, {5, 5, 1}, 0) > 0);
    // A fresh process, started with the lower limit, for the scans: they start threads, which
    // ThreadSanitizer does not allow in a forked copy of a process that had threads.
    const int rc = test_support::run_forked(
        [] {
            test_support::unprivileged_program_fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                ::_exit(124);
        },
        [&root] {
            ::setenv(shared_limit_root_env, root.c_str(), 1);
            return test_support::exec_this_program("scans_at_once_share_the_descriptor_limit");
        });
    QCOMPARE(rc, 0);
}

QTEST_GUILESS_MAIN(TestScanner)
#include "test_scanner.moc"
