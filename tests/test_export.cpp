// clearloft --export: the rows it writes, read back by Python's csv and json modules, and its
// exit statuses. It runs the real program, with no display.

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/history/history.h"
#include "core/scanner.h"
#include "export_support.h"
#include "test_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;

namespace {

// One megabyte as --min-size counts it: 2^44 of them make the 2^64 bytes that exit_status_data
// names, so a minimum of "2" stands for 2097152 bytes.
constexpr std::uint64_t MiB = 1048576;

// A Run returned as {} keeps the status -1, which equals none of the statuses the tests expect, so
// a run that did not take place fails the first comparison of its status.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects both streams. The environment is the caller's, apart
// from the variables changed here, and it is copied anew at each call, so a variable set with
// qputenv just before a call reaches the program; largest_as_find_sorts relies on that.
Run run_program(const QList<QByteArray> &args)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A history of its own, never the user's.
    static const QTemporaryDir data_home;
    // The directory is static: made at the first call and shared by the later ones. A second run
    // on the same folder therefore finds what the first one stored, which the second half of
    // rows_read_back needs.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_home.path());
    // With these three gone, the result does not depend on the desktop session or the Qt platform
    // setting that the tests were started under.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    QStringList text;
    // Arguments as the bytes given: a file name need not be valid UTF-8.
    for (const QByteArray &arg : args)
        text << QFile::decodeName(arg);
    program.start(QStringLiteral(CLEARLOFT_PROGRAM), text);
    // False when the program could not start as well as when it still runs after two minutes. In
    // the second case the QProcess destructor kills it on return.
    if (!program.waitForFinished(120000))
        return {};
    // After a crash exitCode() means nothing, so -1 is put in its place and cannot be mistaken for
    // a status the program chose.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

// The program run as the unprivileged user (test_support::run_unprivileged), so that
// permission bits apply, with its history in `data_home`, which that user is given.
Run run_unprivileged_program(const QList<QByteArray> &args, const std::string &data_home)
{
    // Files instead of pipes: the output may be of any length with nobody reading it meanwhile,
    // and descriptors that are already open can be written to by a user who could not open the
    // files by name.
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {};
    // Opened before the drop: the build tree may be out of that user's reach.
    const int program = ::open(CLEARLOFT_PROGRAM, O_RDONLY | O_CLOEXEC);
    if (program < 0)
        return {};
    std::vector<QByteArray> words = {"clearloft"};
    words.insert(words.end(), args.begin(), args.end());
    // The pointers lead into the buffers of `words`, so `words` must not change or go away before
    // fexecve has used them. data() on a non-const QByteArray gives the writable char * that argv
    // asks for.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    // The exec functions find the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // The first callback turns into the program, as fexecve returns only on failure; the second
    // hands the history folder to the user. The failure codes 126 and 124 lie outside the 0, 1 and
    // 2 that the tests expect of the program, so a failed preparation is not read as its answer.
    const int status = test_support::run_unprivileged(
        [&] {
            // The copies made by dup2 lack the close-on-exec flag, so they stay open in the
            // program. The change to "/" leaves a working directory that the unprivileged user may
            // have no right to enter.
            if (::dup2(out.handle(), STDOUT_FILENO) < 0 ||
                ::dup2(err.handle(), STDERR_FILENO) < 0 || ::chdir("/") != 0)
                return 126;
            ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                ::unsetenv(name);
            ::fexecve(program, argv.data(), environ);
            return 126;
        },
        [&](uid_t uid, gid_t gid) {
            // QTemporaryDir makes a folder that only its owner may enter, so without the new owner
            // the program could not create its history there.
            if (::chown(data_home.c_str(), uid, gid) != 0)
                ::_exit(124);
        });
    ::close(program);
    // The program wrote through descriptors that share these files' offsets.
    if (!out.seek(0) || !err.seek(0))
        return {};
    return {status, out.readAll(), err.readAll()};
}

} // namespace

// The slots share no members. Each test builds its own temporary folder, runs the program on it
// and compares what comes back; a slot ending in _data supplies the rows for the test of the same
// name, which runs once per row.
class TestExport : public QObject {
    Q_OBJECT
private slots:
    void rows_read_back_data();
    void rows_read_back();
    void all_levels();
    void unreadable_folders_data();
    void unreadable_folders();
    void exit_status_data();
    void exit_status();
    void summary_views_read_back_data();
    void summary_views_read_back();
    void largest_as_find_sorts_data();
    void largest_as_find_sorts();
};

void TestExport::rows_read_back_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// Scans one folder twice with the same arguments. The first run settles order, quoting and sizes,
// the second the change told against the first. Both formats are held to the same expected values.
void TestExport::rows_read_back()
{
    QFETCH(QString, format);
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    // The byte 0xe9 followed by a comma is not valid UTF-8, while the comma and the quotes are
    // what CSV has to escape. The name is expected back as $'caf\351...', since 0xe9 is 351 in
    // octal.
    const std::string odd = "caf\xe9, \"quoted\"";
    QVERIFY(make_sparse_file(folder + "/" + odd, 3 * MiB));
    QVERIFY(make_sparse_file(folder + "/plain.bin", 5 * MiB));
    QVERIFY(make_sparse_file(folder + "/new\nline", 2 * MiB));
    QVERIFY(make_dir(folder + "/sub"));
    QVERIFY(make_sparse_file(folder + "/sub/x", 4 * MiB));
    // Below the minimum of 2 MB, so it has no row in the first run; its later growth is what
    // brings it into the second.
    QVERIFY(make_sparse_file(folder + "/small", 1000));
    const QList<QByteArray> args = {"--export",   QByteArray::fromStdString(folder),
                                    "--min-size", "2",
                                    "--format",   format.toLatin1()};

    // A first scan: no change to tell.
    Run run = run_program(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QList<QJsonObject> rows = export_support::parsed(run.out, format);
    // Largest first: 5, 4, 3 and 2 MiB, with sub counted by the file in it. The name with a line
    // break is valid UTF-8 and comes back unchanged; only the one that is not UTF-8 takes the
    // quoted form.
    const QStringList first_names = {"plain.bin", "sub", "$'caf\\351, \"quoted\"'", "new\nline"};
    QStringList names;
    for (const QJsonObject &row : rows)
        names << row["name"].toString();
    QCOMPARE(names, first_names);
    QCOMPARE(rows[0]["type"].toString(), "file");
    QCOMPARE(rows[0]["bytes"].toInteger(), qint64(5 * MiB));
    QCOMPARE(rows[0]["path"].toString(), QString::fromStdString(folder + "/plain.bin"));
    QCOMPARE(rows[1]["type"].toString(), "folder");
    QCOMPARE(rows[1]["bytes"].toInteger(), qint64(4 * MiB));
    QCOMPARE(rows[2]["path"].toString(),
             QString::fromStdString("$'" + folder + "/caf\\351, \"quoted\"'"));
    // The folder sub has to show 0 on disk as well, so the blocks of a directory itself must not
    // be counted in its row.
    for (const QJsonObject &row : rows) {
        QCOMPARE(row["change"].toString(), QString());
        QCOMPARE(row["bytes_on_disk"].toInteger(), qint64(0)); // sparse
    }
    // Only the JSON rows are checked for the path's exact bytes, which the quoted text gives only
    // in escaped form.
    if (format == "json")
        QCOMPARE(QByteArray::fromHex(rows[2]["path_hex"].toString().toLatin1()),
                 QByteArray::fromStdString(folder + "/" + odd));

    // The second scan of the folder tells what changed since the first, which it kept.
    QVERIFY(make_sparse_file(folder + "/plain.bin", 4 * MiB));
    // sub goes from 4 MiB to 5 MiB, hence 5242880 with a change of 1048576 in the list below.
    QVERIFY(make_sparse_file(folder + "/sub/y", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/added", 2 * MiB));
    QVERIFY(make_sparse_file(folder + "/small", 1 * MiB + 1000)); // grew by half the minimum
    // A child that is gone gets no row at all: the expected list has no entry for it.
    QCOMPARE(::unlink((folder + "/new\nline").c_str()), 0);
    run = run_program(args);
    QCOMPARE(run.status, 0);
    rows = export_support::parsed(run.out, format);
    QStringList seen;
    for (const QJsonObject &row : rows)
        seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger()) + ' ' +
                row["change"].toString();
    // Still ordered by size, not by change. The file "added" is exactly 2097152 bytes, so a size
    // equal to the minimum is enough. "small" went from 1000 to 1049576 bytes and stays under the
    // minimum, yet is listed for its change of 1048576.
    QCOMPARE(seen,
             (QStringList{"sub 5242880 1048576", "plain.bin 4194304 -1048576",
                          "$'caf\\351, \"quoted\"' 3145728 0", "added 2097152 new",
                          "small 1049576 1048576"}));
    // QTemporaryDir removes by names as text, which this one is not.
    QCOMPARE(::unlink((folder + "/" + odd).c_str()), 0);
}

// A folder whose file lies twelve levels down counts it only with --all-levels, which also
// decides what reaches the minimum.
void TestExport::all_levels()
{
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    std::string deep = folder + "/deep";
    QVERIFY(make_dir(deep));
    for (int level = 0; level < 12; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/far", 3 * MiB));
    QVERIFY(make_sparse_file(folder + "/deep/near", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/file", 2 * MiB));
    // 1.5 MB is 1572864 bytes, chosen to lie between the two sizes of "deep": 1048576 when only
    // "near" is counted, which is too little for a row, and 4194304 once the 3 MiB of "far" are
    // added.
    QList<QByteArray> args = {
        "--export", QByteArray::fromStdString(folder), "--min-size", "1.5", "--format", "json"};
    const auto listed = [](const Run &run) {
        QStringList seen;
        for (const QJsonObject &row : export_support::parsed(run.out, "json"))
            seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger());
        return seen;
    };
    Run run = run_program(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(listed(run), QStringList{"file 2097152"});
    args << "--all-levels";
    run = run_program(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(listed(run), (QStringList{"deep 4194304", "file 2097152"}));
}

void TestExport::unreadable_folders_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// Folders the export cannot read are each named on standard error, one line each however
// they are named, and make the status 1; the rows are still written, and a child that fell
// short for them is not taken for one that shrank.
void TestExport::unreadable_folders()
{
    QFETCH(QString, format);
    QTemporaryDir tmp, data_home;
    // QTemporaryDir lets only its owner in, and the program runs here as another user who has to
    // pass through it.
    QCOMPARE(::chmod(tmp.path().toLocal8Bit().constData(), 0755), 0);
    // The expected messages are compared letter by letter, so the path is freed of symbolic links
    // first. realpath allocates the result, which is why it is released with std::free once
    // copied.
    char *real = ::realpath(tmp.path().toLocal8Bit().constData(), nullptr);
    QVERIFY(real);
    const std::string folder = real;
    std::free(real);
    // A name that would otherwise write a line of its own, looking like another folder's.
    const std::string forged = "evil\nclearloft: cannot read folder 'x': Permission denied";
    // Two of these lie inside the child "a" and the third is a child itself, so both a partly read
    // child and a wholly unread one are covered.
    std::vector<std::string> locked = {folder + "/a/locked", folder + "/a/" + forged,
                                       folder + "/d"};
    QVERIFY(make_sparse_file(folder + "/plain", 3 * MiB));
    QVERIFY(make_dir(folder + "/a"));
    QVERIFY(make_sparse_file(folder + "/a/own", 2 * MiB));
    QVERIFY(make_dir(folder + "/d"));
    // "d" was made above and only needs its file. With 1 MiB in each of the three, locking them
    // takes 2 MiB from "a" and everything from "d".
    for (const std::string &path : locked) {
        if (path != folder + "/d")
            QVERIFY(make_dir(path));
        QVERIFY(make_sparse_file(path + "/inside", MiB));
    }
    // More than the window lists: every one still gets its line.
    QList<QByteArray> empty_ones;
    // Numbers of two digits keep the order of the names as text the same as the order they are
    // made in, so the expected lines need no sorting.
    for (int i = 10; i < 34; ++i) {
        locked.push_back(folder + "/a/empty" + std::to_string(i));
        QVERIFY(make_dir(locked.back()));
        empty_ones << QByteArray::fromStdString(locked.back());
    }
    // The minimum of 0 keeps "d" in the list even when nothing in it could be read and its size is
    // 0.
    const QList<QByteArray> args = {"--export",   QByteArray::fromStdString(folder),
                                    "--min-size", "0",
                                    "--format",   format.toLatin1()};
    const auto listed = [&](const Run &run) {
        QStringList seen;
        for (const QJsonObject &row : export_support::parsed(run.out, format))
            seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger()) + ' ' +
                    row["change"].toString();
        return seen;
    };

    // The run with everything readable comes first and gives the history sizes to compare with.
    // There is no earlier scan, so the change is empty and each expected entry ends in a space.
    Run run = run_unprivileged_program(args, data_home.path().toStdString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(listed(run), (QStringList{"a 4194304 ", "plain 3145728 ", "d 1048576 "}));

    // Afterwards "a" has only its own 2 MiB to show, so "plain" with 3 MiB moves ahead of it.
    // Compared with the first scan that would be a loss of 2097152 bytes; the row must say
    // "incomplete" instead.
    for (const std::string &path : locked)
        QCOMPARE(::chmod(path.c_str(), 0), 0);
    run = run_unprivileged_program(args, data_home.path().toStdString());
    // The modes are restored before the results are checked: a failed QCOMPARE leaves the function
    // at once, and QTemporaryDir may be unable to empty folders that nobody may enter.
    for (const std::string &path : locked)
        ::chmod(path.c_str(), 0755);
    QCOMPARE(run.status, 1);
    QList<QByteArray> lines = run.err.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends too
    // The order in which the folders are reported is not part of the test, so the lines are
    // compared sorted.
    std::sort(lines.begin(), lines.end());
    const QByteArray start = "clearloft: cannot read folder ";
    const QByteArray end = ": Permission denied";
    const QByteArray top = QByteArray::fromStdString(folder);
    // Written in the order sorting gives: "$" comes before the plain quote, so the forged name is
    // first, then the empty folders, "a/locked" and "d". Its line break has to appear as \012 and
    // its quotes as \', which keeps it on one line.
    QList<QByteArray> expected = {start + "$'" + top +
                                  "/a/evil\\012clearloft: cannot read folder " +
                                  "\\'x\\': Permission denied'" + end};
    for (const QByteArray &path : empty_ones)
        expected << start + "'" + path + "'" + end;
    expected << start + "'" + top + "/a/locked'" + end << start + "'" + top + "/d'" + end;
    QCOMPARE(lines, expected);
    // What could be read, with no change told for what could not.
    QCOMPARE(listed(run),
             (QStringList{"plain 3145728 0", "a 2097152 incomplete", "d 0 incomplete"}));

    // The history has the second scan as one that did not read everything; read as the user
    // it belongs to.
    const std::string database = data_home.path().toStdString() + "/clearloft/history.sqlite3";
    // Returns 0 when the history is as expected. The newest scan comes first: scans[0] is the run
    // on locked folders, scans[1] the readable one. The scan made here only fills in
    // scanned_folder, the key for the lookup, and must not be stored itself, or the count would
    // not be 2.
    const int kept = test_support::run_unprivileged([&] {
        FileScanner scanner(0);
        scanner.scan_directory(folder); // for the folder's identity
        history::Store store(database);
        const std::vector<history::StoredScan> scans = store.scans_of(scanner.scanned_folder);
        return scans.size() == 2 && scans[0].incomplete && !scans[1].incomplete ? 0 : 1;
    });
    QCOMPARE(kept, 0);
}

// "says" is looked for on standard output when the status is 0 and on standard error otherwise.
// Wrong arguments give 2, a folder that cannot be scanned gives 1.
void TestExport::exit_status_data()
{
    QTest::addColumn<QList<QByteArray>>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("help") << QList<QByteArray>{"--help"} << 0 << QByteArray("--export FOLDER");
    QTest::newRow("no folder") << QList<QByteArray>{"--export"} << 2
                               << QByteArray("--export needs a folder");
    QTest::newRow("format without value") << QList<QByteArray>{"--export", "/", "--format"} << 2
                                          << QByteArray("--format takes csv or json");
    QTest::newRow("bad format") << QList<QByteArray>{"--export", "/", "--format", "xml"} << 2
                                << QByteArray("--format takes csv or json");
    QTest::newRow("bad size") << QList<QByteArray>{"--export", "/", "--min-size", "-1"} << 2
                              << QByteArray("--min-size takes a number");
    // A minimum in bytes must fit a 64-bit count: 2^44 MB is 2^64 bytes.
    const QByteArray too_large = "--min-size takes a number of megabytes below 17592186044416";
    // Both are ordinary doubles, so they have to be refused for exceeding the limit, with a
    // message other than the one for text that is no size.
    for (const char *size : {"1e308", "17592186044416"})
        QTest::addRow("min size %s", size)
            << QList<QByteArray>{"--export", "FOLDER", "--min-size", size} << 2 << too_large;
    // Beyond a double, or no size at all.
    for (const char *size : {"1e400", "inf", "nan", "-0.5"})
        QTest::addRow("min size %s", size)
            << QList<QByteArray>{"--export", "FOLDER", "--min-size", size} << 2
            << QByteArray("--min-size takes a number of megabytes, 0 or more");
    // The largest double below 2^44: 2^64 - 4096 bytes, which lists nothing.
    QTest::newRow("largest min size")
        << QList<QByteArray>{"--export", "FOLDER", "--min-size", "17592186044415.99609375"} << 0
        << QByteArray("name,type,bytes,bytes on disk,change in bytes,path\n");
    QTest::newRow("bad view") << QList<QByteArray>{"--export", "/", "--view", "tree"} << 2
                              << QByteArray("--view takes children, largest or types");
    QTest::newRow("view without value") << QList<QByteArray>{"--export", "/", "--view"} << 2
                                        << QByteArray("--view takes children, largest or types");
    // 0 and 1001 lie just outside the range at either end; "5x" starts with a good number and must
    // be refused for what follows it.
    for (const char *count : {"0", "-1", "1001", "ten", "5x", ""})
        QTest::addRow("count '%s'", count)
            << QList<QByteArray>{"--export", "/", "--view", "largest", "--count", count} << 2
            << QByteArray("--count takes a number of files from 1 to 1000");
    QTest::newRow("count without value")
        << QList<QByteArray>{"--export", "/", "--view", "largest", "--count"} << 2
        << QByteArray("--count takes a number of files from 1 to 1000");
    // The change field is empty because exit_status makes a new folder for each data row, so there
    // is no earlier scan to compare with.
    QTest::newRow("children by name")
        << QList<QByteArray>{"--export", "FOLDER", "--min-size", "0", "--view", "children"} << 0
        << QByteArray("name,type,bytes,bytes on disk,change in bytes,path\n"
                      "file,file,1048576,0,,FOLDER/file\n");
    QTest::newRow("help names the views")
        << QList<QByteArray>{"--help"} << 0 << QByteArray("--view VIEW");
    QTest::newRow("unknown") << QList<QByteArray>{"--export", "/", "--fast"} << 2
                             << QByteArray("unknown argument \"--fast\"");
    QTest::newRow("missing folder") << QList<QByteArray>{"--export", "/no/such/folder"} << 1
                                    << QByteArray("No such file or directory");
    QTest::newRow("a file") << QList<QByteArray>{"--export", "/etc/hostname"} << 1
                            << QByteArray("Not a directory");
}

void TestExport::exit_status()
{
    QFETCH(QList<QByteArray>, args);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    // FOLDER: a folder of one 1 MiB file, which a minimum read wrongly may list.
    QTemporaryDir tmp;
    QVERIFY(make_sparse_file(tmp.path().toStdString() + "/file", MiB));
    // Noted before the replacement, after which "FOLDER" no longer occurs in the arguments.
    const bool in_tmp = args.contains("FOLDER");
    std::replace(args.begin(), args.end(), QByteArray("FOLDER"), QFile::encodeName(tmp.path()));
    if (in_tmp)
        says.replace("FOLDER", QFile::encodeName(tmp.path()));
    const Run run = run_program(args);
    QCOMPARE(run.status, status);
    QVERIFY2((status == 0 ? run.out : run.err).contains(says), run.err.constData());
    // Finding the text is not enough here: a run that listed the file in spite of a minimum above
    // its size would still contain the expected header. The whole output has to match.
    if (in_tmp && status == 0)
        QCOMPARE(run.out, says);
    // A failed run must leave standard output empty, so that not even a header can be taken for a
    // result.
    if (status != 0)
        QCOMPARE(run.out, QByteArray());
}

// The largest files and the types, as Python's csv and json modules read them: one JSON line
// per row, paths as hex of their bytes.
QList<QJsonObject> parsed_view(const QByteArray &output, const QString &view, const QString &format)
{
    // The assertions fix the columns and the exact set of keys, so an added or renamed field fails
    // too. newline="" leaves line breaks inside CSV fields as they are, and json.dumps escapes
    // them, which is what keeps each row on one line for the reader below.
    static const char *const program = R"(
import base64, csv, io, json, sys
view, fmt = sys.argv[1], sys.argv[2]
text = sys.stdin.buffer.read().decode("utf-8")
if fmt == "csv":
    reader = csv.reader(io.StringIO(text, newline=""))
    header = next(reader)
    if view == "largest":
        assert header == ["name", "bytes", "bytes on disk", "path"], header
        rows = [{"name": n, "bytes": int(b), "bytes_on_disk": int(d), "path": p}
                for n, b, d, p in reader]
    else:
        assert header == ["type", "files", "bytes", "bytes on disk"], header
        rows = [{"type": t, "files": int(f), "bytes": int(b), "bytes_on_disk": int(d)}
                for t, f, b, d in reader]
else:
    rows = json.loads(text)
    for row in rows:
        keys = (["name", "bytes", "bytes_on_disk", "path", "path_base64"] if view == "largest"
                else ["type", "files", "bytes", "bytes_on_disk"])
        assert sorted(row) == sorted(keys), row
        if view == "largest":
            row["path_hex"] = base64.b64decode(row.pop("path_base64")).hex()
for row in rows:
    print(json.dumps(row, ensure_ascii=True))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(program), view, format});
    python.write(output);
    // The script reads its input to the end, so without closing the channel it would wait for more
    // and never finish.
    python.closeWriteChannel();
    QList<QJsonObject> rows;
    // A failed assertion ends Python with a status other than 0. The caller then gets no rows, its
    // comparison fails, and the warning shows the reason.
    if (!python.waitForFinished() || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return rows;
    }
    for (const QByteArray &line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            rows << QJsonDocument::fromJson(line).object();
    return rows;
}

void TestExport::summary_views_read_back_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// Names that need quoting or are not UTF-8, files twelve levels down, the minimum left out.
void TestExport::summary_views_read_back()
{
    QFETCH(QString, format);
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    // The capital extension is deliberate: this file and b.txt have to come out as one type,
    // "txt", with 3000 + 2000 = 5000 bytes.
    const std::string odd = "caf\xe9, \"q\".TXT";
    QVERIFY(make_dir(folder + "/sub"));
    QVERIFY(make_sparse_file(folder + "/sub/" + odd, 3000));
    QVERIFY(make_sparse_file(folder + "/sub/b.txt", 2000));
    QVERIFY(make_sparse_file(folder + "/top.bin", 5000));
    QVERIFY(make_sparse_file(folder + "/README", 100));
    std::string deep = folder;
    for (int level = 1; level <= 12; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/deep.bin", 9000));
    const QByteArray base = QByteArray::fromStdString(folder);
    const QByteArray fmt = format.toLatin1();

    // deep.bin is the largest file but lies twelve folders down, so it must be absent here, while
    // README with only 100 bytes is listed.
    Run run = run_program({"--export", base, "--view", "largest", "--format", fmt});
    QCOMPARE(run.status, 0);
    QList<QJsonObject> rows = parsed_view(run.out, "largest", format);
    QStringList seen;
    for (const QJsonObject &row : rows)
        seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger());
    QCOMPARE(
        seen,
        (QStringList{"top.bin 5000", "$'caf\\351, \"q\".TXT' 3000", "b.txt 2000", "README 100"}));
    QCOMPARE(rows[1]["path"].toString(),
             QString::fromStdString("$'" + folder + "/sub/caf\\351, \"q\".TXT'"));
    if (format == "json")
        QCOMPARE(QByteArray::fromHex(rows[1]["path_hex"].toString().toLatin1()),
                 QByteArray::fromStdString(folder + "/sub/" + odd));

    // With all levels the 9000 bytes of deep.bin lead, and the count of 2 cuts the list after
    // top.bin.
    run = run_program(
        {"--export", base, "--view", "largest", "--all-levels", "--count", "2", "--format", fmt});
    QCOMPARE(run.status, 0);
    rows = parsed_view(run.out, "largest", format);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]["path"].toString(), QString::fromStdString(deep + "/deep.bin"));
    QCOMPARE(rows[1]["name"].toString(), "top.bin");

    // Run without --all-levels, yet "bin" must hold 9000 + 5000 = 14000 bytes: the types view
    // takes in deep.bin regardless.
    run = run_program({"--export", base, "--view", "types", "--format", fmt});
    QCOMPARE(run.status, 0);
    rows = parsed_view(run.out, "types", format);
    seen.clear();
    for (const QJsonObject &row : rows)
        seen << row["type"].toString() + ' ' + QString::number(row["files"].toInteger()) + ' ' +
                QString::number(row["bytes"].toInteger());
    // Every level counted; equal sizes would go by type.
    QCOMPARE(seen, (QStringList{"bin 2 14000", "txt 2 5000", "no extension 1 100"}));
    QCOMPARE(::unlink((folder + "/sub/" + odd).c_str()), 0);
}

void TestExport::largest_as_find_sorts_data()
{
    QTest::addColumn<QByteArray>("threads");
    QTest::newRow("one thread") << QByteArray("1");
    QTest::newRow("two threads") << QByteArray("2");
    QTest::newRow("many threads") << QByteArray("16");
}

// More files than the list keeps, at depths 1 to 15, hard links, a link to a large file: the
// largest files are the top of what find lists, sorted by size then path.
void TestExport::largest_as_find_sorts()
{
    QFETCH(QByteArray, threads);
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    std::string at = folder;
    // Makes 15 * 90 = 1350 files. The depth stays below 31, so no two of them have the same size:
    // from 1000 bytes for i = 0 at depth 1 to 2774000 for i = 89 at depth 15.
    for (int depth = 1; depth <= 15; ++depth) {
        QVERIFY(make_dir(at += "/level"));
        for (int i = 0; i < 90; ++i)
            QVERIFY(make_sparse_file(at + "/f" + std::to_string(i),
                                     std::uint64_t(i * 31 + depth) * 1000));
    }
    QVERIFY(make_sparse_file(folder + "/big", 50 * MiB));
    // Two names of one file give the only tie in size, which the path has to settle: "big" before
    // "level/big-again". Both names are expected in the list, whereas the symbolic link below is
    // not, as find's "-type f" passes it over.
    QVERIFY(::link((folder + "/big").c_str(), (folder + "/level/big-again").c_str()) == 0);
    QVERIFY(make_sparse_file(folder + "/huge", 900 * MiB));
    QVERIFY(::symlink((folder + "/huge").c_str(), (folder + "/level/to-huge").c_str()) == 0);

    for (const bool every : {true, false}) {
        QProcess find;
        QStringList find_args = {QString::fromStdString(folder), "-mindepth", "1"};
        if (!every)
            find_args << "-maxdepth"
                      << "11"; // files in folders ten levels down and above
        find_args << "-type"
                  << "f"
                  << "-printf"
                  << "%s %p\n";
        find.start("find", find_args);
        QVERIFY(find.waitForFinished());
        std::vector<std::pair<qint64, QByteArray>> found;
        // Cut at the first space, since the size contains none and the rest is the path. The empty
        // piece after the last line break has no space and is skipped.
        for (const QByteArray &line : find.readAllStandardOutput().split('\n'))
            if (const qsizetype space = line.indexOf(' '); space > 0)
                found.emplace_back(line.left(space).toLongLong(), line.mid(space + 1));
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        // Every level holds more than the list keeps; ten levels down, fewer.
        QVERIFY(every ? found.size() > 1000 : found.size() < 1000);
        // With the depth limit find lists 900 + 3 = 903 files. Without the min, resize would fill
        // the vector up to 1000 with empty entries.
        found.resize(std::min<std::size_t>(found.size(), 1000));

        qputenv("CLEARLOFT_SCAN_THREADS", threads);
        QList<QByteArray> args = {"--export", QByteArray::fromStdString(folder), "--view",
                                  "largest"};
        if (every)
            args << "--all-levels";
        const Run run = run_program(args);
        // Unset before the first check, because a failed QCOMPARE returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("CLEARLOFT_SCAN_THREADS");
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> rows = parsed_view(run.out, "largest", "csv");
        // Compared before the loop, which uses the same index for both lists.
        QCOMPARE(std::size_t(rows.size()), found.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QByteArray got = QByteArray::number(rows[i]["bytes"].toInteger()) + ' ' +
                rows[i]["path"].toString().toUtf8();
            const QByteArray want = QByteArray::number(found[std::size_t(i)].first) + ' ' +
                found[std::size_t(i)].second;
            QCOMPARE(got, want);
        }
    }
}

// Starts the tests with a QCoreApplication, so they need no display either. The .moc include below
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
