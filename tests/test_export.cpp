// clearloft --export: the rows it writes, read back by Python's csv and json modules, and its
// exit statuses. It runs the real program, with no display.

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/scanner.h"
#include "export_support.h"
#include "test_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;

namespace {

constexpr std::uint64_t MiB = 1048576;

// The defaults stand for a run that gave no exit status. A normal exit on Linux gives 0 to 255, so
// -1 can't match a status the tests expect.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects both output streams. A run that fails to start or takes
// over two minutes comes back as a default Run, so the caller's status check is what reports it.
Run run_program(const QList<QByteArray> &args)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A history of its own, never the user's.
    static const QTemporaryDir data_home;
    // The directory is static, so all runs of this test process share one history; without that,
    // the second scan in rows_read_back would have no first scan to compare with.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_home.path());
    // Clearing these makes a run on a desktop equal to one without a display, and keeps an
    // inherited Qt platform setting from hiding a need for one.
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
    // After a crash exitCode() means nothing, so it is replaced by -1.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void rows_read_back_data();
    void rows_read_back();
    void all_levels();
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
    // The lone byte e9 is not valid UTF-8, while the comma and quotes need escaping in csv. The
    // comma also ends the \x escape, which would take in a hex digit placed there.
    const std::string odd = "caf\xe9, \"quoted\"";
    QVERIFY(make_sparse_file(folder + "/" + odd, 3 * MiB));
    QVERIFY(make_sparse_file(folder + "/plain.bin", 5 * MiB));
    // Exactly the 2 MiB minimum, and expected in the rows: the limit is inclusive. The newline
    // tests that a name can span lines within one csv field.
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
    // Largest first: 5, 4, 3 and 2 MiB, with the 1000-byte file left out. The name that is not
    // UTF-8 appears in shell $'...' quoting, with byte e9 as octal 351; the newline is valid text
    // and stays as it is.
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
    // The quoting wraps the whole path, not just the last name.
    QCOMPARE(rows[2]["path"].toString(),
             QString::fromStdString("$'" + folder + "/caf\\351, \"quoted\"'"));
    for (const QJsonObject &row : rows) {
        QCOMPARE(row["change"].toString(), QString());
        QCOMPARE(row["bytes_on_disk"].toInteger(), qint64(0)); // sparse
    }
    // The path text is escaped for such a name, so json also carries the raw bytes in hex, which
    // must decode to the exact path.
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
    // Still ordered by size, not by change. An unchanged item shows 0, where a first scan shows
    // nothing and an added item shows "new". The file small, at 1049576 bytes, is under the
    // minimum and is listed for its growth of 1048576; the deleted file has no row.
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
    // Each pass extends the path and creates that folder, so afterwards deep names the lowest one,
    // where far goes.
    for (int level = 0; level < 12; ++level)
        QVERIFY(make_dir(deep += "/d"));
    QVERIFY(make_sparse_file(deep + "/far", 3 * MiB));
    QVERIFY(make_sparse_file(folder + "/deep/near", 1 * MiB));
    QVERIFY(make_sparse_file(folder + "/file", 2 * MiB));
    QList<QByteArray> args = {
        "--export", QByteArray::fromStdString(folder), "--min-size", "1.5", "--format", "json"};
    // Leaves out the change column, since the second run has the first in its history.
    const auto listed = [](const Run &run) {
        QStringList seen;
        for (const QJsonObject &row : export_support::parsed(run.out, "json"))
            seen << row["name"].toString() + ' ' + QString::number(row["bytes"].toInteger());
        return seen;
    };
    Run run = run_program(args);
    QCOMPARE(run.status, 0);
    // The minimum is 1.5 MiB, or 1572864 bytes. Without far, deep counts only the 1 MiB of near
    // and drops out.
    QCOMPARE(listed(run), QStringList{"file 2097152"});
    args << "--all-levels";
    run = run_program(args);
    QCOMPARE(run.status, 0);
    // Now deep counts 1 + 3 MiB, which is 4194304 bytes, and comes first.
    QCOMPARE(listed(run), (QStringList{"deep 4194304", "file 2097152"}));
}

// Status 2 is for arguments that can't be used, 1 for a folder that can't be scanned. The bad
// option rows name "/", which exists, so only the option can be at fault.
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
    QTest::newRow("unknown") << QList<QByteArray>{"--export", "/", "--fast"} << 2
                             << QByteArray("unknown argument \"--fast\"");
    QTest::newRow("missing folder") << QList<QByteArray>{"--export", "/no/such/folder"} << 1
                                    << QByteArray("No such file or directory");
    // Relies on /etc/hostname being a regular file on the machine that runs the test.
    QTest::newRow("a file") << QList<QByteArray>{"--export", "/etc/hostname"} << 1
                            << QByteArray("Not a directory");
}

void TestExport::exit_status()
{
    QFETCH(QList<QByteArray>, args);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    const Run run = run_program(args);
    QCOMPARE(run.status, status);
    // Help is looked for on standard output, errors on standard error. A failed run must also
    // leave standard output empty, so that a reader of the rows never takes a message for data.
    QVERIFY2((status == 0 ? run.out : run.err).contains(says), run.err.constData());
    if (status != 0)
        QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
