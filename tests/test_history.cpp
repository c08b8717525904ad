// The scan history: what a second scan says changed, whose scans are compared, what is kept,
// and a database that cannot be used, which never stops a scan; what another user plants in
// its way is never followed nor believed, and a damaged record never crashes. Also the
// shell-quoted form that paths take where they leave the program as text.
// Longer than most files: one program for the store, its cases sharing the fixture and
// other-user helpers at its top, each a table of rows where cases differ only in their data.

#include <QtTest>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/history/files.h"
#include "core/history/history.h"
#include "core/history/scan_comparison.h"
#include "core/scanner.h"
#include "core/export/shell_quote.h"
#include "test_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;

namespace {

// Being a 64-bit unsigned value, it makes sums such as 20 * MiB - 300 unsigned 64-bit too. That is
// why the tests convert to std::int64_t wherever a signed change is expected.
constexpr std::uint64_t MiB = 1048576;

// What one scan yields: the items listed at the minimum size, the measured children handed to the
// history, and the folder with its identity, which the history looks scans up by.
struct Scanned {
    std::vector<ScanItem> items;
    std::vector<MeasuredChild> children;
    ScannedFolder folder;
};

// Scans with a minimum in megabytes. The history takes its minimum in bytes, so a caller passing 4
// here passes 4 * MiB there; the two must agree for the rows to make sense.
Scanned scan(const std::string &path, double min_mb)
{
    FileScanner scanner;
    Scanned out;
    ScanOptions options;
    // The scanner fills the children through this pointer, so it has to be set before
    // scan_directory runs and `out` has to stay in place until it returns.
    options.children = &out.children;
    out.items =
        scanner.scan_directory(path, {}, FileScanner::default_max_results, min_mb, {}, options);
    // Read after the scan and copied out, since the scanner ends with this function.
    out.folder = scanner.scanned_folder;
    return out;
}

// Gives an empty string when the file cannot be opened, so a caller comparing two results should
// know that the file exists.
std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

// Runs SQL on the database at `path` with the plain library, as another program would.
int sql(const std::string &path, const char *statements)
{
    sqlite3 *db = nullptr;
    int code = sqlite3_open(path.c_str(), &db);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
    // Closed on failure as well, because sqlite3_open normally hands back a handle even when it
    // fails. Closing a null one does nothing.
    sqlite3_close(db);
    return code;
}

// Gives a change one comparable form: "new", or the signed byte count, so that "0" means present
// both times and unchanged.
QString change_text(const ChildChange &change)
{
    return change.is_new ? QStringLiteral("new") : QString::number(change.bytes);
}

mode_t mode_of(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The names in a folder, sorted.
QStringList entries(const std::string &folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// The unprivileged user's ids, as run_unprivileged drops to.
std::pair<uid_t, gid_t> unprivileged_ids()
{
    const passwd *pw = ::getpwnam("nobody");
    return {pw ? pw->pw_uid : 65534, pw ? pw->pw_gid : 65534};
}

const std::vector<MeasuredChild> some_children = {
    {"a", {1, 3, FileKind::file}, 5, {}},
    {"b", {1, 4, FileKind::folder}, 7000, {}, true},
};

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void default_path_follows_xdg_data_home();
    void second_scan_says_what_changed();
    void folder_replaced_at_same_path_is_not_compared();
    void oldest_scans_dropped_first();
    void database_that_cannot_be_used_data();
    void database_that_cannot_be_used();
    void damaged_database_kept_aside();
    void migrated_from_first_version_data();
    void migrated_from_first_version();
    void unlike_scans_not_compared();
    void incomplete_child_never_shrinks();
    void files_only_the_user_reads();
    void planted_by_another_user_data();
    void planted_by_another_user();
    void swapped_while_opened_data();
    void swapped_while_opened();
    void damaged_records_never_crash_data();
    void damaged_records_never_crash();
    void full_disk_says_so_data();
    void full_disk_says_so();
    void shell_quote_reads_back_data();
    void shell_quote_reads_back();
};

void TestHistory::default_path_follows_xdg_data_home()
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/here");
    QCOMPARE(history::default_path(), std::string("/data/here/clearloft/history.sqlite3"));
    // A relative value must be passed over, so the expected path falls back to .local/share under
    // HOME.
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    QCOMPARE(history::default_path(),
             std::string(qgetenv("HOME").constData()) + "/.local/share/clearloft/history.sqlite3");
    qputenv("XDG_DATA_HOME", saved);
}

void TestHistory::second_scan_says_what_changed()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string db = root + "/data/history.sqlite3";
    const std::string folder = root + "/scanned";
    QVERIFY(make_dir(folder));
    QVERIFY(make_sparse_file(folder + "/grows.bin", 10 * MiB));
    QVERIFY(make_sparse_file(folder + "/shrinks.bin", 20 * MiB));
    QVERIFY(make_sparse_file(folder + "/same.bin", 5 * MiB));
    QVERIFY(make_sparse_file(folder + "/goes.bin", 7 * MiB));
    QVERIFY(make_sparse_file(folder + "/goes-small.bin", 1));
    QVERIFY(make_dir(folder + "/sub"));
    QVERIFY(make_sparse_file(folder + "/sub/a", 2 * MiB));
    QVERIFY(make_sparse_file(folder + "/small-grows.bin", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/turns-folder", 3 * MiB));

    history::Store store(db);
    const Scanned first = scan(folder, 4);
    history::Visit visit = history::visit(store, first.folder, 1000, 4 * MiB, first.children);
    QCOMPARE(visit.problem, std::string());
    QVERIFY(visit.earlier.empty());
    // Every child measured is kept, not only those of at least the minimum.
    QCOMPARE(first.children.size(), std::size_t(8));
    QCOMPARE(first.items.size(), std::size_t(4));

    QVERIFY(make_sparse_file(folder + "/grows.bin", 13 * MiB));
    QVERIFY(make_sparse_file(folder + "/shrinks.bin", 20 * MiB - 300));
    QVERIFY(make_sparse_file(folder + "/sub/b", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/added.bin", 6 * MiB));
    QVERIFY(make_sparse_file(folder + "/small-grows.bin", 3 * MiB)); // +2 MiB: half the minimum
    QCOMPARE(::unlink((folder + "/goes.bin").c_str()), 0);
    QCOMPARE(::unlink((folder + "/goes-small.bin").c_str()), 0);
    QCOMPARE(::unlink((folder + "/turns-folder").c_str()), 0);
    QVERIFY(make_dir(folder + "/turns-folder"));

    const Scanned second = scan(folder, 4);
    visit = history::visit(store, second.folder, 2000, 4 * MiB, second.children);
    QCOMPARE(visit.problem, std::string());
    QCOMPARE(visit.earlier.size(), std::size_t(1));
    QCOMPARE(visit.earlier[0].time, std::int64_t(1000));
    QCOMPARE(visit.earlier[0].min_size, 4 * MiB);
    QCOMPARE(visit.earlier[0].child_count, std::uint64_t(8));
    QCOMPARE(visit.earlier[0].total, 48 * MiB + 1);

    const ScanComparison comparison = compare_scans(second.children, visit.last_children);
    QMap<QString, QString> changes;
    for (std::size_t i = 0; i < second.children.size(); ++i)
        changes[QString::fromStdString(second.children[i].name)] =
            change_text(comparison.changes[i]);
    const QMap<QString, QString> expected = {
        {"grows.bin", QString::number(3 * MiB)},
        {"shrinks.bin", "-300"},
        {"same.bin", "0"},
        {"sub", QString::number(1 * MiB)},
        {"added.bin", "new"},
        {"small-grows.bin", QString::number(2 * MiB)},
        {"turns-folder", "new"}, // a file then, a folder now
    };
    QCOMPARE(changes, expected);
    QStringList gone;
    for (const EarlierChild &child : comparison.gone)
        gone << QString::fromStdString(child.name) + ' ' + QString::number(child.size);
    QCOMPARE(gone, (QStringList{"goes.bin 7340032", "turns-folder 3145728", "goes-small.bin 1"}));
    QCOMPARE(comparison.gone_bytes, 10 * MiB + 1);
    // Over every child, the gone ones and those below the minimum included.
    const std::int64_t before = 48 * MiB + 1;
    const std::int64_t after = 13 * MiB + (20 * MiB - 300) + 5 * MiB + 3 * MiB + 6 * MiB + 3 * MiB;
    QCOMPARE(comparison.total_difference, after - before);

    // The rows: the items at the minimum with their changes, then the one that grew by half
    // the minimum though it stays below it.
    const ComparedRows rows =
        compared_rows(second.items, folder, second.children, comparison, 4 * MiB);
    QCOMPARE(rows.item_changes.size(), second.items.size());
    for (std::size_t i = 0; i < second.items.size(); ++i)
        QCOMPARE(change_text(rows.item_changes[i]),
                 expected.value(QString::fromStdString(second.items[i].name)));
    QCOMPARE(rows.grown.size(), std::size_t(1));
    QCOMPARE(rows.grown[0].path, folder + "/small-grows.bin");
    QCOMPARE(rows.grown[0].size_str, std::string("3.00 MB"));
    // Counted at every level (a selection's size, a question's total) as at least its size.
    QCOMPARE(rows.grown[0].all_levels_size, rows.grown[0].size);
    QCOMPARE(rows.grown_changes[0].bytes, std::int64_t(2 * MiB));
    // The identity a removal checks the row against is the file's own.
    QCOMPARE(rows.grown[0].identity.kind, FileKind::file);
    struct stat st {};
    QCOMPARE(::stat(rows.grown[0].path.c_str(), &st), 0);
    QCOMPARE(rows.grown[0].identity.inode, std::uint64_t(st.st_ino));
    const ChildChange just_below{false, std::int64_t(2 * MiB - 1)};
    QVERIFY(!grew_notably(just_below, 4 * MiB));

    // Shown although below the minimum (its size at every level reaches it): the item carries
    // its change, and is not listed a second time as one that grew.
    std::vector<ScanItem> with_small = second.items;
    with_small.push_back(rows.grown[0]);
    const ComparedRows all_levels =
        compared_rows(with_small, folder, second.children, comparison, 4 * MiB);
    QCOMPARE(change_text(all_levels.item_changes.back()), QString::number(2 * MiB));
    QVERIFY(all_levels.grown.empty());
}

void TestHistory::folder_replaced_at_same_path_is_not_compared()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string folder = root + "/scanned";
    QVERIFY(make_dir(folder));
    QVERIFY(make_sparse_file(folder + "/a.bin", MiB));
    // The database is beside the scanned folder, not in it, so it stays put when that folder is
    // renamed.
    history::Store store(root + "/history.sqlite3");
    const Scanned first = scan(folder, 0);
    QVERIFY(store.add(first.folder, 1, 0, first.children) > 0);
    QCOMPARE(store.scans_of(first.folder).size(), std::size_t(1));

    // Another folder under the same name, made while the first still exists, so that its
    // inode cannot be the first one's again.
    QVERIFY(make_dir(root + "/other"));
    QVERIFY(make_sparse_file(root + "/other/a.bin", MiB));
    // The two renames put the second folder in the first one's place. Path and content are then
    // the same as before, and only the identity tells them apart.
    QCOMPARE(::rename(folder.c_str(), (root + "/old").c_str()), 0);
    QCOMPARE(::rename((root + "/other").c_str(), folder.c_str()), 0);
    const Scanned second = scan(folder, 0);
    QCOMPARE(second.folder.path, first.folder.path);
    QVERIFY(second.folder.identity != first.folder.identity);
    // A lookup by path alone would find the scan added at time 1. Matching the identity too leaves
    // nothing to compare with, so there are no last children either.
    const history::Visit visit = history::visit(store, second.folder, 2, 0, second.children);
    QVERIFY(visit.earlier.empty());
    QVERIFY(visit.last_children.empty());
    // The first folder's scan is still there for that folder.
    ScannedFolder moved_back = first.folder;
    QCOMPARE(store.scans_of(moved_back).size(), std::size_t(1));
}

void TestHistory::oldest_scans_dropped_first()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // Neither folder is scanned: the store records what it is handed, so made-up paths and
    // identities are enough. The differing inodes, 10 and 11, keep the two histories apart.
    const ScannedFolder a{"/a", {1, 10, FileKind::folder}};
    const ScannedFolder b{"/b", {1, 11, FileKind::folder}};
    std::vector<MeasuredChild> children;
    // Two thousand named children give each scan enough bulk for a limit in bytes to matter after
    // a few scans.
    for (int i = 0; i < 2000; ++i)
        children.push_back({"child-number-" + std::to_string(i),
                            {1, std::uint64_t(100 + i), FileKind::file},
                            std::uint64_t(i),
                            {}});

    // At most three per folder.
    history::Store counted(root + "/counted.sqlite3", {3, 1ull << 40});
    for (int t = 1; t <= 5; ++t)
        QVERIFY(counted.add(a, t, 0, children) > 0);
    // The limit counts per folder: a scan of b must not push out one of a, so a still has its
    // three and b its one.
    QVERIFY(counted.add(b, 6, 0, children) > 0);
    QList<std::int64_t> times;
    for (const history::StoredScan &scan : counted.scans_of(a))
        times << scan.time;
    // Scans come newest first. Of times 1 to 5, the two oldest were dropped.
    QCOMPARE(times, (QList<std::int64_t>{5, 4, 3}));
    QCOMPARE(counted.scans_of(b).size(), std::size_t(1));

    // At most so many bytes in all: the oldest scans go, whichever folder they are of, and
    // the newest stays however large.
    history::Store sized(root + "/sized.sqlite3", {20, 300 * 1024});
    // Odd times go to a and even ones to b, so dropping the oldest has to alternate between the
    // folders.
    for (int t = 1; t <= 6; ++t)
        QVERIFY(sized.add(t % 2 ? a : b, t, 0, children) > 0);
    QCOMPARE(sized.problem(), std::string());
    std::vector<history::StoredScan> kept = sized.scans_of(a);
    const std::vector<history::StoredScan> kept_b = sized.scans_of(b);
    kept.insert(kept.end(), kept_b.begin(), kept_b.end());
    // At least one scan was dropped and at least one stayed. The upper bound also keeps the
    // unsigned subtraction below from wrapping.
    QVERIFY(!kept.empty() && kept.size() < 6);
    std::int64_t oldest = 7;
    for (const history::StoredScan &scan : kept)
        oldest = std::min(oldest, scan.time);
    // The times are distinct and end at 6, so if two scans are kept they must be 5 and 6, with 5
    // the oldest. An older survivor in place of a newer one would lower the minimum and fail.
    QCOMPARE(oldest, std::int64_t(6 - kept.size() + 1)); // what is kept is the newest
    // A scan is dropped whole or kept whole: one that survives still has its 2000 children.
    QCOMPARE(sized.children_of(kept.front().id).size(), children.size());
    // The file may pass the 300 KiB limit somewhat, but must stay under twice that, so dropped
    // scans may not leave it growing without end.
    QVERIFY(std::filesystem::file_size(root + "/sized.sqlite3") < 600 * 1024);
}

// Each kind selects a branch in the test. The problem is compared in full, so a change of wording
// in the store has to be made here too; "Not a directory" is the system's own text for a path that
// runs through a file.
void TestHistory::database_that_cannot_be_used_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no folder for it") << "no folder"
                                      << "Not a directory";
    QTest::newRow("locked by another") << "locked"
                                       << "it is in use by another Clearloft";
    QTest::newRow("read-only") << "read-only"
                               << "the history file is read-only";
    QTest::newRow("newer schema") << "future"
                                  << "it was written by a newer version of Clearloft (schema 99)";
}

void TestHistory::database_that_cannot_be_used()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    std::string db = root + "/history.sqlite3";
    const ScannedFolder folder{root, {1, 2, FileKind::folder}};
    const std::vector<MeasuredChild> children = {{"x", {1, 3, FileKind::file}, 5, {}}};
    {
        // The inner block closes the store again, so the file is complete and has no other user
        // before the chosen kind of trouble is arranged.
        history::Store made(db);
        QVERIFY(made.add(folder, 1, 0, children) > 0);
    }
    sqlite3 *holder = nullptr;
    if (kind == "no folder") {
        QVERIFY(write_file(root + "/file", "x"));
        // The path now leads through a regular file, so no folder can be created there and the
        // database made above goes unused.
        db = root + "/file/clearloft/history.sqlite3";
    } else if (kind == "locked") {
        QCOMPARE(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        // The second connection is thus shut out from writing as long as `holder` keeps its
        // transaction.
        QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else if (kind == "future") {
        QCOMPARE(sql(db, "PRAGMA user_version = 99"), SQLITE_OK);
    }
    // Taken after the trouble is arranged and before the store opens the file, so the comparison
    // at the end shows only what the store did.
    const std::string before = slurp(db);

    // Answers with a number instead of using QCOMPARE, because the read-only case gets its result
    // back as a status: 1 for the wrong problem text, 2 for an add that still succeeded.
    const auto check = [&] {
        history::Store store(db);
        const history::Visit visit = history::visit(store, folder, 2, 0, children);
        if (visit.problem != problem.toStdString()) {
            qWarning("problem: %s", visit.problem.c_str());
            return 1;
        }
        // A failed add gives 0, where a successful one gives a positive id. It is tried after the
        // visit, so the store has to keep refusing quietly.
        return store.add(folder, 3, 0, children) == 0 ? 0 : 2;
    };
    if (kind == "read-only") {
        // Root may write whatever the mode says, so the check runs as an unprivileged user. Folder
        // and file are handed to that user first, which leaves the mode 0444 as the only thing
        // that prevents writing.
        QCOMPARE(::chmod(db.c_str(), 0444), 0);
        const int status = test_support::run_unprivileged(check, [&](uid_t uid, gid_t gid) {
            if (::chown(root.c_str(), uid, gid) != 0 || ::chown(db.c_str(), uid, gid) != 0)
                ::_exit(124);
        });
        QCOMPARE(status, 0);
    } else {
        QCOMPARE(check(), 0);
    }
    if (holder) {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        // Once the other lets go, the history works again.
        history::Store store(db);
        QVERIFY(store.add(folder, 4, 0, children) > 0);
    }
    // Compared byte for byte: the store may neither convert a newer schema nor set the file aside
    // as damaged.
    if (kind == "future")
        QCOMPARE(slurp(db), before); // left as it is
}

void TestHistory::damaged_database_kept_aside()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string db = root + "/history.sqlite3";
    // These bytes lack the header an SQLite file begins with, so the library refuses them as no
    // database at all.
    const std::string garbage(8192, 'x');
    QVERIFY(write_file(db, garbage));
    const ScannedFolder folder{root, {1, 2, FileKind::folder}};
    const std::vector<MeasuredChild> children = {{"x", {1, 3, FileKind::file}, 5, {}}};

    history::Store store(db);
    // Unlike the unusable databases above, this one gives a problem text and still stores the
    // scan. The text is news for this visit only, which is why store.problem() is empty at the
    // end.
    const history::Visit visit = history::visit(store, folder, 1, 0, children);
    QVERIFY(!store.kept_aside().empty());
    QCOMPARE(visit.problem,
             "the history file was damaged; it was kept as " + store.kept_aside() +
                 " and a new history begins");
    QVERIFY(QFileInfo(QString::fromStdString(store.kept_aside()))
                .fileName()
                .contains(QRegularExpression(
                    "^history\\.sqlite3\\.damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}$")));
    // The old file is moved aside with its bytes untouched, not emptied or repaired.
    QCOMPARE(slurp(store.kept_aside()), garbage);
    // The scan went into a new history.
    QCOMPARE(store.scans_of(folder).size(), std::size_t(1));
    QCOMPARE(store.problem(), std::string());
}

void TestHistory::migrated_from_first_version_data()
{
    QTest::addColumn<QByteArray>("database");
    // As the first version of the program wrote it: a row per child.
    QTest::newRow("first version") << QByteArray(R"(
PRAGMA journal_mode = WAL;
CREATE TABLE folder(id INTEGER PRIMARY KEY, path BLOB NOT NULL, device INTEGER NOT NULL,
                    inode INTEGER NOT NULL, UNIQUE(path, device, inode));
CREATE TABLE scan(id INTEGER PRIMARY KEY, folder INTEGER NOT NULL REFERENCES folder(id),
                  time INTEGER NOT NULL, min_size INTEGER NOT NULL);
CREATE TABLE child(scan INTEGER NOT NULL REFERENCES scan(id), name BLOB NOT NULL,
                   kind INTEGER NOT NULL, size INTEGER NOT NULL, on_disk INTEGER NOT NULL,
                   device INTEGER NOT NULL, inode INTEGER NOT NULL);
CREATE INDEX child_of_scan ON child(scan);
PRAGMA user_version = 1;
INSERT INTO folder VALUES(1, CAST(X'2F6361665F6669' AS BLOB), 7, 8);
INSERT INTO scan VALUES(1, 1, 500, 1048576);
INSERT INTO child VALUES(1, CAST(X'61' AS BLOB), 1, 100, 4096, 7, 9);
INSERT INTO child VALUES(1, CAST(X'E9' AS BLOB), 2, 23, 0, 7, 10);
)");
    // As the second wrote it: the children packed in the scan's row, without flags, and
    // nothing said of how the scan was made.
    QTest::newRow("second version") << QByteArray(R"(
PRAGMA journal_mode = WAL;
CREATE TABLE folder(id INTEGER PRIMARY KEY, path BLOB NOT NULL, device INTEGER NOT NULL,
                    inode INTEGER NOT NULL, UNIQUE(path, device, inode));
CREATE TABLE scan(id INTEGER PRIMARY KEY, folder INTEGER NOT NULL REFERENCES folder(id),
                  time INTEGER NOT NULL, min_size INTEGER NOT NULL,
                  total INTEGER NOT NULL DEFAULT 0, child_count INTEGER NOT NULL DEFAULT 0,
                  children BLOB NOT NULL DEFAULT X'');
CREATE INDEX scan_of_folder ON scan(folder, time);
PRAGMA user_version = 2;
INSERT INTO folder VALUES(1, CAST(X'2F6361665F6669' AS BLOB), 7, 8);
INSERT INTO scan VALUES(1, 1, 500, 1048576, 123, 2, X'016101648020000901E9021700000A');
)");
}

void TestHistory::migrated_from_first_version()
{
    QFETCH(QByteArray, database);
    QTemporaryDir tmp;
    const std::string db = tmp.path().toStdString() + "/history.sqlite3";
    QCOMPARE(sql(db, database.constData()), SQLITE_OK);
    const ScannedFolder folder{"/caf_fi", {7, 8, FileKind::folder}};
    history::Store store(db);
    const std::vector<history::StoredScan> scans = store.scans_of(folder);
    QCOMPARE(store.problem(), std::string());
    // Made without any setting, and complete.
    QCOMPARE(scans, (std::vector<history::StoredScan>{{1, 500, 1048576, 123, 2, {false}, false}}));
    const std::vector<EarlierChild> children = store.children_of(1);
    QCOMPARE(children,
             (std::vector<EarlierChild>{{"a", FileKind::file, 100, 4096, 7, 9, false},
                                        {"\xe9", FileKind::folder, 23, 0, 7, 10, false}}));
    // Compared with a scan made without the setting, as it was.
    QCOMPARE(history::visit(store, folder, 550, 0, {}, {false}).earlier.size(), std::size_t(1));
    QVERIFY(store.add(folder, 600, 0, {}) > 0);
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &stmt, nullptr);
    QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(stmt, 0), history::schema_version);
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
}

void TestHistory::unlike_scans_not_compared()
{
    QTemporaryDir tmp;
    history::Store store(tmp.path().toStdString() + "/history.sqlite3");
    const ScannedFolder folder{"/scanned", {1, 2, FileKind::folder}};
    const history::ScanSettings staying{true};
    std::vector<MeasuredChild> then = some_children;
    QVERIFY(history::visit(store, folder, 10, 0, then, staying, true).earlier.empty());
    then[0].size = 6;
    QVERIFY(history::visit(store, folder, 20, 0, then).earlier.empty());

    // Each is compared only with the scan made the same way.
    history::Visit visit = history::visit(store, folder, 30, 0, some_children, staying);
    QCOMPARE(visit.problem, std::string());
    QCOMPARE(visit.earlier.size(), std::size_t(1));
    QCOMPARE(visit.earlier[0].time, std::int64_t(10));
    QVERIFY(visit.earlier[0].settings.one_file_system);
    QVERIFY(visit.earlier[0].incomplete);
    QCOMPARE(visit.last_children.size(), std::size_t(2));
    QCOMPARE(visit.last_children[0].size, std::uint64_t(5));
    QVERIFY(!visit.last_children[0].incomplete);
    QVERIFY(visit.last_children[1].incomplete); // as measured then
    visit = history::visit(store, folder, 40, 0, some_children);
    QCOMPARE(visit.earlier.size(), std::size_t(1));
    QCOMPARE(visit.earlier[0].time, std::int64_t(20));
    QCOMPARE(visit.last_children[0].size, std::uint64_t(6));

    // Listed all, each with how it was made.
    QList<QPair<std::int64_t, bool>> listed;
    for (const history::StoredScan &scan : store.scans_of(folder))
        listed << qMakePair(scan.time, scan.settings.one_file_system);
    QCOMPARE(listed,
             (QList<QPair<std::int64_t, bool>>{{40, false}, {30, true}, {20, false}, {10, true}}));
}

void TestHistory::incomplete_child_never_shrinks()
{
    // "kept" could not be read now, "short" could not be read then, "lost" neither time; each
    // measured less than it holds, so none of it is a change anyone knows.
    const std::vector<EarlierChild> before = {
        {"kept", FileKind::folder, 900, 0, 1, 2, false},
        {"short", FileKind::folder, 100, 0, 1, 3, true},
        {"same", FileKind::file, 50, 0, 1, 4, false},
        {"gone", FileKind::folder, 30, 0, 1, 5, true},
    };
    const std::vector<MeasuredChild> now = {
        {"kept", {1, 2, FileKind::folder}, 200, {}, true},
        {"short", {1, 3, FileKind::folder}, 800, {}, false},
        {"same", {1, 4, FileKind::file}, 50, {}, false},
        {"new", {1, 6, FileKind::folder}, 10, {}, true},
    };
    const ScanComparison comparison = compare_scans(now, before);
    QCOMPARE(comparison.changes,
             (std::vector<ChildChange>{
                 {false, -700, true}, {false, 700, true}, {false, 0, false}, {true, 10, true}}));
    // Only "same" and what is gone count; the one gone is gone whatever it measured.
    QCOMPARE(comparison.total_difference, std::int64_t(-30));
    QCOMPARE(comparison.gone.size(), std::size_t(1));
    QCOMPARE(comparison.gone_bytes, std::uint64_t(30));
    // Grown by more than half the minimum, but only because it was read in full this time.
    QVERIFY(!grew_notably(comparison.changes[1], 1000));
    QVERIFY(grew_notably({false, 700, false}, 1000));
    const ComparedRows rows = compared_rows({}, "/f", now, comparison, 1000);
    QVERIFY(rows.grown.empty());
}

void TestHistory::files_only_the_user_reads()
{
    QTemporaryDir tmp;
    const std::string home = tmp.path().toStdString() + "/home";
    const std::string folder = home + "/clearloft";
    const std::string db = folder + "/history.sqlite3";
    const ScannedFolder scanned{"/scanned", {1, 2, FileKind::folder}};
    // Whatever the umask, the folder is the user's alone and the files are read by no one else.
    const mode_t saved = ::umask(0);
    {
        history::Store store(db);
        QVERIFY(store.add(scanned, 1, 0, some_children) > 0);
        QCOMPARE(mode_of(home), mode_t(0700));
        QCOMPARE(mode_of(folder), mode_t(0700));
        QCOMPARE(mode_of(db), mode_t(0600));
        QCOMPARE(mode_of(db + "-wal"), mode_t(0600));
        QCOMPARE(mode_of(db + "-shm"), mode_t(0600));
    }
    ::umask(saved);
    // One an earlier version left readable to all is made the user's alone.
    QCOMPARE(::chmod(db.c_str(), 0644), 0);
    history::Store store(db);
    QCOMPARE(store.scans_of(scanned).size(), std::size_t(1));
    QCOMPARE(mode_of(db), mode_t(0600));
}

void TestHistory::planted_by_another_user_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QString>("problem"); // %1: the history's folder
    QTest::newRow("folder a link to the other's") << "folder link"
                                                  << "%1 is a symbolic link";
    QTest::newRow("folder of the other, a forged history in it") << "forged folder"
                                                                 << "%1 belongs to another user";
    QTest::newRow("folder others can write") << "open folder"
                                             << "%1 can be written by other users";
    QTest::newRow("database a link") << "database link"
                                     << "%1/history.sqlite3 is a symbolic link";
    QTest::newRow("database a hard link") << "database hard link"
                                          << "%1/history.sqlite3 has other hard links";
    QTest::newRow("database a pipe") << "database pipe"
                                     << "%1/history.sqlite3 is not a regular file";
    QTest::newRow("database of the other") << "forged database"
                                           << "%1/history.sqlite3 belongs to another user";
    QTest::newRow("journal a link") << "wal link"
                                    << "%1/history.sqlite3-wal is a symbolic link";
    QTest::newRow("shared memory of the other") << "shm of other"
                                                << "%1/history.sqlite3-shm belongs to another user";
}

// The history kept where another user can write the data home: whatever that user plants, the
// history says why it cannot be used, reads nothing of theirs and writes nothing through it.
void TestHistory::planted_by_another_user()
{
    QFETCH(QString, plant);
    QFETCH(QString, problem);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string home = root + "/home";
    const std::string folder = home + "/clearloft";
    const std::string db = folder + "/history.sqlite3";
    const std::string victim = root + "/victim";
    const std::string theirs = home + "/theirs";
    QCOMPARE(::chmod(root.c_str(), 0755), 0);
    QVERIFY(make_dir(home));
    QCOMPARE(::chmod(home.c_str(), 0777), 0);
    QVERIFY(write_file(victim, "precious"));
    const auto [uid, gid] = unprivileged_ids();
    const ScannedFolder scanned{root, {1, 2, FileKind::folder}};

    if (plant == "folder link" || plant == "forged folder") {
        // The other user, where the data home lets them.
        const int status = test_support::run_unprivileged([&] {
            if (plant == "forged folder") {
                // A history of theirs that says the folder lost much.
                if (::mkdir(folder.c_str(), 0755) != 0)
                    return 1;
                history::Store forged(db);
                return forged.add(scanned, 1, 0,
                                  {{"made-up", {1, 9, FileKind::file}, 1ull << 40, {}}}) > 0
                    ? 0
                    : 2;
            }
            return ::mkdir(theirs.c_str(), 0777) == 0 &&
                    ::symlink(theirs.c_str(), folder.c_str()) == 0
                ? 0
                : 1;
        });
        QCOMPARE(status, 0);
    } else {
        // A folder once writable, or files planted while it was.
        QVERIFY(::mkdir(folder.c_str(), plant == "open folder" ? 0777 : 0700) == 0);
        QCOMPARE(::chmod(folder.c_str(), plant == "open folder" ? 0777 : 0700), 0);
        if (plant == "database link") {
            QCOMPARE(::symlink(victim.c_str(), db.c_str()), 0);
        } else if (plant == "database hard link") {
            QCOMPARE(::link(victim.c_str(), db.c_str()), 0);
        } else if (plant == "database pipe") {
            QCOMPARE(::mkfifo(db.c_str(), 0600), 0);
        } else if (plant == "forged database" || plant == "wal link" || plant == "shm of other") {
            {
                history::Store made(db);
                QVERIFY(made.add(scanned, 1, 0, some_children) > 0);
            }
            if (plant == "forged database") {
                QCOMPARE(::chown(db.c_str(), uid, gid), 0);
            } else if (plant == "wal link") {
                QCOMPARE(::symlink(victim.c_str(), (db + "-wal").c_str()), 0);
            } else {
                QVERIFY(write_file(db + "-shm", std::string(32768, '\0')));
                QCOMPARE(::chown((db + "-shm").c_str(), uid, gid), 0);
            }
        }
    }
    const QStringList planted = entries(folder);
    const std::string shm_before = slurp(db + "-shm");

    history::Store store(db);
    const history::Visit visit = history::visit(store, scanned, 2, 0, some_children);
    QCOMPARE(QString::fromStdString(visit.problem), problem.arg(QString::fromStdString(folder)));
    QVERIFY(visit.earlier.empty());
    QCOMPARE(store.add(scanned, 3, 0, some_children), std::int64_t(0));
    // Nothing written through: not the file a link leads to, nor in their folder, nor beside
    // what was planted.
    QCOMPARE(slurp(victim), std::string("precious"));
    QStringList after = entries(folder);
    if (plant == "shm of other")
        after.removeOne("history.sqlite3-wal"); // the user's own, opened before
    QCOMPARE(after, planted);
    QCOMPARE(slurp(db + "-shm"), shm_before);
    if (plant == "folder link")
        QVERIFY(entries(theirs).isEmpty());
}

void TestHistory::swapped_while_opened_data()
{
    QTest::addColumn<bool>("as_link");
    QTest::newRow("by a link to their folder") << true;
    QTest::newRow("by a folder of theirs") << false;
}

// Between the check of the history's folder and the opening of the database, another user
// who can write the data home puts something of theirs in the folder's place.
void TestHistory::swapped_while_opened()
{
    QFETCH(bool, as_link);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    static std::string home;
    static bool link;
    home = root + "/home";
    link = as_link;
    QCOMPARE(::chmod(root.c_str(), 0755), 0);
    QVERIFY(make_dir(home));
    QCOMPARE(::chmod(home.c_str(), 0777), 0);
    const std::string folder = home + "/clearloft";
    const ScannedFolder scanned{root, {1, 2, FileKind::folder}};
    static int swapped;
    swapped = -1;
    history::folder_checked_hook = [](const std::string &) {
        swapped = test_support::run_unprivileged([] {
            const std::string original = home + "/clearloft";
            const std::string theirs = home + "/theirs";
            if (::rename(original.c_str(), (home + "/moved").c_str()) != 0 ||
                ::mkdir(theirs.c_str(), 0777) != 0)
                return 1;
            if (link)
                return ::symlink(theirs.c_str(), original.c_str()) == 0 ? 0 : 2;
            return ::rename(theirs.c_str(), original.c_str()) == 0 ? 0 : 3;
        });
    };
    history::Store store(folder + "/history.sqlite3");
    const std::int64_t id = store.add(scanned, 1, 0, some_children);
    history::folder_checked_hook = nullptr;
    QCOMPARE(swapped, 0);
    // Their folder got nothing; the history either stopped, or went on in the folder checked,
    // wherever it was moved.
    QVERIFY(entries(home + (as_link ? "/theirs" : "/clearloft")).isEmpty());
    if (as_link) {
        QCOMPARE(store.problem(), std::string("its path holds a symbolic link"));
        QCOMPARE(id, std::int64_t(0));
    } else {
        QCOMPARE(store.problem(), std::string());
        QVERIFY(id > 0);
        QVERIFY(entries(home + "/moved").contains("history.sqlite3"));
    }
}

void TestHistory::damaged_records_never_crash_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("count of 10^15") << "child_count = 1000000000000000";
    QTest::newRow("count of -1") << "child_count = -1";
    QTest::newRow("count one more") << "child_count = child_count + 1";
    QTest::newRow("another total") << "total = total + 1";
    QTest::newRow("record cut short") << "children = substr(children, 1, length(children) - 1)";
    QTest::newRow("a kind of neither") << "children = X'0161076480200009'";
    QTest::newRow("a name with a slash") << "children = X'032E2F6101648020000901E9021700000A'";
    QTest::newRow("a length past the end") << "children = X'FFFFFFFFFFFFFFFF7F61'";
    QTest::newRow("a number past 64 bits")
        << "children = X'016101FFFFFFFFFFFFFFFFFF7F0000', child_count = 1";
    QTest::newRow("children as text") << "children = 'abcdefghijklmn'";
    QTest::newRow("time past any date") << "time = 9223372036854775807";
    QTest::newRow("flag neither 0 nor 1") << "one_file_system = 5";
    QTest::newRow("every byte, a few thousand ways") << "";
}

// A kept scan whose record says anything but what it holds: never a crash nor an allocation
// of what a count claims, and the file is set aside as damaged, a new history beginning.
void TestHistory::damaged_records_never_crash()
{
    QFETCH(QString, set);
    QTemporaryDir tmp;
    const std::string db = tmp.path().toStdString() + "/history.sqlite3";
    const ScannedFolder folder{"/scanned", {7, 8, FileKind::folder}};
    std::vector<MeasuredChild> children;
    for (int i = 0; i < 6; ++i)
        children.push_back(
            {"child-" + std::to_string(i),
             {i == 2 ? 9u : 7u, std::uint64_t(100 + i), i % 2 ? FileKind::folder : FileKind::file},
             std::uint64_t(i) << (i * 9),
             {std::uint64_t(i) << 12, 0, {}},
             i == 3});
    {
        history::Store made(db);
        QVERIFY(made.add(folder, 1000, 0, children) > 0);
    }
    const std::string pristine = slurp(db);
    // Read back as the window does: the scans, the newest's children, compared with now's.
    const auto read_back = [&](const std::string &expect_aside) {
        history::Store store(db);
        const std::vector<history::StoredScan> scans = store.scans_of(folder);
        const std::vector<EarlierChild> earlier =
            scans.empty() ? std::vector<EarlierChild>() : store.children_of(scans[0].id);
        const ScanComparison comparison = compare_scans(children, earlier);
        if (store.problem().empty()) {
            // What was read is well formed and whole.
            if (scans.size() != 1 || earlier.size() != scans[0].child_count ||
                comparison.changes.size() != children.size())
                return false;
            for (const EarlierChild &child : earlier)
                if (child.kind != FileKind::file && child.kind != FileKind::folder)
                    return false;
            return true;
        }
        return earlier.empty() && !store.kept_aside().empty() &&
            store.problem().find(expect_aside) == 0;
    };
    const std::string damaged = "the history file was damaged; it was kept as ";
    if (!set.isEmpty()) {
        QVERIFY(write_file(db, pristine));
        QCOMPARE(sql(db, ("UPDATE scan SET " + set.toStdString()).c_str()), SQLITE_OK);
        history::Store store(db);
        const std::vector<history::StoredScan> scans = store.scans_of(folder);
        const std::vector<EarlierChild> earlier =
            scans.empty() ? std::vector<EarlierChild>() : store.children_of(scans[0].id);
        QVERIFY(earlier.empty());
        QCOMPARE(store.problem().substr(0, damaged.size()), damaged);
        QVERIFY(QFileInfo::exists(QString::fromStdString(store.kept_aside())));
        // A new history begins.
        QVERIFY(store.add(folder, 2000, 0, children) > 0);
        QCOMPARE(store.scans_of(folder).size(), std::size_t(1));
        return;
    }
    // The record itself, byte by byte: each byte given a few values drawn with a fixed seed,
    // and cuts and a byte added at every place.
    std::string record;
    {
        sqlite3 *handle = nullptr;
        QCOMPARE(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT children FROM scan", -1, &stmt, nullptr);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        record.assign(static_cast<const char *>(sqlite3_column_blob(stmt, 0)),
                      std::size_t(sqlite3_column_bytes(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(handle);
    }
    QVERIFY(record.size() > 40);
    std::mt19937 random(27);
    std::vector<std::string> variants;
    for (std::size_t at = 0; at < record.size(); ++at) {
        for (int k = 0; k < 40; ++k) {
            std::string variant = record;
            variant[at] = static_cast<char>(random() & 0xff);
            variants.push_back(variant);
        }
        variants.push_back(record.substr(0, at));
        variants.push_back(record.substr(0, at) + '\x80' + record.substr(at));
    }
    int set_aside = 0;
    for (const std::string &variant : variants) {
        QVERIFY(write_file(db, pristine));
        for (const char *suffix : {"-wal", "-shm"})
            ::unlink((db + suffix).c_str());
        sqlite3 *handle = nullptr;
        QCOMPARE(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
        sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(handle, "UPDATE scan SET children = ?", -1, &stmt, nullptr);
        sqlite3_bind_blob(stmt, 1, variant.data(), int(variant.size()), SQLITE_STATIC);
        QCOMPARE(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
        sqlite3_close(handle);
        const bool read = read_back(damaged);
        if (!read)
            qWarning("variant %s", QByteArray::fromStdString(variant).toHex().constData());
        QVERIFY(read);
        const QStringList aside = QDir(tmp.path()).entryList({"history.sqlite3.damaged-*"});
        set_aside += int(!aside.isEmpty());
        for (const QString &name : aside)
            QVERIFY(QFile::remove(tmp.path() + '/' + name));
    }
    QVERIFY(variants.size() > 2000);
    // Most are damage; a changed size or inode is not, and reads as a scan.
    qInfo("%d of %zu variants set aside as damaged", set_aside, variants.size());
    QVERIFY(set_aside > int(variants.size()) / 3);
    QVERIFY(set_aside < int(variants.size()));
}

// A full file system under the history: the notice gives the reason the system gave, not what
// a rollback after it said. A small file system of its own, in a mount namespace, where one
// may be made; everywhere, SQLite's writes failed as on a full device.
void TestHistory::full_disk_says_so_data()
{
    QTest::addColumn<bool>("small_file_system");
    QTest::newRow("a small file system") << true;
    QTest::newRow("writes refused") << false;
}

void TestHistory::full_disk_says_so()
{
    QFETCH(bool, small_file_system);
    QTemporaryDir tmp;
    const std::string mount_point = tmp.path().toStdString();
    std::vector<MeasuredChild> children;
    for (int i = 0; i < 20000; ++i)
        children.push_back({"a-name-long-enough-to-fill-the-disk-" + std::to_string(i),
                            {1, std::uint64_t(100 + i), FileKind::file},
                            std::uint64_t(i),
                            {}});
    const int status = test_support::run_forked(
        [&] {
            if (small_file_system &&
                (::unshare(CLONE_NEWNS) != 0 ||
                 ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=256k") != 0))
                ::_exit(77);
        },
        [&] {
            history::Store store(mount_point + "/clearloft/history.sqlite3");
            const ScannedFolder folder{"/scanned", {1, 2, FileKind::folder}};
            if (store.add(folder, 1, 0, {}) == 0)
                return 10;
            // The device is full from here on.
            if (!small_file_system)
                history::files::write_error_hook = [] { return ENOSPC; };
            const history::Visit visit = history::visit(store, folder, 2, 0, children);
            const std::string full = "no space left on the device holding it";
            if (visit.problem != full) {
                std::fprintf(stderr, "problem: %s\n", visit.problem.c_str());
                return 1;
            }
            // A history begun on a device already full says the same.
            if (small_file_system) {
                const int filler =
                    ::open((mount_point + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
                const std::string block(4096, 'x');
                while (::write(filler, block.data(), block.size()) > 0) {}
                ::close(filler);
            }
            history::Store fresh(mount_point + "/other/history.sqlite3");
            if (fresh.add(folder, 3, 0, some_children) != 0 || fresh.problem() != full) {
                std::fprintf(stderr, "problem: %s\n", fresh.problem().c_str());
                return 2;
            }
            return 0;
        });
    if (status == 77)
        QSKIP("no mount namespace for a small file system");
    QCOMPARE(status, 0);
}

// The rows cover three forms: bare when no character needs quoting, single quotes when the text is
// valid UTF-8 without control characters, and bash's $'...' with octal escapes otherwise.
void TestHistory::shell_quote_reads_back_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("quoted");
    QTest::newRow("plain") << QByteArray("/home/a_b/c-1.2@x+y=z%,:")
                           << QByteArray("/home/a_b/c-1.2@x+y=z%,:");
    QTest::newRow("empty") << QByteArray("") << QByteArray("''");
    QTest::newRow("space") << QByteArray("/a b") << QByteArray("'/a b'");
    // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped quote is
    // written, and it is opened again.
    QTest::newRow("single quote") << QByteArray("/it's") << QByteArray("'/it'\\''s'");
    QTest::newRow("shell specials") << QByteArray("/$HOME;`x`*") << QByteArray("'/$HOME;`x`*'");
    QTest::newRow("utf-8") << QByteArray("/caf\xc3\xa9") << QByteArray("'/caf\xc3\xa9'");
    // The byte 0xE9 is 233, which is 351 in octal: 3 * 64 + 5 * 8 + 1.
    QTest::newRow("not utf-8") << QByteArray("/caf\xe9") << QByteArray("$'/caf\\351'");
    // An octal escape ends after three digits, so \3511 reads as the byte and then a 1. The C++
    // literal is split for a similar reason: a hex escape would take the 1 as its own digit.
    QTest::newRow("digit after escape") << QByteArray("/\xe9"
                                                      "1")
                                        << QByteArray("$'/\\3511'");
    QTest::newRow("newline") << QByteArray("/a\nb") << QByteArray("$'/a\\012b'");
    QTest::newRow("quote and backslash with bad byte")
        << QByteArray("/'\\\xff") << QByteArray("$'/\\'\\\\\\377'");
    // One bad byte forces the $'...' form, but the valid sequence beside it stays readable and
    // only 0xFF is escaped.
    QTest::newRow("utf-8 beside bad byte")
        << QByteArray("/\xc3\xa9\xff") << QByteArray("$'/\xc3\xa9\\377'");
    // These two bytes would be a two-byte spelling of the slash, which UTF-8 forbids. They count
    // as bad bytes, as does the surrogate in the next row, so a check of the bit pattern alone is
    // not enough.
    QTest::newRow("overlong") << QByteArray("/\xc0\xaf") << QByteArray("$'/\\300\\257'");
    QTest::newRow("surrogate") << QByteArray("/\xed\xa0\x80") << QByteArray("$'/\\355\\240\\200'");
}

void TestHistory::shell_quote_reads_back()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, quoted);
    const std::string text = shell_quote(path.toStdString());
    QCOMPARE(QByteArray::fromStdString(text), quoted);
    // bash reads it back as the same bytes.
    QTemporaryFile script;
    QVERIFY(script.open());
    // The format %s prints its argument without a newline or any reading of backslashes, so the
    // output is exactly what bash made of the quoting.
    script.write("printf %s " + quoted);
    script.close();
    QProcess bash;
    // It has to be bash, as a plain sh need not know $'...'. The text goes through a file because
    // process arguments are QStrings, which could not carry the bytes that are not UTF-8.
    bash.start(QStringLiteral("bash"), {script.fileName()});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.readAllStandardOutput(), path);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
