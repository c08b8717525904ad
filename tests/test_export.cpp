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

constexpr std::uint64_t MiB = 1048576;

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run_program(const QList<QByteArray> &args)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A history of its own, never the user's.
    static const QTemporaryDir data_home;
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_home.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    QStringList text;
    // Arguments as the bytes given: a file name need not be valid UTF-8.
    for (const QByteArray &arg : args)
        text << QFile::decodeName(arg);
    program.start(QStringLiteral(CLEARLOFT_PROGRAM), text);
    if (!program.waitForFinished(120000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

// The program run as the unprivileged user (test_support::run_unprivileged), so that
// permission bits apply, with its history in `data_home`, which that user is given.
Run run_unprivileged_program(const QList<QByteArray> &args, const std::string &data_home)
{
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {};
    // Opened before the drop: the build tree may be out of that user's reach.
    const int program = ::open(CLEARLOFT_PROGRAM, O_RDONLY | O_CLOEXEC);
    if (program < 0)
        return {};
    std::vector<QByteArray> words = {"clearloft"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int status = test_support::run_unprivileged(
        [&] {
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
};

void TestExport::rows_read_back_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void TestExport::rows_read_back()
{
    QFETCH(QString, format);
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    const std::string odd = "caf\xe9, \"quoted\"";
    QVERIFY(make_sparse_file(folder + "/" + odd, 3 * MiB));
    QVERIFY(make_sparse_file(folder + "/plain.bin", 5 * MiB));
    QVERIFY(make_sparse_file(folder + "/new\nline", 2 * MiB));
    QVERIFY(make_dir(folder + "/sub"));
    QVERIFY(make_sparse_file(folder + "/sub/x", 4 * MiB));
    QVERIFY(make_sparse_file(folder + "/small", 1000));
    const QList<QByteArray> args = {"--export",   QByteArray::fromStdString(folder),
                                    "--min-size", "2",
                                    "--format",   format.toLatin1()};

    // A first scan: no change to tell.
    Run run = run_program(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QList<QJsonObject> rows = export_support::parsed(run.out, format);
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
    for (const QJsonObject &row : rows) {
        QCOMPARE(row["change"].toString(), QString());
        QCOMPARE(row["bytes_on_disk"].toInteger(), qint64(0)); // sparse
    }
    if (format == "json")
        QCOMPARE(QByteArray::fromHex(rows[2]["path_hex"].toString().toLatin1()),
                 QByteArray::fromStdString(folder + "/" + odd));

    // The second scan of the folder tells what changed since the first, which it kept.
    QVERIFY(make_sparse_file(folder + "/plain.bin", 4 * MiB));
    QVERIFY(make_sparse_file(folder + "/sub/y", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/added", 2 * MiB));
    QVERIFY(make_sparse_file(folder + "/small", 1 * MiB + 1000)); // grew by half the minimum
    QCOMPARE(::unlink((folder + "/new\nline").c_str()), 0);
    run = run_program(args);
    QCOMPARE(run.status, 0);
    rows = export_support::parsed(run.out, format);
    QStringList seen;
    for (const QJsonObject &row : rows)
        seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger()) + ' ' +
                row["change"].toString();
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
    QCOMPARE(::chmod(tmp.path().toLocal8Bit().constData(), 0755), 0);
    char *real = ::realpath(tmp.path().toLocal8Bit().constData(), nullptr);
    QVERIFY(real);
    const std::string folder = real;
    std::free(real);
    // A name that would otherwise write a line of its own, looking like another folder's.
    const std::string forged = "evil\nclearloft: cannot read folder 'x': Permission denied";
    std::vector<std::string> locked = {folder + "/a/locked", folder + "/a/" + forged,
                                       folder + "/d"};
    QVERIFY(make_sparse_file(folder + "/plain", 3 * MiB));
    QVERIFY(make_dir(folder + "/a"));
    QVERIFY(make_sparse_file(folder + "/a/own", 2 * MiB));
    QVERIFY(make_dir(folder + "/d"));
    for (const std::string &path : locked) {
        if (path != folder + "/d")
            QVERIFY(make_dir(path));
        QVERIFY(make_sparse_file(path + "/inside", MiB));
    }
    // More than the window lists: every one still gets its line.
    QList<QByteArray> empty_ones;
    for (int i = 10; i < 34; ++i) {
        locked.push_back(folder + "/a/empty" + std::to_string(i));
        QVERIFY(make_dir(locked.back()));
        empty_ones << QByteArray::fromStdString(locked.back());
    }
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

    Run run = run_unprivileged_program(args, data_home.path().toStdString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(listed(run), (QStringList{"a 4194304 ", "plain 3145728 ", "d 1048576 "}));

    for (const std::string &path : locked)
        QCOMPARE(::chmod(path.c_str(), 0), 0);
    run = run_unprivileged_program(args, data_home.path().toStdString());
    for (const std::string &path : locked)
        ::chmod(path.c_str(), 0755);
    QCOMPARE(run.status, 1);
    QList<QByteArray> lines = run.err.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends too
    std::sort(lines.begin(), lines.end());
    const QByteArray start = "clearloft: cannot read folder ";
    const QByteArray end = ": Permission denied";
    const QByteArray top = QByteArray::fromStdString(folder);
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
    const int kept = test_support::run_unprivileged([&] {
        FileScanner scanner(0);
        scanner.scan_directory(folder); // for the folder's identity
        history::Store store(database);
        const std::vector<history::StoredScan> scans = store.scans_of(scanner.scanned_folder);
        return scans.size() == 2 && scans[0].incomplete && !scans[1].incomplete ? 0 : 1;
    });
    QCOMPARE(kept, 0);
}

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
    const bool in_tmp = args.contains("FOLDER");
    std::replace(args.begin(), args.end(), QByteArray("FOLDER"), QFile::encodeName(tmp.path()));
    const Run run = run_program(args);
    QCOMPARE(run.status, status);
    QVERIFY2((status == 0 ? run.out : run.err).contains(says), run.err.constData());
    if (in_tmp && status == 0)
        QCOMPARE(run.out, says);
    if (status != 0)
        QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
