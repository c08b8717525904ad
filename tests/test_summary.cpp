// The summary a scan keeps of the whole tree: each folder's sums, the largest files and the
// types, checked against a plain recursive walk of the same fixture, at one, two and many
// threads, through the scanner and the command line; the type rules; the evidence names; and
// what forgetting a removed folder or file changes.
//
// A check that scans runs in a process started afresh (the thread count is read once per
// process, and ThreadSanitizer allows no threads after a fork): the test hands the check and
// its folder over in the environment and runs this program again; main() runs the check.

#include "core/scanner.h"
#include "core/summary/builder.h"
#include "core/summary/tree_summary.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <sched.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "test_common.h"
#include "test_support.h"

using test_common::MiB;
using test_support::make_dir;
using test_support::make_sparse_file;

namespace {

// Its presence alone turns a run of this program into a child: main() takes its value as the name
// of the check and never gets to the Qt tests.
const char *const check_env = "CLEARLOFT_TEST_SUMMARY_CHECK";
// Must be set whenever check_env is, since both checks build a string straight from getenv().
const char *const folder_env = "CLEARLOFT_TEST_SUMMARY_FOLDER";
// Only whether it is set counts, not its value, so it has to be left out, rather than set to "0",
// when mounts are to be crossed.
const char *const one_fs_env = "CLEARLOFT_TEST_SUMMARY_ONE_FS";
// Exit status of a child that could not make a mount.
constexpr int cannot = 77;

// The type of a name by the rules, written plainly: "" for no extension.
std::string plain_type(const std::string &name)
{
    // The last dot decides. A dot at position 0 starts a hidden name and no extension, so
    // ".bashrc" has none, while "..x" has its last dot at 1 and gives "x".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return "";
    // The limit is in bytes, not characters. An extension of 17 bytes gives no type at all: it is
    // not cut to 16, and no earlier dot is tried.
    std::string ext = name.substr(dot + 1);
    if (ext.empty() || ext.size() > 16)
        return "";
    // Only A to Z are folded, byte by byte and without the locale, so bytes outside ASCII come
    // through unchanged, whether or not they form valid UTF-8.
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ext;
}

// The three sums of a folder and everything below it. They differ on purpose: size leaves out
// files lying in folders past the depth limit, all_levels takes them in, and disk counts allocated
// blocks at every level, with the blocks of a hard-linked file once.
struct Sums {
    std::uint64_t size = 0, all_levels = 0, disk = 0;
    bool operator==(const Sums &) const = default;
};

struct PlainFile {
    std::uint64_t size;
    std::string path;
    bool above; // in a folder above the depth limit
};

// The totals of one extension over every depth. Each name of a hard-linked file adds to files and
// bytes, but only the first one met adds to disk. The defaulted equality lets compare() match two
// whole maps at once.
struct TypeSums {
    std::uint64_t files = 0, bytes = 0, disk = 0;
    bool operator==(const TypeSums &) const = default;
};

// What a plain recursive walk finds: links not followed, another device not entered when
// asked, each multi-link file's blocks in the first folder met, which the fixture makes the
// only folder holding its names.
struct Plain {
    std::map<std::string, Sums> folders; // by relative path, "" for the scanned folder
    std::vector<PlainFile> files;
    std::map<std::string, TypeSums> types;
    // Device and inode of the multi-link files whose blocks are already counted. The device
    // belongs in the key because inode numbers repeat between file systems.
    std::set<std::pair<dev_t, ino_t>> linked;
    // When set, device must hold the scanned folder's device before walk() starts; plain_walk()
    // sees to both.
    bool one_fs = false;
    dev_t device = 0;

    // Depth is that of the folder being listed, 0 for the scanned one. Each call returns the sums
    // of its whole subtree for its caller to add, so a folder's figures are complete once its loop
    // ends.
    Sums walk(const std::string &path, const std::string &relative, int depth)
    {
        Sums sums;
        for (const auto &entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            const std::string full = path + '/' + name;
            const std::string rel = relative.empty() ? name : relative + '/' + name;
            // lstat() reports a symbolic link as itself, which is neither a folder nor a regular
            // file, so links fall through both branches below and are neither followed nor
            // counted. With stat() the fixture's link back to its own root would recurse.
            struct stat st;
            if (::lstat(full.c_str(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                // Skipped before the recursion, so a mount point gets no entry in folders at all,
                // not even one with zero sums.
                if (one_fs && st.st_dev != device)
                    continue;
                const Sums below = walk(full, rel, depth + 1);
                sums.size += below.size;
                sums.all_levels += below.all_levels;
                sums.disk += below.disk;
            } else if (S_ISREG(st.st_mode)) {
                const auto size = std::uint64_t(st.st_size);
                // st_blocks is in units of 512 bytes whatever block size the file system uses. For
                // a sparse file this is far below st_size, so size and disk have to be kept apart.
                std::uint64_t disk = std::uint64_t(st.st_blocks) * 512;
                // insert() fails for a file already met, and its blocks then count as 0. The
                // 300000-byte links/real.bin and links/again.bin thus add 600000 to size but their
                // shared blocks once to disk. Files with a single link never enter the set.
                if (st.st_nlink > 1 && !linked.insert({st.st_dev, st.st_ino}).second)
                    disk = 0;
                // Judged by the depth of the folder that holds the file, so files directly in a
                // folder at exactly default_max_depth still count towards size.
                const bool above = depth <= FileScanner::default_max_depth;
                if (above)
                    sums.size += size;
                sums.all_levels += size;
                sums.disk += disk;
                files.push_back({size, rel, above});
                TypeSums &type = types[plain_type(name)];
                ++type.files;
                type.bytes += size;
                type.disk += disk;
            }
        }
        // Stored even when nothing was found, so an empty folder has an entry with zero sums and
        // takes part in the folder count.
        folders[relative] = sums;
        return sums;
    }
};

Plain plain_walk(const std::string &root, bool one_fs)
{
    // The device has to be known before the walk starts, since walk() compares every folder with
    // it when one_fs is set.
    Plain plain;
    plain.one_fs = one_fs;
    struct stat st;
    ::stat(root.c_str(), &st);
    plain.device = st.st_dev;
    plain.walk(root, "", 0);
    // Largest first, and equal sizes by path in byte order. Without the second key the order of
    // equal files would depend on the directory listing, and compare() checks the lists place by
    // place.
    std::sort(plain.files.begin(), plain.files.end(), [](const PlainFile &a, const PlainFile &b) {
        return a.size != b.size ? a.size > b.size : a.path < b.path;
    });
    return plain;
}

// Everything the summary says against the plain walk; the differences on standard error.
int compare(const summary::TreeSummary &tree, const Plain &plain)
{
    // Differences are counted and printed rather than ending the comparison, so one run shows as
    // many as it can; the total only becomes exit status 0 or 1.
    int failures = 0;
    const auto fail = [&](const std::string &what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        ++failures;
    };
    // The loop below starts from the folders kept and looks each one up in the walk, so it cannot
    // notice a folder the summary lacks. This count can.
    if (tree.folder_count() != plain.folders.size())
        fail("folders: " + std::to_string(tree.folder_count()) + " kept, " +
             std::to_string(plain.folders.size()) + " in the tree");
    for (summary::FolderIndex i = 0; i < tree.folder_count(); ++i) {
        const summary::FolderRecord &record = tree.folder(i);
        const std::string path = tree.relative_path(i);
        const auto found = plain.folders.find(path);
        if (found == plain.folders.end()) {
            fail("a folder not in the tree: " + path);
            continue;
        }
        const Sums got{record.size, record.all_levels, record.disk};
        if (!(got == found->second))
            fail("sums of '" + path + "': " + std::to_string(got.size) + " " +
                 std::to_string(got.all_levels) + " " + std::to_string(got.disk) + ", expected " +
                 std::to_string(found->second.size) + " " +
                 std::to_string(found->second.all_levels) + " " +
                 std::to_string(found->second.disk));
        // Index 0 is the scanned folder and has no parent to check. Every other folder must come
        // after its parent and lie one level deeper. The index test goes first, so the parent
        // looked up is always an earlier record.
        if (i > 0 &&
            (record.parent >= i || int(record.depth) != int(tree.folder(record.parent).depth) + 1))
            fail("parent of '" + path + "'");
    }
    // True asks for the largest files at all levels, false for those above the depth limit. The
    // filter comes before the cut to max_largest; cutting first would let deep files take places
    // that belong to shallower ones.
    for (const bool every : {true, false}) {
        std::vector<PlainFile> want;
        for (const PlainFile &file : plain.files)
            if (every || file.above)
                want.push_back(file);
        if (want.size() > summary::TreeSummary::max_largest)
            want.resize(summary::TreeSummary::max_largest);
        const auto &got = tree.largest(every);
        if (got.size() != want.size())
            fail("largest(" + std::to_string(every) + "): " + std::to_string(got.size()) +
                 " files, expected " + std::to_string(want.size()));
        // Runs over the shorter list, as a difference in length has already been reported. It
        // stops at the first mismatch because one missing file shifts all that follow.
        for (std::size_t k = 0; k < std::min(got.size(), want.size()); ++k)
            if (got[k].size != want[k].size || tree.relative_path(got[k]) != want[k].path) {
                fail("largest(" + std::to_string(every) + ")[" + std::to_string(k) +
                     "]: " + tree.relative_path(got[k]) + " " + std::to_string(got[k].size) +
                     ", expected " + want[k].path + " " + std::to_string(want[k].size));
                break;
            }
    }
    // Files without an extension go under "", the key plain_type() gives them, so the two maps can
    // be compared directly.
    std::map<std::string, TypeSums> types;
    for (const summary::TypeTotal &type : tree.types())
        types[type.kind == summary::TypeTotal::Kind::none ? "" : type.name] = {
            type.files, type.bytes, type.disk};
    // Names and all three sums must agree, though the message gives only the number of types:
    // equal numbers there mean that a name or a sum is what differs.
    if (types != plain.types)
        fail("the types differ: " + std::to_string(types.size()) + " kept, " +
             std::to_string(plain.types.size()) + " in the tree");
    // Equal neighbours are allowed. Starting at 1 also keeps t - 1 from wrapping and lets an empty
    // list pass.
    for (std::size_t t = 1; t < tree.types().size(); ++t)
        if (tree.types()[t].bytes > tree.types()[t - 1].bytes)
            fail("the types are not largest first");
    // Each type's largest, as the plain walk's files of that type.
    for (std::uint32_t t = 0; t < tree.types().size(); ++t) {
        const summary::TypeTotal &type = tree.types()[t];
        // plain.files is already sorted largest first, so the first files_per_type matches are the
        // ones wanted, in the order wanted.
        std::vector<std::string> want;
        for (const PlainFile &file : plain.files)
            if (want.size() < summary::TreeSummary::files_per_type &&
                plain_type(std::filesystem::path(file.path).filename().string()) ==
                    (type.kind == summary::TypeTotal::Kind::none ? "" : type.name))
                want.push_back(file.path);
        std::vector<std::string> got;
        for (const summary::FileRecord &file : tree.largest_of_type(t)) {
            got.push_back(tree.relative_path(file));
            // A file record holds its type as an index into types(), so the index has to agree
            // with the order types() ends up in.
            if (file.type != t)
                fail("a file of type " + type.name + " says it is of another");
        }
        // Only the first types_with_files types carry a list of files; for the later ones an empty
        // list is the right answer.
        if (t >= summary::TreeSummary::types_with_files)
            want.clear();
        if (got != want)
            fail("largest of type '" + type.name + "' differ");
    }
    return failures == 0 ? 0 : 1;
}

// In the process run afresh: scans the handed folder with a summary, and compares.
int check_fixture()
{
    const std::string root = std::getenv(folder_env);
    // Handed both to the scan and to the plain walk, which must follow the same rule about mounts
    // for their results to be comparable.
    const bool one_fs = std::getenv(one_fs_env) != nullptr;
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    options.one_file_system = one_fs;
    scanner.scan_directory(root, {}, SIZE_MAX, 0.0, {}, options);
    if (!report.summary) {
        std::fprintf(stderr, "no summary\n");
        return 1;
    }
    return compare(*report.summary, plain_walk(root, one_fs));
}

// In the process run afresh, without privileges: a folder that cannot be opened marks its
// parent and every folder above incomplete, and nothing else.
int check_incomplete()
{
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    scanner.scan_directory(std::getenv(folder_env), {}, SIZE_MAX, 0.0, {}, options);
    // The fixture has a single folder that cannot be opened. Any other count means the scan met
    // something else, or that the lock had no effect, as for a privileged user.
    if (!report.summary || report.unreadable_count != 1)
        return 1;
    const summary::TreeSummary &tree = *report.summary;
    int wrong = 0;
    for (summary::FolderIndex i = 0; i < tree.folder_count(); ++i) {
        const std::string path = tree.relative_path(i);
        const bool expected = path == "" || path == "a" || path == "a/b";
        const bool incomplete = tree.folder(i).flags & summary::FolderRecord::incomplete;
        // The locked folder counts as wrong whatever its flag, since it is not to have a record of
        // its own. The folders "", "a" and "a/b" must be marked, and "a/c" beside them must not.
        if (incomplete != expected || path == "a/b/locked") {
            std::fprintf(stderr, "'%s' is%s incomplete\n", path.c_str(), incomplete ? "" : " not");
            ++wrong;
        }
    }
    // Four are expected: "", "a", "a/b" and "a/c". The count catches one that is absent, which the
    // loop over kept folders would pass by.
    return wrong == 0 && tree.folder_count() == 4 ? 0 : 1;
}

// Runs this program again as the check, with `threads` threads; its exit status.
int rerun(const std::string &folder, int threads, bool one_fs, QString *errors)
{
    QProcess child;
    // Starts from the whole inherited environment, so the child keeps what it needs to run, and
    // sets the check's variables on top.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(check_env, "fixture");
    env.insert(folder_env, QString::fromStdString(folder));
    env.insert("CLEARLOFT_SCAN_THREADS", QString::number(threads));
    if (one_fs)
        env.insert(one_fs_env, "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Waits without a time limit, because the default of 30 seconds could cut off a slow run, for
    // instance under a sanitizer.
    child.waitForFinished(-1);
    *errors = QString::fromLocal8Bit(child.readAllStandardError());
    // A crashed child has no exit code of its own and gives -1, which no normal exit can give, so
    // a crash is not taken for a pass.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// Leaves *ext untouched when there is no extension, so callers should read it only after
// Kind::named. It looks at one name alone and therefore never answers Kind::other.
summary::TypeTotal::Kind kind_of(const char *name, std::string *ext)
{
    summary::TypeKey key;
    if (!summary::type_of(name, std::strlen(name), key))
        return summary::TypeTotal::Kind::none;
    *ext = key.text();
    return summary::TypeTotal::Kind::named;
}

// A fixture of every kind of entry the summary must count or leave out. Returns false when a
// part could not be made.
bool make_fixture(const std::string &root)
{
    // Every step is joined with ok &&, so after the first failure the later ones are skipped and
    // the result stays false.
    bool ok = true;
    // Files at every depth from 1 to 15, the depth limit crossed.
    std::string at = root;
    // Each folder lies inside the one before: level1/level2/file2.Dat has 200006 bytes. The
    // capital in .Dat makes the scan fold case as well.
    for (int depth = 1; depth <= 15; ++depth) {
        at += "/level" + std::to_string(depth);
        ok = ok && make_dir(at) &&
            make_sparse_file(at + "/file" + std::to_string(depth) + ".Dat",
                             std::uint64_t(depth) * 100003);
    }
    // More files than the lists keep, of distinct sizes, over a few folders and types.
    const char *const types[] = {".txt", ".log", "", ".tar.gz", ".verylongextension17"};
    // Makes 3 * 450 = 1350 files. As i stays below 1000, f * 1000 + i never repeats, and sizes run
    // from 5 to 2449 * 17 + 5 = 41638 bytes. Odd i go to inner, even i to the folder itself.
    for (int f = 0; f < 3; ++f) {
        const std::string folder = root + "/many" + std::to_string(f);
        ok = ok && make_dir(folder) && make_dir(folder + "/inner");
        for (int i = 0; i < 450; ++i) {
            // Two of the five endings give no type: the empty one, and .verylongextension17, whose
            // 19 bytes are over the limit. ".tar.gz" counts as gz.
            const std::string name = "f" + std::to_string(i) + types[i % 5];
            ok = ok &&
                make_sparse_file(folder + (i % 2 ? "/inner/" : "/") + name,
                                 std::uint64_t(f * 1000 + i) * 17 + 5);
        }
    }
    // Hard links in one folder, a file with blocks, a symbolic link to a large file.
    ok = ok && make_dir(root + "/links");
    {
        std::FILE *file = std::fopen((root + "/links/real.bin").c_str(), "w");
        ok = ok && file;
        if (file) {
            // Real bytes are written so that the file has blocks on disk. With a sparse file,
            // counting the blocks of both links twice would hardly show.
            const std::string bytes(300000, 'x');
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
    ok = ok && ::link((root + "/links/real.bin").c_str(), (root + "/links/again.bin").c_str()) == 0;
    // By far the largest file here, so following links/to-large would put it in the lists twice
    // and change the sums plainly.
    ok = ok && make_sparse_file(root + "/large.iso", 900 * MiB);
    ok = ok && ::symlink((root + "/large.iso").c_str(), (root + "/links/to-large").c_str()) == 0;
    ok = ok && ::symlink(root.c_str(), (root + "/links/loop").c_str()) == 0;
    // A name that is not UTF-8, and names of no type.
    ok = ok && make_sparse_file(root + "/caf\xe9.TXT", 12345);
    ok = ok && make_sparse_file(root + "/.bashrc", 321);
    ok = ok && make_sparse_file(root + "/trailing.", 322);
    // A folder with no files must still get a record.
    ok = ok && make_dir(root + "/empty");
    return ok;
}

// Qt cannot name the fixture's name that is not UTF-8, so it cannot remove it either.
void remove_fixture(const std::string &root)
{
    // The overload with an error code keeps a failed removal from throwing while a test is being
    // left.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot ending in _data fills the table
// for the one whose name it extends, which then runs once for each row.
class TestSummary : public QObject {
    Q_OBJECT
private slots:
    void type_names_data();
    void type_names();
    void fixture_through_the_scanner_data();
    void fixture_through_the_scanner();
    void mount_not_entered();
    void unreadable_marks_incomplete();
    void evidence();
    void types_past_the_kept_are_other();
    void forget();
};

void TestSummary::type_names_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("type"); // empty for no extension
    QTest::newRow("plain") << QByteArray("a.txt") << QByteArray("txt");
    QTest::newRow("upper case folded") << QByteArray("PHOTO.JPG") << QByteArray("jpg");
    QTest::newRow("last extension") << QByteArray("backup.tar.gz") << QByteArray("gz");
    QTest::newRow("no dot") << QByteArray("Makefile") << QByteArray();
    QTest::newRow("only dot first") << QByteArray(".bashrc") << QByteArray();
    QTest::newRow("dot first and later") << QByteArray(".config.json") << QByteArray("json");
    QTest::newRow("two dots first") << QByteArray("..x") << QByteArray("x");
    QTest::newRow("ends in a dot") << QByteArray("name.") << QByteArray();
    QTest::newRow("16 bytes") << QByteArray("a.abcdefghijklmnop") << QByteArray("abcdefghijklmnop");
    QTest::newRow("17 bytes") << QByteArray("a.abcdefghijklmnopq") << QByteArray();
    QTest::newRow("long, then short") << QByteArray("a.abcdefghijklmnopqrst.c") << QByteArray("c");
    // The two bytes of a capital accented letter stay as they are and only the T is folded. The
    // lone last byte is not valid UTF-8 and is kept too.
    QTest::newRow("not ASCII kept") << QByteArray("x.\xc3\x89T\xe9") << QByteArray("\xc3\x89t\xe9");
    QTest::newRow("digits") << QByteArray("video.MP4") << QByteArray("mp4");
}

void TestSummary::type_names()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, type);
    std::string ext;
    const auto kind = kind_of(name.constData(), &ext);
    QCOMPARE(kind == summary::TypeTotal::Kind::named, !type.isEmpty());
    if (!type.isEmpty())
        QCOMPARE(QByteArray::fromStdString(ext), type);
    // The tree comparison relies on plain_type(), so it has to pass the same rows as the summary's
    // own rule.
    QCOMPARE(QByteArray::fromStdString(plain_type(name.toStdString())), type);
}

void TestSummary::fixture_through_the_scanner_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("two threads") << 2;
    QTest::newRow("many threads") << 16;
}

void TestSummary::fixture_through_the_scanner()
{
    QFETCH(int, threads);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // Declared after dir and so destroyed before it: the fixture is gone by the time QTemporaryDir
    // removes its folder. It also stands before make_fixture(), so a half-made fixture is cleared
    // when QVERIFY returns early.
    const test_common::Finally clean{[&] { remove_fixture(root); }};
    QVERIFY(make_fixture(root));
    QString errors;
    const int status = rerun(root, threads, false, &errors);
    QVERIFY2(status == 0, qPrintable(errors));
}

void TestSummary::mount_not_entered()
{
    // A tmpfs mounted inside the fixture, in a mount namespace of the child's own: with Stay
    // on this file system nothing of it is kept, without it everything is.
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const test_common::Finally clean{[&] { remove_fixture(root); }};
    QVERIFY(make_fixture(root));
    QVERIFY(make_dir(root + "/mounted"));
    // Each round mounts afresh, as a mount goes away with the namespace of the child that made it.
    // Staying on this file system, even the folder "mounted" is left out, since its device is the
    // tmpfs's; crossing, it is kept along with inside/hidden.bin.
    for (const bool one_fs : {true, false}) {
        const int status = test_support::run_forked(
            [&] {
                // The order matters: first a namespace of its own, then every mount in it made
                // private, so that the tmpfs mounted last does not spread back to the rest of the
                // system.
                if (::unshare(CLONE_NEWNS) != 0 ||
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("none", (root + "/mounted").c_str(), "tmpfs", 0, nullptr) != 0)
                    ::_exit(cannot);
                // Exits with 1 rather than cannot: once the mount has worked, failing to fill it
                // is a failure and no reason to skip.
                if (!make_dir(root + "/mounted/inside") ||
                    !make_sparse_file(root + "/mounted/inside/hidden.bin", 77 * MiB))
                    ::_exit(1);
            },
            [&] {
                // Run afresh rather than from this fork; what it says goes to standard error.
                ::setenv(check_env, "fixture", 1);
                ::setenv(folder_env, root.c_str(), 1);
                ::setenv("CLEARLOFT_SCAN_THREADS", "4", 1);
                // Left unset in the other round, as check_fixture() asks only whether the variable
                // exists.
                if (one_fs)
                    ::setenv(one_fs_env, "1", 1);
                char name[] = "test";
                // The new program stays in the same mount namespace, so it still sees the tmpfs.
                // The list has to end in a null pointer.
                char *const argv[] = {name, nullptr};
                ::execv("/proc/self/exe", argv);
                // Reached only when execv() fails; being neither 0 nor cannot, it makes the test
                // fail.
                return 126;
            });
        if (status == cannot)
            QSKIP("this process may not mount file systems");
        QVERIFY2(status == 0, one_fs ? "staying on this file system" : "crossing mounts");
    }
}

void TestSummary::unreadable_marks_incomplete()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char *folder : {"/a", "/a/b", "/a/b/locked", "/a/c"})
        QVERIFY(make_dir(root + folder));
    QVERIFY(make_sparse_file(root + "/a/b/locked/inside", 1000));
    QVERIFY(make_sparse_file(root + "/a/c/file", 1000));
    const int status = test_support::run_unprivileged(
        [&] {
            ::setenv(check_env, "incomplete", 1);
            ::setenv(folder_env, root.c_str(), 1);
            return test_support::exec_this_program();
        },
        [&](uid_t uid, gid_t gid) {
            // The unprivileged user must own the folders to be sure of listing them; otherwise
            // more than the locked one could turn out unreadable.
            for (const char *path : {"", "/a", "/a/b", "/a/b/locked", "/a/c"})
                if (::chown((root + path).c_str(), uid, gid) != 0)
                    ::_exit(124);
            // Mode 0 shuts out the owner as well, but not a privileged user, which is why the
            // check runs without privileges. Status 124 is none of those the check returns.
            if (::chmod((root + "/a/b/locked").c_str(), 0) != 0)
                ::_exit(124);
        });
    ::chmod((root + "/a/b/locked").c_str(), 0755);
    // Compared only after the mode is given back: a mismatch returns from here, and the temporary
    // folder must still be removable.
    QCOMPARE(status, 0);
}

void TestSummary::evidence()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // The folder "near" holds only near misses: wrong case, something after the extension, a name
    // one letter short. Makefile and index.js are there to show that they add no evidence.
    const std::pair<const char *, std::vector<const char *>> folders[] = {
        {"node", {"package.json", "index.js"}},
        {"rust", {"Cargo.toml"}},
        {"build", {"CMakeCache.txt", "Makefile"}},
        {"py", {"mod.pyc", "tox.ini", "noxfile.py", "pyvenv.cfg"}},
        {"gradle", {"build.gradle.kts"}},
        {"gradle2", {"build.gradle"}},
        {"near", {"Package.json", "cargo.toml", "x.pyc.txt", "build.gradle.kt"}},
    };
    QVERIFY(make_sparse_file(root + "/package.json", 1));
    for (const auto &[folder, names] : folders) {
        QVERIFY(make_dir(root + '/' + folder));
        for (const char *name : names)
            QVERIFY(make_sparse_file(root + '/' + folder + '/' + name, 1));
    }
    // A folder named like evidence is not evidence.
    QVERIFY(make_dir(root + "/near/tox.ini"));
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    scanner.scan_directory(root, {}, SIZE_MAX, 0.0, {}, options);
    QVERIFY(report.summary);
    const summary::TreeSummary &tree = *report.summary;
    // Gives -1 for a folder that is not found, so that a missing "near" is not taken for one
    // without evidence, which is 0.
    const auto bits = [&](const char *name) {
        const auto index = tree.child_named(name);
        return index ? int(tree.folder(*index).evidence) : -1;
    };
    // The values are compared whole, so an extra bit fails too. The scanned folder has only its
    // own package.json to show, which proves that evidence below is not passed up.
    QCOMPARE(int(tree.folder(summary::scanned_folder).evidence), int(summary::package_json));
    QCOMPARE(bits("node"), int(summary::package_json));
    QCOMPARE(bits("rust"), int(summary::cargo_toml));
    QCOMPARE(bits("build"), int(summary::cmake_cache));
    QCOMPARE(bits("py"),
             int(summary::pyc_files | summary::tox_ini | summary::noxfile | summary::pyvenv_cfg));
    QCOMPARE(bits("gradle"), int(summary::build_gradle));
    QCOMPARE(bits("gradle2"), int(summary::build_gradle));
    QCOMPARE(bits("near"), 0);
}

// More types than are kept by name: the smallest, whatever order they come in, are other.
void TestSummary::types_past_the_kept_are_other()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // One file for each type, with sizes rising from 1000 for t0, so exactly the ten types t0 to
    // t9 are too many to be kept by name.
    const std::size_t count = summary::TreeSummary::max_types + 10;
    QVERIFY(make_dir(root + "/many"));
    for (std::size_t i = 0; i < count; ++i)
        QVERIFY(make_sparse_file(root + "/many/f.t" + std::to_string(i), 1000 + i));
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    scanner.scan_directory(root, {}, SIZE_MAX, 0.0, {}, options);
    QVERIFY(report.summary);
    const auto &types = report.summary->types();
    // The kept types plus a single entry for all the others.
    QCOMPARE(types.size(), summary::TreeSummary::max_types + 1);
    std::uint64_t other_files = 0, other_bytes = 0;
    for (const summary::TypeTotal &type : types) {
        if (type.kind == summary::TypeTotal::Kind::other) {
            other_files = type.files;
            other_bytes = type.bytes;
        } else {
            QCOMPARE(type.kind, summary::TypeTotal::Kind::named);
            QVERIFY(type.bytes >= 1010); // t0 to t9 are the smallest
        }
    }
    QCOMPARE(other_files, 10u);
    QCOMPARE(other_bytes, 10045u); // 1000 + ... + 1009
    // Other is summed as one type, and ordered as one.
    QCOMPARE(types.front().kind, summary::TypeTotal::Kind::other);
    // Other comes first because its 10045 bytes together exceed the largest single type, which has
    // 1000 + count - 1. That holds only while max_types stays below about 9000; the largest named
    // type follows it.
    QCOMPARE(types[1].name, "t" + std::to_string(count - 1));
}

void TestSummary::forget()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QVERIFY(make_dir(root + "/top"));
    QVERIFY(make_dir(root + "/top/gone"));
    QVERIFY(make_dir(root + "/top/gone/below"));
    QVERIFY(make_dir(root + "/top/kept"));
    QVERIFY(make_sparse_file(root + "/top/gone/a.bin", 5000));
    QVERIFY(make_sparse_file(root + "/top/gone/below/b.bin", 7000));
    QVERIFY(make_sparse_file(root + "/top/kept/c.bin", 3000));
    QVERIFY(make_sparse_file(root + "/top/kept/d.txt", 2000));
    QVERIFY(make_sparse_file(root + "/top/e.txt", 1000));
    FileScanner scanner(0);
    ScanReport report;
    ScanOptions options;
    options.report = &report;
    options.keep_summary = true;
    scanner.scan_directory(root, {}, SIZE_MAX, 0.0, {}, options);
    QVERIFY(report.summary);
    // Not const, because forgetting changes the summary in place.
    summary::TreeSummary &tree = *report.summary;
    const auto top = tree.child_named("top");
    QVERIFY(top);
    const auto find = [&](const char *name) {
        for (const summary::FolderIndex child : tree.children_of(*top))
            if (tree.name_of(child) == name)
                return child;
        return summary::no_folder;
    };
    // Looked up before anything is forgotten and still used afterwards: indexes do not move, and
    // the record of a forgotten folder can still be read.
    const summary::FolderIndex gone = find("gone"), kept = find("kept");
    QVERIFY(gone != summary::no_folder && kept != summary::no_folder);
    // 12000 bytes under gone, 5000 under kept and 1000 in e.txt.
    QCOMPARE(tree.folder(*top).size, 18000u);
    const auto paths = [&](bool every) {
        QStringList list;
        for (const summary::FileRecord &file : tree.largest(every))
            list << QString::fromStdString(tree.relative_path(file));
        return list;
    };
    QCOMPARE(paths(true),
             QStringList({"top/gone/below/b.bin", "top/gone/a.bin", "top/kept/c.bin",
                          "top/kept/d.txt", "top/e.txt"}));
    // The route starts below the scanned folder and ends with the folder asked for, so it is "top"
    // and then "gone".
    const auto routes = tree.route_to(find("gone"));
    QCOMPARE(routes.size(), std::size_t(2));
    QCOMPARE(QByteArray::fromStdString(routes[0].name), QByteArray("top"));
    struct stat st;
    QVERIFY(::stat((root + "/top/gone").c_str(), &st) == 0);
    QCOMPARE(routes[1].identity.inode, std::uint64_t(st.st_ino));

    // Takes away a.bin and also b.bin one folder further down, 12000 bytes in all, from every
    // folder above: 18000 becomes 6000.
    tree.forget_folder(gone);
    QCOMPARE(tree.folder(*top).size, 6000u);
    QCOMPARE(tree.folder(*top).all_levels, 6000u);
    QCOMPARE(tree.folder(summary::scanned_folder).size, 6000u);
    QVERIFY(tree.folder(gone).flags & summary::FolderRecord::removed);
    QCOMPARE(paths(true), QStringList({"top/kept/c.bin", "top/kept/d.txt", "top/e.txt"}));
    // Nothing here lies past the depth limit, so both lists must lose the same files.
    QCOMPARE(paths(false), paths(true));
    // Names the file by its folder's index and its own name. Its 2000 bytes leave kept with 3000
    // and top with 4000.
    tree.forget_file(kept, "d.txt");
    QCOMPARE(tree.folder(kept).size, 3000u);
    QCOMPARE(tree.folder(*top).size, 4000u);
    QCOMPARE(paths(true), QStringList({"top/kept/c.bin", "top/e.txt"}));
    // The lists kept for each type are separate from the overall ones and have to drop the
    // forgotten files as well.
    for (std::uint32_t t = 0; t < tree.types().size(); ++t)
        for (const summary::FileRecord &file : tree.largest_of_type(t))
            QVERIFY(file.name != "d.txt" && file.name != "a.bin");
    // Of the two txt files only e.txt is left, so the type's count must have gone down with the
    // file.
    for (const summary::TypeTotal &type : tree.types())
        if (type.name == "txt")
            QCOMPARE(type.files, 1u);
}

int main(int argc, char **argv)
{
    // Decided before any Qt object exists, so a child runs its check alone and its exit status is
    // the check's result.
    if (const char *check = std::getenv(check_env)) {
        if (std::string(check) == "fixture")
            return check_fixture();
        if (std::string(check) == "incomplete")
            return check_incomplete();
        // An unknown check gets a status of its own, apart from the 1 of a failed check, and
        // cannot pass unnoticed.
        return 2;
    }
    QCoreApplication app(argc, argv);
    TestSummary test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_summary.moc"
