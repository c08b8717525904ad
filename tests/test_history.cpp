// The scan history: what a second scan says changed, whose scans are compared, what is kept,
// and a database that cannot be used, which never stops a scan. Also the shell-quoted form
// that paths take where they leave the program as text.

#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/scan_comparison.h"
#include "core/scanner.h"
#include "core/shell_quote.h"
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

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name without it. Each test that needs files makes its own temporary folder, so
// none depends on another's history.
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
    void migrated_from_first_version();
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
    // The data folder does not exist yet, so the empty problem after the first visit also shows
    // that the store creates it. It lies beside the scanned folder, which keeps the database's own
    // growth out of the comparison.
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
    // A visit both looks up the earlier scans and adds this one. The first finds none, not even
    // itself, and the second finds exactly this one, with time 1000.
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
    // The name stays but the kind changes from file to folder. A comparison by name alone would
    // report a loss of 3 MiB instead of one child gone and another new.
    QCOMPARE(::unlink((folder + "/turns-folder").c_str()), 0);
    QVERIFY(make_dir(folder + "/turns-folder"));

    const Scanned second = scan(folder, 4);
    visit = history::visit(store, second.folder, 2000, 4 * MiB, second.children);
    QCOMPARE(visit.problem, std::string());
    QCOMPARE(visit.earlier.size(), std::size_t(1));
    QCOMPARE(visit.earlier[0].time, std::int64_t(1000));
    QCOMPARE(visit.earlier[0].min_size, 4 * MiB);
    QCOMPARE(visit.earlier[0].child_count, std::uint64_t(8));
    // The files of the first scan add up to 10 + 20 + 5 + 7 + 2 + 1 + 3 = 48 MiB, and
    // goes-small.bin adds the one byte.
    QCOMPARE(visit.earlier[0].total, 48 * MiB + 1);

    // The changes run parallel to the second scan's children, index by index. Children found only
    // in the earlier scan have no index there and come in `gone` instead.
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
    // The gone children come largest first: 7 MiB, 3 MiB, then 1 byte. turns-folder stands here
    // with its size as a file, although the same name is also among the new ones.
    QCOMPARE(gone, (QStringList{"goes.bin 7340032", "turns-folder 3145728", "goes-small.bin 1"}));
    QCOMPARE(comparison.gone_bytes, 10 * MiB + 1);
    // Over every child, the gone ones and those below the minimum included.
    const std::int64_t before = 48 * MiB + 1;
    // The sum is 50 MiB - 300 bytes, as the now empty turns-folder adds nothing. Against 48 MiB +
    // 1 before, the difference is 2 MiB - 301, or 2096851 bytes.
    const std::int64_t after = 13 * MiB + (20 * MiB - 300) + 5 * MiB + 3 * MiB + 6 * MiB + 3 * MiB;
    QCOMPARE(comparison.total_difference, after - before);

    // The rows: the items at the minimum with their changes, then the one that grew by half
    // the minimum though it stays below it.
    const ComparedRows rows =
        compared_rows(second.items, folder, second.children, comparison, 4 * MiB);
    // One change per item, in the items' order. The loop relies on that when it looks up the
    // expected text by name.
    QCOMPARE(rows.item_changes.size(), second.items.size());
    for (std::size_t i = 0; i < second.items.size(); ++i)
        QCOMPARE(change_text(rows.item_changes[i]),
                 expected.value(QString::fromStdString(second.items[i].name)));
    // Of the children below 4 MiB, small-grows.bin gained 2 MiB and reaches half the minimum. sub
    // gained only 1 MiB, so it is left out although it grew as well.
    QCOMPARE(rows.grown.size(), std::size_t(1));
    QCOMPARE(rows.grown[0].path, folder + "/small-grows.bin");
    QCOMPARE(rows.grown[0].size_str, std::string("3.00 MB"));
    QCOMPARE(rows.grown_changes[0].bytes, std::int64_t(2 * MiB));
    // The identity a removal checks the row against is the file's own.
    QCOMPARE(rows.grown[0].identity.kind, FileKind::file);
    // Asks the file system itself, so that the inode in the row is compared with a value that did
    // not pass through the scan.
    struct stat st {};
    QCOMPARE(::stat(rows.grown[0].path.c_str(), &st), 0);
    QCOMPARE(rows.grown[0].identity.inode, std::uint64_t(st.st_ino));
    // The limit is inclusive: with a 4 MiB minimum, 2097152 bytes count as notable, as the row
    // above shows, and 2097151 do not.
    const ChildChange just_below{false, std::int64_t(2 * MiB - 1)};
    QVERIFY(!grew_notably(just_below, 4 * MiB));

    // Shown although below the minimum (its size at every level reaches it): the item carries
    // its change, and is not listed a second time as one that grew.
    std::vector<ScanItem> with_small = second.items;
    // The grown row is put among the items by hand, which stands for a list where the child is
    // already shown. Its change must then be found for the item, leaving `grown` empty.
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

void TestHistory::migrated_from_first_version()
{
    QTemporaryDir tmp;
    const std::string db = tmp.path().toStdString() + "/history.sqlite3";
    // A database as the first version of the program wrote it.
    QCOMPARE(sql(db, R"(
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
)"),
             SQLITE_OK);
    // Path, device 7 and inode 8 must match the inserted folder row, or the store would find no
    // scans for it.
    const ScannedFolder folder{"/caf_fi", {7, 8, FileKind::folder}};
    history::Store store(db);
    const std::vector<history::StoredScan> scans = store.scans_of(folder);
    QCOMPARE(store.problem(), std::string());
    // The old scan table has neither a total nor a count, so both must be worked out from the
    // child rows: 100 + 23 = 123 bytes in 2 children.
    QCOMPARE(scans, (std::vector<history::StoredScan>{{1, 500, 1048576, 123, 2}}));
    const std::vector<EarlierChild> children = store.children_of(1);
    // Kind 1 comes back as a file and 2 as a folder. The name \xe9 is not valid UTF-8 and survives
    // because names are stored as blobs, not text.
    QCOMPARE(children,
             (std::vector<EarlierChild>{{"a", FileKind::file, 100, 4096, 7, 9},
                                        {"\xe9", FileKind::folder, 23, 0, 7, 10}}));
    // Adding must work in the migrated tables too, and a scan of an empty folder, with no
    // children, is a valid one.
    QVERIFY(store.add(folder, 600, 0, {}) > 0);
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    // The version is read through a second connection, which sees only what the store has
    // committed to the file.
    sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &stmt, nullptr);
    QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(stmt, 0), history::schema_version);
    // The statement has to be finalized first, since sqlite3_close refuses a connection that still
    // has one.
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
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
