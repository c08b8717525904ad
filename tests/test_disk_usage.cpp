// Space on disk and what a removal frees, checked against du on a fixture with sparse files
// and hard links inside one item, across two items and out of the scanned folder.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/scanner.h"
#include "core/walk/walk.h"
#include "test_support.h"

using test_support::du_files;
using test_support::make_dir;

namespace {

using Names = QStringList;
constexpr std::uint64_t mib = 1024 * 1024;

// A file of `size` bytes of which only `written` bytes, at its middle, hold data.
bool make_file(const std::string &path, std::uint64_t size, std::uint64_t written)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::ftruncate(fd, off_t(size)) == 0;
    const std::string data(written, 'x');
    ok = ok &&
        ::pwrite(fd, data.data(), data.size(), off_t((size - written) / 2)) == ssize_t(data.size());
    ok = ::fsync(fd) == 0 && ok; // so that the blocks du and the scan see are settled
    ::close(fd);
    return ok;
}

bool link_to(const std::string &existing, const std::string &name)
{
    return ::link(existing.c_str(), name.c_str()) == 0;
}

} // namespace

class TestDiskUsage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void on_disk_per_item_data();
    void on_disk_per_item();
    void frees_data();
    void frees();
    void same_whatever_the_threads();

private:
    const ScanItem *item(const QString &name) const;

    QTemporaryDir tmp_;
    std::string root_;
    std::vector<ScanItem> items_;
};

void TestDiskUsage::initTestCase()
{
    QVERIFY(tmp_.isValid());
    const std::string base = tmp_.path().toStdString();
    root_ = base + "/scanned";
    QVERIFY(make_dir(root_));
    QVERIFY(make_dir(base + "/elsewhere"));
    QVERIFY(make_dir(root_ + "/a"));
    QVERIFY(make_dir(root_ + "/a/deeper"));
    QVERIFY(make_dir(root_ + "/b"));
    // A virtual disk that claims 1 GiB and holds 1 MiB.
    QVERIFY(make_file(root_ + "/disk.img", 1024 * mib, mib));
    // a: data under two names of its own, a sparse file, one file shared with b and one
    // with the top-level c.bin.
    QVERIFY(make_file(root_ + "/a/data.bin", 3 * mib, 3 * mib));
    QVERIFY(link_to(root_ + "/a/data.bin", root_ + "/a/deeper/data-again.bin"));
    QVERIFY(make_file(root_ + "/a/sparse.bin", 64 * mib, 64 * 1024));
    QVERIFY(make_file(root_ + "/a/shared.bin", 2 * mib, 2 * mib));
    QVERIFY(link_to(root_ + "/a/shared.bin", root_ + "/b/shared-too.bin"));
    QVERIFY(make_file(root_ + "/c.bin", 2 * mib, 2 * mib));
    QVERIFY(link_to(root_ + "/c.bin", root_ + "/a/deeper/c-link.bin"));
    // b: its own file, and one whose other name lies outside the scanned folder.
    QVERIFY(make_file(root_ + "/b/own.bin", mib, mib));
    QVERIFY(make_file(base + "/elsewhere/out.bin", mib, mib));
    QVERIFY(link_to(base + "/elsewhere/out.bin", root_ + "/b/out.bin"));

    FileScanner scanner;
    items_ = scanner.scan_directory(root_, {}, 100, 0.0);
    QCOMPARE(items_.size(), std::size_t(4));
}

const ScanItem *TestDiskUsage::item(const QString &name) const
{
    for (const ScanItem &found : items_)
        if (found.name == name.toStdString())
            return &found;
    return nullptr;
}

void TestDiskUsage::on_disk_per_item_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("linked_files");
    QTest::newRow("sparse file") << QStringLiteral("disk.img") << 0;
    QTest::newRow("file with a second name elsewhere") << QStringLiteral("c.bin") << 1;
    QTest::newRow("folder with hard links inside and out") << QStringLiteral("a") << 3;
    QTest::newRow("folder with a link out of the scan") << QStringLiteral("b") << 2;
}

void TestDiskUsage::on_disk_per_item()
{
    QFETCH(QString, name);
    QFETCH(int, linked_files);
    const ScanItem *found = item(name);
    QVERIFY(found);
    // Each file once, however many of its names lie under the item, as du counts.
    QCOMPARE(found->disk.allocated, du_files(root_, {name}));
    QCOMPARE(int(found->disk.linked.size()), linked_files);
}

void TestDiskUsage::frees_data()
{
    QTest::addColumn<Names>("selected");
    QTest::addColumn<Names>("kept_by_other_links");
    QTest::newRow("sparse file") << Names{"disk.img"} << Names{};
    QTest::newRow("one item: links inside count, links outside do not")
        << Names{"a"} << Names{"a/shared.bin", "a/deeper/c-link.bin"};
    QTest::newRow("two items holding all links of a shared file")
        << Names{"a", "b"} << Names{"a/deeper/c-link.bin", "b/out.bin"};
    QTest::newRow("a folder and a file linked from it")
        << Names{"a", "c.bin"} << Names{"a/shared.bin"};
    QTest::newRow("everything: a link out of the scanned folder stays")
        << Names{"a", "b", "c.bin", "disk.img"} << Names{"b/out.bin"};
    QTest::newRow("file whose other name is in an unticked folder")
        << Names{"c.bin"} << Names{"c.bin"};
}

void TestDiskUsage::frees()
{
    QFETCH(Names, selected);
    QFETCH(Names, kept_by_other_links);
    std::vector<const DiskUsage *> disk;
    for (const QString &name : selected) {
        const ScanItem *found = item(name);
        QVERIFY(found);
        disk.push_back(&found->disk);
    }
    const std::uint64_t kept = du_files(root_, kept_by_other_links);
    QCOMPARE(frees_on_disk(disk), du_files(root_, selected) - kept);
    // The order the items are given in does not matter.
    std::reverse(disk.begin(), disk.end());
    QCOMPARE(frees_on_disk(disk), du_files(root_, selected) - kept);
}

void TestDiskUsage::same_whatever_the_threads()
{
    const walk::Fd root(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(root);
    std::map<unsigned, DiskUsage> seen;
    for (unsigned threads : {1u, 2u, 8u}) {
        walk::Walker walker(walk::Options{}, threads);
        for (const char *name : {"a", "b"}) {
            DiskUsage disk;
            walker.measure_child(root.get(), name, 0, &disk);
            QCOMPARE(disk, item(QLatin1String(name))->disk);
        }
    }
}

QTEST_GUILESS_MAIN(TestDiskUsage)
#include "test_disk_usage.moc"
