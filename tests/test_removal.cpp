// Removal and the trash: removing by path and by the scan's own items, moving to each kind of
// trash, the protected items, and what another user swaps or plants meanwhile, which is never
// followed. Longer than most files: one program for both, as the trash acts through the
// removal's own checks, its cases sharing the fixture, other-user and mount-namespace helpers
// at its top, each a table of rows where cases differ only in their data.

#include <QtTest>

#include "core/removal/protected_items.h"
#include "core/removal/removal_internal.h"
#include "core/scanner.h"
#include "core/removal/trash.h"
#include "test_support.h"
#include "test_common.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace trash = clearloft::trash;
namespace seams = clearloft::removal::seams;
using test_support::StdoutCapture;

using test_common::Finally;

namespace {

// True for a link whatever it points to, since lstat looks at the entry itself: the dangling link
// of the fixture exists here, and so does a link put where a folder was. Failure of any kind reads
// as "not there", so a path behind a folder that cannot be searched also gives false; the cases
// that lock a folder unlock it before they ask.
bool exists(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Creates the file or empties the one that is there, and follows a link at the end of the path.
// The parent folder must exist, so callers chain make_dir before it with &&. False also means that
// no file could be made, which full_file_system uses to learn that its small file system is full.
bool write_file(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as a failure, so a fixture never goes on with half its content. The
    // result is kept while the descriptor is closed, which happens on both outcomes.
    const bool ok =
        ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
    ::close(fd);
    return ok;
}

// By the bytes of its name: QFile cannot open a name that is not valid UTF-8.
QByteArray read_file(const QByteArray &path)
{
    // A file that cannot be opened gives a visible marker instead of an empty array. A comparison
    // with the expected content then fails and shows why, and a file that is gone is not mistaken
    // for one that is empty.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    QByteArray content;
    char buffer[4096];
    // The loop ends at the end of the file and on a read error alike; after an error the content
    // is merely short, which the caller's comparison shows.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

// Sorted entry names of a folder, as bytes.
QByteArrayList names_in(const QByteArray &dir)
{
    // A folder that does not exist gives an empty list, because the iterator made with an error
    // code starts at its end when the folder cannot be opened. Cases rely on this:
    // names_in(trash_files()) is empty both when the trash was never made and when it holds
    // nothing. Hidden names are included, so a leftover .clearloft- folder shows up in every exact
    // comparison.
    QByteArrayList names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(dir.toStdString(), error))
        names << QByteArray::fromStdString(entry.path().filename().native());
    // The order in which a file system lists a folder is not defined, so the names are sorted by
    // their bytes before they are compared; expected lists must be in that order too. A dot sorts
    // before the letters, and a digit before the letters as well.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty name stands for the empty path.
std::vector<std::string> to_paths(const QByteArray &dir, const QByteArrayList &names)
{
    // Names are joined as text and nothing is normalised, because the spelling is part of what is
    // tested: "tree/" becomes "{dir}/tree/" with its slash, and "dirlink/../other" keeps its two
    // dots for the system to resolve.
    std::vector<std::string> paths;
    for (const QByteArray &name : names)
        paths.push_back(name.isEmpty() ? std::string() : (dir + '/' + name).toStdString());
    return paths;
}

// Rows are written before the case's folder has a name, so they say {dir} and the test fills it in
// afterwards. The list is taken by value: the fetched row stays as it was.
QByteArrayList with_dir(QByteArrayList lines, const QByteArray &dir)
{
    for (QByteArray &line : lines)
        line.replace("{dir}", dir);
    return lines;
}

// In UTF-8 the byte E9 announces a longer sequence that never comes, so these four bytes decode to
// "caf" and the replacement character. Encoding that again gives the bytes of lookalike_name, not
// these. With both files side by side, code that passes a name through a lossy decoding acts on
// the wrong one of the two.
const QByteArray latin1_name = "caf\xE9";            // not valid UTF-8
const QByteArray lookalike_name = "caf\xEF\xBF\xBD"; // what a lossy decoding of it shows

// proj/{big, ssh/key, notes}, which a scan lists in that order (largest first), and etc/ with
// the same names: what a removal redirected by a swapped link would reach instead.
bool build_project(const QByteArray &dir)
{
    // Each file holds its tree's own name over and over, so content tells which tree a file came
    // from. For proj that is 4 bytes times 250, 75 and 50, thus 1000, 300 and 200 bytes, which
    // gives the order big, ssh, notes; for etc it is 750, 225 and 150. Changing a count can change
    // the order that the expected outcomes and progress calls assume.
    for (const QByteArray top : {"proj", "etc"}) {
        const QByteArray base = dir + '/' + top;
        if (!test_support::make_dir(base.toStdString()) ||
            !test_support::make_dir((base + "/ssh").toStdString()) ||
            !write_file(base + "/big", top.repeated(250)) ||
            !write_file(base + "/ssh/key", top.repeated(75)) ||
            !write_file(base + "/notes", top.repeated(50)))
            return false;
    }
    return true;
}

// The two things that remove_scanned and trash_scanned are given together: the folder as it was
// identified at the scan, and the items found in it. They must come from the same scan, as the
// items are checked against that folder.
struct Scan {
    ScannedFolder folder;
    std::vector<ScanItem> items;
};

// The scanner fills scanned_folder while it scans, so the folder is read after scan_directory has
// run. Both parts are returned by value and outlive the scanner. The identities are those of this
// moment, which is why cases call this before they change anything.
Scan scan(const QByteArray &folder)
{
    FileScanner scanner(0);
    std::vector<ScanItem> items = scanner.scan_directory(folder.toStdString());
    return {scanner.scanned_folder, std::move(items)};
}

// Compares whole names and keeps the scan's order. A name that the scan did not find gives an
// empty list, with which a removal would have nothing to do; cases therefore also check the
// outcome, or the size of this list.
std::vector<ScanItem> only(const std::vector<ScanItem> &items, const QByteArray &name)
{
    std::vector<ScanItem> chosen;
    for (const ScanItem &item : items)
        if (item.name == name.toStdString())
            chosen.push_back(item);
    return chosen;
}

// "path: reason" per outcome, "path: ok" for a success; paths relative to `dir`.
QByteArrayList outcome_summary(const std::vector<RemovalOutcome> &outcomes, const QByteArray &dir)
{
    // One line for each outcome in the order given, so that a single list comparison checks the
    // order, the number and the reasons together. A path outside dir stays absolute and so stands
    // out in a failure.
    QByteArrayList lines;
    for (const RemovalOutcome &outcome : outcomes) {
        QByteArray path = QByteArray::fromStdString(outcome.path);
        // The slash belongs to the prefix: without it ".../case1" would also match
        // ".../case10/file". The slash is cut off together with the folder, hence the one more.
        if (path.startsWith(dir + '/'))
            path = path.mid(dir.size() + 1);
        lines << path + ": " +
                (outcome.succeeded() ? QByteArray("ok")
                                     : QByteArray::fromStdString(outcome.reason));
    }
    return lines;
}

// What a user who can write the scanned folder does between the scan and the removal.
bool change_project(const QByteArray &change, const QByteArray &dir)
{
    // Takes the names of changes that the data rows use and returns true when the change was made.
    // Callers verify that result, so a change that did not happen cannot let a case pass
    // unnoticed.
    const QByteArray proj = dir + "/proj";
    if (change == "none")
        return true;
    // After this the old path of every item still resolves, but to the entry of the same name
    // under etc. Only the identity of the folder tells the difference, and the real items are
    // found under proj.old.
    if (change == "folder swapped for a link")
        return ::rename(proj.constData(), (proj + ".old").constData()) == 0 &&
            ::symlink((dir + "/etc").constData(), proj.constData()) == 0;
    // Here proj itself stays the folder that was scanned, and only its entry ssh is another one.
    // So a single item is refused while its neighbours still go.
    if (change == "sub-folder swapped for a link")
        return ::rename((proj + "/ssh").constData(), (proj + "/ssh.old").constData()) == 0 &&
            ::symlink((dir + "/etc/ssh").constData(), (proj + "/ssh").constData()) == 0;
    // Renamed over it: the new file exists before the old one goes, so it cannot reuse its inode.
    if (change == "file replaced")
        return write_file(proj + "/notes.new", "new") &&
            ::rename((proj + "/notes.new").constData(), (proj + "/notes").constData()) == 0;
    if (change == "file gone")
        return ::unlink((proj + "/notes").constData()) == 0;
    if (change == "folder gone") {
        std::error_code error;
        return std::filesystem::remove_all(proj.toStdString(), error) > 0;
    }
    // A name that matches none of the changes is a failure, so a misspelt row stops its case
    // instead of running it with nothing changed.
    return false;
}

// What a scan of `folder` would have listed for `names`, read without a walk: for a child
// process, where a walk's threads cannot start.
Scan by_hand(const QByteArray &folder, const QByteArrayList &names)
{
    Scan scanned;
    // The folder is opened once and the names are looked up through that descriptor, so all
    // identities belong to one and the same folder. When it cannot be opened or examined, the
    // result has a path but no items, and the caller's comparison of outcomes fails.
    scanned.folder.path = folder.toStdString();
    const clearloft::UniqueFd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    clearloft::Examined seen;
    // An empty name asks about the open folder itself rather than about an entry in it.
    if (!fd || clearloft::examine(fd.get(), "", seen) != 0)
        return scanned;
    scanned.folder.identity = seen.identity;
    // A name that cannot be examined is left out, as a scan would not have listed it either. What
    // is not a folder is given the type "file", whatever its real kind.
    for (const QByteArray &name : names) {
        if (clearloft::examine(fd.get(), name.constData(), seen) != 0)
            continue;
        ScanItem item;
        item.path = (folder + '/' + name).toStdString();
        item.name = name.toStdString();
        item.type = seen.identity.kind == FileKind::folder ? "folder" : "file";
        item.identity = seen.identity;
        scanned.items.push_back(item);
    }
    return scanned;
}

// Runs the desktop's own trash tool, `gio trash ARGS`, on a private session bus (its trash://
// lives in a daemon), with this test's XDG_DATA_HOME. Empty `error` when it ran and succeeded.
QByteArray desktop_trash_tool(const QStringList &args, QByteArray &error)
{
    // Each call starts a session bus of its own, which ends with the command, so nothing is kept
    // between a list and a later restore except what lies on disk. The environment is read at the
    // time of the call and therefore carries the XDG_DATA_HOME set by initTestCase. The caller
    // passes an empty error: success does not clear it.
    QProcess gio;
    gio.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    gio.start(QStringLiteral("dbus-run-session"),
              QStringList{QStringLiteral("--"), QStringLiteral("gio"), QStringLiteral("trash")} +
                  args);
    // Covers a machine without dbus-run-session and a command that takes longer than a minute. The
    // text begins with the program's name because desktop_tools_list_and_restore recognises this
    // case by it and skips.
    if (!gio.waitForStarted() || !gio.waitForFinished(60000)) {
        error = "dbus-run-session and gio cannot run: " + gio.errorString().toUtf8();
        return {};
    }
    // This also catches gio itself missing, as dbus-run-session then ends with a failure. What was
    // printed is still returned; only error says whether it can be used.
    if (gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0)
        error = "gio trash failed: " + gio.readAllStandardError();
    return gio.readAllStandardOutput();
}

// Runs `check` in a child process with a mount namespace of its own, so that whatever it
// mounts vanishes with it. Returns what `check` reports, empty when everything held; `skip`
// receives why this machine does not allow mounting, if it does not.
QByteArray in_own_mount_namespace(const std::function<QByteArray()> &check, QByteArray &skip)
{
    // The child's report comes back through this pipe, and it is the only thing that does: a
    // variable that the child changes, or a QtTest macro that fails in it, stays in the child's
    // copy of the memory. Checks passed in here therefore collect their findings as text and
    // return it.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return "no pipe";
    // Output still in a buffer would be copied into the child by the fork and printed a second
    // time if the child flushed. Both buffers are emptied first.
    std::fflush(nullptr);
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        ::close(fds[0]);
        // The new namespace starts with copies of the present mounts, which may still pass changes
        // on to each other. Making everything below "/" private keeps the mounts of the check from
        // appearing outside. Without the right to do this the text begins with "SKIP:", which a
        // check may return too when its own mounts are refused.
        QByteArray report;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            report = "SKIP:" + QByteArray(std::strerror(errno));
        else
            report = check();
        // A pipe may take less than is offered, so the rest is sent again from where it stopped.
        // The child then leaves through _exit, which runs no destructors: a normal end would let
        // its copy of the test object delete the temporary folder that the parent still uses.
        for (qsizetype at = 0; at < report.size();) {
            const ssize_t n =
                ::write(fds[1], report.constData() + at, std::size_t(report.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its own writing end by now; otherwise this loop would never see the
    // end of the data. It reads before it waits, as a report larger than the pipe holds would
    // leave the child stuck in write and the parent stuck in waitpid.
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    // A child that crashed or was killed may have sent nothing, and an empty report means success.
    // Its exit status is therefore checked before the report is believed.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child did not finish: " + report;
    // The prefix is five characters long, and what follows it is the system's description. The
    // report is returned empty, so callers look at skip before they look at the report.
    if (report.startsWith("SKIP:")) {
        skip = report.mid(5);
        return {};
    }
    return report;
}

} // namespace

// Set in the child of removal_without_statx: the folder it checks.
constexpr const char *without_statx_env = "CLEARLOFT_TEST_WITHOUT_STATX";

// QtTest calls each private slot as a test, one with a _data partner once for every row. Cases
// share the trash under data_home_, the environment variables, the chosen platform and the hooks
// in seams, which are all global to the process. A case that changes one of them puts it back
// through a Finally, or leaves it to cleanup, so that it is restored when a failed check returns
// early.
class TestRemoval : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // HOME for all cases that set none of their own; those that do set it back to this value. It
    // is filled in by initTestCase, not when the object is made.
    QByteArray home_;
    // XDG_DATA_HOME, below which the freedesktop trash lies as Trash/files and Trash/info. It is
    // on the same file system as the case folders, so an item can be renamed into it.
    QByteArray data_home_;
    // Raised before use, so the first folder is case1, and never set back, so no two rows share a
    // folder within a run.
    int cases_ = 0;

    // A new folder for one case, on the same file system as the trash folders.
    QByteArray case_dir()
    {
        // The case folders are left in place until cleanupTestCase, unlike the trash, which is
        // emptied after every row. A later case must therefore not count on root_ holding only its
        // own folder.
        const QByteArray dir =
            QFile::encodeName(root_.path()) + "/case" + QByteArray::number(++cases_);
        return test_support::make_dir(dir.toStdString()) ? dir : QByteArray();
    }

    // Ends in a slash so that a name can be added directly. The folder need not exist: it appears
    // with the first item trashed.
    QByteArray trash_files() const { return data_home_ + "/Trash/files/"; }

    // Runs `act` as an unprivileged user in a child process; true when it did what it should.
    bool as_other_user(const std::function<bool()> &act) const
    {
        // QTemporaryDir makes a folder that only its owner may enter, so the second function,
        // which runs before the rights are given up, opens root_ for others to pass through. The
        // truth value becomes an exit status: what act changes in captured variables stays in the
        // child, and only success or failure comes back.
        return test_support::run_unprivileged(
                   [&] { return act() ? 0 : 1; },
                   [&](uid_t, gid_t) {
                       ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
                   }) == 0;
    }

    // file, other, tree/{a, sub/b, sub/deeper/c, out -> outside}, outside/{keep, other,
    // inner/keep}, dangling -> nowhere, dirlink -> outside/inner, filelink -> file, fifo, and a
    // name that is not UTF-8 beside a look-alike.
    static bool build_fixture(const QByteArray &dir)
    {
        // The helpers make a folder, a file and a link. Each says whether it worked, so the whole
        // fixture is one chain that stops at the first failure.
        const auto d = [&](const char *name) {
            return test_support::make_dir((dir + '/' + name).toStdString());
        };
        // A file's content is its own name, for example "tree/sub/b".
        const auto f = [&](const QByteArray &name) { return write_file(dir + '/' + name, name); };
        // The target is stored as written. "outside/inner" and "file" are therefore read from the
        // folder that holds the link, while tree/out gets an absolute path and leads to the same
        // place after tree has been moved to the trash.
        const auto l = [&](const QByteArray &target, const char *name) {
            return ::symlink(target.constData(), (dir + '/' + name).constData()) == 0;
        };
        // The order matters, since a folder must exist before what lies in it. The pipe comes late
        // because no helper makes one; nothing here may open it for reading, as that would wait
        // for a writer.
        return f("file") && f("other") && d("tree") && f("tree/a") && d("tree/sub") &&
            f("tree/sub/b") && d("tree/sub/deeper") && f("tree/sub/deeper/c") && d("outside") &&
            f("outside/keep") && f("outside/other") && d("outside/inner") &&
            f("outside/inner/keep") && l(dir + "/outside", "tree/out") &&
            l("nowhere", "dangling") && l("outside/inner", "dirlink") && l("file", "filelink") &&
            ::mkfifo((dir + "/fifo").constData(), 0644) == 0 && f(latin1_name) && f(lookalike_name);
    }

private slots:
    // Runs once before the first case. Only the home folder is made: the data home does not exist
    // yet, so the first item trashed also shows that the trash makes the folders it needs on the
    // way.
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

    // Runs after every row, passed or failed. Emptying the trash lets each row compare its whole
    // content, and lets rows reuse names: a second "notes" beside an older one would need another
    // name.
    void cleanup()
    {
        trash::set_platform(trash::built_platform());
        // Qt cannot name every file; std::filesystem works on the bytes.
        std::error_code ignored;
        std::filesystem::remove_all((data_home_ + "/Trash").toStdString(), ignored);
    }

    // Deletes the folder by its bytes before QTemporaryDir's destructor gets to it, because the
    // fixtures hold names that are not valid UTF-8. Errors are ignored, as there is no case left
    // to fail.
    void cleanupTestCase()
    {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(root_.path()).toStdString(), ignored);
    }

    // Each row names paths below the fixture and says what is counted, printed, gone, kept and in
    // the trash afterwards. Both actions share the table, so that where they differ, as for a path
    // that does not exist, the rows can be read side by side.
    void removal_cases_data()
    {
        QTest::addColumn<bool>("to_trash");
        QTest::addColumn<QByteArrayList>("paths");
        // The counts are per path given, not per entry removed: a whole tree counts as one.
        QTest::addColumn<int>("successful");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("gone");
        QTest::addColumn<QByteArrayList>("kept");
        // May name entries inside a folder that was moved, such as tree/a. The test checks that
        // each of them exists, and compares the listing of the trash with their first parts.
        QTest::addColumn<QByteArrayList>("trashed");

        const QByteArrayList none;
        // What the links tree/out and dirlink lead to. These files show that a removal took the
        // link away and did not go through it.
        const QByteArrayList outside{"outside/keep", "outside/other", "outside/inner/keep"};

        QTest::newRow("remove: nothing") << false << none << 0 << 0 << none << none << none << none;
        // A path that does not exist counts as removed, since the wanted state is reached: three
        // successes for three paths, with nothing printed. The next row gives the same paths to
        // the trash, which reports the absent one as a failure, as there is nothing it could have
        // moved.
        QTest::newRow("remove: file, tree with a link out, missing path")
            << false << QByteArrayList{"file", "tree", "missing"} << 3 << 0 << none
            << QByteArrayList{"file", "tree"} << outside << none;
        QTest::newRow("trash: file, tree with a link out, missing path")
            << true << QByteArrayList{"file", "tree", "missing"} << 2 << 1
            << QByteArrayList{"Error moving {dir}/missing to trash: No such file or directory"}
            << QByteArrayList{"file", "tree"} << outside
            << QByteArrayList{"file", "tree/a", "tree/sub/deeper/c", "tree/out"};
        // The slash is accepted for a real folder. For a link or a file the same slash must be
        // refused, which the rows for "dirlink/" and "file/" show.
        QTest::newRow("remove: tree given with a trailing slash")
            << false << QByteArrayList{"tree/"} << 1 << 0 << none << QByteArrayList{"tree"}
            << outside << none;
        // Counted as a success although the link is still there, and nothing is printed. The
        // trash, in the next row, does take such a link.
        QTest::newRow("remove: dangling link is left alone")
            << false << QByteArrayList{"dangling"} << 1 << 0 << none << none
            << QByteArrayList{"dangling"} << none;
        QTest::newRow("trash: dangling link goes as a link")
            << true << QByteArrayList{"dangling"} << 1 << 0 << none << QByteArrayList{"dangling"}
            << none << QByteArrayList{"dangling"};
        // Removal by path deletes folders with all they hold, so a link that leads to a folder is
        // refused rather than guessed at: neither the link nor the folder behind it goes.
        QTest::newRow("remove: link to a folder is refused")
            << false << QByteArrayList{"dirlink"} << 0 << 1
            << QByteArrayList{"Error removing {dir}/dirlink: Not a directory"} << none
            << QByteArrayList{"dirlink", "outside/inner/keep"} << none;
        // With a slash at the end the system itself would follow the link and name the folder
        // behind it. The answer must be the same as without the slash, and the message repeats the
        // path as it was given.
        QTest::newRow("remove: link to a folder with a trailing slash is refused")
            << false << QByteArrayList{"dirlink/"} << 0 << 1
            << QByteArrayList{"Error removing {dir}/dirlink/: Not a directory"} << none
            << QByteArrayList{"dirlink", "outside/inner/keep"} << none;
        // Moving a link is a rename of the link alone, so the trash can take what a removal
        // refuses. The folder it leads to stays whole.
        QTest::newRow("trash: link to a folder goes as a link")
            << true << QByteArrayList{"dirlink"} << 1 << 0 << none << QByteArrayList{"dirlink"}
            << QByteArrayList{"outside/inner/keep"} << QByteArrayList{"dirlink"};
        QTest::newRow("remove: link to a file goes, the file stays")
            << false << QByteArrayList{"filelink"} << 1 << 0 << none << QByteArrayList{"filelink"}
            << QByteArrayList{"file"} << none;
        // Nothing is removed for these, so neither may count as removed.
        QTest::newRow("remove: empty path")
            << false << QByteArrayList{""} << 0 << 1
            << QByteArrayList{"Error removing : No such file or directory"} << none << none << none;
        QTest::newRow("remove: file given with a trailing slash")
            << false << QByteArrayList{"file/"} << 0 << 1
            << QByteArrayList{"Error removing {dir}/file/: Not a directory"} << none
            << QByteArrayList{"file"} << none;
        // Treated as the dangling link is: one success, no message, and the pipe stays. An attempt
        // to open it could also hang the test.
        QTest::newRow("remove: pipe is left alone")
            << false << QByteArrayList{"fifo"} << 1 << 0 << none << none << QByteArrayList{"fifo"}
            << none;
        // This row and the next are mirror images: whichever of the two names is given, the other
        // must stay. One row alone could pass with code that always picks the same file.
        QTest::newRow("remove: non-UTF-8 name beside its look-alike")
            << false << QByteArrayList{latin1_name} << 1 << 0 << none << QByteArrayList{latin1_name}
            << QByteArrayList{lookalike_name} << none;
        QTest::newRow("remove: look-alike beside the non-UTF-8 name")
            << false << QByteArrayList{lookalike_name} << 1 << 0 << none
            << QByteArrayList{lookalike_name} << QByteArrayList{latin1_name} << none;
        QTest::newRow("trash: non-UTF-8 name beside its look-alike")
            << true << QByteArrayList{latin1_name} << 1 << 0 << none << QByteArrayList{latin1_name}
            << QByteArrayList{lookalike_name} << QByteArrayList{latin1_name};
        // The system reads dirlink/.. as outside; as text it would be the case folder.
        QTest::newRow("trash: .. after a link names what the system resolves")
            << true << QByteArrayList{"dirlink/../other"} << 1 << 0 << none
            << QByteArrayList{"outside/other"} << QByteArrayList{"other", "dirlink"}
            << QByteArrayList{"other"};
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

        // Every row gets the full fixture anew, including the rows that need a single file of it,
        // so the kept column can name anything in it.
        const QByteArray dir = case_dir();
        QVERIFY(build_fixture(dir));
        // Set explicitly so that the rows behave alike wherever the tests are built; cleanup puts
        // the built platform back. Rows that only remove are not affected, but their check of the
        // trash at the end needs the same place.
        trash::set_platform(trash::Platform::freedesktop);

        FileScanner scanner;
        // The capture has to begin before the call, because both functions report their failures
        // by printing lines and return counts only.
        StdoutCapture out;
        const RemovalTally tally = to_trash ? scanner.move_to_trash(to_paths(dir, paths))
                                            : scanner.remove_items(to_paths(dir, paths));
        QCOMPARE(out.lines(), with_dir(lines, dir));
        QCOMPARE(tally, (RemovalTally{std::size_t(successful), std::size_t(failed)}));

        for (const QByteArray &name : gone)
            QVERIFY2(!exists(dir + '/' + name), name.constData());
        for (const QByteArray &name : kept)
            QVERIFY2(exists(dir + '/' + name), name.constData());
        // The first parts of the trashed names, each once. For the row that trashes file and tree,
        // the four names "file", "tree/a", "tree/sub/deeper/c" and "tree/out" come down to "file"
        // and "tree".
        QByteArrayList tops;
        for (const QByteArray &name : trashed) {
            QVERIFY2(exists(trash_files() + name), name.constData());
            const QByteArray top = name.split('/').first();
            // An item lies in files and its description in info, under the same name with
            // .trashinfo added. Only the top entries have one: what lies inside a moved folder is
            // not described separately.
            QVERIFY(read_file(data_home_ + "/Trash/info/" + top + ".trashinfo")
                        .startsWith("[Trash Info]\n"));
            if (!tops.contains(top))
                tops << top;
        }
        std::sort(tops.begin(), tops.end());
        // An exact comparison, so an extra entry fails too. For rows that only remove, both sides
        // are empty, which shows that nothing went to the trash by mistake.
        QCOMPARE(names_in(trash_files()), tops);
    }

    void scanned_items_are_checked_data()
    {
        QTest::addColumn<bool>("to_trash");
        // One of the names that change_project knows.
        QTest::addColumn<QByteArray>("change");
        // The expected lines in the order of the scan: big, ssh, notes. Every item gets its own
        // outcome, also when all fail for the same cause.
        QTest::addColumn<QByteArrayList>("outcomes");
        QTest::addColumn<QByteArrayList>("gone");
        QTest::addColumn<QByteArrayList>("kept");
        QTest::addColumn<QByteArrayList>("trashed");

        const QByteArrayList none;
        const QByteArrayList all_ok{"proj/big: ok", "proj/ssh: ok", "proj/notes: ok"};
        // When the folder is no longer the one scanned, no item in it can be trusted to be the one
        // that was listed, so each is refused with the same reason and none is tried.
        const QByteArrayList folder_changed{"proj/big: its folder changed since the scan",
                                            "proj/ssh: its folder changed since the scan",
                                            "proj/notes: its folder changed since the scan"};
        const QByteArrayList all{"proj/big", "proj/ssh", "proj/notes"};
        const QByteArrayList moved_away{"proj.old/big", "proj.old/ssh/key", "proj.old/notes"};
        const QByteArrayList sub_changed{"proj/big: ok", "proj/ssh: changed since the scan",
                                         "proj/notes: ok"};

        QTest::newRow("remove: nothing changed")
            << false << QByteArray("none") << all_ok << all << none << none;
        QTest::newRow("remove: folder swapped for a link to another")
            << false << QByteArray("folder swapped for a link") << folder_changed << none
            << moved_away << none;
        // The entry now called proj/ssh is a link and not the folder that was scanned. It is
        // refused and left in place, and the folder's own content survives under ssh.old.
        QTest::newRow("remove: sub-folder swapped for a link")
            << false << QByteArray("sub-folder swapped for a link") << sub_changed
            << QByteArrayList{"proj/big", "proj/notes"}
            << QByteArrayList{"proj/ssh", "proj/ssh.old/key"} << none;
        QTest::newRow("remove: file replaced by another")
            << false << QByteArray("file replaced")
            << QByteArrayList{"proj/big: ok", "proj/ssh: ok", "proj/notes: changed since the scan"}
            << QByteArrayList{"proj/big", "proj/ssh"} << QByteArrayList{"proj/notes"} << none;
        // The item is absent, and the folder that held it is still the right one: the wanted state
        // is reached. Compare the row above, where another file has the name, which is a refusal.
        QTest::newRow("remove: file gone counts as removed")
            << false << QByteArray("file gone") << all_ok << all << none << none;
        // A folder that has vanished is told apart from one that was replaced: the first leaves
        // nothing to remove and is a success, the second is refused.
        QTest::newRow("remove: folder gone counts as removed")
            << false << QByteArray("folder gone") << all_ok << none << none << none;
        QTest::newRow("trash: nothing changed")
            << true << QByteArray("none") << all_ok << all << none
            << QByteArrayList{"big", "ssh/key", "notes"};
        QTest::newRow("trash: folder swapped for a link to another")
            << true << QByteArray("folder swapped for a link") << folder_changed << none
            << moved_away << none;
        QTest::newRow("trash: sub-folder swapped for a link")
            << true << QByteArray("sub-folder swapped for a link") << sub_changed
            << QByteArrayList{"proj/big", "proj/notes"}
            << QByteArrayList{"proj/ssh", "proj/ssh.old/key"} << QByteArrayList{"big", "notes"};
        // proj/notes is not listed as gone, since the change deleted it and not the trash. The
        // trash holds the two others only, although all three outcomes are successes.
        QTest::newRow("trash: file gone counts as moved")
            << true << QByteArray("file gone") << all_ok << QByteArrayList{"proj/big", "proj/ssh"}
            << none << QByteArrayList{"big", "ssh/key"};
        QTest::newRow("trash: folder gone counts as moved")
            << true << QByteArray("folder gone") << all_ok << none << none << none;
    }

    // Root scans a folder that another user can write; that user changes it before the
    // removal. Nothing outside what the scan found may be touched.
    void scanned_items_are_checked()
    {
        QFETCH(bool, to_trash);
        QFETCH(QByteArray, change);
        QFETCH(QByteArrayList, outcomes);
        QFETCH(QByteArrayList, gone);
        QFETCH(QByteArrayList, kept);
        QFETCH(QByteArrayList, trashed);

        const QByteArray dir = case_dir();
        QVERIFY(build_project(dir));
        // The scan has to come before the change, so that the recorded identities are those of the
        // original entries. Building them afterwards would describe the changed ones, and every
        // check would agree.
        const Scan scanned = scan(dir + "/proj");
        QCOMPARE(scanned.items.size(), std::size_t(3));
        QVERIFY(change_project(change, dir));
        trash::set_platform(trash::Platform::freedesktop);

        // These two functions report through their outcomes and print nothing, unlike remove_items
        // and move_to_trash; the empty capture below holds them to that.
        StdoutCapture out;
        const std::vector<RemovalOutcome> result = to_trash
            ? FileScanner::trash_scanned(scanned.folder, scanned.items)
            : FileScanner::remove_scanned(scanned.folder, scanned.items);
        QCOMPARE(out.lines(), QByteArrayList{});
        QCOMPARE(outcome_summary(result, dir), outcomes);
        // The three files that a redirected removal would have reached, joined in a fixed order.
        // Their sizes are 750, 225 and 150 bytes, so the sum must be "etc" 375 times. A file that
        // is gone would add its marker text instead and break the comparison.
        const QByteArray victim = read_file(dir + "/etc/big") + read_file(dir + "/etc/ssh/key") +
            read_file(dir + "/etc/notes");
        QCOMPARE(victim, QByteArray("etc").repeated(250 + 75 + 50));
        for (const QByteArray &name : gone)
            QVERIFY2(!exists(dir + '/' + name), name.constData());
        for (const QByteArray &name : kept)
            QVERIFY2(exists(dir + '/' + name), name.constData());
        QByteArrayList tops;
        // The first parts are added without looking for repeats. A row may therefore name only one
        // path for each top entry, as "ssh/key" does for ssh.
        for (const QByteArray &name : trashed) {
            QVERIFY2(exists(trash_files() + name), name.constData());
            tops << name.split('/').first();
        }
        std::sort(tops.begin(), tops.end());
        QCOMPARE(names_in(trash_files()), tops);
    }

    void route_is_checked_data()
    {
        // The rows differ in whether a step on the way to the item changes and which one; the
        // reason has to name that step, not the item.
        QTest::addColumn<bool>("to_trash");
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QByteArray>("outcome");
        QTest::addColumn<QByteArrayList>("kept");

        // After the swap, top/a leads to elsewhere, so the path top/a/b/deep still resolves, but
        // to the other user's choice. The item itself is now found under top/a.old. Neither may
        // go.
        const QByteArrayList untouched{"top/a.old/b/deep", "elsewhere/b/deep"};
        QTest::newRow("remove: route as the walk entered it")
            << false << QByteArray("none") << QByteArray("top/a/b/deep: ok")
            << QByteArrayList{"top/a/b/keep", "elsewhere/b/deep"};
        QTest::newRow("trash: route as the walk entered it")
            << true << QByteArray("none") << QByteArray("top/a/b/deep: ok")
            << QByteArrayList{"top/a/b/keep", "elsewhere/b/deep"};
        QTest::newRow("remove: a step swapped for a link")
            << false << QByteArray("link") << QByteArray("top/a/b/deep: a changed since the scan")
            << untouched;
        QTest::newRow("trash: a step swapped for a link")
            << true << QByteArray("link") << QByteArray("top/a/b/deep: a changed since the scan")
            << untouched;
        // Here a is still the right folder and b is a new one with a file of the same name in it.
        // The reason therefore speaks of b, and both the new and the old deep must stay.
        QTest::newRow("remove: a step replaced by another folder")
            << false << QByteArray("replaced")
            << QByteArray("top/a/b/deep: b changed since the scan")
            << QByteArrayList{"top/a/b/deep", "top/a/b.old/deep"};
        // The route one step shorter: b itself is the item, with all it holds.
        QTest::newRow("remove: a folder at the end of the route")
            << false << QByteArray("folder") << QByteArray("top/a/b: ok")
            << QByteArrayList{"top/a", "elsewhere/b/deep"};
        QTest::newRow("trash: a folder at the end of the route")
            << true << QByteArray("folder") << QByteArray("top/a/b: ok")
            << QByteArrayList{"top/a", "elsewhere/b/deep"};
    }

    // A file beneath the scanned folder, reached through the folders the walk entered on its way
    // (device and inode of each): another user who swaps one of them between the scan and the
    // removal gets nothing removed, neither there nor where a link leads.
    void route_is_checked()
    {
        QFETCH(bool, to_trash);
        QFETCH(QByteArray, change);
        QFETCH(QByteArray, outcome);
        QFETCH(QByteArrayList, kept);

        const QByteArray dir = case_dir();
        // Parents come before their children. The folder elsewhere has the same shape below it as
        // top/a, so that a link to it leads to an existing b/deep; with nothing there, the removal
        // would fail for a simpler reason and prove little.
        for (const char *folder : {"/top", "/top/a", "/top/a/b", "/elsewhere", "/elsewhere/b"})
            QVERIFY(test_support::make_dir((dir + folder).toStdString()));
        QVERIFY(write_file(dir + "/top/a/b/deep", "deep") &&
                write_file(dir + "/top/a/b/keep", "k") &&
                write_file(dir + "/elsewhere/b/deep", "other"));
        // Built step by step instead of by a scan, to control exactly which folders form the
        // route.
        ScannedFolder folder;
        folder.path = (dir + "/top").toStdString();
        clearloft::Examined seen;
        QCOMPARE(clearloft::examine(AT_FDCWD, folder.path.c_str(), seen), 0);
        folder.identity = seen.identity;
        // The route holds the folders below the scanned one, from the top down, each with its name
        // and identity. For the item top/a/b/deep it is a, then b; the scanned folder is not in
        // it, as it has its own identity.
        for (const QByteArray &step : {QByteArray("/top/a"), QByteArray("/top/a/b")}) {
            QCOMPARE(clearloft::examine(AT_FDCWD, (dir + step).constData(), seen), 0);
            folder.route.push_back({step.split('/').last().toStdString(), seen.identity});
        }
        // For a folder as the item, b leaves the route and becomes the item: the route ends at the
        // folder that holds the item, never at the item itself.
        const bool folder_item = change == "folder";
        if (folder_item)
            folder.route.pop_back();
        ScanItem item;
        item.path = (dir + (folder_item ? "/top/a/b" : "/top/a/b/deep")).toStdString();
        item.name = folder_item ? "b" : "deep";
        item.type = folder_item ? "folder" : "file";
        QCOMPARE(clearloft::examine(AT_FDCWD, item.path.c_str(), seen), 0);
        item.identity = seen.identity;

        // The swap is made only now, after all identities have been recorded. It needs both steps:
        // the old folder moves aside first, since a link cannot be made under a name that is
        // taken.
        if (change == "link")
            QVERIFY(::rename((dir + "/top/a").constData(), (dir + "/top/a.old").constData()) == 0 &&
                    ::symlink((dir + "/elsewhere").constData(), (dir + "/top/a").constData()) == 0);
        if (change == "replaced")
            QVERIFY(::rename((dir + "/top/a/b").constData(), (dir + "/top/a/b.old").constData()) ==
                        0 &&
                    test_support::make_dir((dir + "/top/a/b").toStdString()) &&
                    write_file(dir + "/top/a/b/deep", "new"));
        // Chosen for both actions, because the trash is looked at in either case at the end.
        trash::set_platform(trash::Platform::freedesktop);

        StdoutCapture out;
        const std::vector<RemovalOutcome> result = to_trash
            ? FileScanner::trash_scanned(folder, {item})
            : FileScanner::remove_scanned(folder, {item});
        QCOMPARE(out.lines(), QByteArrayList{});
        QCOMPARE(outcome_summary(result, dir), QByteArrayList{outcome});
        // The rows say success only through the text of the outcome, and this reads it back to
        // decide what the disk must look like.
        const bool went = outcome.endsWith(": ok");
        if (went)
            QVERIFY(!exists(QByteArray::fromStdString(item.path)));
        for (const QByteArray &name : kept)
            QVERIFY2(exists(dir + '/' + name), name.constData());
        // The trash holds the bare name of the item, "deep" or "b", and not its route. When the
        // item was refused or simply removed, the trash must be empty.
        QCOMPARE(names_in(trash_files()),
                 to_trash && went ? QByteArrayList{QByteArray::fromStdString(item.name)}
                                  : QByteArrayList{});
    }

    void swap_after_the_check_data()
    {
        // "items" removes by path and "scanned" by the scan's items. The two other values both
        // mean trash_scanned and choose the kind of trash: "freedesktop", or "home" for the .Trash
        // folder in the home folder.
        QTest::addColumn<QByteArray>("api");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("at_rename");      // swapped right before the trash's rename
        // Names a file that can be read, hence ssh/key for the folder ssh. It is empty for plain
        // removals.
        QTest::addColumn<QByteArray>("in_trash"); // where it went, {trash}: the home trash

        const QByteArray none;
        QTest::newRow("remove_items: file")
            << QByteArray("items") << QByteArray("notes") << false << none;
        QTest::newRow("remove_items: folder")
            << QByteArray("items") << QByteArray("ssh") << false << none;
        QTest::newRow("remove_scanned: file")
            << QByteArray("scanned") << QByteArray("notes") << false << none;
        QTest::newRow("remove_scanned: folder")
            << QByteArray("scanned") << QByteArray("ssh") << false << none;
        QTest::newRow("trash_scanned, freedesktop: file")
            << QByteArray("freedesktop") << QByteArray("notes") << false
            << QByteArray("{trash}/notes");
        // After the trash folder is open and the .trashinfo written, the rename still takes
        // the entry of the folder that was checked.
        QTest::newRow("trash_scanned, freedesktop, at the rename: file")
            << QByteArray("freedesktop") << QByteArray("notes") << true
            << QByteArray("{trash}/notes");
        QTest::newRow("trash_scanned, freedesktop, at the rename: folder")
            << QByteArray("freedesktop") << QByteArray("ssh") << true
            << QByteArray("{trash}/ssh/key");
        QTest::newRow("trash_scanned, home trash: folder")
            << QByteArray("home") << QByteArray("ssh") << false
            << QByteArray("home/.Trash/ssh/key");
    }

    // The folder is swapped for a link in the instant after the item was checked and before
    // it goes: the removal still acts on the folder it checked, never where the link leads.
    void swap_after_the_check()
    {
        QFETCH(QByteArray, api);
        QFETCH(QByteArray, item);
        QFETCH(bool, at_rename);
        QFETCH(QByteArray, in_trash);

        const QByteArray dir = case_dir();
        QVERIFY(build_project(dir));
        const QByteArray proj = dir + "/proj";
        const Scan scanned = scan(proj);
        // Set only when the swap worked. The hook may be called more than once, and the short
        // circuit keeps a second call from swapping again. Checking it after the call shows both
        // that the hook was reached and that the change took place.
        bool swapped = false;
        const auto swap = [&](clearloft::folder_handle, const char *) {
            swapped = swapped || change_project("folder swapped for a link", dir);
        };
        (at_rename ? seams::before_trash_rename : seams::before_acting) = swap;
        // The hooks are global, and the function stored in them refers to this call's local
        // variables. They have to be cleared on every way out, including a failed check, or the
        // next removal would call into variables that no longer exist.
        Finally reset{[] {
            seams::before_acting = nullptr;
            seams::before_trash_rename = nullptr;
        }};

        StdoutCapture out;
        std::vector<RemovalOutcome> result;
        // Removal by path returns counts only. They are turned into one outcome, with an empty
        // reason for success, so that the comparison below serves all four ways.
        if (api == "items") {
            const std::string path = (proj + '/' + item).toStdString();
            const RemovalTally tally = FileScanner().remove_items({path});
            result.push_back({path, tally.failed ? "failed" : ""});
        } else if (api == "scanned") {
            result = FileScanner::remove_scanned(scanned.folder, only(scanned.items, item));
        } else {
            // The .Trash folder is made here because the home trash does not make one by itself,
            // as home_trash shows. The freedesktop rows ignore this home: their trash follows
            // XDG_DATA_HOME.
            const QByteArray home = dir + "/home";
            QVERIFY(test_support::make_dir(home.toStdString()) &&
                    test_support::make_dir((home + "/.Trash").toStdString()));
            qputenv("HOME", home);
            trash::set_platform(api == "home" ? trash::Platform::macos
                                              : trash::Platform::freedesktop);
            result = FileScanner::trash_scanned(scanned.folder, only(scanned.items, item));
            // Set back directly after the call, before the next check can leave the function.
            qputenv("HOME", home_);
        }
        QCOMPARE(out.lines(), QByteArrayList{});
        QVERIFY(swapped);
        QCOMPARE(outcome_summary(result, dir), QByteArrayList{"proj/" + item + ": ok"});
        // The item has left the folder that was checked, which now bears the name proj.old. This
        // shows that the removal went on working with the folder it had open and did not look its
        // path up again.
        QVERIFY(!exists(dir + "/proj.old/" + item));
        QCOMPARE(read_file(dir + "/etc/big") + read_file(dir + "/etc/ssh/key") +
                     read_file(dir + "/etc/notes"),
                 QByteArray("etc").repeated(250 + 75 + 50));
        if (!in_trash.isEmpty()) {
            // "{trash}/" is eight characters long, and trash_files() already ends in a slash, so
            // "{trash}/notes" becomes the path of notes in the trash. Other values are taken below
            // the case folder.
            const QByteArray where = in_trash.startsWith("{trash}")
                ? trash_files() + in_trash.mid(8)
                : dir + '/' + in_trash;
            // The content proves that the item came from proj: 75 times the name for ssh/key and
            // 50 times for notes. A file from etc would hold another word.
            QCOMPARE(read_file(where), QByteArray("proj").repeated(item == "ssh" ? 75 : 50));
        }
        if (!in_trash.startsWith("{trash}"))
            QCOMPARE(names_in(trash_files()), QByteArrayList{});
    }

    void entry_swapped_in_at_the_instant_data()
    {
        // Each row combines an action, the kind of the item and what the other user does at the
        // hook. Some rows change something at a second hook too, just before an entry is put back.
        QTest::addColumn<bool>("to_trash");
        QTest::addColumn<QByteArray>("item"); // notes, a file; ssh, a folder
        QTest::addColumn<QByteArray>("swap"); // what the other user does at that instant

        const QByteArray file("notes"), folder("ssh");
        const QByteArray entry("entry"), taken("name taken again"), renamed("folder renamed");
        QTest::newRow("Delete: a file") << false << file << entry;
        QTest::newRow("Delete: a folder") << false << folder << entry;
        QTest::newRow("Move to Trash: a file") << true << file << entry;
        QTest::newRow("Move to Trash: a folder") << true << folder << entry;
        // The entry found under the item's name is first taken aside and only then recognised as
        // the wrong one. If the name has been used again by that time, it cannot go back without
        // replacing the newcomer, so it stays where it is and the reason says where.
        QTest::newRow("Delete: a file, its name taken again before it is put back")
            << false << file << taken;
        QTest::newRow("Move to Trash: a folder, its name taken again before it is put back")
            << true << folder << taken;
        // The item is still the right one in the right folder, and only the folder has another
        // name. So it goes, and its description keeps the path under which the scan saw it.
        QTest::newRow("Move to Trash: its folder renamed, the scan's path recorded")
            << true << file << renamed;
        // The removal's own folder lies in a folder that user can write: they can rename it and
        // put a folder of theirs, holding an entry of the item's name, under its old name.
        QTest::newRow("Delete: a file, its name taken again and the removal's folder renamed")
            << false << file << QByteArray("name taken again, own folder renamed");
    }

    // Root removes a checked item from a folder another user can write. In the instant after
    // the check, that user renames the item away and another entry into its name: the entry
    // nobody ticked is never removed or trashed, and the item is left where that user put it.
    void entry_swapped_in_at_the_instant()
    {
        QFETCH(bool, to_trash);
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, swap);

        const QByteArray dir = case_dir();
        const QByteArray proj = dir + "/proj";
        // The content of the item that was scanned, read back at the end to show that it survived
        // under its new name. All swapped entries hold "victim" instead.
        const QByteArray mine = item == "ssh" ? "proj" : QByteArray("proj").repeated(50);
        QVERIFY(test_support::make_dir(proj.toStdString()) &&
                write_file(proj + "/notes", QByteArray("proj").repeated(50)) &&
                test_support::make_dir((proj + "/ssh").toStdString()) &&
                write_file(proj + "/ssh/key", "proj") &&
                write_file(proj + "/other-notes", "victim") &&
                test_support::make_dir((proj + "/other-ssh").toStdString()) &&
                write_file(proj + "/other-ssh/key", "victim"));
        // The other user needs to write in proj to rename its entries, and in the case folder to
        // rename proj itself. The modes are set by chmod because the process's mask takes bits
        // away from what mkdir is given.
        QVERIFY(::chmod(dir.constData(), 0777) == 0 && ::chmod(proj.constData(), 0777) == 0);
        // Lets files and folders be compared alike: for a folder it reads the file key inside it.
        const auto content = [](const QByteArray &path) {
            struct stat st {};
            return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)
                ? read_file(path + "/key")
                : read_file(path);
        };
        const Scan scanned = scan(proj);
        QCOMPARE(scanned.items.size(), std::size_t(4));

        const QByteArray at = proj + '/' + item;
        // Both count the calls that matter and are set far below zero when the other user's step
        // failed. The checks for exactly 1 below then catch a hook that never ran, one that ran
        // twice, and a change that did not work.
        int swapped = 0, taken_again = 0;
        seams::before_acting = [&](clearloft::folder_handle, const char *name) {
            // The name is tested first, so calls for other entries are not counted. The counter is
            // raised after its value is read: the first call for the item finds 0 and goes on,
            // later ones return.
            if (QByteArray(name) != item || swapped++)
                return;
            const bool done = swap == "folder renamed"
                ? as_other_user([&] {
                      return ::rename(proj.constData(), (dir + "/proj.renamed").constData()) == 0;
                  })
                : as_other_user([&] {
                      // Two renames make the swap: the checked item becomes notes.moved and
                      // other-notes becomes notes, or the same with ssh. The inode under the name
                      // is then another one, while the item itself is untouched.
                      return ::rename(at.constData(), (at + ".moved").constData()) == 0 &&
                          ::rename((proj + "/other-" + item).constData(), at.constData()) == 0;
                  });
            if (!done)
                swapped = -1000;
        };
        const bool own_renamed = swap == "name taken again, own folder renamed";
        seams::before_putting_back = [&](clearloft::folder_handle, const char *) {
            // Swaps of another kind return before the counter is touched, so their rows expect 0
            // here.
            if (!swap.startsWith("name taken again") || taken_again++)
                return;
            const bool done = as_other_user([&] {
                if (!write_file(at, "third"))
                    return false;
                if (!own_renamed)
                    return true;
                // The removal's own folder is found by how its name begins, since the rest of the
                // name is not known here.
                QByteArrayList own = names_in(proj);
                own.removeIf(
                    [](const QByteArray &name) { return !name.startsWith(".clearloft-"); });
                // value(0) gives an empty name when there is none, where first() would not be
                // allowed. The size is checked before anything is renamed, so this case ends in
                // failure and not in a wrong rename.
                const QByteArray decoy = proj + '/' + own.value(0);
                // The removal's folder is moved to own-moved and a new folder takes its old name,
                // with a file in it called like the item. A reason built from the old name would
                // now point at the decoy.
                return own.size() == 1 &&
                    ::rename(decoy.constData(), (proj + "/own-moved").constData()) == 0 &&
                    ::mkdir(decoy.constData(), 0755) == 0 &&
                    write_file(decoy + '/' + item, "decoy");
            });
            if (!done)
                taken_again = -1000;
        };
        Finally reset{[] {
            seams::before_acting = nullptr;
            seams::before_putting_back = nullptr;
        }};
        trash::set_platform(trash::Platform::freedesktop);

        const std::vector<RemovalOutcome> result = to_trash
            ? FileScanner::trash_scanned(scanned.folder, only(scanned.items, item))
            : FileScanner::remove_scanned(scanned.folder, only(scanned.items, item));
        // Checked before the outcomes, as without the swap those would say nothing about it.
        QCOMPARE(swapped, 1);
        QCOMPARE(taken_again, swap.startsWith("name taken again") ? 1 : 0);

        // Only a row with the file notes uses this change, so the names are written out here. The
        // two victims and ssh are still in the renamed folder, nothing else is left in it, and the
        // path in the .trashinfo is the scan's, not the new one.
        if (swap == "folder renamed") {
            // The item itself, which goes; its .trashinfo says where the scan found it.
            QCOMPARE(outcome_summary(result, dir), QByteArrayList{"proj/notes: ok"});
            QCOMPARE(names_in(dir + "/proj.renamed"),
                     (QByteArrayList{"other-notes", "other-ssh", "ssh"}));
            QCOMPARE(read_file(trash_files() + "notes"), mine);
            const QByteArray info = read_file(data_home_ + "/Trash/info/notes.trashinfo");
            QVERIFY2(info.contains("\nPath=" + proj + "/notes\n"), info.constData());
            return;
        }
        const QByteArray other = item == "ssh" ? "notes" : "ssh";
        // What must be left in proj. With notes as the item these are notes, notes.moved, ssh and
        // other-ssh: other-notes is missing from the list because it now bears the name notes.
        QByteArrayList names{item, item + ".moved", other, "other-" + other};
        QByteArray expected = "proj/" + item + ": changed since the scan";
        if (swap.startsWith("name taken again")) {
            // What was swapped in stays in the removal's own folder, which the reason names
            // where it is now.
            QByteArrayList own = names_in(proj);
            // The removal deletes its folder when it is done, but here it still holds the entry
            // that could not go back, so exactly one such name remains. In the row with the
            // renamed folder, this name belongs to the decoy and own-moved is the real one.
            own.removeIf([](const QByteArray &name) { return !name.startsWith(".clearloft-"); });
            QCOMPARE(own.size(), 1);
            names << own.first();
            if (own_renamed) {
                names << "own-moved";
                QCOMPARE(read_file(proj + '/' + own.first() + '/' + item), QByteArray("decoy"));
            }
            // The reason must give the place where the entry is now: proj/own-moved/notes in the
            // row with the renamed folder, and the folder's own name otherwise.
            const QByteArray kept_at =
                proj + '/' + (own_renamed ? QByteArray("own-moved") : own.first()) + '/' + item;
            expected +=
                "; what was found under its name could not be put back and is now at " + kept_at;
            QCOMPARE(content(kept_at), QByteArray("victim"));
            // The file that took the name in the meantime was not overwritten by the attempt to
            // put the entry back.
            QCOMPARE(read_file(at), QByteArray("third"));
        } else {
            QCOMPARE(content(at), QByteArray("victim"));
        }
        QCOMPARE(outcome_summary(result, dir), QByteArrayList{expected});
        // The item nobody could find under its name any more is whole where the other user put it.
        QCOMPARE(content(at + ".moved"), mine);
        std::sort(names.begin(), names.end());
        QCOMPARE(names_in(proj), names);
        QCOMPARE(names_in(trash_files()), QByteArrayList{});
        // The info folder is checked as well: a description written before the item was refused
        // has to be taken away again, or the trash would list something it does not have.
        QCOMPARE(names_in(data_home_ + "/Trash/info"), QByteArrayList{});
    }

    void own_folder_removed_data()
    {
        QTest::addColumn<bool>("to_trash");
        // With 1 the second attempt succeeds in a new folder. With 2 that one is removed too, and
        // the item is given up.
        QTest::addColumn<int>("times"); // how many times that user removes the removal's folder
        QTest::addColumn<QByteArrayList>("outcomes");

        const QByteArrayList done{"proj/notes: ok", "proj/ssh: ok"};
        // Only the item whose folder kept vanishing is refused. The next one is tried afresh and
        // goes.
        const QByteArrayList refused{"proj/notes: its folder changed since the scan",
                                     "proj/ssh: ok"};
        QTest::newRow("Delete: once, a new folder is made") << false << 1 << done;
        QTest::newRow("Move to Trash: once, a new folder is made") << true << 1 << done;
        QTest::newRow("Delete: again and again, the item stays") << false << 2 << refused;
        QTest::newRow("Move to Trash: again and again, the item stays") << true << 2 << refused;
    }

    // The removal's own folder is empty between items, and anyone who can write the scanned
    // folder can remove an empty folder of any owner. An item that then cannot be taken into
    // it is still in its place: it is never said to be gone.
    void own_folder_removed()
    {
        QFETCH(bool, to_trash);
        QFETCH(int, times);
        QFETCH(QByteArrayList, outcomes);

        const QByteArray dir = case_dir();
        const QByteArray proj = dir + "/proj";
        QVERIFY(test_support::make_dir(proj.toStdString()) &&
                write_file(proj + "/notes", "notes") &&
                test_support::make_dir((proj + "/ssh").toStdString()) &&
                write_file(proj + "/ssh/key", "key") && ::chmod(proj.constData(), 0777) == 0);
        const Scan scanned = scan(proj);
        QCOMPARE(scanned.items.size(), std::size_t(2));
        // Counts the removals that worked and becomes strongly negative when one fails. It must
        // end up equal to times, so the row with 2 also shows that the hook runs again for the
        // second attempt at the same item.
        int removed = 0;
        seams::before_acting = [&](clearloft::folder_handle, const char *name) {
            if (QByteArray(name) != "notes" || removed >= times)
                return;
            const bool done = as_other_user([&] {
                // rmdir only removes an empty folder. It works at this moment because the hook
                // runs before the item has been taken into the removal's folder.
                QByteArrayList own = names_in(proj);
                own.removeIf(
                    [](const QByteArray &entry) { return !entry.startsWith(".clearloft-"); });
                return own.size() == 1 && ::rmdir((proj + '/' + own.first()).constData()) == 0;
            });
            removed = done ? removed + 1 : -1000;
        };
        Finally reset{[] { seams::before_acting = nullptr; }};
        trash::set_platform(trash::Platform::freedesktop);

        // Put in a fixed order, with notes first: it is the item that gets disturbed, and ssh
        // after it shows that the removal recovers.
        std::vector<ScanItem> items = only(scanned.items, "notes");
        items.push_back(only(scanned.items, "ssh").at(0));
        const std::vector<RemovalOutcome> result = to_trash
            ? FileScanner::trash_scanned(scanned.folder, items)
            : FileScanner::remove_scanned(scanned.folder, items);
        QCOMPARE(removed, times);
        QCOMPARE(outcome_summary(result, dir), outcomes);
        // The expected outcomes decide what the disk must show, so rows cannot ask for one and
        // check the other. A refused item must still be in proj, and no folder of the removal's
        // own may be left beside it.
        const bool kept = outcomes.first() != "proj/notes: ok";
        QCOMPARE(names_in(proj), kept ? QByteArrayList{"notes"} : QByteArrayList{});
        QCOMPARE(names_in(trash_files()),
                 to_trash ? (kept ? QByteArrayList{"ssh"} : QByteArrayList{"notes", "ssh"})
                          : QByteArrayList{});
    }

    void full_file_system_data()
    {
        QTest::addColumn<bool>("small_file_system"); // else the folder's making is failed
        QTest::addColumn<int>("mode");               // of the folder that holds the item
        QTest::addColumn<QByteArray>("outcome");
        // Two ways of running out of room times two modes give four rows. The outcome depends on
        // the mode alone: taking the item aside guards against others who can write the folder,
        // and with 0755 there are none, so the item may go directly by its name.
        for (const bool small : {true, false}) {
            const char *how = small ? "a small file system" : "making the folder failed";
            QTest::addRow("%s, a folder only its owner can change: removed by name", how)
                << small << 0755 << QByteArray("ok");
            QTest::addRow("%s, a folder others can write: refused", how)
                << small << 0777 << QByteArray("No space left on device");
        }
    }

    // A file system with no room for one more folder: the item cannot be taken aside first.
    // Where no one else can change its folder it is removed where it is; elsewhere nothing is.
    // A small file system of its own, in a mount namespace, where one may be made; everywhere,
    // the making of the removal's folder failed as on a full one.
    void full_file_system()
    {
        QFETCH(bool, small_file_system);
        QFETCH(int, mode);
        QFETCH(QByteArray, outcome);
        const QByteArray dir = case_dir();
        const QByteArray full = dir + "/full";
        QVERIFY(test_support::make_dir(full.toStdString()));
        const QByteArray folder = full + "/folder";

        // Reports what went wrong as text instead of using the QtTest macros, because it may run
        // in the child process, where they would have no effect. An empty text means that
        // everything held.
        const auto remove = [&]() -> QByteArray {
            // chmod follows mkdir because the process's mask would otherwise turn 0777 into
            // something stricter, and the row meant for a shared folder would test a private one.
            if (::mkdir(folder.constData(), 0755) != 0 ||
                ::chmod(folder.constData(), mode_t(mode)) != 0 ||
                !write_file(folder + "/file", "file"))
                return "cannot prepare the folder";
            if (small_file_system) {
                // Makes one-byte files until no more can be made; with 16 inodes on the file
                // system that is soon. The loop has no body, as the work is done in its condition.
                for (int i = 0; write_file(full + "/filler" + QByteArray::number(i), "x"); ++i) {}
                // Confirms that it is a new folder that fails, and for lack of room. If one could
                // still be made, the removal would take its normal way and the case would pass
                // without testing anything.
                if (::mkdir((folder + "/probe").constData(), 0700) == 0 || errno != ENOSPC)
                    return "the tmpfs still has room";
            }
            // In the child process no scan can run, so the one item is described by hand; the
            // other rows go the same way to keep one path through the code.
            const Scan scanned = by_hand(folder, {"file"});
            const QByteArrayList got =
                outcome_summary(FileScanner::remove_scanned(scanned.folder, scanned.items), full);
            QByteArray errors;
            if (got != QByteArrayList{"folder/file: " + outcome})
                errors += "got " + got.join(" | ") + '\n';
            if (exists(folder + "/file") != (outcome != "ok"))
                errors +=
                    "the file is " + QByteArray(exists(folder + "/file") ? "" : "not ") + "there\n";
            // At most the file itself may be there. A second name would be something that the
            // removal made and did not take away.
            if (names_in(folder).size() > 1)
                errors += "left in the folder: " + names_in(folder).join(", ") + '\n';
            return errors;
        };

        if (!small_file_system) {
            // The hook returns the error that making the removal's folder should meet. This needs
            // no mount and no rights, so these rows run everywhere.
            seams::own_folder_error = [](clearloft::folder_handle) { return ENOSPC; };
            Finally reset{[] { seams::own_folder_error = nullptr; }};
            const QByteArray report = remove();
            QVERIFY2(report.isEmpty(), report.constData());
            return;
        }
        QByteArray skip;
        const QByteArray report = in_own_mount_namespace(
            [&]() -> QByteArray {
                // Mounted over the folder full, which hides what was there. That is why the folder
                // and the file are made inside remove(), after the mount, and not before the fork.
                if (::mount("none", full.constData(), "tmpfs", 0, "nr_inodes=16") != 0)
                    return "SKIP:" + QByteArray(std::strerror(errno));
                return remove();
            },
            skip);
        if (!skip.isEmpty())
            QSKIP("mounting is not allowed here: " + skip);
        QVERIFY2(report.isEmpty(), report.constData());
    }

    void stop_and_progress_data()
    {
        // Progress calls are counted from 1, so neither 0 nor -1 ever matches one; 0 is handled
        // separately, by asking for the stop before the removal starts.
        QTest::addColumn<int>("stop_at"); // progress call that asks to stop; -1 none, 0 before
        QTest::addColumn<QByteArrayList>("calls");
        QTest::addColumn<QByteArrayList>("gone");

        QTest::newRow("runs to the end") << -1 << QByteArrayList{"0/3 big", "1/3 ssh", "2/3 notes"}
                                         << QByteArrayList{"big", "ssh", "notes"};
        // The stop is asked for in the call that announces big, before big is removed. It still
        // goes, because a stop takes effect between items and not within one.
        QTest::newRow("stop while the first item goes")
            << 1 << QByteArrayList{"0/3 big"} << QByteArrayList{"big"};
        // The stop comes when the last item is already under way, so the result is the same as
        // without one.
        QTest::newRow("stop while the last item goes")
            << 3 << QByteArrayList{"0/3 big", "1/3 ssh", "2/3 notes"}
            << QByteArrayList{"big", "ssh", "notes"};
        QTest::newRow("stopped before it begins") << 0 << QByteArrayList{} << QByteArrayList{};
    }

    // Stop ends after the item under way; the items not begun are untouched and get no outcome.
    void stop_and_progress()
    {
        QFETCH(int, stop_at);
        QFETCH(QByteArrayList, calls);
        QFETCH(QByteArrayList, gone);

        const QByteArray dir = case_dir();
        QVERIFY(build_project(dir));
        const Scan scanned = scan(dir + "/proj");

        std::stop_source stop;
        // A stop that is already requested must prevent even the first progress call, as the empty
        // list of calls in that row says.
        if (stop_at == 0)
            stop.request_stop();
        QByteArrayList seen;
        RemovalControl control;
        control.stop = stop.get_token();
        control.progress = [&](std::size_t done, std::size_t total, const std::string &path) {
            // The path comes as a whole, and "/proj/" is six characters long, so cutting the
            // folder and six more leaves the bare name. The first number counts the items finished
            // before this one: "0/3 big" is the first call.
            seen << QByteArray::number(qulonglong(done)) + '/' +
                    QByteArray::number(qulonglong(total)) + ' ' +
                    QByteArray::fromStdString(path).mid(dir.size() + 6);
            // The entry was added just above, so the size is the number of this call.
            if (int(seen.size()) == stop_at)
                stop.request_stop();
        };
        const std::vector<RemovalOutcome> result =
            FileScanner::remove_scanned(scanned.folder, scanned.items, control);
        QCOMPARE(seen, calls);
        // Items that were not begun have no outcome at all, rather than one that says they failed.
        // A caller can therefore learn from the length how far the removal came.
        QCOMPARE(result.size(), std::size_t(gone.size()));
        for (const QByteArray name : {"big", "ssh", "notes"})
            QCOMPARE(exists(dir + "/proj/" + name), !gone.contains(name));
    }

    void mounts_are_never_entered_data()
    {
        QTest::addColumn<QByteArray>("mount");  // tmpfs, bind, read-only tmpfs
        QTest::addColumn<QByteArray>("at");     // where, below the case folder
        QTest::addColumn<QByteArray>("api");    // items, scanned, trash
        QTest::addColumn<QByteArray>("target"); // the item given
        // Most rows expect the exact reason with the place of the mount. For "*" the wording is
        // left open, and only the reason for mounts is ruled out.
        QTest::addColumn<QByteArray>("reason"); // "*": any reason of the trash's own
        QTest::addColumn<QByteArrayList>("kept");

        const QByteArray items("items"), scanned("scanned"), trash("trash");
        QTest::newRow("tmpfs inside a tree")
            << QByteArray("tmpfs") << QByteArray("tree/sub") << items << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree/sub")
            << QByteArrayList{"tree/sub/data"};
        // A bind mount of the same file system has the same device number as the tree around it,
        // so comparing device numbers would not find it. The files below it are those of outside,
        // which would be lost.
        QTest::newRow("bind mount of the same file system inside a tree")
            << QByteArray("bind") << QByteArray("tree/sub") << items << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree/sub")
            << QByteArrayList{"tree/sub/keep", "outside/keep"};
        // A single file can be a mount point as well, so looking at folders only would not be
        // enough.
        QTest::newRow("file bound over a file inside a tree")
            << QByteArray("bind file") << QByteArray("tree/a") << items << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree/a")
            << QByteArrayList{"outside/keep"};
        // The item itself is the mount point here, and nothing above it was entered. It has to be
        // recognised before its content is touched, not only when a walk crosses into it.
        QTest::newRow("item that is a tmpfs mount point")
            << QByteArray("tmpfs") << QByteArray("tree/sub") << items << QByteArray("tree/sub")
            << QByteArray("another file system is mounted at {dir}/tree/sub")
            << QByteArrayList{"tree/sub/data"};
        QTest::newRow("item that is a bind mount point")
            << QByteArray("bind") << QByteArray("tree/sub") << items << QByteArray("tree/sub")
            << QByteArray("another file system is mounted at {dir}/tree/sub")
            << QByteArrayList{"tree/sub/keep"};
        // The scan comes first: mounting then changes no identity the scan recorded, as a bind
        // mount of a folder over itself keeps its device and inode.
        QTest::newRow("scanned tree with a tmpfs inside")
            << QByteArray("tmpfs") << QByteArray("tree/sub") << scanned << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree/sub")
            << QByteArrayList{"tree/sub/data"};
        QTest::newRow("scanned item bound over itself")
            << QByteArray("bind itself") << QByteArray("tree") << scanned << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree")
            << QByteArrayList{"tree/a", "tree/sub/b"};
        QTest::newRow("trash: scanned item bound over itself")
            << QByteArray("bind itself") << QByteArray("tree") << trash << QByteArray("tree")
            << QByteArray("another file system is mounted at {dir}/tree")
            << QByteArrayList{"tree/a", "tree/sub/b"};
        // The item lies inside the read-only mount and is not a mount point itself, so the check
        // for mounts must let it pass. The failure has to come from the trash, and the item stays.
        QTest::newRow("trash: read-only volume keeps the item")
            << QByteArray("read-only bind itself") << QByteArray("tree") << trash
            << QByteArray("tree/a") << QByteArray("*") << QByteArrayList{"tree/a"};
    }

    // Mounts are made in a child with its own mount namespace; the removal runs there too.
    void mounts_are_never_entered()
    {
        QFETCH(QByteArray, mount);
        QFETCH(QByteArray, at);
        QFETCH(QByteArray, api);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArrayList, kept);

        const QByteArray dir = case_dir();
        const auto d = [&](const char *name) {
            return test_support::make_dir((dir + '/' + name).toStdString());
        };
        QVERIFY(d("tree") && write_file(dir + "/tree/a", "a") && d("tree/sub") &&
                write_file(dir + "/tree/sub/b", "b") && d("outside") &&
                write_file(dir + "/outside/keep", "keep"));
        // Set before the fork, so that the child starts with it.
        trash::set_platform(trash::Platform::freedesktop);

        // Scanned here: a walk's threads cannot start in a child forked from threads.
        const QByteArray path = dir + '/' + target;
        // The folder that holds the target is scanned, not the target: for "tree/sub" that is tree
        // with the item sub, and for "tree" the case folder with the item tree. The identities are
        // taken before anything is mounted.
        const QByteArray parent = path.left(path.lastIndexOf('/'));
        const Scan scanned = scan(parent);
        const std::vector<ScanItem> chosen = only(scanned.items, path.mid(parent.size() + 1));
        QCOMPARE(chosen.size(), std::size_t(1));

        QByteArray skip;
        const QByteArray report = in_own_mount_namespace(
            [&]() -> QByteArray {
                const QByteArray where = dir + '/' + at;
                int rc = 0;
                if (mount == "bind")
                    rc = ::mount((dir + "/outside").constData(), where.constData(), nullptr,
                                 MS_BIND, nullptr);
                else if (mount == "bind file")
                    rc = ::mount((dir + "/outside/keep").constData(), where.constData(), nullptr,
                                 MS_BIND, nullptr);
                else if (mount.endsWith("bind itself"))
                    rc = ::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr);
                else
                    rc = ::mount("none", where.constData(), "tmpfs", 0, nullptr);
                // Linux does not apply the read-only flag when a bind mount is made, so a second
                // call changes the finished mount.
                if (rc == 0 && mount.startsWith("read-only"))
                    rc = ::mount(nullptr, where.constData(), nullptr,
                                 MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
                if (rc != 0)
                    return "SKIP:" + QByteArray(std::strerror(errno));
                // Written after the mount, so the file lies on the tmpfs. It disappears with the
                // namespace, and the check that it is kept has to run in the child.
                if (mount == "tmpfs" && !write_file(where + "/data", "data"))
                    return "cannot write on the tmpfs";

                QByteArrayList got;
                // Removal by path prints its message. The outcomes of the two other ways are put
                // into the same form, so one expected line serves for all three, also for the
                // trash.
                if (api == "items") {
                    StdoutCapture out;
                    FileScanner().remove_items({path.toStdString()});
                    got = out.lines();
                } else {
                    for (const RemovalOutcome &outcome : api == "trash"
                             ? FileScanner::trash_scanned(scanned.folder, chosen)
                             : FileScanner::remove_scanned(scanned.folder, chosen))
                        got << "Error removing " + path + ": " +
                                QByteArray::fromStdString(outcome.reason);
                }
                QByteArray errors;
                const QByteArray expected =
                    "Error removing " + path + ": " + QByteArray(reason).replace("{dir}", dir);
                if (reason == "*") {
                    // One line, with a reason after the colon, and not the reason for mounts. A
                    // success would end in ": " with nothing behind it, and so fails this test.
                    if (got.size() != 1 || got[0].endsWith(": ") || got[0].contains("mounted at"))
                        errors +=
                            "a reason of the trash's own expected, got: " + got.join(" | ") + '\n';
                } else if (got != QByteArrayList{expected}) {
                    errors += "expected: " + expected + "\n     got: " + got.join(" | ") + '\n';
                }
                for (const QByteArray &name : kept)
                    if (!exists(dir + '/' + name))
                        errors += "removed: " + name + '\n';
                return errors;
            },
            skip);
        if (!skip.isEmpty())
            QSKIP("mounting is not allowed here: " + skip);
        QVERIFY2(report.isEmpty(), report.constData());
        // Read in the parent, after the child's mounts are gone, from the trash on the file system
        // both share.
        QCOMPARE(names_in(trash_files()), QByteArrayList{});
    }

    // What Clearloft puts in the trash, the desktop's own tool lists and puts back, to the
    // byte: a file, a folder, a name with a space and a "%", and a name that is not UTF-8.
    void desktop_tools_list_and_restore()
    {
        const QByteArray dir = case_dir();
        QVERIFY(write_file(dir + "/report.txt", "report") &&
                test_support::make_dir((dir + "/photos").toStdString()) &&
                test_support::make_dir((dir + "/photos/2024").toStdString()) &&
                write_file(dir + "/photos/2024/a.jpg", "jpeg") &&
                write_file(dir + '/' + latin1_name, "latin1") &&
                write_file(dir + "/100% sure", "percent"));
        // The folder is scanned as a whole, so its four entries go in one call and the folder is
        // empty afterwards.
        const Scan scanned = scan(dir);
        QCOMPARE(scanned.items.size(), std::size_t(4));
        trash::set_platform(trash::Platform::freedesktop);
        for (const RemovalOutcome &outcome :
             FileScanner::trash_scanned(scanned.folder, scanned.items))
            QVERIFY2(outcome.succeeded(), outcome.reason.c_str());
        QCOMPARE(names_in(dir), QByteArrayList{});
        // The path in a .trashinfo is written with escapes, byte for byte: the single byte E9
        // becomes %E9. The file itself bears the name unescaped.
        const QByteArray latin1_info =
            read_file(data_home_ + "/Trash/info/" + latin1_name + ".trashinfo");
        QVERIFY2(latin1_info.contains("\nPath=" + dir + "/caf%E9\n"), latin1_info.constData());
        // The percent sign has to be escaped too, as %25, and the space as %20. Left as it is, the
        // sign would be read as the start of an escape when the item is restored.
        QVERIFY(read_file(data_home_ + "/Trash/info/100% sure.trashinfo")
                    .contains("\nPath=" + dir + "/100%25%20sure\n"));

        QByteArray error;
        const QByteArray listed = desktop_trash_tool({QStringLiteral("--list")}, error);
        // Without gvfs, gio has no trash:// to list (script/bootstrap installs it).
        if (error.startsWith("dbus-run-session") || error.contains("Operation not supported"))
            QSKIP(error.constData());
        QVERIFY2(error.isEmpty(), error.constData());
        QStringList uris;
        QByteArrayList originals;
        // Each line of the listing holds the item's address in the trash, a tab and the path it
        // came from. The addresses are kept to be given to the restore command.
        for (const QByteArray &line : listed.trimmed().split('\n')) {
            const QByteArrayList fields = line.split('\t');
            QCOMPARE(fields.size(), 2);
            uris << QString::fromUtf8(fields[0]);
            originals << fields[1];
        }
        // The tool lists in no fixed order. Only the addresses are sorted, so uris and originals
        // no longer match by position; the originals are searched by content.
        std::sort(uris.begin(), uris.end());
        QCOMPARE(uris,
                 (QStringList{QStringLiteral("trash:///100%25%20sure"),
                              QStringLiteral("trash:///caf%E9"), QStringLiteral("trash:///photos"),
                              QStringLiteral("trash:///report.txt")}));
        // The fourth original, whose name is not UTF-8, is not compared here, as its printed form
        // is up to the tool.
        for (const QByteArray name : {"100% sure", "photos", "report.txt"})
            QVERIFY2(originals.contains(dir + '/' + name), listed.constData());

        // All four go back in one call. The same error variable is used again, which is right only
        // because it was found empty above.
        desktop_trash_tool(QStringList{QStringLiteral("--restore")} + uris, error);
        QVERIFY2(error.isEmpty(), error.constData());
        QCOMPARE(read_file(dir + "/report.txt"), QByteArray("report"));
        QCOMPARE(read_file(dir + "/photos/2024/a.jpg"), QByteArray("jpeg"));
        QCOMPARE(read_file(dir + "/100% sure"), QByteArray("percent"));
        QCOMPARE(names_in(trash_files()), QByteArrayList{});

        // gio (GLib 2.74) puts a name that is not UTF-8 back under its escaped display form
        // ("caf\xe9"), whoever trashed it: the entry it restores must be the one it makes of
        // its own trashing of the same file, and the day it restores the bytes, so will ours.
        QByteArrayList restored = names_in(dir);
        restored.removeAll("100% sure");
        restored.removeAll("photos");
        restored.removeAll("report.txt");
        // With the three known names taken out, the one left over is the file whose name the tool
        // chose. Its content tells that it is the right one.
        QCOMPARE(restored.size(), 1);
        QCOMPARE(read_file(dir + '/' + restored.first()), QByteArray("latin1"));
        // The file is set back under its true name, so that the tool itself can trash it and its
        // description can be compared with ours.
        QVERIFY(::unlink((dir + '/' + restored.first()).constData()) == 0 &&
                write_file(dir + '/' + latin1_name, "latin1"));
        // A name that is not UTF-8 cannot pass through QProcess's arguments: the shell finds it.
        QProcess own;
        // The shell gets the folder as $0 and completes the pattern from the names on disk, which
        // hands their bytes to gio unchanged. exec makes gio's exit status that of the process.
        own.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec gio trash \"$0\"/caf?"),
                   QFile::decodeName(dir)});
        QVERIFY(own.waitForFinished() && own.exitCode() == 0);
        const QByteArray own_info =
            read_file(data_home_ + "/Trash/info/" + latin1_name + ".trashinfo");
        // Everything before the date must be the same, and that includes the escaped path. The
        // date is left out because the two were trashed at different moments.
        QCOMPARE(own_info.left(own_info.indexOf("DeletionDate=")),
                 latin1_info.left(latin1_info.indexOf("DeletionDate=")));
        desktop_trash_tool({QStringLiteral("--restore"), QStringLiteral("trash:///caf%E9")}, error);
        QVERIFY2(error.isEmpty(), error.constData());
        // The tool restored its own item under the very name it had given to ours.
        QVERIFY(exists(dir + '/' + restored.first()));
    }

    void top_folder_trash_data()
    {
        // Every row has an item on a mount of its own. It cannot be renamed into the home trash,
        // so the trash of the mount's top folder is used, or the item is refused.
        QTest::addColumn<QByteArray>("mount");   // tmpfs, or a bind mount of this file system
        QTest::addColumn<QByteArray>("prepare"); // what the top folder holds before
        QTest::addColumn<QByteArray>("reason");  // empty: moved; {top} the mount point
        QTest::addColumn<QByteArray>("landed");  // where the item went, below the top folder

        const QByteArray tmpfs("tmpfs"), none;
        // The number is that of the user, 0 for root. The folder is made when there is nothing to
        // use.
        QTest::newRow("no trash yet: .Trash-0 is made")
            << tmpfs << QByteArray("nothing") << none << QByteArray(".Trash-0");
        QTest::newRow("shared .Trash with the sticky bit")
            << tmpfs << QByteArray(".Trash sticky") << none << QByteArray(".Trash/0");
        // The shared .Trash is open to every user: a folder of their own made under this
        // user's number is never taken for this user's.
        QTest::newRow("shared .Trash whose 0 is another user's is passed over")
            << tmpfs << QByteArray(".Trash sticky, 0 another user's") << none
            << QByteArray(".Trash-0");
        QTest::newRow("shared .Trash without the sticky bit is passed over")
            << tmpfs << QByteArray(".Trash plain") << none << QByteArray(".Trash-0");
        QTest::newRow("shared .Trash that is a link is passed over")
            << tmpfs << QByteArray(".Trash link") << none << QByteArray(".Trash-0");
        // A .Trash that will not do is passed over in favour of .Trash-0. When .Trash-0 itself
        // will not do, the item is refused with the reason and stays in its place.
        QTest::newRow("refused: .Trash-0 is a link")
            << tmpfs << QByteArray(".Trash-0 link")
            << QByteArray("the trash folder {top}/.Trash-0 is a symbolic link") << none;
        QTest::newRow("refused: .Trash-0 is a file")
            << tmpfs << QByteArray(".Trash-0 file")
            << QByteArray("the trash folder {top}/.Trash-0 is not a folder") << none;
        QTest::newRow("refused: .Trash-0 is another user's")
            << tmpfs << QByteArray(".Trash-0 other user")
            << QByteArray("the trash folder {top}/.Trash-0 belongs to another user") << none;
        // The levels below are checked as well: a proper .Trash-0 does not help when its files
        // folder leads elsewhere.
        QTest::newRow("refused: .Trash-0/files is a link")
            << tmpfs << QByteArray(".Trash-0/files link")
            << QByteArray("the trash folder {top}/.Trash-0/files is a symbolic link") << none;
        // The home trash lies on the same file system, but a rename cannot cross mounts.
        QTest::newRow("bind mount of the home trash's file system")
            << QByteArray("bind") << QByteArray("nothing") << none << QByteArray(".Trash-0");
    }

    // An item on another mount than the home trash goes to its mount's top folder's trash,
    // each level of which is checked; mounts are made in a child with its own mount namespace.
    void top_folder_trash()
    {
        QFETCH(QByteArray, mount);
        QFETCH(QByteArray, prepare);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, landed);

        const QByteArray dir = case_dir();
        // top becomes the mount point. The folders bound and elsewhere lie outside it: the first
        // is what the bind row mounts there, the second is where the planted links lead.
        const QByteArray top = dir + "/top";
        QVERIFY(test_support::make_dir(top.toStdString()) &&
                test_support::make_dir((dir + "/bound").toStdString()) &&
                test_support::make_dir((dir + "/elsewhere").toStdString()));
        trash::set_platform(trash::Platform::freedesktop);

        QByteArray skip;
        const QByteArray report = in_own_mount_namespace(
            [&]() -> QByteArray {
                const int rc = mount == "bind"
                    ? ::mount((dir + "/bound").constData(), top.constData(), nullptr, MS_BIND,
                              nullptr)
                    : ::mount("none", top.constData(), "tmpfs", 0, nullptr);
                if (rc != 0)
                    return "SKIP:" + QByteArray(std::strerror(errno));
                // Made before the mount and reachable in the child, so anything that went through
                // a link would be found in it.
                const QByteArray sticky = dir + "/elsewhere";
                bool ready = test_support::make_dir((top + "/folder").toStdString()) &&
                    write_file(top + "/folder/item", "item");
                // Everything in the top folder is prepared after the mount, which hides what was
                // there. chmod sets the full mode, with 01000 as the sticky bit, since mkdir's
                // mode is reduced by the process's mask.
                if (prepare.startsWith(".Trash sticky") || prepare == ".Trash plain")
                    ready = ready && ::mkdir((top + "/.Trash").constData(), 0777) == 0 &&
                        ::chmod((top + "/.Trash").constData(),
                                prepare == ".Trash plain" ? 0777 : 01777) == 0;
                else if (prepare == ".Trash link")
                    ready = ready && ::chmod(sticky.constData(), 01777) == 0 &&
                        ::symlink(sticky.constData(), (top + "/.Trash").constData()) == 0;
                else if (prepare == ".Trash-0 link")
                    ready = ready &&
                        ::symlink(sticky.constData(), (top + "/.Trash-0").constData()) == 0;
                else if (prepare == ".Trash-0 file")
                    ready = ready && write_file(top + "/.Trash-0", "file");
                else if (prepare == ".Trash-0 other user")
                    ready = ready && ::mkdir((top + "/.Trash-0").constData(), 0700) == 0 &&
                        ::chown((top + "/.Trash-0").constData(), 65534, 65534) == 0;
                else if (prepare == ".Trash-0/files link")
                    ready = ready && ::mkdir((top + "/.Trash-0").constData(), 0700) == 0 &&
                        ::symlink(sticky.constData(), (top + "/.Trash-0/files").constData()) == 0;
                // Runs in addition to the branch that made the shared .Trash. The three folders
                // get another owner and are open to everyone, so root could put the item there
                // without an error; only a check of the owner prevents it.
                if (prepare == ".Trash sticky, 0 another user's")
                    for (const char *part : {"/.Trash/0", "/.Trash/0/files", "/.Trash/0/info"})
                        ready = ready && ::mkdir((top + part).constData(), 0777) == 0 &&
                            ::chown((top + part).constData(), 65534, 65534) == 0;
                if (!ready)
                    return "cannot prepare the top folder";
                // The child cannot run a scan, and the item exists only in the child's mount, so
                // it is described here.
                const Scan scanned = by_hand(top + "/folder", {"item"});
                const std::vector<RemovalOutcome> result =
                    FileScanner::trash_scanned(scanned.folder, scanned.items);

                QByteArray errors;
                const QByteArray expected = "folder/item: " +
                    (reason.isEmpty() ? QByteArray("ok")
                                      : QByteArray(reason).replace("{top}", top));
                if (outcome_summary(result, top) != QByteArrayList{expected})
                    errors += "expected " + expected + ", got " +
                        outcome_summary(result, top).join(" | ");
                if (reason.isEmpty()) {
                    const QByteArray info = read_file(top + '/' + landed + "/info/item.trashinfo");
                    if (read_file(top + '/' + landed + "/files/item") != "item")
                        errors += "\nnot in " + landed;
                    // On a mount the path is written relative to the top folder, here folder/item,
                    // and not from the root, so that it stays right when the volume is mounted
                    // elsewhere. The date has no zone. The pattern covers the whole text, so an
                    // additional line would fail too.
                    if (!QRegularExpression(
                             "^\\[Trash Info\\]\nPath=folder/item\n"
                             "DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")
                             .match(QString::fromLatin1(info))
                             .hasMatch())
                        errors += "\ntrash info: " + info;
                    // The folder that holds files and info may be entered by its owner only,
                    // whether it is .Trash-0 or the 0 inside a shared .Trash.
                    struct stat st {};
                    if (::lstat((top + '/' + landed).constData(), &st) != 0 ||
                        (st.st_mode & 07777) != 0700)
                        errors += "\nnot mode 700: " + landed;
                } else if (read_file(top + "/folder/item") != "item") {
                    errors += "\nthe item moved";
                }
                if (!names_in(sticky).isEmpty() && prepare != ".Trash link")
                    errors += "\nsomething went through the link";
                if (prepare == ".Trash sticky, 0 another user's" &&
                    (!names_in(top + "/.Trash/0/files").isEmpty() ||
                     !names_in(top + "/.Trash/0/info").isEmpty()))
                    errors += "\nin another user's trash";
                // The home trash must stay empty even when the item was refused: copying it there
                // is no way out.
                if (!names_in(trash_files()).isEmpty())
                    errors += "\nin the home trash";
                return errors;
            },
            skip);
        if (!skip.isEmpty())
            QSKIP("mounting is not allowed here: " + skip);
        QVERIFY2(report.isEmpty(), report.constData());
    }

    void trash_refuses_items_holding_mounts_data()
    {
        // Both ways in are tried because they report differently, one by a printed line and one by
        // an outcome.
        QTest::addColumn<bool>("by_path"); // move_to_trash, else trash_scanned
        QTest::newRow("trash_scanned") << false;
        QTest::newRow("move_to_trash") << true;
    }

    // A folder holding a tmpfs and a bind mount of an outside folder: moving it would carry both
    // live mounts into the trash, and emptying the trash would then empty the outside folder.
    void trash_refuses_items_holding_mounts()
    {
        QFETCH(bool, by_path);
        const QByteArray dir = case_dir();
        const QByteArray tree = dir + "/tree";
        QVERIFY(test_support::make_dir(tree.toStdString()) && write_file(tree + "/a", "a") &&
                test_support::make_dir((tree + "/cache").toStdString()) &&
                test_support::make_dir((tree + "/deep").toStdString()) &&
                test_support::make_dir((tree + "/deep/link").toStdString()) &&
                test_support::make_dir((dir + "/outside").toStdString()) &&
                write_file(dir + "/outside/keep", "keep"));
        trash::set_platform(trash::Platform::freedesktop);
        // Taken before the fork and before the mounts. The tree's own identity does not change
        // when something is mounted inside it, so only a search of the tree can find the mounts.
        const Scan scanned = scan(dir);

        QByteArray skip;
        const QByteArray report = in_own_mount_namespace(
            [&]() -> QByteArray {
                // One mount directly in the tree and one a level deeper. Removing through the
                // second would reach the files of outside.
                if (::mount("none", (tree + "/cache").constData(), "tmpfs", 0, nullptr) != 0 ||
                    ::mount((dir + "/outside").constData(), (tree + "/deep/link").constData(),
                            nullptr, MS_BIND, nullptr) != 0)
                    return "SKIP:" + QByteArray(std::strerror(errno));
                if (!write_file(tree + "/cache/data", "data"))
                    return "cannot write on the tmpfs";
                QByteArrayList got;
                if (by_path) {
                    StdoutCapture out;
                    FileScanner().move_to_trash({tree.toStdString()});
                    got = out.lines();
                } else {
                    got = outcome_summary(
                        FileScanner::trash_scanned(scanned.folder, only(scanned.items, "tree")),
                        dir);
                }
                // The two differ only in the words before the reason. The tree is refused as one
                // item, with one mount named for the two it holds.
                const QByteArray expected = by_path
                    ? "Error moving " + tree + " to trash: another file system is mounted at " +
                        tree + "/cache"
                    : "tree: another file system is mounted at " + tree + "/cache";
                QByteArray errors;
                if (got != QByteArrayList{expected})
                    errors += "expected " + expected + "\n     got " + got.join(" | ") + '\n';
                // Read through the live mounts, so this has to happen in the child.
                for (const QByteArray &path :
                     {tree + "/a", tree + "/cache/data", tree + "/deep/link/keep"})
                    if (!exists(path))
                        errors += "gone: " + path + '\n';
                if (!names_in(trash_files()).isEmpty())
                    errors += "something is in the trash\n";
                return errors;
            },
            skip);
        if (!skip.isEmpty())
            QSKIP("mounting is not allowed here: " + skip);
        QVERIFY2(report.isEmpty(), report.constData());
        // Read again in the parent, where nothing is mounted: this is the real file behind the
        // bind mount.
        QCOMPARE(read_file(dir + "/outside/keep"), QByteArray("keep"));
    }

    void protected_items_data()
    {
        // Whether the folder of package lists has any lists in it. Without them the system's
        // top-level folders are protected by name.
        QTest::addColumn<bool>("with_lists");
        QTest::addColumn<QByteArray>("path"); // {home}, {trash}: the fixture's
        QTest::addColumn<QByteArray>("reason");
        // The reason without the name of the package, so that many items refused for the same
        // cause can be shown as one group.
        QTest::addColumn<QByteArray>("group");

        const QByteArray none;
        const auto package = [](const char *name) {
            return "part of the installed package " + QByteArray(name) +
                "; remove it with the package manager";
        };
        const QByteArray installed("part of an installed package");
        const QByteArray top_level("a top-level folder of the system");
        QTest::newRow("the root folder") << true << QByteArray("/") << QByteArray("the root folder")
                                         << QByteArray("the root folder");
        QTest::newRow("the root folder, no lists")
            << false << QByteArray("//") << QByteArray("the root folder")
            << QByteArray("the root folder");
        // The lists of apt and coreutils both name /usr/bin, and the first by name is given.
        QTest::newRow("a folder many packages list: the first by name")
            << true << QByteArray("/usr/bin") << package("apt") << installed;
        // Three lists name /usr, and by name apt would come first. base-files goes before all
        // others.
        QTest::newRow("a folder many packages list: base-files first")
            << true << QByteArray("/usr") << package("base-files") << installed;
        // The spelling does not matter: repeated slashes and a "." are taken out before the path
        // is looked up.
        QTest::newRow("spelt with a slash and a dot more")
            << true << QByteArray("//usr/./") << package("base-files") << installed;
        QTest::newRow("a file one package lists")
            << true << QByteArray("/usr/bin/ls") << package("coreutils") << installed;
        // This row and the next show that protection is per entry: the folder is listed and
        // refused, the file in it is not listed and may go.
        QTest::newRow("a package's own folder of the apt cache")
            << true << QByteArray("/var/cache/apt/archives") << package("apt") << installed;
        QTest::newRow("an old .deb in it is removable")
            << true << QByteArray("/var/cache/apt/archives/old_1.0_amd64.deb") << none << none;
        // The path does occur in apt.md5sums beside the lists, but only files ending in .list
        // count, so it stays removable.
        QTest::newRow("a file no list names in a listed folder is removable")
            << true << QByteArray("/usr/bin/made-by-hand") << none << none;
        QTest::newRow("a name that only begins like a listed one")
            << true << QByteArray("/usr/bin/lsx") << none << none;
        // The list says /lib and the question /usr/lib, for the same file. The package's name is
        // that of its list file, including the architecture after the colon, and this list ends
        // without a newline.
        QTest::newRow("listed under /lib, reached under /usr/lib")
            << true << QByteArray("/usr/lib/x86_64-linux-gnu/libc.so.6") << package("libc6:amd64")
            << installed;
        QTest::newRow("your home folder")
            << true << QByteArray("{home}") << QByteArray("your home folder")
            << QByteArray("your home folder");
        QTest::newRow("inside your home folder")
            << true << QByteArray("{home}/old") << none << none;
        QTest::newRow("the trash folder")
            << true << QByteArray("{trash}") << QByteArray("the trash folder")
            << QByteArray("the trash folder");
        QTest::newRow("no lists: a top-level folder stands in")
            << false << QByteArray("/usr") << top_level << top_level;
        QTest::newRow("no lists: /lib64 stands in")
            << false << QByteArray("/lib64") << top_level << top_level;
        // Without lists only the top-level folders themselves are covered, and what lies below
        // them is not.
        QTest::newRow("no lists: below a top-level folder")
            << false << QByteArray("/usr/bin") << none << none;
        QTest::newRow("no lists: a top-level folder not in the hierarchy")
            << false << QByteArray("/data") << none << none;
    }

    void protected_items()
    {
        QFETCH(bool, with_lists);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, group);

        const QByteArray dir = case_dir();
        const QByteArray info = dir + "/info";
        // Made for every row, so that a row without lists finds an empty folder.
        QVERIFY(test_support::make_dir(info.toStdString()));
        if (with_lists)
            QVERIFY(
                write_file(info + "/coreutils.list", "/.\n/usr\n/usr/bin\n/usr/bin/ls\n") &&
                write_file(info + "/apt.list", "/.\n/usr\n/usr/bin\n/var/cache/apt/archives\n") &&
                write_file(info + "/base-files.list", "/.\n/usr\n") &&
                write_file(info + "/libc6:amd64.list", "/lib/x86_64-linux-gnu/libc.so.6") &&
                write_file(info + "/apt.md5sums", "/usr/bin/made-by-hand\n"));
        // Set before load(), which reads the lists. The second place is the home folder. Empty
        // places are set again at the end, also after a failed check.
        ProtectedItems::set_places({info.toStdString(), home_.toStdString()});
        Finally reset{[] { ProtectedItems::set_places({}); }};

        const ProtectedItems items = ProtectedItems::load();
        // The folders have no fixed names, so the row's marks are filled in here. The trash is the
        // one that XDG_DATA_HOME leads to.
        path.replace("{home}", home_).replace("{trash}", data_home_ + "/Trash");
        QCOMPARE(QByteArray::fromStdString(items.reason(path.toStdString())), reason);
        // The group is derived from the reason alone, and an empty reason gives an empty group.
        QCOMPARE(QByteArray::fromStdString(ProtectedItems::group_of(reason.toStdString())), group);
    }

    void protected_items_are_refused_data()
    {
        QTest::addColumn<bool>("to_trash");
        QTest::newRow("remove_scanned") << false;
        QTest::newRow("trash_scanned") << true;
    }

    // A package's folder and file, and the home folder, ticked with others: refused with their
    // reason, nothing of them touched, the rest removed.
    void protected_items_are_refused()
    {
        QFETCH(bool, to_trash);
        // The list gets a case folder of its own: inside dir it would be scanned and removed with
        // the rest.
        const QByteArray info = case_dir();
        const QByteArray dir = case_dir();
        const QByteArray home = dir + "/home";
        // The package's list names tool, tool/config and tool.conf, but not tool/log. junk and log
        // are the two that belong to nobody.
        QVERIFY(test_support::make_dir(home.toStdString()) && write_file(home + "/notes", "n") &&
                test_support::make_dir((dir + "/tool").toStdString()) &&
                write_file(dir + "/tool/config", "config") &&
                write_file(dir + "/tool/log", "log") && write_file(dir + "/tool.conf", "conf") &&
                write_file(dir + "/junk", "junk") &&
                write_file(info + "/tool.list",
                           dir + "/tool\n" + dir + "/tool/config\n" + dir + "/tool.conf\n"));
        ProtectedItems::set_places({info.toStdString(), home.toStdString()});
        Finally reset{[] { ProtectedItems::set_places({}); }};
        trash::set_platform(trash::Platform::freedesktop);

        const QByteArray package_reason =
            ": part of the installed package tool; remove it with the package manager";
        const Scan scanned = scan(dir);
        const auto run = [&](const Scan &s) {
            return outcome_summary(to_trash ? FileScanner::trash_scanned(s.folder, s.items)
                                            : FileScanner::remove_scanned(s.folder, s.items),
                                   dir);
        };
        QByteArrayList got = run(scanned);
        // Sorted, as the order follows the sizes. "tool.conf: ..." comes before "tool: ..."
        // because a dot sorts before a colon.
        std::sort(got.begin(), got.end());
        QCOMPARE(got,
                 (QByteArrayList{"home: your home folder", "junk: ok", "tool.conf" + package_reason,
                                 "tool" + package_reason}));
        QCOMPARE(names_in(dir), (QByteArrayList{"home", "tool", "tool.conf"}));
        // log is still there although no list names it: the folder was refused as a whole, so
        // nothing in it was tried.
        QCOMPARE(names_in(dir + "/tool"), (QByteArrayList{"config", "log"}));
        QCOMPARE(read_file(home + "/notes"), QByteArray("n"));

        // Inside the package's folder, what its list does not name goes.
        got = run(scan(dir + "/tool"));
        std::sort(got.begin(), got.end());
        QCOMPARE(got, (QByteArrayList{"tool/config" + package_reason, "tool/log: ok"}));
        QCOMPARE(names_in(dir + "/tool"), QByteArrayList{"config"});
    }

    // Runs without root, which ignores permission bits.
    void read_only_folder_stops_the_tree()
    {
        const QByteArray dir = case_dir();
        const QByteArray tree = dir + "/tree";
        QVERIFY(test_support::make_dir(tree.toStdString()) && write_file(tree + "/a", "a") &&
                test_support::make_dir((tree + "/locked").toStdString()) &&
                write_file(tree + "/locked/f", "f") && write_file(tree + "/z", "z"));

        StdoutCapture out;
        // The second function runs with the old rights and prepares the files for the user it is
        // told; the first runs as that user, in another process. It compares the counts there and
        // returns the result as its exit status.
        const int status = test_support::run_unprivileged(
            [&] {
                FileScanner scanner;
                return scanner.remove_items({tree.toStdString()}) == RemovalTally{0, 1} ? 0 : 1;
            },
            [&](uid_t uid, gid_t gid) {
                ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
                // The tree is given to the unprivileged user, so nothing but the mode of locked
                // stands in the way. Without write permission on that folder its file f cannot be
                // deleted.
                for (const QByteArray &p :
                     {dir, tree, tree + "/a", tree + "/locked", tree + "/locked/f", tree + "/z"})
                    (void)!::lchown(p.constData(), uid, gid);
                ::chmod((tree + "/locked").constData(), 0555);
            });
        // Read before the checks, and the folder is opened again before them too, so a failed
        // check does not leave it locked.
        const QByteArrayList lines = out.lines();
        ::chmod((tree + "/locked").constData(), 0755);
        QCOMPARE(status, 0);
        QCOMPARE(lines, QByteArrayList{"Error removing " + tree + ": Permission denied"});
        // Only the file in the locked folder is checked. Whether a and z went first depends on the
        // order in which the tree was read.
        QVERIFY(exists(tree + "/locked/f"));
    }

    // Runs without root. An item that cannot even be looked at is still there: a failure.
    void item_behind_unsearchable_folder_fails()
    {
        const QByteArray dir = case_dir();
        const QByteArray item = dir + "/hidden/item";
        QVERIFY(test_support::make_dir((dir + "/hidden").toStdString()) && write_file(item, "x"));

        StdoutCapture out;
        // Mode 0600 lacks the permission to search the folder, so the system answers "permission
        // denied" for anything in it. That must not be taken for "does not exist", which removal
        // by path counts as a success.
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
        // Runs between finding the sub-folder and opening it. The real folder moves to moved, and
        // a link with its name leads to outside. The odd "(void)!" only keeps the compiler from
        // warning about the unused result.
        seams::before_open_subfolder = [&](int, const char *name) {
            if (QByteArray(name) == "sub" &&
                ::rename(sub.constData(), (dir + "/moved").constData()) == 0)
                (void)!::symlink((dir + "/outside").constData(), sub.constData());
        };
        Finally reset{[] { seams::before_open_subfolder = nullptr; }};

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({(dir + "/tree").toStdString()});
        // The open refuses a link where a folder was expected, and the error ends the removal of
        // the whole tree. Both the link and the folder that was moved away are left alone.
        QCOMPARE(out.lines(), QByteArrayList{"Error removing " + dir + "/tree: Not a directory"});
        QCOMPARE(tally, (RemovalTally{0, 1}));
        for (const char *name :
             {"outside/keep", "outside/other", "outside/inner/keep", "tree/sub", "moved/b"})
            QVERIFY2(exists(dir + '/' + name), name);
    }

    // Far deeper than PATH_MAX allows to name, and than the descriptors a removal holds.
    void removes_tree_beyond_path_and_descriptor_limits()
    {
        const QByteArray dir = case_dir();
        const std::string level(40, 'd');
        // Each level adds 41 bytes with its slash, so the deepest folder has a path of about
        // 61,500 bytes, while Linux accepts 4096 in one call. 1500 levels are also far more than
        // the 64 folders that a removal keeps open.
        constexpr int depth = 1500;
        {
            // Each level is made relative to the one above, as its full path could not be passed.
            // The block closes the last descriptor before the removal starts.
            clearloft::removal::UniqueFd fd(
                ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            // The first round works in the case folder itself, so one f lies beside the top of the
            // tree and not in it. That file must still be there at the end.
            for (int i = 0; i < depth && fd; ++i) {
                QVERIFY(::mkdirat(fd.get(), level.c_str(), 0755) == 0);
                const int file = ::openat(fd.get(), "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                QVERIFY(file >= 0);
                ::close(file);
                // The assignment closes the folder above, so only one is open at a time however
                // deep the tree gets.
                fd = clearloft::removal::UniqueFd(
                    ::openat(fd.get(), level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            }
            QVERIFY(fd);
        }
        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({dir.toStdString() + '/' + level});
        QCOMPARE(out.lines(), QByteArrayList{});
        // One path was given, so one removal is counted, although it took away 1500 folders.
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
        QVERIFY(test_support::make_dir(tree.toStdString()) &&
                test_support::make_dir(outside.toStdString()));
        // In tree every sub-folder holds a folder b, and in outside the sub-folders of the same
        // names hold a file keep. Confusing the two parents would therefore cost files that are
        // easy to check.
        for (const QByteArray &sub : subs) {
            QVERIFY(test_support::make_dir((tree + '/' + sub).toStdString()));
            QVERIFY(test_support::make_dir((tree + '/' + sub + "/b").toStdString()));
            QVERIFY(test_support::make_dir((outside + '/' + sub).toStdString()));
            QVERIFY(write_file(outside + '/' + sub + "/keep", "outside"));
        }
        // The first sub-folder entered moves into `outside` in place of its look-alike.
        QByteArray moved;
        // So few that the parent has to be closed while the removal goes deeper, and opened again
        // through ".." on the way back.
        seams::max_open_folders = 2;
        seams::before_open_subfolder = [&](clearloft::folder_handle folder_fd, const char *name) {
            struct stat here {
            }, candidate{};
            // The hook acts when a b is about to be opened, and folder_fd is then the sub-folder
            // that holds it. It acts once: afterwards moved is set.
            if (!moved.isEmpty() || QByteArray(name) != "b" || ::fstat(folder_fd, &here) != 0)
                return;
            for (const QByteArray &sub : subs) {
                // Which sub-folder comes first depends on how the system lists them, so it is
                // recognised by its inode. Its look-alike is deleted first, and it moves into
                // outside, whose entries its ".." now leads to.
                if (::stat((tree + '/' + sub).constData(), &candidate) == 0 &&
                    candidate.st_ino == here.st_ino &&
                    ::unlink((outside + '/' + sub + "/keep").constData()) == 0 &&
                    ::rmdir((outside + '/' + sub).constData()) == 0 &&
                    ::rename((tree + '/' + sub).constData(), (outside + "/moved").constData()) == 0)
                    moved = sub;
            }
        };
        // The limit is set back as well, to the 64 that other cases expect.
        Finally reset{[] {
            seams::before_open_subfolder = nullptr;
            seams::max_open_folders = 64;
        }};

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.remove_items({tree.toStdString()});
        const QByteArrayList lines = out.lines();
        // Checked first: if nothing was moved, the rest would test an ordinary removal.
        QVERIFY(!moved.isEmpty());
        for (const QByteArray &sub : subs) {
            if (sub != moved)
                QCOMPARE(read_file(outside + '/' + sub + "/keep"), QByteArray("outside"));
        }
        // The parent reached through ".." is not the folder it left, so the removal stops with
        // this error for the tree as a whole.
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
        // Paths are written without the slash that marks a folder in items, and may name something
        // that was never made.
        QTest::addColumn<QByteArrayList>("paths");
        QTest::addColumn<int>("successful");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("in_trash"); // "name=content", or "name/" for a folder

        const QByteArrayList none;
        QTest::newRow("file, folder, missing path")
            << QByteArrayList{"file", "tree/"} << none << true
            << QByteArrayList{"file", "tree", "missing"} << 2 << 1
            << QByteArrayList{"Error moving {dir}/missing to trash: No such file or directory"}
            << QByteArrayList{"file=new", "tree/"};
        // Free names are found by counting from 2: file and "file 2" are taken, so the new one
        // becomes "file 3". The number goes before the extension, as in "report 2.txt". The old
        // entries keep their names and their content.
        QTest::newRow("names taken in the trash get free ones")
            << QByteArrayList{"file", "report.txt", "tree/"}
            << QByteArrayList{"file", "file 2", "report.txt", "tree/"} << true
            << QByteArrayList{"file", "report.txt", "tree"} << 3 << 0 << none
            << QByteArrayList{"file=old",         "file 2=old", "file 3=new", "report.txt=old",
                              "report 2.txt=new", "tree/",      "tree 2/"};
        QTest::newRow("spaces and quotes") << QByteArrayList{"it's a \"big\" file"} << none << true
                                           << QByteArrayList{"it's a \"big\" file"} << 1 << 0
                                           << none << QByteArrayList{"it's a \"big\" file=new"};
        // The home trash is not made when it is absent. Both items are refused and stay where they
        // are.
        QTest::newRow("no trash folder")
            << QByteArrayList{"file", "tree/"} << none << false << QByteArrayList{"file", "tree"}
            << 0 << 2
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
        // The trailing slash decides: a folder gets one file called inside, and anything else
        // becomes a file with that content. "old" and "new" later tell which entry was there
        // first.
        const auto make = [](const QByteArray &path, const QByteArray &content) {
            return path.endsWith('/')
                ? test_support::make_dir(path.toStdString()) && write_file(path + "inside", content)
                : write_file(path, content);
        };
        for (const QByteArray &name : already)
            QVERIFY(make(trash_dir + '/' + name, "old"));
        for (const QByteArray &name : items)
            QVERIFY(make(dir + '/' + name, "new"));

        qputenv("HOME", home);
        // Declared after the variable was changed and before the first check that can leave the
        // function.
        Finally restore{[this] { qputenv("HOME", home_); }};
        trash::set_platform(trash::Platform::macos);

        FileScanner scanner;
        StdoutCapture out;
        const RemovalTally tally = scanner.move_to_trash(to_paths(dir, paths));
        QCOMPARE(out.lines(), with_dir(lines, dir));
        QCOMPARE(tally, (RemovalTally{std::size_t(successful), std::size_t(failed)}));

        QByteArrayList expected;
        for (const QByteArray &entry : in_trash) {
            // An entry without "=" gives a single part, which is then both first and last; it is
            // only used as a name, as such an entry is a folder.
            const QByteArrayList parts = entry.split('=');
            const QByteArray name = parts.first();
            // Listings show no slash, so it is cut off for the comparison.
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
            // In the rows with a trash all items are moved, and in the one without none is, so
            // this one flag says whether they are still there.
            QCOMPARE(exists(dir + '/' + bare), !has_trash);
        }
    }

    void trash_planted_by_another_user_data()
    {
        QTest::addColumn<bool>("freedesktop");  // else the home folder's .Trash
        QTest::addColumn<QByteArray>("plant");  // what the other user puts where the trash goes
        // The place is named down to the folder that was refused, and the reason says what is
        // wrong with it.
        QTest::addColumn<QByteArray>("reason"); // {home}: the home, or the data home

        QTest::newRow("freedesktop: a Trash folder of theirs")
            << true << QByteArray("folder")
            << QByteArray("the trash folder {home}/Trash belongs to another user");
        QTest::newRow("home .Trash: a link to a folder of root's")
            << false << QByteArray("link")
            << QByteArray("the trash folder {home}/.Trash is a symbolic link");
        QTest::newRow("home .Trash: a folder of theirs")
            << false << QByteArray("folder")
            << QByteArray("the trash folder {home}/.Trash belongs to another user");
    }

    // Root trashes an item while its home (or data home) is a folder another user can write,
    // who has put a trash folder of their own or a link where the trash goes: the item is never
    // handed into a place that user chose.
    void trash_planted_by_another_user()
    {
        QFETCH(bool, freedesktop);
        QFETCH(QByteArray, plant);
        QFETCH(QByteArray, reason);

        const QByteArray dir = case_dir();
        const QByteArray home = dir + "/home", victim = dir + "/victim";
        const QByteArray folder = dir + "/folder";
        // The home is open to everybody, so that the other user can make an entry in it. victim
        // belongs to the user running the test, and its owner alone would therefore raise no
        // objection; the link has to be noticed as such.
        QVERIFY(::mkdir(home.constData(), 0777) == 0 && ::chmod(home.constData(), 0777) == 0 &&
                test_support::make_dir(victim.toStdString()) &&
                test_support::make_dir(folder.toStdString()) &&
                write_file(folder + "/item", "item"));
        // This variable has the name of the namespace alias. "trash::set_platform" below still
        // works, because before "::" the language looks only for namespaces and types, not for
        // variables.
        const QByteArray trash = home + (freedesktop ? "/Trash" : "/.Trash");
        QVERIFY(as_other_user([&] {
            if (plant == "link")
                return ::symlink(victim.constData(), trash.constData()) == 0;
            // The freedesktop trash is planted complete, with files and info and open to all, so
            // that moving the item into it would succeed if the owner were not looked at.
            return ::mkdir(trash.constData(), 0777) == 0 &&
                (!freedesktop ||
                 (::mkdir((trash + "/files").constData(), 0777) == 0 &&
                  ::mkdir((trash + "/info").constData(), 0777) == 0));
        }));
        const Scan scanned = scan(folder);
        QCOMPARE(scanned.items.size(), std::size_t(1));

        qputenv("HOME", home);
        // Both variables point to the same folder. Each platform uses its own, with Trash or
        // .Trash below it.
        qputenv("XDG_DATA_HOME", home);
        Finally restore{[this] {
            qputenv("HOME", home_);
            qputenv("XDG_DATA_HOME", data_home_);
        }};
        trash::set_platform(freedesktop ? trash::Platform::freedesktop : trash::Platform::macos);

        const std::vector<RemovalOutcome> result =
            FileScanner::trash_scanned(scanned.folder, scanned.items);
        QCOMPARE(outcome_summary(result, dir),
                 QByteArrayList{"folder/item: " + QByteArray(reason).replace("{home}", home)});
        QCOMPARE(names_in(folder), QByteArrayList{"item"});
        QCOMPARE(read_file(folder + "/item"), QByteArray("item"));
        QCOMPARE(names_in(victim), QByteArrayList{});
        // The planted folder must be as empty as before, and for freedesktop the info folder too,
        // so not even a description was written there.
        if (plant == "folder") {
            QCOMPARE(names_in(freedesktop ? trash + "/files" : trash), QByteArrayList{});
            if (freedesktop)
                QCOMPARE(names_in(trash + "/info"), QByteArrayList{});
        }
    }

    void recycle_bin()
    {
        trash::set_platform(trash::Platform::windows);
        QByteArrayList calls;
        // Takes the place of the system's Recycle Bin, so this case runs on every platform. It
        // records the paths and refuses the second one.
        trash::set_recycle_bin([&](const std::string &path) {
            calls << QByteArray::fromStdString(path);
            return path == "C:\\b" ? trash::Outcome{false, "Access is denied."}
                                   : trash::Outcome{true, {}};
        });
        Finally reset{[] { trash::set_recycle_bin({}); }};

        FileScanner scanner;
        {
            // The block ends this capture before the second part starts one of its own.
            StdoutCapture out;
            const RemovalTally tally = scanner.move_to_trash({"C:\\a", "C:\\b", "C:\\c d"});
            QCOMPARE(out.lines(), QByteArrayList{"Error moving C:\\b to trash: Access is denied."});
            QCOMPARE(tally, (RemovalTally{2, 1}));
            // Each path is handed over once, in order and unchanged, the space included. The
            // failure of the second does not keep the third from being tried.
            QCOMPARE(calls, (QByteArrayList{"C:\\a", "C:\\b", "C:\\c d"}));
        }

        // An empty function means that there is no Recycle Bin. Every path then fails with its own
        // line, and nothing is deleted instead.
        trash::set_recycle_bin({});
        StdoutCapture out;
        const RemovalTally tally = scanner.move_to_trash({"C:\\a", "C:\\b"});
        QCOMPARE(out.lines(),
                 (QByteArrayList{"Error moving C:\\a to trash: Recycle Bin not available",
                                 "Error moving C:\\b to trash: Recycle Bin not available"}));
        QCOMPARE(tally, (RemovalTally{0, 2}));
    }

    // Where a sandbox refuses statx (EPERM; glibc stands in for a kernel without it), the scan
    // and the removal both fall back to fstatat and still tell the same object alike: what was
    // scanned goes. The check runs in this program started anew under a filter that refuses
    // statx, so that nothing of this process's threads is carried into it.
    void removal_without_statx()
    {
        // The same function plays two parts. With the variable set it is the child and does the
        // check; otherwise it prepares the files and starts the child.
        if (const QByteArray top = qgetenv(without_statx_env); !top.isEmpty()) {
            struct statx refused {};
            // Shows that the filter is in force. Without this, a child in which statx still worked
            // would pass without having used the fallback.
            QCOMPARE(::statx(AT_FDCWD, "/", 0, STATX_INO, &refused), -1);
            QCOMPARE(errno, EPERM);
            FileScanner scanner(0);
            const std::vector<ScanItem> items = scanner.scan_directory(top.toStdString());
            QCOMPARE(items.size(), std::size_t(2));
            for (const RemovalOutcome &outcome :
                 FileScanner::remove_scanned(scanner.scanned_folder, items))
                QVERIFY2(outcome.succeeded(), (outcome.path + ": " + outcome.reason).c_str());
            QVERIFY(!QFileInfo::exists(QString::fromStdString(top.toStdString() + "/file")));
            QVERIFY(!QFileInfo::exists(QString::fromStdString(top.toStdString() + "/folder")));
            return;
        }
#if defined(__x86_64__)
        // A folder of its own and not one from case_dir(): the child is a separate run with
        // another root_, and gets the path through its environment.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string top = dir.path().toStdString();
        QVERIFY(test_support::make_sparse_file(top + "/file", 4096));
        QVERIFY(test_support::make_dir(top + "/folder"));
        QVERIFY(test_support::make_sparse_file(top + "/folder/inner", 4096));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(without_statx_env), dir.path());
        child.setProcessEnvironment(env);
        // Runs in the child after the fork and before the program is started, so the parent is not
        // restricted. A filter stays in force across the start of a new program.
        child.setChildProcessModifier([] {
            // The first test looks at the architecture, because call numbers mean something only
            // for one: on a match it jumps over the "allow" that follows. The next compares the
            // call number: for statx it goes on to the line that returns EPERM, for others it
            // skips that line and allows the call.
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_statx, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
            // Without the first setting the system lets only privileged processes install a
            // filter. The exit status 20 makes the parent's check fail if either call is refused.
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
                ::_exit(20);
        });
        // With its name as the argument, the program runs this test alone, so the other cases are
        // not repeated in the child.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("removal_without_statx")});
        QVERIFY(child.waitForFinished(60000));
        // On failure the child's whole output becomes the message, as its own checks are reported
        // nowhere else.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput() + child.readAllStandardError());
#else
        QSKIP("the statx filter is written for x86-64");
#endif
    }
};

// The main function without a graphical application, so no display is needed. The include after it
// is there because a class with Q_OBJECT defined in a source file needs the code generated by moc
// in the same file.
QTEST_GUILESS_MAIN(TestRemoval)
#include "test_removal.moc"
