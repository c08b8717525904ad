// What only Windows has: reparse points, UTF-16 names, drive letters and shares, long paths,
// and deleting through a handle. Runs under wine here; what wine does not do as Windows does is
// skipped there, each skip naming what a run on Windows must confirm.
#include <QtTest>

#include "core/removal/protected_items.h"
#include "core/removal/removal_internal.h"
#include "core/scanner.h"
#include "core/removal/trash.h"
#include "core/walk/walk.h"
#include "core/walk/walk_windows.h"
#include "core/system/windows_system.h"
#include "file_fixture.h"
#include "test_common.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

using namespace file_fixture;
namespace windows = clearloft::windows;
namespace seams = clearloft::removal::seams;
using clearloft::UniqueHandle;

using test_common::Finally;

namespace {

// Skips the rest of a test under wine, saying what a run on Windows must confirm.
#define SKIP_UNDER_WINE(what)                                                                      \
    do {                                                                                           \
        if (windows::running_under_wine())                                                         \
            QSKIP("wine does not do this as Windows does; a run on Windows must confirm " what);   \
    } while (false)

// Text that widen() refuses becomes "?", a character Windows allows in no file name, so a call
// given it fails instead of reaching some other file. No long-path prefix is added, so paths past
// MAX_PATH go through windows::system_path instead.
std::wstring wide(const std::string &text) { return windows::widen(text).value_or(L"?"); }

// Makes a file of the given length without writing any data, from a path already in UTF-16.
// CREATE_ALWAYS empties a file that is already there. False means that either the creation or the
// sizing failed.
bool make_file_wide(const std::wstring &path, std::uint64_t size)
{
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so a plain null test would
    // miss it.
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end{};
    end.QuadPart = LONGLONG(size);
    // SetEndOfFile sets the length at the current file pointer, so the pointer has to move first;
    // if it cannot, the length is left alone. The result is kept in a variable so that the handle
    // is closed on either outcome.
    const bool ok = ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
    ::CloseHandle(file);
    return ok;
}

// Points the protected items at `places` until the end of the scope.
struct ProtectedPlaces {
    // The places are shared by the whole process, so an object of this type must exist before the
    // ProtectedItems::load() or the removal that is to see them.
    explicit ProtectedPlaces(ProtectedItems::Places places) { ProtectedItems::set_places(places); }
    // Empty places bring back the system's own folders, which system_folders_reported() relies on.
    ~ProtectedPlaces() { ProtectedItems::set_places({}); }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The file tests work in a temporary folder of their
// own, mostly by scanning it and then removing what the scan returned. Protected places, the
// Recycle Bin function and the before_acting hook are shared by the process, so whichever test
// sets one puts it back through a scope guard.
class TestWindows : public QObject {
    Q_OBJECT
private slots:
    // The walk's decision for every kind of entry a listing describes. wine creates no reparse
    // point, so the listing's own words are handed in here.
    void listed_entry_data()
    {
        QTest::addColumn<quint32>("attributes");
        QTest::addColumn<quint32>("tag");
        QTest::addColumn<int>("type");
        // Compared for DT_REG rows alone; the value in link and folder rows is not looked at.
        QTest::addColumn<quint64>("size");
        // These constants are quint32 because a row's values must have exactly the type of their
        // column; the Windows macros are cast for the same reason.
        constexpr quint32 reparse = FILE_ATTRIBUTE_REPARSE_POINT;
        constexpr quint32 folder = FILE_ATTRIBUTE_DIRECTORY;
        constexpr quint32 recall = 0x00400000; // FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS
        QTest::newRow("file") << quint32(FILE_ATTRIBUTE_ARCHIVE) << 0u << int(DT_REG)
                              << quint64(5000);
        QTest::newRow("folder") << folder << 0u << int(DT_DIR) << quint64(5000);
        QTest::newRow("symbolic link to a file")
            << reparse << 0xA000000Cu << int(DT_LNK) << quint64(5000);
        // The folder attribute is set as well, yet the entry must come out as a link: taken for a
        // folder, it would lead the walk into the link's target.
        QTest::newRow("symbolic link to a folder")
            << (reparse | folder) << 0xA000000Cu << int(DT_LNK) << quint64(5000);
        QTest::newRow("junction or mount point")
            << (reparse | folder) << 0xA0000003u << int(DT_LNK) << quint64(5000);
        // The expected size is the 4096 allocated bytes, not the 5000 of the file's length, since
        // a placeholder's content need not be on the disk.
        QTest::newRow("cloud placeholder file: its space on disk")
            << (reparse | recall | quint32(FILE_ATTRIBUTE_OFFLINE)) << 0x9000601Au << int(DT_REG)
            << quint64(4096);
        QTest::newRow("cloud placeholder folder: not entered")
            << (reparse | folder | recall) << 0x9000601Au << int(DT_LNK) << quint64(5000);
        // Also a reparse point, but without the recall and offline attributes, so the full length
        // of 5000 counts. A reparse point as such is therefore neither a link nor a placeholder.
        QTest::newRow("deduplicated file: its length")
            << reparse << 0x80000013u << int(DT_REG) << quint64(5000);
    }
    void listed_entry()
    {
        QFETCH(quint32, attributes);
        QFETCH(quint32, tag);
        QFETCH(int, type);
        QFETCH(quint64, size);
        walk::platform::EntryStat st;
        // The length (5000) and the space on disk (4096) differ on purpose, so that a row's size
        // shows which of the two was chosen. The 77 must come back as the inode.
        QCOMPARE(int(walk::platform::listed_entry(attributes, tag, 5000, 4096, 77, st)), type);
        if (type == DT_REG) {
            QCOMPARE(st.size, size);
            QCOMPARE(st.allocated, quint64(4096));
            QCOMPARE(st.inode, quint64(77));
        }
    }

    // UTF-16 names in WTF-8 and back, exactly, unpaired surrogates included; what is not
    // WTF-8 is refused rather than guessed at.
    void wtf8_data()
    {
        QTest::addColumn<QByteArray>("utf16"); // little-endian code units
        QTest::addColumn<QByteArray>("wtf8");
        // Lays each unit out low byte first, as Windows holds a wchar_t in memory: 0xD834 becomes
        // the bytes 34 D8. wtf8() depends on this when it reads the bytes back as wchar_t.
        const auto units = [](std::initializer_list<char16_t> list) {
            QByteArray out;
            for (const char16_t unit : list)
                out.append(char(unit & 0xFF)).append(char(unit >> 8));
            return out;
        };
        QTest::newRow("ascii") << units({u'a', u'b'}) << QByteArray("ab");
        QTest::newRow("latin") << units({0xE9}) << QByteArray("\xC3\xA9");
        // The pair joins into one code point: 0x10000 + (0x34 << 10) + 0x11E = 0x1D11E, which
        // takes four bytes. Encoding each half by itself would give six.
        QTest::newRow("outside the basic plane")
            << units({0xD834, 0xDD1E}) << QByteArray("\xF0\x9D\x84\x9E");
        // A surrogate without its partner is encoded as a three-byte sequence, which strict UTF-8
        // forbids: 0xD800 gives ED A0 80. The literal is split because "b" is a hex digit and
        // would otherwise be read as part of the \x80 escape.
        QTest::newRow("unpaired high surrogate") << units({u'a', 0xD800, u'b'})
                                                 << QByteArray("a\xED\xA0\x80"
                                                               "b");
        QTest::newRow("unpaired low surrogate") << units({0xDC00}) << QByteArray("\xED\xB0\x80");
    }
    void wtf8()
    {
        QFETCH(QByteArray, utf16);
        QFETCH(QByteArray, wtf8);
        // The length is passed in units, two bytes each, so the bytes need no terminator.
        const std::wstring units(reinterpret_cast<const wchar_t *>(utf16.constData()),
                                 std::size_t(utf16.size()) / 2);
        QCOMPARE(QByteArray::fromStdString(windows::narrow(units)), wtf8);
        // Compares the optional itself: a refused conversion is unequal to any string, so it fails
        // the test without being dereferenced.
        QVERIFY(windows::widen(wtf8.toStdString()) == units);
        // In order: a lead byte without its continuation, an overlong form of zero, 0x110000 (one
        // past the last code point), a byte that can start no sequence, and a three-byte overlong
        // form of zero.
        for (const char *bad : {"\xC3", "\xC0\x80", "\xF4\x90\x80\x80", "\xFF", "\xE0\x80\x80"})
            QVERIFY2(!windows::widen(bad), bad);
    }

    void split_path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::newRow("drive") << "C:\\a\\b"
                               << "C:\\a"
                               << "b";
        // Either separator splits, a trailing one is dropped, and the parent keeps the slashes as
        // they were spelt.
        QTest::newRow("forward slashes") << "C:/a/b/"
                                         << "C:/a"
                                         << "b";
        // The parent keeps its separator here, because "C:" alone means the current folder of that
        // drive, not its root.
        QTest::newRow("in a drive's root") << "C:\\b"
                                           << "C:\\"
                                           << "b";
        // A root is its own parent and has an empty name, so code that climbs by parent must stop
        // when the name is empty.
        QTest::newRow("a drive's root") << "C:\\"
                                        << "C:\\"
                                        << "";
        // Server and share together form the root, so nothing splits between them, and the parent
        // ends in a separator as a drive's root does.
        QTest::newRow("share") << "\\\\server\\share\\x"
                               << "\\\\server\\share\\"
                               << "x";
        // A root given without a trailing separator comes back as it was given; none is added.
        QTest::newRow("a share's root") << "\\\\server\\share"
                                        << "\\\\server\\share"
                                        << "";
        QTest::newRow("long path") << "\\\\?\\C:\\x\\y"
                                   << "\\\\?\\C:\\x"
                                   << "y";
        // After the long prefix and UNC, "s" is the server and "h" the share, so the root runs up
        // to and including the separator behind "h".
        QTest::newRow("long share") << "\\\\?\\UNC\\s\\h\\y"
                                    << "\\\\?\\UNC\\s\\h\\"
                                    << "y";
        // A bare name lies in the current folder, so the parent is "." and not an empty string.
        QTest::newRow("relative") << "b"
                                  << "."
                                  << "b";
    }
    void split_path()
    {
        QFETCH(QString, path);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        const auto parts = clearloft::removal::split_path(path.toStdString());
        QCOMPARE(QString::fromStdString(parts.parent), parent);
        QCOMPARE(QString::fromStdString(parts.name), name);
    }

    void system_path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("system");
        // Windows does not normalise a path that starts with \\?\, so slashes and dot components
        // must be resolved before the prefix goes on: "b/.." cancels out and "." disappears.
        QTest::newRow("drive, dots resolved") << "C:/a/./b/../c"
                                              << "\\\\?\\C:\\a\\c";
        // The two leading slashes are replaced by \\?\UNC\, since a share's path has no drive
        // letter to follow the plain prefix.
        QTest::newRow("share") << "//server/share/x"
                               << "\\\\?\\UNC\\server\\share\\x";
        // Behind the prefix ".." is taken literally, so resolving it here would change which path
        // is meant.
        QTest::newRow("already long") << "\\\\?\\C:\\x\\..\\y"
                                      << "\\\\?\\C:\\x\\..\\y";
    }
    void system_path()
    {
        QFETCH(QString, path);
        QFETCH(QString, system);
        QCOMPARE(QString::fromStdWString(windows::system_path(path.toStdString()).value_or(L"")),
                 system);
    }

    // Paths compare as Windows compares them: either separator, drive letters and names in
    // either case, trailing separators and long-path prefixes ignored.
    void protected_paths_data()
    {
        QTest::addColumn<QString>("path");
        // An empty reason means that the path is not protected.
        QTest::addColumn<QString>("reason");
        const QString root = "the root folder";
        const QString home = "your home folder";
        const QString trash = "the trash folder";
        const QString system = "a top-level folder of the system";
        QTest::newRow("drive root") << "C:\\" << root;
        QTest::newRow("drive root, lower case, slash") << "c:/" << root;
        QTest::newRow("drive root, doubled separator") << "C:\\\\" << root;
        QTest::newRow("drive root, long path") << "\\\\?\\D:\\" << root;
        QTest::newRow("share root") << "\\\\server\\share" << root;
        QTest::newRow("share root, slashes, trailing") << "//Server/Share/" << root;
        QTest::newRow("share root, long path") << "\\\\?\\UNC\\server\\share\\" << root;
        QTest::newRow("Recycle Bin") << "D:\\$Recycle.Bin" << trash;
        QTest::newRow("Recycle Bin, other case, slash") << "d:/$RECYCLE.BIN/" << trash;
        QTest::newRow("Recycle Bin of a share") << "\\\\server\\share\\$Recycle.Bin" << trash;
        // The name counts directly below a drive's or share's root and nowhere deeper.
        QTest::newRow("a folder of that name below the root") << "D:\\x\\$Recycle.Bin"
                                                              << "";
        // The bin itself is protected, not what lies in it; home and the system folders follow the
        // same rule in the rows below.
        QTest::newRow("inside the Recycle Bin") << "D:\\$Recycle.Bin\\S-1-5-21"
                                                << "";
        QTest::newRow("home") << "C:\\Users\\Me" << home;
        QTest::newRow("home, other case, slashes, trailing") << "c:/users/ME//" << home;
        QTest::newRow("home, dot component") << "C:\\Users\\.\\Me" << home;
        QTest::newRow("inside home") << "C:\\Users\\Me\\Documents"
                                     << "";
        // Whole components are compared, so a protected path that is merely the beginning of a
        // longer name does not match.
        QTest::newRow("a longer name") << "C:\\Users\\Me2"
                                       << "";
        QTest::newRow("system folder") << "C:\\WINDOWS" << system;
        QTest::newRow("system folder, spaces") << "c:/program files/" << system;
        QTest::newRow("the users' folder") << "C:\\Users" << system;
        QTest::newRow("inside a system folder") << "C:\\Windows\\Temp"
                                                << "";
        QTest::newRow("another drive's folder of that name") << "D:\\Windows"
                                                             << "";
        // Only ASCII letters fold: "É" and "é" are other names here.
        QTest::newRow("non-ASCII letters compare exactly") << "C:\\Donn\u00C9es"
                                                           << "";
        QTest::newRow("ASCII letters beside them fold") << "c:\\DONN\u00E9ES" << system;
    }
    void protected_paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // The places are spelt unevenly too, with a slash, a lower-case drive and a trailing
        // separator, so these rows pass only if both sides of the comparison are brought to one
        // form.
        const ProtectedPlaces places(
            {{},
             "C:\\Users\\Me",
             {"C:\\Windows", "C:/Program Files", "c:\\users\\", "C:\\Donn\u00E9es"}});
        const ProtectedItems items = ProtectedItems::load();
        QCOMPARE(QString::fromStdString(items.reason(path.toStdString())), reason);
        // Each of these reasons is its own group, the empty one included.
        QCOMPARE(QString::fromStdString(ProtectedItems::group_of(reason.toStdString())), reason);
    }

    // The system's own folders stand in when none are given.
    void system_folders_reported()
    {
        const ProtectedItems items = ProtectedItems::load();
        wchar_t windows_folder[MAX_PATH] = {};
        QVERIFY(::GetWindowsDirectoryW(windows_folder, MAX_PATH) > 0);
        QCOMPARE(items.reason(windows::narrow(windows_folder)),
                 std::string("a top-level folder of the system"));
        // Read as UTF-16, so that a profile name outside the ANSI code page survives. A variable
        // that is not set gives null, hence the check before it is used.
        const wchar_t *profile = ::_wgetenv(L"USERPROFILE");
        QVERIFY(profile && *profile);
        QCOMPARE(items.reason(windows::narrow(profile)), std::string("your home folder"));
    }

    // Protected items of a scanned folder are refused by either removal, each with its reason,
    // before anything of them is touched; the others go.
    void protected_items_kept()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_dir(top + "/Home") && make_file(top + "/Home/f", 4) &&
                make_dir(top + "/Sys") && make_file(top + "/Sys/g", 5) &&
                make_file(top + "/other", 6));
        // Spelt otherwise than the scan spells the items.
        std::string upper = top;
        std::replace(upper.begin(), upper.end(), '/', '\\');
        // toupper is undefined for negative values other than EOF, and a char beyond ASCII may be
        // negative, hence the cast.
        for (char &c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        const ProtectedPlaces places({{}, upper + "\\HOME\\", {upper + "\\sys"}});
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(items.size(), std::size_t(3));
        // In the order of the scan, largest first: 6, 5 and 4 bytes. An empty reason means that
        // the item was removed.
        const std::vector<RemovalOutcome> kept{{top + "/other", ""},
                                               {top + "/Sys", "a top-level folder of the system"},
                                               {top + "/Home", "your home folder"}};
        // Leaves out the first outcome, that of "other": the test's bin turns it down with a
        // reason of its own, so only the protected items are compared.
        const auto refused = [&](std::vector<RemovalOutcome> outcomes) {
            return std::vector<RemovalOutcome>(outcomes.begin() + 1, outcomes.end());
        };
        // A Recycle Bin of the test's own: nothing lands in the user's, whatever goes wrong.
        std::vector<std::string> handed;
        clearloft::trash::set_recycle_bin([&handed](const std::string &path) {
            handed.push_back(path);
            return clearloft::trash::Outcome{false, "kept by the test"};
        });
        // Declared after `handed`, so it runs before `handed` is destroyed; the installed function
        // holds a reference to it.
        const auto own_bin = qScopeGuard([] { clearloft::trash::set_recycle_bin({}); });
        QCOMPARE(refused(FileScanner::trash_scanned(scanner.scanned_folder, items)),
                 std::vector<RemovalOutcome>(kept.begin() + 1, kept.end()));
        // Just "other" reached the bin, so the protected items were refused before the bin was
        // asked. The bin left it in place, and the removal below can use the same items.
        QCOMPARE(handed.size(), std::size_t(1));
        QCOMPARE(FileScanner::remove_scanned(scanner.scanned_folder, items), kept);
        QVERIFY(exists(top + "/Home/f") && exists(top + "/Sys/g") && !exists(top + "/other"));
    }

    // A protected folder scanned under another spelling of its path (here the short 8.3 name of
    // the folder above it) is refused all the same: the scanned folder is also compared under
    // the path the system gives its handle.
    void protected_under_a_short_name()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir) + "/A long folder name";
        QVERIFY(make_dir(top) && make_dir(top + "/Home") && make_file(top + "/Home/f", 4));
        wchar_t short_path[MAX_PATH] = {};
        const DWORD n =
            ::GetShortPathNameW(wide(top).c_str(), short_path, DWORD(std::size(short_path)));
        // When the buffer is too small the call returns the size it needs, not zero, so both
        // bounds are checked.
        QVERIFY(n > 0 && n < MAX_PATH);
        const std::string scanned = windows::narrow(short_path);
        // A volume that keeps no short names gives the long one back. The test would then pass
        // without trying a second spelling, so it fails here instead.
        QVERIFY2(scanned.find("A long folder name") == std::string::npos, scanned.c_str());
        const ProtectedPlaces places({{}, top + "/Home", {}});
        FileScanner scanner;
        const auto items = scanner.scan_directory(scanned, {}, 1000, 0.0);
        QCOMPARE(test_common::summary(items), QStringList{"Home folder 4"});
        // By its text alone the item is not recognised, so the refusal below can come only from
        // the path behind the folder's handle.
        QCOMPARE(ProtectedItems::load().reason(items.front().path), std::string());
        QCOMPARE(FileScanner::remove_scanned(scanner.scanned_folder, items).front().reason,
                 std::string("your home folder"));
        QVERIFY(exists(top + "/Home/f"));
    }

    // A reason that a Windows call gave reads in the system's words, not as a near errno: here
    // the scanned folder, then a file in a scanned tree, held by a program that shares neither.
    void reasons_in_the_systems_words()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir) + "/scanned";
        QVERIFY(make_dir(top) && make_dir(top + "/tree") && make_file(top + "/tree/held", 3) &&
                make_file(top + "/file", 1));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(test_common::summary(items), QStringList({"tree folder 3", "file file 1"}));
        const std::string in_use = windows::message(ERROR_SHARING_VIOLATION);
        // The expected outcomes below come from this same function, so the form of its text is
        // checked by itself first.
        QVERIFY2(!in_use.starts_with("Error ") && !in_use.ends_with('.') && !in_use.ends_with('\n'),
                 in_use.c_str());
        // Share mode 0 turns away other opens for reading, writing or deleting while the handle
        // lives. FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder at all; for a file it does
        // no harm.
        const auto hold = [](const std::string &path) {
            return UniqueHandle(::CreateFileW(windows::system_path(path)->c_str(), GENERIC_READ, 0,
                                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                              nullptr));
        };
        {
            // With the scanned folder itself held, both items get the same reason and nothing is
            // removed, so the second half can reuse the items. The block closes the handle before
            // that.
            const UniqueHandle folder = hold(top);
            QVERIFY(folder);
            QCOMPARE(
                FileScanner::remove_scanned(scanner.scanned_folder, items),
                (std::vector<RemovalOutcome>{{top + "/tree", in_use}, {top + "/file", in_use}}));
        }
        const UniqueHandle file = hold(top + "/tree/held");
        QVERIFY(file);
        // The held file keeps its whole tree from going, but the removal carries on with the next
        // item.
        QCOMPARE(FileScanner::remove_scanned(scanner.scanned_folder, items),
                 (std::vector<RemovalOutcome>{{top + "/tree", in_use}, {top + "/file", ""}}));
        QVERIFY(exists(top + "/tree/held") && !exists(top + "/file"));
    }

    // Names beyond the basic plane are scanned, listed and removed by their exact bytes.
    void names_outside_the_basic_plane()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        const std::string clef = "\xF0\x9D\x84\x9E clef";
        const std::string smile = "\xF0\x9F\x98\x80.bin";
        QVERIFY(make_dir(top + '/' + clef) && make_file(top + '/' + clef + "/inner", 5) &&
                make_file(top + '/' + smile, 7));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(test_common::summary(items),
                 QStringList({QString::fromStdString(smile + " file 7"),
                              QString::fromStdString(clef + " folder 5")}));
        QCOMPARE(FileScanner::remove_scanned(scanner.scanned_folder, items),
                 (std::vector<RemovalOutcome>{{top + '/' + smile, ""}, {top + '/' + clef, ""}}));
        QVERIFY(listing_order(top).empty());
    }

    void unpaired_surrogate_name()
    {
        SKIP_UNDER_WINE("that a name holding an unpaired surrogate is scanned and removed");
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        // The literal is split so that "b" is not read as another hex digit of \xD800.
        QVERIFY(make_file_wide(wide(top) +
                                   L"/a\xD800"
                                   L"b",
                               9));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        QCOMPARE(test_common::summary(items),
                 QStringList{QString::fromStdString("a\xED\xA0\x80"
                                                    "b file 9")});
        QCOMPARE(FileScanner::remove_scanned(scanner.scanned_folder, items).front().reason,
                 std::string());
        QVERIFY(listing_order(top).empty());
    }

    // Far past MAX_PATH: scanned from the top and from the deepest folder, and removed.
    void long_paths()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        const std::string level(60, 'n');
        std::string deepest = top + "/long";
        QVERIFY(make_dir(deepest));
        // Each level adds 61 characters, 366 in all, which exceeds the 260 of MAX_PATH before the
        // temporary folder's own path is counted.
        for (int i = 0; i < 6; ++i) {
            deepest += '/' + level;
            // CreateDirectoryW limits a plain path to fewer characters than MAX_PATH, so each
            // level is made through its prefixed form.
            QVERIFY(::CreateDirectoryW(windows::system_path(deepest)->c_str(), nullptr));
        }
        QVERIFY(deepest.size() > 400);
        QVERIFY(make_file_wide(*windows::system_path(deepest + "/file"), 12345));
        FileScanner scanner;
        QCOMPARE(test_common::summary(scanner.scan_directory(top, {}, 1000, 0.0)),
                 QStringList{"long folder 12345"});
        QCOMPARE(test_common::summary(scanner.scan_directory(deepest, {}, 1000, 0.0)),
                 QStringList{"file file 12345"});
        // The tally counts the item that was asked for, not the folders and the file inside it.
        QCOMPARE(scanner.remove_items({top + "/long"}), (RemovalTally{1, 0}));
        QVERIFY(!exists(top + "/long"));
    }

    // A folder held open keeps being the folder scanned after its path is renamed: the walk
    // lists it, and a removal acts in it, wherever it now lies.
    void folder_handle_held_while_renamed()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_dir(top + "/held") && make_dir(top + "/held/sub") &&
                make_file(top + "/held/sub/f", 300) && make_file(top + "/held/g", 20));
        {
            const walk::Fd folder = walk::open_folder_path(top + "/held");
            QVERIFY(folder);
            // Windows renames an open folder only if its handles share deletion, so this also
            // checks how open_folder_path opens it.
            QVERIFY(::MoveFileW(wide(top + "/held").c_str(), wide(top + "/moved").c_str()));
            walk::Walker walker({});
            // 300 + 20 bytes, reached through the handle, as the old path no longer exists. A
            // failed walk gives 0 and so fails the comparison.
            QCOMPARE(walker.measure(folder.get(), 0).value_or(0), std::uint64_t(320));
            // Put back under its old name, because the scan below opens it by path.
            QVERIFY(::MoveFileW(wide(top + "/moved").c_str(), wide(top + "/held").c_str()));
        }
        SKIP_UNDER_WINE("that an item deleted through its handle after its folder was renamed "
                        "goes from where the folder now lies (wine deletes by the name at open)");
        FileScanner scanner;
        const auto items = scanner.scan_directory(top + "/held", {}, 1000, 0.0);
        QCOMPARE(items.size(), std::size_t(2));
        // The hook renames the folder after the removal has begun and before it acts, so a removal
        // that built the path anew would miss the item. Further calls would change nothing, as
        // "held" is gone by then.
        seams::before_acting = [&](clearloft::folder_handle, const char *) {
            ::MoveFileW(wide(top + "/held").c_str(), wide(top + "/moved").c_str());
        };
        const Finally reset{[] { seams::before_acting = nullptr; }};
        // items[0] is "sub", the larger at 300 bytes; "g" is left out and must still be there
        // afterwards.
        const auto outcomes = FileScanner::remove_scanned(scanner.scanned_folder, {items[0]});
        QCOMPARE(outcomes.front().reason, std::string());
        QVERIFY(!exists(top + "/moved/sub"));
        QVERIFY(exists(top + "/moved/g"));
    }

    // With POSIX semantics a name goes at once, even while another program holds the file
    // open, so the folder holding it can go too.
    void tree_with_a_file_held_open()
    {
        SKIP_UNDER_WINE("that FileDispositionInfoEx's POSIX semantics remove a tree whose file "
                        "another program holds open (wine refuses it with error 87)");
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_dir(top + "/tree") && make_file(top + "/tree/open", 10));
        // FILE_SHARE_DELETE lets another handle open the file for deletion; without it the removal
        // would meet a sharing violation.
        const HANDLE held =
            ::CreateFileW(windows::system_path(top + "/tree/open")->c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // Runs before `dir` is destroyed, so the file is no longer open when the temporary folder
        // is cleaned up.
        const Finally close{[held] { ::CloseHandle(held); }};
        FileScanner scanner;
        QCOMPARE(scanner.remove_items({top + "/tree"}), (RemovalTally{1, 0}));
        QVERIFY(!exists(top + "/tree"));
    }

    // The shell's Recycle Bin takes the item or leaves it where it is; it never deletes it.
    void recycle_bin_never_deletes()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir);
        QVERIFY(make_file(top + "/item", 10));
        FileScanner scanner;
        const auto items = scanner.scan_directory(top, {}, 1000, 0.0);
        const auto outcomes = FileScanner::trash_scanned(scanner.scanned_folder, items);
        QCOMPARE(outcomes.size(), std::size_t(1));
        if (windows::running_under_wine()) {
            // IFileOperation is a stub there: the move fails with the system's words.
            QVERIFY(!outcomes.front().succeeded());
            // A failed move must leave the item in place, which is the half of the rule that wine
            // can show.
            QVERIFY(exists(top + "/item"));
            QSKIP("wine's IFileOperation is a stub; a run on Windows must confirm that an item "
                  "lands in the Recycle Bin, and that a volume without one fails the move");
        }
        QCOMPARE(outcomes.front().reason, std::string());
        QVERIFY(!exists(top + "/item"));
    }

    // clearloft_scan prints its lines as on Linux, "\n" alone and each name's bytes as they
    // are, for a folder named outside the ANSI code page.
    void scan_program_output()
    {
        QTemporaryDir dir;
        const std::string top = path_of(dir) + "/\xE6\x97\xA5 caf\xC3\xA9";
        QVERIFY(make_dir(top) && make_file(top + "/a.bin", 3000) &&
                make_file(top + "/\xCE\xB1.bin", 2000));
        QProcess scan;
        scan.start(QStringLiteral(CLEARLOFT_SCAN), {QString::fromStdString(top)});
        QVERIFY(scan.waitForFinished(120000));
        // Compared before the exit code, so that a failing run shows its message in the test's
        // output.
        QCOMPARE(scan.readAllStandardError(), QByteArray());
        QCOMPARE(scan.exitCode(), 0);
        // Read as raw bytes, so a "\r\n" or a name converted to the ANSI code page would fail.
        // Each line is the size, a tab and the name, largest first.
        QCOMPARE(scan.readAllStandardOutput(), QByteArray("3000\ta.bin\n2000\t\xCE\xB1.bin\n"));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The .moc file below holds the
// meta-object code of a class declared in a .cpp file and has to come after that class.
QTEST_GUILESS_MAIN(TestWindows)
#include "test_windows.moc"
