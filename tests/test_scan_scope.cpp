// What a scan covers, keeps and tells besides its items: the largest items kept, folders it
// could not read, kernel and other mounted file systems, and its running counts.

#include <QtTest>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "core/walk/walk.h"
#include "test_support.h"
#include "test_common.h"

using test_support::listing_order;
using test_support::make_dir;
using test_support::make_sparse_file;

namespace {

using test_common::MiB;

// "name size" per item, in order.
QStringList item_summary(const std::vector<ScanItem> &items)
{
    QStringList out;
    for (const ScanItem &item : items)
        out << QString::fromStdString(item.name + ' ' + std::to_string(item.size));
    return out;
}

// Each call uses a new scanner, so nothing carries over between scans. The options come by value,
// so pointing them at the report leaves the caller's copy as it was. With the default threshold of
// 0, items of 0 B are returned too.
std::vector<ScanItem> scan(const std::string &path, ScanReport &report, ScanOptions options = {},
                           double min_mb = 0)
{
    FileScanner scanner;
    options.report = &report;
    return scanner.scan_directory(path, {}, FileScanner::default_max_results, min_mb, {}, options);
}

// Exit status of a child that could not set up what a check needs (no mount namespace).
constexpr int cannot = 77;

// Runs `check` in a child process, so that what it changes of the process goes with it;
// with `own_mounts`, in a mount namespace of its own, so that the mounts it makes vanish
// with it, whatever happens. Returns the child's exit status, `cannot` when this process may
// not make mounts, or -1.
int run_in_child(const std::function<int()> &check, bool own_mounts = false)
{
    return test_support::run_forked(
        [&] {
            // A new mount namespace starts as a copy whose mounts may still be shared with the one
            // it came from. Making everything private, from the root down, keeps the check's
            // mounts from spreading back to the rest of the system.
            if (own_mounts &&
                (::unshare(CLONE_NEWNS) != 0 ||
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0))
                ::_exit(cannot);
        },
        check);
}

// The bind is not recursive: file systems mounted beneath the source do not come along. It needs
// the right to mount, so a false result can simply mean an ordinary user.
bool bind_mount(const std::string &source, const std::string &target)
{
    return ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// In a child: 0 when `items` read as `expected`, else 1 with both on standard error.
int expect_items(const std::vector<ScanItem> &items, const QStringList &expected)
{
    QStringList got = item_summary(items);
    QStringList want = expected;
    // Both sides are sorted because items of equal size come in listing order, which depends on
    // the file system: "src" and "bound" both hold 4 MiB. The order of the items is therefore not
    // checked here.
    got.sort();
    want.sort();
    if (got == want)
        return 0;
    std::fprintf(stderr, "got:      %s\nexpected: %s\n", qPrintable(got.join(" | ")),
                 qPrintable(want.join(" | ")));
    return 1;
}

// A check that scans runs in a process of its own started afresh, not in a forked copy of
// this one: the scan starts threads, which ThreadSanitizer does not allow after a fork. The
// child sets up what the check needs (mounts, an unprivileged user), hands the check's name
// and values over in the environment, and runs this program again; main() then runs the check.
const char *const child_check_env = "CLEARLOFT_TEST_SCOPE_CHECK";

// The environment keeps its own copy of the value, so the temporary bytes may go at once. An empty
// value is still set and reads back as an empty string, which is how a false flag or an empty list
// is passed.
void hand_over(const char *name, const QString &value)
{
    ::setenv(name, value.toLocal8Bit().constData(), 1);
}

QString handed(const char *name) { return QString::fromLocal8Bit(std::getenv(name)); }

// Runs this program again as `check`; returns only if that fails.
int rerun_as(const char *check, bool unprivileged = false)
{
    ::setenv(child_check_env, check, 1);
    if (unprivileged)
        return test_support::exec_this_program();
    // The new process gets no test arguments: main() picks the check from the environment before
    // it looks at them. The name is a writable array because execv takes pointers to non-const
    // characters.
    char name[] = "test";
    char *const argv[] = {name, nullptr};
    ::execv("/proc/self/exe", argv);
    // Reached only when execv failed, since success replaces this process. The value differs from
    // every status the checks return, so the parent's comparison with 0 fails rather than passing
    // or skipping.
    return 126;
}

// Must give the same text as item_summary, as the two are compared as strings: item("tmp", 2 *
// MiB) is "tmp 2097152".
QString item(const char *name, std::uint64_t size)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(size);
}

} // namespace

// Qt Test calls each slot once per row of the matching _data slot. The tests of mounts, unreadable
// folders and the descriptor limit change the state of a process, so their scans run in a child;
// the others scan in this process.
class TestScanScope : public QObject {
    Q_OBJECT
private slots:
    void keep_largest_data();
    void keep_largest();
    void both_sizes_data();
    void both_sizes();
    void scanned_folder_on_a_kernel_file_system_data();
    void scanned_folder_on_a_kernel_file_system();
    void mounts_beneath_data();
    void mounts_beneath();
    void unreadable_folders_data();
    void unreadable_folders();
    void low_descriptor_limit_is_not_silent();
    void activity_counts_the_child_being_measured();
};

void TestScanScope::keep_largest_data()
{
    QTest::addColumn<QList<int>>("mib"); // sizes in listing order, a file each
    QTest::addColumn<int>("keep");
    // The cap counts qualifying items in listing order. In the last row, sizes 1, 2, 3, 9 with a
    // cap of 3 never get as far as the 9, so the two largest are 3 and 2, and qualifying is 3.
    QTest::addColumn<int>("max_results");
    QTest::addColumn<QList<int>>("kept"); // listing positions of the items returned, in order
    QTest::addColumn<int>("qualifying");

    const int no_cap = 1000;
    QTest::newRow("largest come last")
        << QList<int>{1, 2, 3, 9, 8} << 2 << no_cap << QList<int>{3, 4} << 5;
    // Three files of 5 MiB stand at positions 1, 2 and 4 for two places: the later one must not
    // push out an earlier one.
    QTest::newRow("ties keep the first found")
        << QList<int>{3, 5, 5, 1, 5} << 2 << no_cap << QList<int>{1, 2} << 5;
    // Both files of 4 MiB are kept; the third place is contested by the 3s at positions 1 and 3,
    // and goes to position 1.
    QTest::newRow("a tie at the boundary")
        << QList<int>{4, 3, 4, 3} << 3 << no_cap << QList<int>{0, 2, 1} << 4;
    QTest::newRow("fewer than kept") << QList<int>{2, 7} << 5 << no_cap << QList<int>{1, 0} << 2;
    // With the threshold of 1 MiB the two empty files do not qualify. The files of 6 and 2 MiB do,
    // so qualifying is 2 although only one item is kept: it counts what was found, not what is
    // returned.
    QTest::newRow("below the threshold not counted")
        << QList<int>{0, 6, 0, 2} << 1 << no_cap << QList<int>{1} << 2;
    // A cap in listing order still applies first, for a caller that passes one.
    QTest::newRow("cap then largest") << QList<int>{1, 2, 3, 9} << 2 << 3 << QList<int>{2, 1} << 3;
}

void TestScanScope::keep_largest()
{
    QFETCH(QList<int>, mib);
    QFETCH(int, keep);
    QFETCH(int, max_results);
    QFETCH(QList<int>, kept);
    QFETCH(int, qualifying);

    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    for (qsizetype i = 0; i < mib.size(); ++i)
        QVERIFY(make_sparse_file(root + "/f" + std::to_string(i), 0));
    // The names are all created before any size is set, because the listing order is known only
    // once they exist. Setting the sizes afterwards adds and removes no name, so position i in the
    // row stays the i-th file listed.
    const std::vector<std::string> order = listing_order(root);
    for (qsizetype i = 0; i < mib.size(); ++i)
        QVERIFY(make_sparse_file(root + "/" + order[i], mib[i] * MiB));

    FileScanner scanner;
    ScanReport report;
    ScanOptions options;
    options.keep_largest = std::size_t(keep);
    options.report = &report;
    const std::vector<ScanItem> items =
        scanner.scan_directory(root, {}, std::size_t(max_results), 1, {}, options);
    QStringList expected;
    for (int position : kept)
        expected << QString::fromStdString(order[position] + ' ' +
                                           std::to_string(mib[position] * MiB));
    QCOMPARE(item_summary(items), expected);
    QCOMPARE(item_summary(scanner.results), expected);
    QCOMPARE(report.qualifying, std::size_t(qualifying));
    // Neither dropping smaller items nor reaching the cap may be reported as a stopped scan.
    QVERIFY(!report.stopped);
}

void TestScanScope::both_sizes_data()
{
    // deep: 1 MiB above the depth limit and 5 MiB below it; mid: 3 MiB; small: 2 MiB.
    QTest::addColumn<int>("keep");
    QTest::addColumn<double>("min_mb");
    QTest::addColumn<QStringList>("expected"); // name, size, all-level size, largest size first
    QTest::addColumn<int>("qualifying");
    QTest::addColumn<int>("qualifying_all_levels");
    // One place is kept for each size: mid leads by its size (3 against 2 and 1), deep by its
    // all-level size (6 against 3 and 2). So keeping 1 returns two items, and small is left out.
    QTest::newRow("the largest by either size")
        << 1 << 1.0 << QStringList{"mid 3 3", "deep 1 6"} << 3 << 3;
    // For deep only the all-level size of 6 reaches 4 MiB, its size being 1, hence the counts 0
    // and 1. The item is still returned with keep at 0, so 0 does not mean that nothing is kept.
    QTest::newRow("at the threshold by the all-level size alone")
        << 0 << 4.0 << QStringList{"deep 1 6"} << 0 << 1;
}

void TestScanScope::both_sizes()
{
    QFETCH(int, keep);
    QFETCH(double, min_mb);
    QFETCH(QStringList, expected);
    QFETCH(int, qualifying);
    QFETCH(int, qualifying_all_levels);
    QTemporaryDir tmp;
    const std::string top = tmp.path().toStdString();
    std::string deep = top + "/deep";
    QVERIFY(make_dir(deep));
    QVERIFY(make_sparse_file(deep + "/near", MiB));
    // deep itself is measured at depth 0, so the last folder made here is at depth
    // default_max_depth, the first whose files no longer count in the size. The file "far" goes
    // there: deep has size 1 and all-level size 1 + 5 = 6.
    for (int level = 0; level < FileScanner::default_max_depth; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/far", 5 * MiB));
    QVERIFY(make_dir(top + "/mid"));
    QVERIFY(make_sparse_file(top + "/mid/f", 3 * MiB));
    QVERIFY(make_sparse_file(top + "/small", 2 * MiB));

    ScanReport report;
    ScanOptions options;
    options.keep_largest = std::size_t(keep);
    options.both_sizes = true;
    QStringList got;
    for (const ScanItem &found : scan(top, report, options, min_mb))
        got << QStringLiteral("%1 %2 %3")
                   .arg(QString::fromStdString(found.name))
                   .arg(found.size / MiB)
                   .arg(found.all_levels_size / MiB);
    QCOMPARE(got, expected);
    QCOMPARE(report.qualifying, std::size_t(qualifying));
    QCOMPARE(report.qualifying_all_levels, std::size_t(qualifying_all_levels));
}

void TestScanScope::scanned_folder_on_a_kernel_file_system_data()
{
    QTest::addColumn<QString>("path");
    // Without the check: folders of 0 B and files of 4096 B each.
    QTest::newRow("sysfs") << QStringLiteral("/sys/kernel");
    QTest::newRow("proc") << QStringLiteral("/proc/sys");
}

void TestScanScope::scanned_folder_on_a_kernel_file_system()
{
    QFETCH(QString, path);
    if (!QFileInfo(path).isDir())
        QSKIP("no such kernel file system here");
    ScanReport report;
    QCOMPARE(item_summary(scan(path.toStdString(), report)), QStringList());
    // An empty result alone could also mean that the folder failed to open; the empty error shows
    // that it was left out on purpose.
    QVERIFY(report.root_error.empty());
}

void TestScanScope::mounts_beneath_data()
{
    QTest::addColumn<bool>("one_file_system");
    // In the first row nest is 9 MiB: 1 of n.bin and 8 of the file system mounted at nest/tmp. The
    // proc and sys folders are listed at 0 B in both rows, whether or not other file systems are
    // entered.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("not_entered"); // the mounts the report names
    // top/proc and top/nest/proc are /proc bound there (/proc/kcore alone claims 128 TiB),
    // top/sys is /sys; top/tmp and top/nest/tmp are file systems of their own holding data;
    // top/bound is top/src bound there: the same file system, another mount.
    QTest::newRow("everything beneath")
        << false << QStringList{item("a.bin", MiB),   item("proc", 0),      item("sys", 0),
                                item("tmp", 2 * MiB), item("src", 4 * MiB), item("bound", 4 * MiB),
                                item("nest", 9 * MiB)}
        << QStringList();
    // nest drops from 9 to 1 MiB as nest/tmp is not entered. bound reads 0 although it shows the
    // same files as src on the same device, so comparing device numbers would not be enough to
    // pass. The mounts are written in sorted order because check_mounts sorts only what it got.
    QTest::newRow("stay on this file system")
        << true
        << QStringList{item("a.bin", MiB),   item("proc", 0),  item("sys", 0),   item("tmp", 0),
                       item("src", 4 * MiB), item("bound", 0), item("nest", MiB)}
        << QStringList{"bound", "nest/proc", "nest/tmp", "proc", "sys", "tmp"};
}

void TestScanScope::mounts_beneath()
{
    QFETCH(bool, one_file_system);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, not_entered);
    QTemporaryDir tmp;
    const std::string top = tmp.path().toStdString();
    // A parent stands before the folders inside it, and all of them are made before the child
    // starts, so the mount points exist when it binds onto them.
    for (const char *folder :
         {"proc", "sys", "tmp", "src", "bound", "nest", "nest/tmp", "nest/proc"})
        QVERIFY(make_dir(top + "/" + folder));
    QVERIFY(make_sparse_file(top + "/a.bin", MiB));
    QVERIFY(make_sparse_file(top + "/src/c.bin", 4 * MiB));
    QVERIFY(make_sparse_file(top + "/nest/n.bin", MiB));

    const int status = run_in_child(
        [&] {
            const auto tmpfs = [](const std::string &target) {
                return ::mount("none", target.c_str(), "tmpfs", 0, nullptr) == 0;
            };
            if (!bind_mount("/proc", top + "/proc") || !bind_mount("/sys", top + "/sys") ||
                !bind_mount("/proc", top + "/nest/proc") ||
                !bind_mount(top + "/src", top + "/bound") || !tmpfs(top + "/tmp") ||
                !tmpfs(top + "/nest/tmp"))
                return cannot;
            // These files are written after the mounts: written earlier, they would lie hidden
            // beneath the new file systems. A failure here returns 2, which fails the test, while
            // a refused mount skips it.
            if (!make_sparse_file(top + "/tmp/b.bin", 2 * MiB) ||
                !make_sparse_file(top + "/nest/tmp/t.bin", 8 * MiB))
                return 2;
            hand_over("SCOPE_TOP", tmp.path());
            // The flag travels as empty or not empty; check_mounts only asks whether the value is
            // empty.
            hand_over("SCOPE_ONE_FS", one_file_system ? QStringLiteral("1") : QString());
            hand_over("SCOPE_EXPECTED", expected.join(QLatin1Char('|')));
            hand_over("SCOPE_NOT_ENTERED", not_entered.join(QLatin1Char('|')));
            // The mount namespace outlasts the exec, so the fresh process sees the mounts made
            // above.
            return rerun_as("mounts");
        },
        true);
    if (status == cannot)
        QSKIP("this process may not mount file systems");
    QCOMPARE(status, 0);
}

void TestScanScope::unreadable_folders_data()
{
    QTest::addColumn<QStringList>("locked");    // folders made unreadable, from the top
    QTest::addColumn<QStringList>("vanishing"); // empty folders removed as the walk meets them
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("reason");

    QTest::newRow("one at the top")
        << QStringList{"locked"} << QStringList() << 1 << QStringLiteral("Permission denied");
    QTest::newRow("deep down") << QStringList{"open/a/b/locked"} << QStringList() << 1
                               << QStringLiteral("Permission denied");
    // The report lists at most 20 folders but counts them all: for these 25, check_unreadable
    // expects a count of 25 and a list of 20.
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QStringLiteral("open/locked%1").arg(i);
    QTest::newRow("more than are listed")
        << many << QStringList() << 25 << QStringLiteral("Permission denied");
    QTest::newRow("vanished") << QStringList() << QStringList{"open/gone1", "open/gone2"} << 2
                              << QStringLiteral("No such file or directory");
}

void TestScanScope::unreadable_folders()
{
    QFETCH(QStringList, locked);
    QFETCH(QStringList, vanishing);
    QFETCH(int, count);
    QFETCH(QString, reason);
    QTemporaryDir tmp;
    // The canonical path is both the folder scanned and the start of every expected path, which
    // check_unreadable compares as whole strings.
    const std::string top = QFileInfo(tmp.path()).canonicalFilePath().toStdString();
    QVERIFY(QDir().mkpath(tmp.path() + "/open/a/b"));
    QVERIFY(make_sparse_file(top + "/open/a/b/kept.bin", 3 * MiB));
    std::vector<std::string> unreadable;
    for (const QString &folder : locked) {
        const std::string path = top + "/" + folder.toStdString();
        QVERIFY(make_dir(path));
        QVERIFY(make_sparse_file(path + "/hidden.bin", 5 * MiB));
        // The mode goes to 0 only after the file is inside. Its 5 MiB must show up in no item:
        // open stays at 3 MiB and a locked folder at the top reads 0.
        QCOMPARE(::chmod(path.c_str(), 0), 0);
        unreadable.push_back(path);
    }
    std::vector<std::string> to_remove;
    for (const QString &folder : vanishing) {
        QVERIFY(make_dir(top + "/" + folder.toStdString()));
        to_remove.push_back(top + "/" + folder.toStdString());
        unreadable.push_back(to_remove.back());
    }
    std::sort(unreadable.begin(), unreadable.end());

    // Permission bits do not hold root back, so the scan has to run as an ordinary user for the
    // locked folders to refuse it.
    const int status = test_support::run_unprivileged(
        [&] {
            QStringList gone;
            for (const std::string &path : to_remove)
                gone << QString::fromStdString(path);
            QStringList all;
            for (const std::string &path : unreadable)
                all << QString::fromStdString(path);
            QStringList expected{item("open", 3 * MiB)};
            // This matches a whole entry, so it is true only for the row with the folder directly
            // at the top. Those deeper down are part of open and give no item of their own.
            if (locked.contains(QStringLiteral("locked")))
                expected << item("locked", 0);
            hand_over("SCOPE_TOP", QString::fromStdString(top));
            hand_over("SCOPE_VANISHING", gone.join(QLatin1Char('|')));
            hand_over("SCOPE_UNREADABLE", all.join(QLatin1Char('|')));
            hand_over("SCOPE_EXPECTED", expected.join(QLatin1Char('|')));
            hand_over("SCOPE_COUNT", QString::number(count));
            hand_over("SCOPE_REASON", reason);
            return rerun_as("unreadable", true);
        },
        [&](uid_t uid, gid_t gid) {
            // The temporary folder is open to its owner alone, and removing a folder needs write
            // access to its parent. Owning these four lets the user enter the tree and remove the
            // vanishing folders, while the locked ones are not handed over.
            for (const char *folder : {"", "/open", "/open/a", "/open/a/b"})
                if (::chown((top + folder).c_str(), uid, gid) != 0)
                    ::_exit(124);
        });
    // Done before the comparison, which returns from the test when it fails: folders left at mode
    // 0 could keep the temporary folder from being removed. For folders that have vanished the
    // call fails, and that is ignored.
    for (const std::string &path : unreadable)
        ::chmod(path.c_str(), 0755);
    QCOMPARE(status, 0);
}

void TestScanScope::low_descriptor_limit_is_not_silent()
{
    // Ten levels with a file on each: a walk short of descriptors cannot open the deepest.
    QTemporaryDir tmp;
    const std::string top = tmp.path().toStdString();
    std::string folder = top + "/chain";
    QVERIFY(make_dir(folder));
    // The loop writes nine files and makes nine folders below chain; the file after it is the
    // tenth. check_descriptors relies on this total of 10 MiB.
    for (int level = 1; level <= 9; ++level) {
        QVERIFY(make_sparse_file(folder + "/f.bin", MiB));
        folder += "/d";
        QVERIFY(make_dir(folder));
    }
    QVERIFY(make_sparse_file(folder + "/f.bin", MiB));

    const int status = run_in_child([&] {
        hand_over("SCOPE_TOP", QString::fromStdString(top));
        return rerun_as("descriptors");
    });
    // Status 11 comes from check_descriptors when all 10 MiB were counted, so the limit was never
    // felt and there is nothing to judge.
    if (status == 11)
        QSKIP("the walk needed no more descriptors than the limit gave");
    QCOMPARE(status, 0);
}

void TestScanScope::activity_counts_the_child_being_measured()
{
    QTemporaryDir tmp;
    const std::string top = tmp.path().toStdString();
    QVERIFY(make_dir(top + "/small"));
    QVERIFY(make_sparse_file(top + "/small/x.bin", 7 * MiB));
    // More files than the walk counts before it passes them on.
    QVERIFY(QDir().mkpath(tmp.path() + "/many/sub"));
    for (int i = 0; i < 5000; ++i)
        QVERIFY(make_sparse_file(top + "/many/" + std::to_string(i), 0));
    QVERIFY(make_sparse_file(top + "/many/sub/y.bin", 2 * MiB));
    QVERIFY(make_sparse_file(top + "/z.bin", MiB));

    // What the counts read while each child is being measured, seen at its last entry.
    struct Seen {
        std::string child;
        std::uint64_t files = 0;
        std::uint64_t bytes = 0;
    };
    std::vector<Seen> seen;
    ScanActivity activity;
    FileScanner scanner;
    ScanOptions options;
    options.activity = &activity;
    scanner.scan_directory(
        top,
        [&](const std::string &path, double) {
            // Leaves out the final call, whose path is empty, and z.bin, a file directly in the
            // scanned folder. What remains is one record each for many and small.
            if (!path.empty() && !path.ends_with(".bin"))
                seen.push_back({activity.child(), activity.files(), activity.bytes()});
        },
        1000, 0, {}, options);
    // The children are reported in listing order, which varies; sorting by name puts many first
    // and small second.
    std::sort(seen.begin(), seen.end(),
              [](const Seen &a, const Seen &b) { return a.child < b.child; });
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].child, std::string("many"));
    // 5000 empty files and y.bin make 5001, with y.bin alone giving the 2 MiB. small reads just 1
    // file and 7 MiB whichever child came first, so the counts must start again for each child.
    QCOMPARE(seen[0].files, std::uint64_t(5001));
    QCOMPARE(seen[0].bytes, 2 * MiB);
    QCOMPARE(seen[1].child, std::string("small"));
    QCOMPARE(seen[1].files, std::uint64_t(1));
    QCOMPARE(seen[1].bytes, 7 * MiB);
}

namespace {

// Splitting an empty string would give one empty path; skipping empty parts gives an empty list
// instead.
std::vector<std::string> handed_paths(const char *name)
{
    std::vector<std::string> paths;
    for (const QString &path : handed(name).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        paths.push_back(path.toStdString());
    return paths;
}

int check_mounts()
{
    ScanReport report;
    ScanOptions options;
    options.one_file_system = !handed("SCOPE_ONE_FS").isEmpty();
    const int rc = expect_items(scan(handed("SCOPE_TOP").toStdString(), report, options),
                                handed("SCOPE_EXPECTED").split(QLatin1Char('|')));
    // A mount that is left out on purpose must not count as a folder that could not be read. The
    // statuses 1, 3 and 4 tell wrong items, unreadable folders and wrong mounts apart.
    if (rc == 0 && report.unreadable_count != 0)
        return 3;
    QStringList not_entered;
    // With the slash included, cutting this from a reported path leaves the form used in the rows,
    // such as "nest/proc".
    const QString top = QFileInfo(handed("SCOPE_TOP")).canonicalFilePath() + u'/';
    for (const UnreadableFolder &mount : report.mounts_not_entered)
        not_entered << QString::fromStdString(mount.path).remove(top);
    not_entered.sort();
    const QStringList expected =
        handed("SCOPE_NOT_ENTERED").split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (rc == 0 &&
        (not_entered != expected ||
         report.mounts_not_entered_count != std::uint64_t(expected.size()))) {
        std::fprintf(stderr, "not entered: %s\n", qPrintable(not_entered.join(" | ")));
        return 4;
    }
    return rc;
}

// Kept outside the function because the hook captures nothing and must find the paths here. It is
// filled before the hook is set and not changed while the scan runs, so the walk's threads only
// read it.
std::vector<std::string> vanishing;

int check_unreadable()
{
    vanishing = handed_paths("SCOPE_VANISHING");
    std::vector<std::string> unreadable = handed_paths("SCOPE_UNREADABLE");
    // Sorted for the binary search below.
    std::sort(unreadable.begin(), unreadable.end());
    const std::uint64_t count = handed("SCOPE_COUNT").toULongLong();
    const std::string reason = handed("SCOPE_REASON").toStdString();
    // Every one goes before the walk opens any: the hook runs before each entry.
    walk::entry_hook.store([](clearloft::folder_handle, int) {
        // The hook runs for every entry, so after the first time these calls fail on folders
        // already gone, which does no harm.
        for (const std::string &path : vanishing)
            ::rmdir(path.c_str());
    });
    ScanReport report;
    const std::vector<ScanItem> items = scan(handed("SCOPE_TOP").toStdString(), report);
    walk::entry_hook.store(nullptr);
    if (expect_items(items, handed("SCOPE_EXPECTED").split(QLatin1Char('|'))) != 0)
        return 1;
    // The count must be exact even when the list is cut at 20.
    if (report.unreadable_count != count ||
        report.unreadable.size() != std::min<std::uint64_t>(count, 20)) {
        std::fprintf(stderr, "count %llu, listed %zu\n",
                     static_cast<unsigned long long>(report.unreadable_count),
                     report.unreadable.size());
        return 2;
    }
    for (const UnreadableFolder &folder : report.unreadable) {
        // Which 20 of 25 folders get listed is left open: each listed one only has to be an
        // expected path and carry the expected reason.
        if (!std::binary_search(unreadable.begin(), unreadable.end(), folder.path) ||
            folder.reason != reason) {
            std::fprintf(stderr, "%s: %s\n", folder.path.c_str(), folder.reason.c_str());
            return 3;
        }
    }
    return 0;
}

int check_descriptors()
{
    // What is open now, the scanned folder and a few levels.
    const rlim_t open_now = rlim_t(QDir(QStringLiteral("/proc/self/fd")).count());
    // The limit is one above the highest descriptor number allowed: with 6 counted as open it
    // becomes 10, so numbers up to 9 can be used. It is set in this process only, after it has
    // started.
    const rlimit limit{open_now + 4, open_now + 4};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 10;
    ScanReport report;
    const std::vector<ScanItem> items = scan(handed("SCOPE_TOP").toStdString(), report);
    // The only item must be chain; if the scanned folder itself could not be opened there would be
    // none, and its error is printed.
    if (items.size() != 1) {
        std::fprintf(stderr, "%zu items, root: %s\n", items.size(), report.root_error.c_str());
        return 1;
    }
    const std::uint64_t missing = 10 * MiB - items[0].size;
    if (missing == 0)
        return 11; // the limit was not low enough to show anything
    // A total that falls short is accepted only if the report says so: at least one folder counted
    // and listed, with the system's message for running out of descriptors.
    if (report.unreadable_count == 0 || report.unreadable.empty() ||
        report.unreadable[0].reason != "Too many open files") {
        std::fprintf(stderr, "%llu bytes missing, %llu unreadable\n",
                     static_cast<unsigned long long>(missing),
                     static_cast<unsigned long long>(report.unreadable_count));
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Looked at before the application object and Qt Test are set up, so a child runs just its
    // check and hands back the result as its exit status.
    if (const char *check = std::getenv(child_check_env)) {
        // Copied first, because the pointer from getenv may no longer be valid once the variable
        // is removed.
        const std::string name = check;
        ::unsetenv(child_check_env);
        return name == "mounts"     ? check_mounts()
            : name == "unreadable"  ? check_unreadable()
            : name == "descriptors" ? check_descriptors()
                                    : 127;
    }
    QCoreApplication app(argc, argv);
    TestScanScope test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_scan_scope.moc"
