// How many threads a scan measures with: the choice for a machine of any size, that no more of
// them walk a warm cache than the process has processors, and that those processors are the ones
// its affinity mask lets it run on, not the ones the machine has.

#include <QtTest>

#include <sched.h>

#include <cstdlib>
#include <vector>

#include "core/walk/threads.h"
#include "core/walk/walk.h"
#include "test_support.h"

class TestThreads : public QObject {
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void warm_threads_never_outnumber_the_processors();
    void processors_come_from_the_affinity_mask_data();
    void processors_come_from_the_affinity_mask();
};

void TestThreads::counts_data()
{
    QTest::addColumn<unsigned>("cpus");
    QTest::addColumn<QByteArray>("setting"); // "-": unset
    QTest::addColumn<unsigned>("total");
    QTest::addColumn<unsigned>("warm");
    QTest::newRow("one processor") << 1u << QByteArray("-") << 16u << 1u;
    QTest::newRow("two") << 2u << QByteArray("-") << 16u << 2u;
    QTest::newRow("four") << 4u << QByteArray("-") << 16u << 4u;
    QTest::newRow("fifteen") << 15u << QByteArray("-") << 16u << 15u;
    QTest::newRow("sixteen") << 16u << QByteArray("-") << 16u << 16u;
    QTest::newRow("twenty-four: one thread each") << 24u << QByteArray("-") << 24u << 24u;
    QTest::newRow("more than the most")
        << 64u << QByteArray("-") << walk::max_threads << walk::max_threads;
    QTest::newRow("none known") << 0u << QByteArray("-") << 16u << 1u;
    // The setting is obeyed whatever the processors, warm or cold.
    QTest::newRow("set below the processors") << 15u << QByteArray("4") << 4u << 4u;
    QTest::newRow("set above the processors") << 2u << QByteArray("30") << 30u << 30u;
    QTest::newRow("set to one") << 15u << QByteArray("1") << 1u << 1u;
    QTest::newRow("set to nothing valid") << 4u << QByteArray("0") << 16u << 4u;
    QTest::newRow("set empty") << 4u << QByteArray("") << 16u << 4u;
}

void TestThreads::counts()
{
    QFETCH(unsigned, cpus);
    QFETCH(QByteArray, setting);
    QFETCH(unsigned, total);
    QFETCH(unsigned, warm);
    const walk::ScanThreads threads =
        walk::threads_for(cpus, setting == "-" ? nullptr : setting.constData());
    QCOMPARE(threads.total, total);
    QCOMPARE(threads.warm, warm);
}

void TestThreads::warm_threads_never_outnumber_the_processors()
{
    for (unsigned cpus = 1; cpus <= 4 * walk::max_threads; ++cpus) {
        const walk::ScanThreads threads = walk::threads_for(cpus, nullptr);
        QVERIFY2(threads.warm >= 1 && threads.warm <= cpus && threads.warm <= threads.total,
                 qPrintable(QString("%1 processors").arg(cpus)));
        QVERIFY(threads.total <= walk::max_threads);
    }
}

void TestThreads::processors_come_from_the_affinity_mask_data()
{
    QTest::addColumn<int>("cpus");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TestThreads::processors_come_from_the_affinity_mask()
{
    QFETCH(int, cpus);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < cpus)
        QSKIP("this process may not run on that many processors");
    // The first `cpus` of those this process may use, whichever they are.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &mask);
            ++taken;
        }
    }
    // In a child: the counts are read once per process, and the mask stays with it.
    const int status = test_support::run_forked(
        [&] {
            ::unsetenv("CLEARLOFT_SCAN_THREADS");
            if (::sched_setaffinity(0, sizeof mask, &mask) != 0)
                ::_exit(125);
        },
        [&] {
            const walk::ScanThreads expected = walk::threads_for(unsigned(cpus), nullptr);
            if (walk::usable_cpus() != unsigned(cpus))
                return 1;
            if (walk::scan_threads() != expected.total ||
                walk::scan_warm_threads() != expected.warm)
                return 2;
            return walk::scan_threads_from(nullptr) == expected.total ? 0 : 3;
        });
    QCOMPARE(status, 0);
}

QTEST_GUILESS_MAIN(TestThreads)
#include "test_threads.moc"
