#include <QtTest>

#include "core/removal_internal.h"
#include "core/scanner.h"
#include "core/trash.h"
#include "test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace trash = clearloft::trash;
namespace seams = clearloft::removal::seams;
using test_support::StdoutCapture;

namespace {

bool exists(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

bool write_file(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
    ::close(fd);
    return ok;
}

// By the bytes of its name: QFile cannot open a name that is not valid UTF-8.
QByteArray read_file(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    QByteArray content;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

// Sorted entry names of a folder, as bytes.
QByteArrayList names_in(const QByteArray &dir)
{
    QByteArrayList names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(dir.toStdString(), error))
        names << QByteArray::fromStdString(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> to_paths(const QByteArray &dir, const QByteArrayList &names)
{
    std::vector<std::string> paths;
    for (const QByteArray &name : names)
        paths.push_back((dir + '/' + name).toStdString());
    return paths;
}

QByteArrayList with_dir(QByteArrayList lines, const QByteArray &dir)
{
    for (QByteArray &line : lines)
        line.replace("{dir}", dir);
    return lines;
}

// Restores a seam or a trash setting when the test ends, however it ends.
template <typename F>
struct Finally {
    F f;
    ~Finally() { f(); }
};
template <typename F>
Finally(F) -> Finally<F>;

const QByteArray latin1_name = "caf\xE9";             // not valid UTF-8
const QByteArray lookalike_name = "caf\xEF\xBF\xBD"; // what a lossy decoding of it shows

} // namespace

class TestRemoval : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QByteArray home_;
    QByteArray data_home_;
    int cases_ = 0;

    // A new folder for one case, on the same file system as the trash folders.
    QByteArray case_dir()
    {
        const QByteArray dir = QFile::encodeName(root_.path()) + "/case" + QByteArray::number(++cases_);
        return test_support::make_dir(dir.toStdString()) ? dir : QByteArray();
    }

    QByteArray trash_files() const { return data_home_ + "/Trash/files/"; }

    // file, other, tree/{a, sub/b, sub/deeper/c, out -> outside}, outside/{keep, other, inner/keep},
    // dangling -> nowhere, dirlink -> outside/inner, filelink -> file, fifo, and a name that is
    // not UTF-8 beside a look-alike.
    static bool build_fixture(const QByteArray &dir)
    {
        const auto d = [&](const char *name) { return test_support::make_dir((dir + '/' + name).toStdString()); };
        const auto f = [&](const QByteArray &name) { return write_file(dir + '/' + name, name); };
        const auto l = [&](const QByteArray &target, const char *name) {
            return ::symlink(target.constData(), (dir + '/' + name).constData()) == 0;
        };
        return f("file") && f("other") && d("tree") && f("tree/a") && d("tree/sub") && f("tree/sub/b")
            && d("tree/sub/deeper") && f("tree/sub/deeper/c") && d("outside") && f("outside/keep")
            && f("outside/other") && d("outside/inner") && f("outside/inner/keep") && l(dir + "/outside", "tree/out")
            && l("nowhere", "dangling") && l("outside/inner", "dirlink") && l("file", "filelink")
            && ::mkfifo((dir + "/fifo").constData(), 0644) == 0 && f(latin1_name) && f(lookalike_name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        home_ = QFile::encodeName(root_.path()) + "/home";
        data_home_ = QFile::encodeName(root_.path()) + "/data";
        QVERIFY(test_support::make_dir(home_.toStdString()));
        // The lines compare the system's own English descriptions.
        std::setlocale(LC_ALL, "C");
        // Before any trash is used: GLib reads these once per process.
        qputenv("HOME", home_);
        qputenv("XDG_DATA_HOME", data_home_);
    }

    void cleanup()
    {
        trash::set_platform(trash::built_platform());
        // Qt cannot name every file; std::filesystem works on the bytes.
        std::error_code ignored;
        std::filesystem::remove_all((data_home_ + "/Trash").toStdString(), ignored);
    }

    void cleanupTestCase()
    {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(root_.path()).toStdString(), ignored);
    }

    void removal_cases_data()
    {
        QTest::addColumn<bool>("to_trash");
        QTest::addColumn<QByteArrayList>("paths");
        QTest::addColumn<int>("successful");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("gone");
        QTest::addColumn<QByteArrayList>("kept");
        QTest::addColumn<QByteArrayList>("trashed");

        const QByteArrayList none;
        const QByteArrayList outside{"outside/keep", "outside/other", "outside/inner/keep"};

        QTest::newRow("remove: nothing") << false << none << 0 << 0 << none << none << none << none;
        QTest::newRow("remove: file, tree with a link out, missing path")
            << false << QByteArrayList{"file", "tree", "missing"} << 3 << 0 << none
            << QByteArrayList{"file", "tree"} << outside << none;
        QTest::newRow("trash: file, tree with a link out, missing path")
            << true << QByteArrayList{"file", "tree", "missing"} << 2 << 1
            << QByteArrayList{"Error moving {dir}/missing to trash: No such file or directory"}
            << QByteArrayList{"file", "tree"} << outside
            << QByteArrayList{"file", "tree/a", "tree/sub/deeper/c", "tree/out"};
        QTest::newRow("remove: tree given with a trailing slash")
            << false << QByteArrayList{"tree/"} << 1 << 0 << none << QByteArrayList{"tree"} << outside << none;
        QTest::newRow("remove: dangling link is left alone")
            << false << QByteArrayList{"dangling"} << 1 << 0 << none << none << QByteArrayList{"dangling"} << none;
        QTest::newRow("trash: dangling link goes as a link")
            << true << QByteArrayList{"dangling"} << 1 << 0 << none << QByteArrayList{"dangling"} << none
            << QByteArrayList{"dangling"};
        QTest::newRow("remove: link to a folder is refused")
            << false << QByteArrayList{"dirlink"} << 0 << 1
            << QByteArrayList{"Error removing {dir}/dirlink: Not a directory"} << none
            << QByteArrayList{"dirlink", "outside/inner/keep"} << none;
        QTest::newRow("remove: link to a folder with a trailing slash is refused")
            << false << QByteArrayList{"dirlink/"} << 0 << 1
            << QByteArrayList{"Error removing {dir}/dirlink/: Not a directory"} << none
            << QByteArrayList{"dirlink", "outside/inner/keep"} << none;
        QTest::newRow("trash: link to a folder goes as a link")
            << true << QByteArrayList{"dirlink"} << 1 << 0 << none << QByteArrayList{"dirlink"}
            << QByteArrayList{"outside/inner/keep"} << QByteArrayList{"dirlink"};
        QTest::newRow("remove: link to a file goes, the file stays")
            << false << QByteArrayList{"filelink"} << 1 << 0 << none << QByteArrayList{"filelink"}
            << QByteArrayList{"file"} << none;
        QTest::newRow("remove: pipe is left alone")
            << false << QByteArrayList{"fifo"} << 1 << 0 << none << none << QByteArrayList{"fifo"} << none;
        QTest::newRow("remove: non-UTF-8 name beside its look-alike")
            << false << QByteArrayList{latin1_name} << 1 << 0 << none << QByteArrayList{latin1_name}
            << QByteArrayList{lookalike_name} << none;
        QTest::newRow("remove: look-alike beside the non-UTF-8 name")
            << false << QByteArrayList{lookalike_name} << 1 << 0 << none << QByteArrayList{lookalike_name}
            << QByteArrayList{latin1_name} << none;
        QTest::newRow("trash: non-UTF-8 name beside its look-alike")
            << true << QByteArrayList{latin1_name} << 1 << 0 << none << QByteArrayList{latin1_name}
            << QByteArrayList{lookalike_name} << QByteArrayList{latin1_name};
        // The system reads dirlink/.. as outside; as text it would be the case folder.
        QTest::newRow("trash: .. after a link names what the system resolves")
            << true << QByteArrayList{"dirlink/../other"} << 1 << 0 << none << QByteArrayList{"outside/other"}
            << QByteArrayList{"other", "dirlink"} << QByteArrayList{"other"};
    }

    void removal_cases()
    {
        QFETCH(bool, to_trash);
        QFETCH(QByteArrayList, paths);
        QFETCH(int, successful);
        QFETCH(int, failed);
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArrayList, gone);
        QFETCH(QByteArrayList, kept);
        QFETCH(QByteArrayList, trashed);

        const QByteArray dir = case_dir();
        QVERIFY(build_fixture(dir));
        trash::set_platform(trash::Platform::freedesktop);

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = to_trash ? scanner.move_to_trash(to_paths(dir, paths))
                                            : scanner.remove_items(to_paths(dir, paths));
        QCOMPARE(out.lines(), with_dir(lines, dir));
        QCOMPARE(tally, (RemovalTally{std::size_t(successful), std::size_t(failed)}));

        for (const QByteArray &name : gone)
            QVERIFY2(!exists(dir + '/' + name), name.constData());
        for (const QByteArray &name : kept)
            QVERIFY2(exists(dir + '/' + name), name.constData());
        QByteArrayList tops;
        for (const QByteArray &name : trashed) {
            QVERIFY2(exists(trash_files() + name), name.constData());
            const QByteArray top = name.split('/').first();
            QVERIFY(read_file(data_home_ + "/Trash/info/" + top + ".trashinfo").startsWith("[Trash Info]\n"));
            if (!tops.contains(top))
                tops << top;
        }
        std::sort(tops.begin(), tops.end());
        QCOMPARE(names_in(trash_files()), tops);
    }

    // Runs without root, which ignores permission bits.
    void read_only_folder_stops_the_tree()
    {
        const QByteArray dir = case_dir();
        const QByteArray tree = dir + "/tree";
        QVERIFY(test_support::make_dir(tree.toStdString()) && write_file(tree + "/a", "a")
                && test_support::make_dir((tree + "/locked").toStdString())
                && write_file(tree + "/locked/f", "f") && write_file(tree + "/z", "z"));

        StdoutCapture out;
        const int status = test_support::run_unprivileged(
            [&] {
                FileScanner scanner;
                return scanner.remove_items({tree.toStdString()}) == RemovalTally{0, 1} ? 0 : 1;
            },
            [&](uid_t uid, gid_t gid) {
                ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
                for (const QByteArray &p : {dir, tree, tree + "/a", tree + "/locked", tree + "/locked/f", tree + "/z"})
                    (void)!::lchown(p.constData(), uid, gid);
                ::chmod((tree + "/locked").constData(), 0555);
            });
        const QByteArrayList lines = out.lines();
        ::chmod((tree + "/locked").constData(), 0755);
        QCOMPARE(status, 0);
        QCOMPARE(lines, QByteArrayList{"Error removing " + tree + ": Permission denied"});
        QVERIFY(exists(tree + "/locked/f"));
    }

    // Runs without root. An item that cannot even be looked at is still there: a failure.
    void item_behind_unsearchable_folder_fails()
    {
        const QByteArray dir = case_dir();
        const QByteArray item = dir + "/hidden/item";
        QVERIFY(test_support::make_dir((dir + "/hidden").toStdString()) && write_file(item, "x"));

        StdoutCapture out;
        const int status = test_support::run_unprivileged(
            [&] {
                FileScanner scanner;
                return scanner.remove_items({item.toStdString()}) == RemovalTally{0, 1} ? 0 : 1;
            },
            [&](uid_t, gid_t) {
                ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
                ::chmod((dir + "/hidden").constData(), 0600);
            });
        const QByteArrayList lines = out.lines();
        ::chmod((dir + "/hidden").constData(), 0755);
        QCOMPARE(status, 0);
        QCOMPARE(lines, QByteArrayList{"Error removing " + item + ": Permission denied"});
        QVERIFY(exists(item));
    }

    void subfolder_swapped_for_link_is_not_followed()
    {
        const QByteArray dir = case_dir();
        QVERIFY(build_fixture(dir));
        const QByteArray sub = dir + "/tree/sub";
        seams::before_open_subfolder = [&](int, const char *name) {
            if (QByteArray(name) == "sub" && ::rename(sub.constData(), (dir + "/moved").constData()) == 0)
                (void)!::symlink((dir + "/outside").constData(), sub.constData());
        };
        Finally reset{[] { seams::before_open_subfolder = nullptr; }};

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({(dir + "/tree").toStdString()});
        QCOMPARE(out.lines(), QByteArrayList{"Error removing " + dir + "/tree: Not a directory"});
        QCOMPARE(tally, (RemovalTally{0, 1}));
        for (const char *name : {"outside/keep", "outside/other", "outside/inner/keep", "tree/sub", "moved/b"})
            QVERIFY2(exists(dir + '/' + name), name);
    }

    // Far deeper than PATH_MAX allows to name, and than the descriptors a removal holds.
    void removes_tree_beyond_path_and_descriptor_limits()
    {
        const QByteArray dir = case_dir();
        const std::string level(40, 'd');
        constexpr int depth = 1500;
        {
            clearloft::removal::UniqueFd fd(::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            for (int i = 0; i < depth && fd; ++i) {
                QVERIFY(::mkdirat(fd.get(), level.c_str(), 0755) == 0);
                const int file = ::openat(fd.get(), "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                QVERIFY(file >= 0);
                ::close(file);
                fd = clearloft::removal::UniqueFd(::openat(fd.get(), level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            }
            QVERIFY(fd);
        }
        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({dir.toStdString() + '/' + level});
        QCOMPARE(out.lines(), QByteArrayList{});
        QCOMPARE(tally, (RemovalTally{1, 0}));
        QVERIFY(!exists(dir + '/' + QByteArray::fromStdString(level)));
        QVERIFY(exists(dir + "/f"));
    }

    // With few descriptors, a folder's parent is reached again through "..". A folder moved
    // out of the tree meanwhile has a new parent, whose entries must not be taken for the
    // tree's: here it holds look-alikes of the sub-folders still to remove.
    void folder_moved_out_mid_removal_stops_it()
    {
        const QByteArray dir = case_dir();
        const QByteArray tree = dir + "/tree";
        const QByteArray outside = dir + "/outside";
        const QByteArrayList subs{"s1", "s2", "s3", "s4", "s5"};
        QVERIFY(test_support::make_dir(tree.toStdString()) && test_support::make_dir(outside.toStdString()));
        for (const QByteArray &sub : subs) {
            QVERIFY(test_support::make_dir((tree + '/' + sub).toStdString()));
            QVERIFY(test_support::make_dir((tree + '/' + sub + "/b").toStdString()));
            QVERIFY(test_support::make_dir((outside + '/' + sub).toStdString()));
            QVERIFY(write_file(outside + '/' + sub + "/keep", "outside"));
        }
        // The first sub-folder entered moves into `outside` in place of its look-alike.
        QByteArray moved;
        seams::max_open_folders = 2;
        seams::before_open_subfolder = [&](int folder_fd, const char *name) {
            struct stat here {}, candidate {};
            if (!moved.isEmpty() || QByteArray(name) != "b" || ::fstat(folder_fd, &here) != 0)
                return;
            for (const QByteArray &sub : subs) {
                if (::stat((tree + '/' + sub).constData(), &candidate) == 0 && candidate.st_ino == here.st_ino
                    && ::unlink((outside + '/' + sub + "/keep").constData()) == 0
                    && ::rmdir((outside + '/' + sub).constData()) == 0
                    && ::rename((tree + '/' + sub).constData(), (outside + "/moved").constData()) == 0)
                    moved = sub;
            }
        };
        Finally reset{[] {
            seams::before_open_subfolder = nullptr;
            seams::max_open_folders = 64;
        }};

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({tree.toStdString()});
        const QByteArrayList lines = out.lines();
        QVERIFY(!moved.isEmpty());
        for (const QByteArray &sub : subs) {
            if (sub != moved)
                QCOMPARE(read_file(outside + '/' + sub + "/keep"), QByteArray("outside"));
        }
        QCOMPARE(lines, QByteArrayList{"Error removing " + tree + ": No such file or directory"});
        QCOMPARE(tally, (RemovalTally{0, 1}));
        QVERIFY(exists(outside + "/moved"));
        QVERIFY(exists(tree));
    }

    void home_trash_data()
    {
        QTest::addColumn<QByteArrayList>("items");   // "name/" is a folder
        QTest::addColumn<QByteArrayList>("already"); // in .Trash before
        QTest::addColumn<bool>("has_trash");
        QTest::addColumn<QByteArrayList>("paths");
        QTest::addColumn<int>("successful");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("in_trash"); // "name=content", or "name/" for a folder

        const QByteArrayList none;
        QTest::newRow("file, folder, missing path")
            << QByteArrayList{"file", "tree/"} << none << true << QByteArrayList{"file", "tree", "missing"} << 2 << 1
            << QByteArrayList{"Error moving {dir}/missing to trash: No such file or directory"}
            << QByteArrayList{"file=new", "tree/"};
        QTest::newRow("names taken in the trash get free ones")
            << QByteArrayList{"file", "report.txt", "tree/"} << QByteArrayList{"file", "file 2", "report.txt", "tree/"}
            << true << QByteArrayList{"file", "report.txt", "tree"} << 3 << 0 << none
            << QByteArrayList{"file=old", "file 2=old", "file 3=new", "report.txt=old", "report 2.txt=new",
                              "tree/", "tree 2/"};
        QTest::newRow("spaces and quotes")
            << QByteArrayList{"it's a \"big\" file"} << none << true << QByteArrayList{"it's a \"big\" file"} << 1 << 0
            << none << QByteArrayList{"it's a \"big\" file=new"};
        QTest::newRow("no trash folder")
            << QByteArrayList{"file", "tree/"} << none << false << QByteArrayList{"file", "tree"} << 0 << 2
            << QByteArrayList{"Error moving {dir}/file to trash: No such file or directory",
                              "Error moving {dir}/tree to trash: No such file or directory"}
            << none;
    }

    void home_trash()
    {
        QFETCH(QByteArrayList, items);
        QFETCH(QByteArrayList, already);
        QFETCH(bool, has_trash);
        QFETCH(QByteArrayList, paths);
        QFETCH(int, successful);
        QFETCH(int, failed);
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArrayList, in_trash);

        const QByteArray dir = case_dir();
        const QByteArray home = dir + "/home";
        const QByteArray trash_dir = home + "/.Trash";
        QVERIFY(test_support::make_dir(home.toStdString()));
        if (has_trash)
            QVERIFY(test_support::make_dir(trash_dir.toStdString()));
        const auto make = [](const QByteArray &path, const QByteArray &content) {
            return path.endsWith('/') ? test_support::make_dir(path.toStdString()) && write_file(path + "inside", content)
                                      : write_file(path, content);
        };
        for (const QByteArray &name : already)
            QVERIFY(make(trash_dir + '/' + name, "old"));
        for (const QByteArray &name : items)
            QVERIFY(make(dir + '/' + name, "new"));

        qputenv("HOME", home);
        Finally restore{[this] { qputenv("HOME", home_); }};
        trash::set_platform(trash::Platform::macos);

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.move_to_trash(to_paths(dir, paths));
        QCOMPARE(out.lines(), with_dir(lines, dir));
        QCOMPARE(tally, (RemovalTally{std::size_t(successful), std::size_t(failed)}));

        QByteArrayList expected;
        for (const QByteArray &entry : in_trash) {
            const QByteArrayList parts = entry.split('=');
            const QByteArray name = parts.first();
            expected << (name.endsWith('/') ? name.chopped(1) : name);
            if (name.endsWith('/'))
                QVERIFY2(exists(trash_dir + '/' + name + "inside"), name.constData());
            else
                QCOMPARE(read_file(trash_dir + '/' + name), parts.last());
        }
        std::sort(expected.begin(), expected.end());
        QCOMPARE(names_in(trash_dir), expected);
        for (const QByteArray &name : items) {
            const QByteArray bare = name.endsWith('/') ? name.chopped(1) : name;
            QCOMPARE(exists(dir + '/' + bare), !has_trash);
        }
    }

    void recycle_bin()
    {
        trash::set_platform(trash::Platform::windows);
        QByteArrayList calls;
        trash::set_recycle_bin([&](const std::string &path) {
            calls << QByteArray::fromStdString(path);
            return path == "C:\\b" ? trash::Outcome{false, "Access is denied."} : trash::Outcome{true, {}};
        });
        Finally reset{[] { trash::set_recycle_bin({}); }};

        FileScanner scanner;
        {
            StdoutCapture out;
            const RemovalTally tally = scanner.move_to_trash({"C:\\a", "C:\\b", "C:\\c d"});
            QCOMPARE(out.lines(), QByteArrayList{"Error moving C:\\b to trash: Access is denied."});
            QCOMPARE(tally, (RemovalTally{2, 1}));
            QCOMPARE(calls, (QByteArrayList{"C:\\a", "C:\\b", "C:\\c d"}));
        }

        trash::set_recycle_bin({});
        StdoutCapture out;
        const RemovalTally tally = scanner.move_to_trash({"C:\\a", "C:\\b"});
        QCOMPARE(out.lines(), (QByteArrayList{"Error moving C:\\a to trash: Recycle Bin not available",
                                              "Error moving C:\\b to trash: Recycle Bin not available"}));
        QCOMPARE(tally, (RemovalTally{0, 2}));
    }
};

QTEST_GUILESS_MAIN(TestRemoval)
#include "test_removal.moc"
