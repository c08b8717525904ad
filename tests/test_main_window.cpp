// The window driven through its real widgets on the offscreen platform.
// Longer than most files: one program per room of the window, its cases sharing the helpers
// at its top, each a table of rows where cases differ only in their data.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QProcess>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QUrlQuery>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <cstring>
#include <vector>

#include "core/walk/walk.h"
#include "test_support.h"
#include "ui/main_window.h"
#include "ui/notices.h"
#include "ui/translations.h"
#include "window_support.h"

using test_support::listing_order;
using test_support::make_dir;
using test_support::make_sparse_file;
using namespace window_support;

namespace {

// Records the progress label's text just before every queued call the window receives
// from its worker: the texts it showed, in order, up to the results' arrival.
class LabelRecorder : public QObject {
public:
    // The recorder keeps a plain reference to the window, so it is declared after the window and
    // destroyed before it. Qt takes an event filter off by itself when the filter object is
    // destroyed.
    explicit LabelRecorder(MainWindow &window) : window_(window)
    {
        window.installEventFilter(this);
    }
    QStringList texts;

protected:
    // Qt calls the filter before the window handles the event, so each entry is the text left by
    // the call before. That is why "100%" is the last text of a finished scan: "Complete" is set
    // while the last queued call runs and is not recorded.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A signal emitted in the worker's thread reaches an object of the GUI thread as a posted
        // MetaCall event, so one event stands for one queued call.
        if (watched == &window_ && event->type() == QEvent::MetaCall)
            texts << window_.progress_label->text();
        // False lets the event go on to the window; true would swallow the worker's signal and the
        // scan would seem never to end.
        return false;
    }

private:
    MainWindow &window_;
};

// Waits until `stop` is requested, for half a minute at the most; whether it was.
bool wait_for_stop(const std::stop_token &stop)
{
    // The steady clock is not moved by changes to the system time, so the limit holds even if the
    // wall clock jumps during the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The token is read once more instead of assuming why the loop ended: after a timeout this
    // gives false, which the caller can check.
    return stop.stop_requested();
}

// While it lives, every walk counts the entries it reaches and stands still at the first
// one until `released` is set, for half a minute at the most.
struct HeldWalk {
    // The counters are static because the hook is a plain function without an object. They outlive
    // one HeldWalk, so they are set back here for the next data row, and before the hook is
    // installed: a walk that saw the hook first could count against old values.
    HeldWalk()
    {
        entries = 0;
        released = false;
        walk::entry_hook = &on_entry;
    }
    // This takes the hook away but does not release a walk that stands in it. The object is
    // therefore declared before the window, so that the window and its worker are gone by the time
    // this runs.
    ~HeldWalk() { walk::entry_hook = nullptr; }
    // A copy would take the hook away when it was destroyed, while the first object still relies
    // on it.
    HeldWalk(const HeldWalk &) = delete;
    HeldWalk &operator=(const HeldWalk &) = delete;

    // Runs in the thread of the walk while the test reads and sets the same values from the GUI
    // thread, which is why both are atomic.
    static void on_entry(clearloft::folder_handle, int)
    {
        // The old value is tested: the first entry reads 0 and goes on to wait, the second reads 1
        // and returns at once. Every entry is counted, held or not, so the test can tell how far
        // the walk went.
        if (entries++ > 0)
            return;
        // The limit lets the worker go on if the test fails before it releases the walk; otherwise
        // waiting for that worker would hang the whole run. A timeout leaves `released` false, so
        // it cannot be mistaken for a release.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!released && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Static and without arguments, so that a std::stop_callback can call it directly, in
    // whichever thread requests the stop.
    static void release() { released = true; }
    static inline std::atomic<int> entries{0};
    static inline std::atomic<bool> released{false};
};

// Whole percent shown ("57%"), or -1 for any other text.
int shown_percent(const QString &text)
{
    if (!text.endsWith(QLatin1Char('%')))
        return -1;
    bool ok = false;
    // "57%" loses its last character and gives 57. A lone "%" leaves an empty text, which toInt
    // refuses, so the result is -1 as for "Scanning...".
    const int n = text.chopped(1).toInt(&ok);
    return ok ? n : -1;
}

// The progress label during a walk shows "Scanning..." then whole percents that never go
// above 99 nor back, and 100 only as the last text before the results arrive.
QString check_progress_texts(const QStringList &texts)
{
    // The size is tested first, because first() and last() must not be called on an empty list.
    if (texts.size() < 2 || texts.first() != QStringLiteral("Scanning...") ||
        texts.last() != QStringLiteral("100%"))
        return QStringLiteral("unexpected texts: ") + texts.join(QStringLiteral(" | "));
    // Starting from 0 also catches texts that are no percentage: shown_percent gives -1 for them,
    // which is below any earlier value. "Scanning...", "12%", "40%", "100%" passes; "40%" followed
    // by "12%" is reported with its index.
    int previous = 0;
    // The first and last texts were checked above and are left out. With just those two the loop
    // does not run, which is right for a scan that reported no step in between.
    for (qsizetype i = 1; i + 1 < texts.size(); ++i) {
        const int n = shown_percent(texts[i]);
        if (n < previous || n > 99)
            return QStringLiteral("text %1 is %2").arg(i).arg(texts[i]);
        previous = n;
    }
    // An empty text means no complaint, so a caller compares with QString() and sees the offending
    // text in the failure message.
    return {};
}

// How far a pixel is from the background: 0 where nothing was drawn.
int ink(const QImage &image, int x, int y)
{
    // The corner pixel stands for the background, so this works only on images with nothing drawn
    // at (0, 0). The result is the sum of three channel differences, from 0 to 765.
    const QColor background = image.pixelColor(0, 0);
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
        std::abs(c.blue() - background.blue());
}

// Strongest ink along the dash that points `degrees` clockwise from straight up.
int dash_ink(const QImage &image, double degrees)
{
    // Image rows grow downwards, so the cosine is subtracted: at 0 degrees x stays 20 and y runs
    // from 11 (radius 8.5) up to 7 (radius 12.5); at 90 degrees x runs from 28 to 32 and y stays
    // 20.
    const double rad = qDegreesToRadians(degrees);
    int best = 0;
    for (double r = 8.5; r <= 12.5; r += 1.0)
        for (int dx = -1; dx <= 0; ++dx) {
            // Column x and the one left of it are both read, because a line centred on x = 20
            // covers pixels on both sides of that coordinate.
            const int x = static_cast<int>(std::floor(20 + r * std::sin(rad))) + dx;
            const int y = static_cast<int>(std::floor(20 - r * std::cos(rad)));
            // The maximum is kept, not the sum, so a sample that falls beside the dash does not
            // lower the result.
            best = std::max(best, ink(image, x, y));
        }
    return best;
}

// The smallest rectangle holding every pixel with ink (see ink()).
QRect ink_bounds(const QImage &image)
{
    // Starts as a null rectangle; uniting it with the first inked pixel gives that pixel alone.
    // Without ink it stays null, with left() 0 and right() -1, and the position checks that use it
    // then fail. The limit of 60 leaves out faint edge pixels.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y) > 60)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Where `widget` stands in the window's central area.
QRect place(const MainWindow &window, const QWidget *widget)
{
    // Coordinates are relative to the central widget, so the window's position on the screen plays
    // no part. `widget` must be a descendant of the central widget, as mapTo requires.
    // QRect::right() is left + width - 1, hence the "- 1" in the comparisons made with these
    // rectangles.
    return QRect(widget->mapTo(window.centralWidget(), QPoint(0, 0)), widget->size());
}

// The window's label that shows exactly `text`, or null.
QLabel *label_showing(const MainWindow &window, const QString &text)
{
    // Some labels have no member in the window, so they are found by their text. The search goes
    // through all levels of children and returns the first match; callers must check for null
    // before using it.
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The body of the "cannot be listed" case, run in a process of its own without root's
// privileges (root lists every folder). Returns 0 when the window behaved.
int scan_unlistable_folder(const char *folder)
{
    // Each check that fails returns its own number, which becomes the exit code of the process, so
    // the parent test shows which check it was. QVERIFY and QCOMPARE are of no use here, since no
    // test function is running in this process.
    MainWindow window;
    window.show();
    // Created before the click so that the first queued call from the worker is recorded too.
    LabelRecorder recorder(window);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(QString::fromLocal8Bit(folder));
    ModalAnswerer answerer({}); // rejects any box, which must not come
    window.scan_button->click();
    if (!wait_for_scan_end(window))
        return 2;
    // Handles what is still queued after the scan, so that a message box opened late would be
    // among those the answerer saw.
    QCoreApplication::processEvents();
    if (!answerer.seen.empty())
        return 3;
    // Exactly these two texts: with no entry to measure, no percentage comes between the start and
    // the final 100.
    if (recorder.texts != QStringList{QStringLiteral("Scanning..."), QStringLiteral("100%")}) {
        std::fprintf(stderr, "progress texts: %s\n", qPrintable(recorder.texts.join(" | ")));
        return 4;
    }
    if (window.status_label->text() != QStringLiteral("\u2713 Found 0 item(s)") ||
        window.progress_label->text() != QStringLiteral("Complete") ||
        window.results_table->rowCount() != 0 || !window.path_button->isEnabled() ||
        !window.min_size_spinbox->isEnabled() || !window.progress_bar->isHidden())
        return 5;
    // Beside the texts above, the window says why.
    if (window.notice_label->isHidden() ||
        window.notice_label->text() !=
            QStringLiteral("Could not read %1: Permission denied")
                .arg(QString::fromLocal8Bit(folder)))
        return 6;
    return 0;
}

// These names select a special run of this same program: main() looks for each one and, when it is
// set, runs the matching body on the folder it holds instead of the test suite.
const char *const unlistable_env = "CLEARLOFT_TEST_UNLISTABLE_FOLDER";
const char *const unreadable_inside_env = "CLEARLOFT_TEST_UNREADABLE_INSIDE";

// The body of the "unreadable folders inside" case, run like the one above: `folder` holds
// open/a.bin (2 MiB) and the unreadable folders locked and open/locked.
int scan_with_unreadable_inside(const char *folder)
{
    MainWindow window;
    window.show();
    const QString top = QString::fromLocal8Bit(folder);
    if (!scan_through_window(window, folder))
        return 2;
    // The one item is `open`, with the 2 MiB of a.bin. `locked` has no countable content and stays
    // below the 1 MB limit, and the 5 MiB files inside the locked folders add nothing.
    if (window.status_label->text() != QStringLiteral("\u2713 Found 1 item(s)") ||
        window.progress_label->text() != QStringLiteral("Complete"))
        return 3;
    const QString expected =
        QStringLiteral("2 folder(s) could not be read; their contents are not counted");
    // The tip has one line per folder, in an order that depends on how the walk met them, so both
    // sides are compared sorted: "/locked" comes before "/open/locked".
    QStringList tips = window.notice_label->toolTip().split(QLatin1Char('\n'));
    tips.sort();
    const QStringList expected_tips = {top + QStringLiteral("/locked: Permission denied"),
                                       top + QStringLiteral("/open/locked: Permission denied")};
    if (window.notice_label->isHidden() || window.notice_label->text() != expected ||
        tips != expected_tips) {
        std::fprintf(stderr, "notice: %s\ntip: %s\n", qPrintable(window.notice_label->text()),
                     qPrintable(tips.join(" | ")));
        return 4;
    }
    return 0;
}
const char *const stuck_env = "CLEARLOFT_TEST_STUCK_FOLDER";

// Holds the walk at the `at`-th entry of a folder measured at depth 0 until released, as a
// system call that does not return would; a stop request does not reach it.
class HeldEntry {
public:
    // The object is published before the hook is installed, so a walk that already sees the hook
    // also finds the object it belongs to.
    explicit HeldEntry(int at) : at_(at)
    {
        current_ = this;
        walk::entry_hook.store(&hook);
    }
    // Releases first, so that a walk standing in the hook can leave it, and only then takes away
    // the hook and the pointer the hook reads.
    ~HeldEntry()
    {
        release();
        walk::entry_hook.store(nullptr);
        current_ = nullptr;
    }
    void release() { released_ = true; }
    // Set by the walk's thread when it arrives at the chosen entry. Tests wait for it before they
    // act, so that what they do falls in the middle of a measurement and not before it.
    std::atomic<bool> reached{false};

private:
    static void hook(clearloft::folder_handle, int depth)
    {
        HeldEntry *hold = current_.load();
        // The order of the conditions matters: entries at other depths return before the count is
        // raised. With at_ 3, the first two entries return, the third is held, and later ones pass
        // because the count has gone beyond 3.
        if (!hold || depth != 0 || ++hold->seen_ != hold->at_)
            return;
        hold->reached = true;
        // Does not look at any stop request, so a test can check that a stop was asked for while
        // the walk still stands here.
        while (!hold->released_)
            std::this_thread::yield();
    }

    // Counted from 1: HeldEntry(2) lets one entry pass and holds the second.
    const int at_;
    std::atomic<int> seen_{0};
    std::atomic<bool> released_{false};
    // The hook is a plain function pointer and cannot carry an object, so it finds the current
    // hold here. One HeldEntry at a time can be in use.
    static inline std::atomic<HeldEntry *> current_{nullptr};
};

// Closes the window while its walk is held for good, then runs the event loop and what
// follows it as the program does. Returns only if the process was kept waiting for the walk.
int close_with_walk_stuck(QApplication &app, const char *folder)
{
    // A lambda without captures converts to the plain function pointer the hook needs. pause()
    // returns after a handled signal, so it stands in an endless loop, and no release exists for
    // it.
    walk::entry_hook.store([](clearloft::folder_handle, int) {
        static std::atomic<bool> stuck{false};
        stuck = true;
        for (;;)
            ::pause();
    });
    MainWindow window;
    window.show();
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(QString::fromLocal8Bit(folder));
    window.scan_button->click();
    QTimer closer;
    // The lambda refers to locals of this function, which stay alive because run_window is called
    // from the same scope.
    QObject::connect(&closer, &QTimer::timeout, &window, [&] {
        if (!window.progress_bar->isVisible())
            ::_exit(5); // the scan ended: the hook never held it
        // Stopped before the window closes, so that a later tick does not find the progress bar
        // hidden along with the window and report exit code 5.
        closer.stop();
        window.close();
        // A window still visible refused to close. _exit is used because it runs no destructors:
        // an ordinary return would destroy the window and could wait for the walk that never ends.
        if (window.isVisible())
            ::_exit(3);
    });
    closer.start(200);
    run_window(app, window);
    // The parent test expects exit code 0, so run_window must end the process by itself; coming
    // back here already counts as a failure and gives 4.
    return 4;
}

const char *const stuck_removal_env = "CLEARLOFT_TEST_STUCK_REMOVAL";

// Closes the window while a removal is held for good inside its first item, as one whose
// listing hangs in a dead FUSE mount does (the window's remover is what a test may replace),
// then runs the event loop and what follows it as the program does. Writes "closing" when it
// closes the window. Returns only if the process was kept waiting for the removal.
int close_with_removal_stuck(QApplication &app, const char *folder)
{
    MainWindow window;
    window.show();
    // Without a row there would be nothing to tick, the removal would not start and the parent
    // would wait for its "closing" in vain.
    if (!scan_through_window(window, folder) || window.results_table->rowCount() < 1)
        return 5;
    window.select_all_checkbox->click();
    // Reports progress for the first item before it blocks, as a removal under way would. The step
    // timer below has to go on firing meanwhile, so this works only as long as the window does not
    // run its remover in the GUI thread.
    window.remover = [](const ScannedFolder &, const std::vector<ScanItem> &items,
                        const RemovalControl &control) -> std::vector<RemovalOutcome> {
        control.progress(0, items.size(), items.front().path);
        for (;;) // a stop request does not reach a system call that never returns
            ::pause();
    };
    QTimer step;
    // Looks at the active modal widget on every tick and acts on the stage reached: a message box
    // is answered with Yes, then the removal's progress window is the sign that the remover is
    // running and the main window can be closed.
    QObject::connect(&step, &QTimer::timeout, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Yes)->click();
        } else if (qobject_cast<RemovalProgress *>(modal)) {
            step.stop();
            // The parent measures its three seconds from this line. Its end of stdout is a pipe,
            // where the C library normally buffers whole blocks, so without the flush the line
            // would not arrive while the process hangs.
            std::printf("closing\n");
            std::fflush(stdout);
            window.close();
            if (window.isVisible())
                ::_exit(3);
        }
    });
    step.start(100);
    // Queued instead of called, so that the click and the dialogs it opens run inside the event
    // loop that run_window starts, with the step timer there to answer them.
    QTimer::singleShot(0, &window, [&] { window.delete_button->click(); });
    run_window(app, window);
    return 4;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void fresh_window();
    void window_layout();
    void wrapped_words_stay_whole_data();
    void wrapped_words_stay_whole();
    void promo_link_escapes_its_text();
    void donation_address_data();
    void donation_address();
    void donation_button_opens_address();
    void browse_data();
    void browse();
    void start_refused_data();
    void start_refused();
    void scan_of_a_fixture();
    void scan_that_finds_nothing_data();
    void scan_that_finds_nothing();
    void folder_that_cannot_be_listed();
    void clear_during_scan_then_restart_at_once();
    void largest_5000_of_more();
    void deeper_than_ten_levels_data();
    void deeper_than_ten_levels();
    void stopping_a_scan_data();
    void stopping_a_scan();
    void worker_stopped_before_it_starts();
    void close_with_walk_stuck_in_kernel();
    void close_with_removal_stuck_in_kernel();
    void stop_data();
    void stop();
    void live_progress();
    void unreadable_folders_noticed();
    void spinner_turns();
    void small_screen_data();
    void small_screen();
};

void TestMainWindow::fresh_window()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Clearloft - Large File Detector"));
    // As asked where the screen holds it (the offscreen platform's own screen is 800 x 800;
    // small_screen checks both cases).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The wanted rectangle starts at (100, 100), so the screen must reach at least 1500 x 900 for
    // the first branch. On a smaller one the exact size is left open, and only the fit and the
    // upper limits of the minimum size are checked.
    if (area.contains(QRect(100, 100, 1400, 800))) {
        QCOMPARE(window.geometry(), QRect(100, 100, 1400, 800));
        QCOMPARE(window.minimumSize(), QSize(1000, 600));
    } else {
        QVERIFY(area.contains(window.geometry()));
        QVERIFY(window.minimumWidth() <= 1000 && window.minimumHeight() <= 600);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const std::vector<std::pair<const char *, QWidget *>> named = {
        {"path_button", window.path_button},
        {"up_button", window.up_button},
        {"selected_path_label", window.selected_path_label},
        {"min_size_spinbox", window.min_size_spinbox},
        {"scan_button", window.scan_button},
        {"spinner", window.spinner},
        {"progress_bar", window.progress_bar},
        {"progress_label", window.progress_label},
        {"results_table", window.results_table},
        {"status_label", window.status_label},
        {"selection_size_label", window.selection_size_label},
        {"select_all_checkbox", window.select_all_checkbox},
        {"trash_button", window.trash_button},
        {"delete_button", window.delete_button},
        {"clear_button", window.clear_button},
        {"coffee_button", window.coffee_button},
        {"promo_label", window.promo_label},
        {"stop_button", window.stop_button},
        {"one_filesystem_checkbox", window.one_filesystem_checkbox},
        {"activity_label", window.activity_label},
        {"notice_label", window.notice_label},
    };
    for (const auto &[name, widget] : named) {
        // Checked for null first: findChild gives null for an unknown name, so a missing widget
        // would otherwise compare equal to it and pass.
        QVERIFY2(widget, name);
        // The object names equal the member names. Other checks rely on them for their failure
        // messages, and findChild finds a widget by nothing else here.
        QCOMPARE(window.findChild<QWidget *>(QLatin1String(name)), widget);
    }

    struct Heading {
        const char *text;
        int points;
    };
    for (const Heading &heading : {Heading{"Clearloft - Find & Remove Large Files", 14},
                                   Heading{"\U0001F4CA Results:", 11}}) {
        // The text holds a character outside ASCII, so it is decoded as UTF-8; QLatin1String would
        // split it into several wrong characters and no label would match.
        QLabel *label = label_showing(window, QString::fromUtf8(heading.text));
        QVERIFY2(label, heading.text);
        QCOMPARE(label->font().pointSize(), heading.points);
        QVERIFY(label->font().bold());
    }
    QVERIFY(label_showing(window, QStringLiteral("\U0001F4C1 Folder:")));
    QVERIFY(label_showing(window, QStringLiteral("\u2699\uFE0F Min Size (MB):")));

    QCOMPARE(window.promo_label->font().pointSize(), 9);
    QCOMPARE(window.promo_label->textFormat(), Qt::RichText);
    QVERIFY(window.promo_label->openExternalLinks());
    QVERIFY(window.promo_label->text().startsWith(QStringLiteral("Please visit <a href=\"")));
    QVERIFY(window.promo_label->text().contains(
        QStringLiteral("style=\"color: #1976d2; text-decoration: none;\"")));
    QVERIFY(window.promo_label->text().endsWith(QStringLiteral("</a> for more tools like this.")));

    QCOMPARE(window.path_button->text(), QStringLiteral("Browse..."));
    QCOMPARE(window.up_button->text(), QStringLiteral("Up"));
    QCOMPARE(window.up_button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Up));
    QVERIFY(!window.up_button->isEnabled());
    QCOMPARE(window.selected_path_label->text(), QStringLiteral("No folder selected"));
    QCOMPARE(window.min_size_spinbox->minimum(), 1);
    QCOMPARE(window.min_size_spinbox->maximum(), 10000);
    QCOMPARE(window.min_size_spinbox->value(), 100);
    QCOMPARE(window.scan_button->text(), QStringLiteral("\U0001F50D Start Scan"));
    QCOMPARE(window.stop_button->text(), QStringLiteral("Stop"));
    QVERIFY(!window.stop_button->isEnabled());
    QCOMPARE(window.one_filesystem_checkbox->text(), QStringLiteral("Stay on this file system"));
    QVERIFY(!window.one_filesystem_checkbox->isChecked());
    QVERIFY(window.progress_bar->isHidden());
    QVERIFY(window.activity_label->isHidden());
    QVERIFY(window.notice_label->isHidden());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Ready"));
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));
    QCOMPARE(window.select_all_checkbox->text(), QStringLiteral("Select All"));
    QVERIFY(!window.select_all_checkbox->isChecked());
    QCOMPARE(window.trash_button->text(), QStringLiteral("Move to Trash"));
    QVERIFY(!window.trash_button->isEnabled());
    QCOMPARE(window.delete_button->text(), QStringLiteral("\U0001F5D1\uFE0F Delete Selected"));
    QVERIFY(!window.delete_button->isEnabled());
    QCOMPARE(window.clear_button->text(), QStringLiteral("\U0001F504 Clear Results"));
    QCOMPARE(window.coffee_button->text(), QStringLiteral("\u2615 Buy Me a Coffee"));

    QTableWidget *table = window.results_table;
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 5);
    const QStringList headers = {QStringLiteral("\u2713"), QStringLiteral("Name"),
                                 QStringLiteral("Type"), QStringLiteral("Size"),
                                 QStringLiteral("Path")};
    const QList<QHeaderView::ResizeMode> modes = {
        QHeaderView::ResizeToContents, QHeaderView::Interactive, QHeaderView::ResizeToContents,
        QHeaderView::ResizeToContents, QHeaderView::Stretch};
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(table->horizontalHeaderItem(c)->text(), headers[c]);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), modes[c]);
    }
    QCOMPARE(table->columnWidth(results::name_column), 250);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::MultiSelection);
    QVERIFY(table->alternatingRowColors());
    // A row is put in through the same call that delivers scan results, because a row height can
    // only be asked of a row that exists. The results are cleared again so that the checks below
    // see an empty window.
    window.scan_finished({item_of("/data", "a.bin", 2 * mib, "file")});
    QVERIFY(table->rowHeight(0) >= 28); // room for a tick box and a line of text
    window.clear_results();

    QVERIFY(window.selection_size_label->text().isEmpty());
    QCOMPARE(window.spinner->angle, 0);
    QVERIFY(!window.spinner->timer->isActive());
    QVERIFY(!window.scan_thread);

    // Far below what is allowed, so Qt raises the size to the minimum, and comparing the two shows
    // that the minimum is enforced.
    window.resize(200, 100);
    QCOMPARE(window.size(), window.minimumSize());
    if (area.contains(QRect(100, 100, 1400, 800)))
        QCOMPARE(window.size(), QSize(1000, 600));
}

void TestMainWindow::wrapped_words_stay_whole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest"); // its widest word
    QTest::addColumn<bool>("kept_whole");
    QTest::newRow("a count beside the buttons")
        << QStringLiteral("2 éléments sélectionnés") << QStringLiteral("sélectionnés") << true;
    QTest::newRow("one word") << QStringLiteral("Terminé") << QStringLiteral("Terminé") << true;
    const QString path =
        QStringLiteral("/srv/a-very-long-folder-name/holding-another-one/file.iso");
    QTest::newRow("a long path may break") << path << path << false;
}

// A wrapping label squeezed by its neighbours still shows each word whole, on as many lines as
// it takes ("2 éléments sélectionn|és" read as nonsense); only a word too long for any line, a
// path, is broken.
void TestMainWindow::wrapped_words_stay_whole()
{
    QFETCH(QString, text);
    QFETCH(QString, widest);
    QFETCH(bool, kept_whole);
    WrappedLabel label;
    label.setText(text);
    const int word = label.fontMetrics().horizontalAdvance(widest);
    const int least = label.minimumSizeHint().width();
    if (kept_whole)
        QVERIFY2(least >= word, qPrintable(QStringLiteral("%1 < %2").arg(least).arg(word)));
    else
        QVERIFY(least < word);
    // At its least width every character still shows, on more lines.
    QVERIFY(label.heightForWidth(least) >= label.heightForWidth(label.sizeHint().width()));
}

void TestMainWindow::window_layout()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Laid out as during a scan, and the notice as after one.
    window.progress_bar->setVisible(true);
    window.activity_label->setText(
        QStringLiteral("Measuring Videos: 120,431 files, 85.20 GB so far"));
    window.activity_label->setVisible(true);
    window.notice_label->setText(QStringLiteral("Showing the 5000 largest of 6001 items"));
    window.notice_label->setVisible(true);
    QWidget *const title =
        label_showing(window, QStringLiteral("Clearloft - Find & Remove Large Files"));
    QWidget *const folder_label = label_showing(window, QStringLiteral("\U0001F4C1 Folder:"));
    QWidget *const size_label =
        label_showing(window, QStringLiteral("\u2699\uFE0F Min Size (MB):"));
    QWidget *const results_label = label_showing(window, QStringLiteral("\U0001F4CA Results:"));
    QVERIFY(title && folder_label && size_label && results_label);

    // The seven rows, top to bottom, each left to right.
    const std::vector<std::vector<QWidget *>> rows = {
        {title, window.promo_label},
        {folder_label, window.path_button, window.up_button, window.selected_path_label},
        {size_label, window.min_size_spinbox, window.scan_button, window.stop_button,
         window.one_filesystem_checkbox},
        {window.spinner, window.progress_bar, window.activity_label, window.progress_label},
        {results_label, window.notice_label},
        {window.results_table},
        {window.status_label, window.selection_size_label, window.select_all_checkbox,
         window.trash_button, window.delete_button, window.clear_button, window.coffee_button},
    };
    // Widgets that reach the right margin: the rest of the row is theirs, or pushed to them.
    const std::vector<QWidget *> right_aligned = {window.promo_label, window.selected_path_label,
                                                  window.progress_label, window.results_table,
                                                  window.coffee_button};
    // Widgets that take what the window gains in width, and the one that takes the height.
    const std::vector<QWidget *> widening = {window.selected_path_label, window.progress_bar,
                                             window.notice_label, window.results_table};

    std::map<QWidget *, QRect> before;
    for (const QSize size : {QSize(1000, 600), QSize(1400, 800)}) {
        window.resize(size);
        QTRY_COMPARE(window.centralWidget()->size(), size);
        QTRY_COMPARE(place(window, window.coffee_button).right(), size.width() - 20 - 1);
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());

        int previous_bottom = -1;
        for (const auto &row : rows) {
            QRect row_area;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const QRect r = place(window, row[i]);
                row_area |= r;
                if (i > 0)
                    QVERIFY2(place(window, row[i - 1]).right() < r.left(),
                             qPrintable(row[i]->objectName() + at));
            }
            QCOMPARE(place(window, row.front()).left(), 20);
            if (previous_bottom < 0)
                QVERIFY(row_area.top() >= 20);
            else
                QVERIFY2(row_area.top() - previous_bottom - 1 >= 12, qPrintable(at));
            previous_bottom = row_area.bottom();
        }
        QVERIFY(previous_bottom <= size.height() - 20 - 1);
        for (QWidget *widget : right_aligned)
            QVERIFY2(place(window, widget).right() == size.width() - 20 - 1,
                     qPrintable(widget->objectName() + at));
        QVERIFY(place(window, window.scan_button).right() < size.width() / 2);

        // Nothing narrower than its text needs, at the smallest window too.
        QVERIFY(folder_label->width() >= 80);
        QVERIFY(window.path_button->width() >= 100);
        QVERIFY(size_label->width() >= 120);
        QVERIFY(window.min_size_spinbox->width() >= 80 && window.min_size_spinbox->width() <= 120);
        QVERIFY(window.scan_button->width() >= 120);
        QVERIFY(window.progress_label->width() >= 200);
        QVERIFY(window.trash_button->width() >= 140);
        QVERIFY(window.delete_button->width() >= 140);
        QVERIFY(window.clear_button->width() >= 140);
        QVERIFY(window.coffee_button->width() >= 160);
        QVERIFY(window.status_label->height() >= 20);
        QCOMPARE(window.progress_bar->height(), 8);
        QCOMPARE(window.spinner->size(), QSize(40, 40));
        // Fixed gaps beside the Start Scan button and the Select All box.
        QVERIFY(place(window, window.scan_button).left() -
                    place(window, window.min_size_spinbox).right() - 1 >=
                20);
        QVERIFY(place(window, window.select_all_checkbox).left() -
                    place(window, window.status_label).right() - 1 >=
                20);

        if (before.empty()) {
            for (const auto &row : rows)
                for (QWidget *widget : row)
                    before[widget] = place(window, widget);
            continue;
        }
        // 400 more pixels of width and 200 of height: the table takes all the height, and
        // the path, the progress bar and the table the width.
        for (const auto &[widget, earlier] : before) {
            const QSize now = widget->size();
            const bool wider =
                std::find(widening.begin(), widening.end(), widget) != widening.end();
            QCOMPARE(now.width() - earlier.width(), wider ? 400 : 0);
            QCOMPARE(now.height() - earlier.height(), widget == window.results_table ? 200 : 0);
        }
    }

    // Text as a user reads it: the path 10 px in from its label's edge, the progress text
    // against the right edge of its label.
    const QImage path = window.selected_path_label->grab().toImage();
    const QRect path_ink = ink_bounds(path);
    QVERIFY2(path_ink.left() >= 10 && path_ink.left() <= 16,
             qPrintable(QString::number(path_ink.left())));
    const QImage progress = window.progress_label->grab().toImage();
    const QRect progress_ink = ink_bounds(progress);
    QVERIFY(progress_ink.left() > progress.width() / 2);
    QVERIFY(progress.width() - 1 - progress_ink.right() <= 3);
}

void TestMainWindow::promo_link_escapes_its_text()
{
    // Both arguments carry characters with a meaning in HTML. An unescaped quote would end the
    // href attribute early, and an unescaped "<b>" would be shown as bold text instead of being
    // read as typed.
    const QString html = MainWindow::promo_html(QStringLiteral("https://x.example/?a=1&b=\"2\""),
                                                QStringLiteral("<b>Tools & more</b>"));
    QCOMPARE(html,
             QStringLiteral("Please visit <a href=\"https://x.example/?a=1&amp;b=&quot;2&quot;\" "
                            "style=\"color: #1976d2; text-decoration: none;\">"
                            "&lt;b&gt;Tools &amp; more&lt;/b&gt;</a> for more tools like this."));
}

void TestMainWindow::donation_address_data()
{
    // Each account holds something that could change the meaning of a query string. The percent
    // row matters because "%26" has to come back as those three characters, not as "&", so the
    // percent sign itself must be encoded.
    QTest::addColumn<QString>("account");
    QTest::newRow("plain address") << QStringLiteral("donate@clearloft.org");
    QTest::newRow("second parameter") << QStringLiteral("me@x.org&business=thief@y.org");
    QTest::newRow("plus, hash and equals") << QStringLiteral("a+b#c=d@x.org");
    QTest::newRow("percent sequence") << QStringLiteral("%26amount%3D1@x.org");
    QTest::newRow("space and semicolon") << QStringLiteral("a b;c@x.org");
}

void TestMainWindow::donation_address()
{
    QFETCH(QString, account);
    const QUrl url = MainWindow::donation_url(QStringLiteral("www.paypal.com"), account);
    const QString encoded = url.toString(QUrl::FullyEncoded);
    QVERIFY2(encoded.startsWith(QStringLiteral("https://www.paypal.com/donate?business=")),
             qPrintable(encoded));
    // Cuts after the first "=", the one that follows "business". Any further one would belong to
    // the account and is caught by the check below.
    const QString value = encoded.mid(encoded.indexOf(QLatin1Char('=')) + 1);
    // A form decoder reads '+' as a space; '&', '=', '#' and ';' would cut the value.
    for (const QChar c : {u'+', u'&', u'=', u'#', u';', u' '})
        QVERIFY2(!value.contains(c), qPrintable(encoded));

    const QUrl back(encoded, QUrl::StrictMode);
    QVERIFY(back.isValid());
    QCOMPARE(back.path(), QStringLiteral("/donate"));
    // Decoding the whole address again is the counterpart of the character check: one pair means
    // that no "&" in the account opened a second parameter, and the value must equal the account
    // character for character.
    const auto items = QUrlQuery(back).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().first, QStringLiteral("business"));
    QCOMPARE(items.first().second, account);
}

void TestMainWindow::donation_button_opens_address()
{
    MainWindow window;
    QList<QUrl> opened;
    window.url_opener = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    window.coffee_button->click();
    QCOMPARE(opened.size(), 1);
    const QUrl &url = opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), QStringLiteral("/donate"));
    QVERIFY(!QUrlQuery(url).queryItemValue(QStringLiteral("business")).isEmpty());
}

void TestMainWindow::browse_data()
{
    // Cancelling is tried with and without an earlier folder, because the label must keep
    // whichever text it had. The root gets a row of its own for the Up button, which has nowhere
    // to go from there.
    QTest::addColumn<bool>("chosen_before");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<bool>("root");
    QTest::newRow("cancel, nothing chosen yet") << false << false << false;
    QTest::newRow("cancel keeps the earlier folder") << true << false << false;
    QTest::newRow("pick a folder") << true << true << false;
    QTest::newRow("pick the root") << true << true << true;
}

void TestMainWindow::browse()
{
    QFETCH(bool, chosen_before);
    QFETCH(bool, pick);
    QFETCH(bool, root);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString picked = root ? QStringLiteral("/") : tmp.path();
    const QString earlier = QStringLiteral("/earlier/folder");
    MainWindow window;
    window.show();
    if (chosen_before)
        window.selected_path_label->setText(earlier);

    QString caption;
    QString start_dir;
    bool folders_only = false;
    // The callback runs while the dialog is open. Caption, start folder and mode are copied out
    // there, since the dialog may no longer exist when click_answering returns.
    const std::vector<Modal> seen =
        click_answering(window.path_button, {[&](QWidget *modal) {
                            auto *dialog = qobject_cast<QFileDialog *>(modal);
                            // Leaves an unexpected kind of dialog alone; the checks on `seen`
                            // below then name the class that came instead.
                            if (!dialog)
                                return;
                            caption = dialog->windowTitle();
                            start_dir = dialog->directory().absolutePath();
                            folders_only = dialog->fileMode() == QFileDialog::Directory &&
                                dialog->testOption(QFileDialog::ShowDirsOnly);
                            if (pick) {
                                dialog->setDirectory(picked);
                                // QFileDialog declares accept() protected, but QDialog has it
                                // public, so the cast makes the call possible. The function is
                                // virtual, so QFileDialog's own version still runs.
                                static_cast<QDialog *>(dialog)->accept(); // public in QDialog
                            } else {
                                dialog->reject();
                            }
                        }});

    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].class_name, QStringLiteral("QFileDialog"));
    QCOMPARE(seen[0].parent, &window);
    QCOMPARE(caption, QStringLiteral("Select Drive or Folder to Scan"));
    // The dialog opens in the home folder in every case, also when an earlier folder is shown.
    QCOMPARE(start_dir, QDir::homePath());
    QVERIFY(folders_only);
    const QString expected = pick ? picked
        : chosen_before           ? earlier
                                  : QStringLiteral("No folder selected");
    QCOMPARE(window.selected_path_label->text(), expected);
    // Up scans the folder above the one shown; the root has none.
    QCOMPARE(window.up_button->isEnabled(), pick && !root);
}

void TestMainWindow::start_refused_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("message");
    QTest::newRow("no folder chosen") << false << QStringLiteral("Please select a folder first");
    // The %1 is replaced in the test, since the path is known only once the temporary folder
    // exists.
    QTest::newRow("folder removed since") << true << QStringLiteral("Path does not exist: %1");
}

void TestMainWindow::start_refused()
{
    QFETCH(bool, choose);
    QFETCH(QString, message);
    MainWindow window;
    window.show();
    // Earlier results, which a refused start must leave in place.
    window.scan_finished(
        {item_of("/old", "a.bin", 5 * mib, "file"), item_of("/old", "b", 2 * mib, "folder")});
    QString gone;
    if (choose) {
        // The folder is made, shown and then removed, so the path was valid when it was chosen.
        // The temporary folder around it goes at the end of this block, so the parent is missing
        // too when the button is clicked.
        QTemporaryDir dir;
        gone = dir.path() + QStringLiteral("/gone");
        QVERIFY(QDir().mkdir(gone));
        window.selected_path_label->setText(gone);
        QVERIFY(QDir(gone).removeRecursively());
        message = message.arg(gone);
    }

    const std::vector<Modal> seen = click_answering(window.scan_button, {press(QMessageBox::Ok)});

    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].class_name, QStringLiteral("QMessageBox"));
    QCOMPARE(seen[0].title, QStringLiteral("Error"));
    QCOMPARE(seen[0].text, message);
    QCOMPARE(seen[0].icon, int(QMessageBox::Warning));
    QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen[0].parent, &window);
    // The results, both texts and the enabled controls are the ones scan_finished left, which
    // shows that the refusal comes before anything is reset for a new scan.
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.row_path(0), std::string("/old/a.bin"));
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 2 item(s)"));
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    QVERIFY(window.scan_button->isEnabled());
    QVERIFY(window.progress_bar->isHidden());
    // No worker was created at all, so there is none that could deliver results later.
    QVERIFY(!window.scan_thread);
}

void TestMainWindow::scan_of_a_fixture()
{
    // The tree covers both sides of the 1 MB limit. exact.bin has 1048576 bytes and is listed,
    // just-under.bin has one byte less and is not. The empty folder and the symbolic link must be
    // missing as well, which leaves four rows.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string root = tmp.path().toStdString() + "/My Files";
    const std::string odd_name = "caf\xE9 \xFF.bin"; // Latin-1 bytes, not UTF-8
    QVERIFY(make_dir(root));
    QVERIFY(make_sparse_file(root + "/big.bin", 3 * mib));
    QVERIFY(make_dir(root + "/photos"));
    QVERIFY(make_dir(root + "/photos/2023"));
    QVERIFY(make_sparse_file(root + "/photos/2023/a.raw", 2 * mib));
    QVERIFY(make_sparse_file(root + "/photos/notes.txt", 10));
    QVERIFY(make_sparse_file(root + "/" + odd_name, 3 * mib / 2));
    // QTemporaryDir removes by decoded names, which cannot reach this one.
    const auto remove_odd = qScopeGuard([&] { ::unlink((root + "/" + odd_name).c_str()); });
    QVERIFY(make_sparse_file(root + "/exact.bin", mib));
    QVERIFY(make_sparse_file(root + "/just-under.bin", mib - 1));
    QVERIFY(make_dir(root + "/empty"));
    // If the link were followed, big.bin would be counted a second time under the link's name.
    QCOMPARE(::symlink((root + "/big.bin").c_str(), (root + "/link-to-big").c_str()), 0);

    MainWindow window;
    window.show();
    // Both recorders are attached before the click, so that they miss neither the first text nor
    // the first value.
    LabelRecorder recorder(window);
    QSignalSpy bar_values(window.progress_bar, &QProgressBar::valueChanged);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(root));
    window.scan_button->click();

    // Scanning: controls locked until the results arrive.
    QVERIFY(!window.scan_button->isEnabled());
    QVERIFY(!window.path_button->isEnabled());
    QVERIFY(!window.min_size_spinbox->isEnabled());
    QVERIFY(!window.delete_button->isEnabled());
    QVERIFY(window.clear_button->isEnabled());
    QVERIFY(window.progress_bar->isVisible());
    QCOMPARE(window.progress_bar->value(), 0);
    QVERIFY(window.spinner->timer->isActive());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Scanning..."));
    // Only the last part of the path is shown, here a name with a space in it.
    QCOMPARE(window.status_label->text(), QStringLiteral("\U0001F50D Scanning My Files..."));

    QVERIFY(wait_for_scan_end(window));

    // An empty text means that the order was right; otherwise the failure shows which text broke
    // it.
    QCOMPARE(check_progress_texts(recorder.texts), QString());
    QVERIFY(!bar_values.isEmpty());
    // 100 appears once, as the last value, and every value before it is at most 99, so the bar
    // does not look finished while the scan still runs.
    QCOMPARE(bar_values.last().first().toInt(), 100);
    for (qsizetype i = 0; i + 1 < bar_values.size(); ++i)
        QVERIFY(bar_values[i].first().toInt() <= 99);

    QVERIFY(window.scan_button->isEnabled());
    QVERIFY(window.path_button->isEnabled());
    QVERIFY(window.min_size_spinbox->isEnabled());
    QVERIFY(!window.delete_button->isEnabled());
    QVERIFY(window.progress_bar->isHidden());
    QVERIFY(!window.spinner->timer->isActive());
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 4 item(s)"));
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));

    struct Row {
        std::string name;
        const char *type;
        const char *size;
    };
    // Largest first. `photos` holds 2 MiB and 10 bytes from two levels, which still reads 2.00 MB
    // and puts it between the files of 3 and 1.5 MiB.
    const std::vector<Row> expected = {
        {"big.bin", "FILE", "3.00 MB"},
        {"photos", "FOLDER", "2.00 MB"},
        {odd_name, "FILE", "1.50 MB"},
        {"exact.bin", "FILE", "1.00 MB"},
    };
    QTableWidget *table = window.results_table;
    QCOMPARE(table->rowCount(), int(expected.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const Row &want = expected[std::size_t(r)];
        const std::string path = root + "/" + want.name;
        QCheckBox *box = results::tick_box(*table, r);
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        QVERIFY(box->text().isEmpty());
        QCOMPARE(table->item(r, results::name_column)->text(), qpath(want.name));
        QCOMPARE(table->item(r, results::type_column)->text(), QLatin1String(want.type));
        // Folders have a colour of their own. For a file the role must be unset, so that the text
        // follows the palette and stays readable in a dark theme.
        const QVariant colour = table->item(r, results::type_column)->data(Qt::ForegroundRole);
        if (QLatin1String(want.type) == QLatin1String("FOLDER"))
            QCOMPARE(colour.value<QBrush>().color(), QColor(QStringLiteral("#1976d2")));
        else
            QVERIFY(!colour.isValid());
        QCOMPARE(table->item(r, results::size_column)->text(), QLatin1String(want.size));
        QCOMPARE(table->item(r, results::size_column)->textAlignment(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(table->item(r, results::path_column)->text(), qpath(path));
        QCOMPARE(table->item(r, results::path_column)->toolTip(), qpath(path));
        // The bytes that a deletion would be given, whatever the display made of them.
        QCOMPARE(window.row_path(r), path);
        // Begins at the name column because the tick column works through its check box and not
        // through text.
        for (int c = results::name_column; c < results::column_count; ++c)
            QVERIFY2(!(table->item(r, c)->flags() & Qt::ItemIsEditable),
                     qPrintable(QString::number(c)));
    }
    // The shown name has replacement characters for the bytes that are not UTF-8, so it cannot be
    // turned back into the real one. That is why row_path() was compared with the original bytes
    // above.
    QVERIFY(qpath(odd_name).contains(QChar::ReplacementCharacter));
    // The fill leaves the header as it was built.
    const QList<QHeaderView::ResizeMode> modes = {
        QHeaderView::ResizeToContents, QHeaderView::Interactive, QHeaderView::ResizeToContents,
        QHeaderView::ResizeToContents, QHeaderView::Stretch};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), modes[c]);
    // If filling the table switches its updates off, they must be on again afterwards, or the rows
    // would not be painted.
    QVERIFY(table->updatesEnabled());
}

void TestMainWindow::scan_that_finds_nothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("shown_name");
    QTest::newRow("empty folder") << QStringLiteral("folder") << QString()
                                  << QStringLiteral("target");
    // As a drive root's path does, this one ends in a separator: no name to show.
    QTest::newRow("path ending in a separator")
        << QStringLiteral("folder") << QStringLiteral("/") << QString();
    QTest::newRow("regular file given as the folder")
        << QStringLiteral("file") << QString() << QStringLiteral("target");
}

void TestMainWindow::scan_that_finds_nothing()
{
    // All rows expect the same outcome, nothing found and no message box, including the regular
    // file: its 5 MiB must not turn up as a result.
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(QString, shown_name);
    QTemporaryDir tmp;
    const std::string path = tmp.path().toStdString() + "/target";
    QVERIFY(kind == QLatin1String("folder") ? make_dir(path) : make_sparse_file(path, 5 * mib));

    MainWindow window;
    window.show();
    LabelRecorder recorder(window);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(path) + suffix);
    window.scan_button->click();
    // For the path ending in a separator the name is empty, so the expected text is "Scanning ..."
    // with nothing in between.
    QCOMPARE(window.status_label->text(),
             QStringLiteral("\U0001F50D Scanning %1...").arg(shown_name));
    QVERIFY(wait_for_scan_end(window));

    QCOMPARE(recorder.texts, (QStringList{QStringLiteral("Scanning..."), QStringLiteral("100%")}));
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 0 item(s)"));
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    QCOMPARE(window.results_table->rowCount(), 0);
    QVERIFY(window.scan_button->isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestMainWindow::folder_that_cannot_be_listed()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string base = tmp.path().toStdString();
    const std::string locked = base + "/locked";
    QVERIFY(make_dir(locked));
    QVERIFY(make_sparse_file(locked + "/big.bin", 5 * mib));
    // With mode 0 nobody but root can list the folder, so the window has to be run as another user
    // when the tests run as root.
    QCOMPARE(::chmod(locked.c_str(), 0), 0);

    // A fresh process of this test program checks the window, so that it starts its own
    // application object after the privileges are gone.
    const int status = test_support::run_unprivileged(
        [&] {
            ::setenv(unlistable_env, locked.c_str(), 1);
            // Replaces the process by a fresh run of this program; main() then finds the variable
            // just set and calls scan_unlistable_folder.
            return test_support::exec_this_program();
        },
        [&](uid_t uid, gid_t gid) {
            // A QTemporaryDir is open to its owner alone, so the folder is handed to the user the
            // child runs as. Without this the child could not even reach `locked`, and a different
            // error would be tested.
            if (::chown(base.c_str(), uid, gid) != 0)
                ::_exit(124);
        });
    ::chmod(locked.c_str(), 0755);
    // Compared only after the mode has been put back, because a failing check returns at once and
    // the temporary folder could then not be removed.
    QCOMPARE(status, 0);
}

void TestMainWindow::clear_during_scan_then_restart_at_once()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    QVERIFY(make_sparse_file(root + "/a.bin", 2 * mib));
    QVERIFY(make_sparse_file(root + "/b.bin", 3 * mib));
    // A small folder, so that the walk can be held until the worker's signals are connected:
    // a scan this small may otherwise end before that.
    QVERIFY(make_dir(root + "/d"));
    QVERIFY(make_sparse_file(root + "/d/e.bin", 0));
    // Holds the walk at d/e.bin. That file is empty, so `d` stays below the limit and the results
    // still consist of the two files.
    test_support::WalkHook hold(test_support::WalkHook::Hold{.at = 1, .depth = 0});

    MainWindow window;
    window.show();
    // Rows and a tick from an earlier scan, so that clearing them when the new scan starts is
    // visible.
    window.scan_finished({item_of("/old", "x.bin", 5 * mib, "file")});
    window.select_all_checkbox->setChecked(true);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(root));
    window.scan_button->click();
    // Start Scan again the moment the results are in, while the worker's thread may still
    // be winding down: the replaced worker must be waited for, not destroyed running.
    ScannerThread *const first_worker = window.scan_thread.get();
    // Taken now because the worker is destroyed when the window replaces it; a stop_token shares
    // ownership of its state and stays usable after that.
    const std::stop_token first_stop = first_worker->stop_token();
    bool restarted = false;
    // The signal comes from the worker's thread and the window lives in the GUI thread, so this
    // call is queued. The flag keeps the restart to a single one.
    connect(first_worker, &ScannerThread::finished, &window, [&] {
        if (!restarted) {
            restarted = true;
            window.scan_button->click();
        }
    });
    // Connected last, so that it runs after the restart is queued: keeps the thread alive
    // after it has handed over its results, until its owner lets it go.
    std::atomic<bool> alive_when_replaced{false};
    // A direct connection runs in the worker's thread, inside the emission of the signal, so the
    // thread cannot end until this returns. It returns once a stop is requested, which happens
    // when the window gives up the old worker for the new one.
    connect(
        first_worker, &ScannerThread::finished, first_worker,
        [&] { alive_when_replaced = wait_for_stop(first_stop); }, Qt::DirectConnection);
    // The walk goes on only now that both connections exist; before this, the worker might have
    // finished without the restart being triggered.
    hold.resume();
    // Starting a scan clears the earlier rows and the select-all tick.
    QCOMPARE(window.results_table->rowCount(), 0);
    QVERIFY(!window.select_all_checkbox->isChecked());

    // The results cannot arrive before the event loop runs again, so this is mid-scan.
    QCOMPARE(
        window.status_label->text(),
        QStringLiteral("\U0001F50D Scanning %1...").arg(tmp.path().section(QLatin1Char('/'), -1)));
    window.select_all_checkbox->setChecked(true); // still usable while scanning
    window.clear_button->click();
    QCOMPARE(window.results_table->rowCount(), 0);
    QCOMPARE(window.status_label->text(), QStringLiteral("Ready"));
    QVERIFY(!window.select_all_checkbox->isChecked());
    QVERIFY(!window.delete_button->isEnabled());
    // Ticking Select All on the empty table must not leave anything selected behind after the
    // clearing.
    QVERIFY(window.selected_items.empty());
    // The scan goes on untouched.
    QCOMPARE(window.progress_label->text(), QStringLiteral("Scanning..."));
    QVERIFY(!window.scan_button->isEnabled());
    QVERIFY(window.progress_bar->isVisible());

    QVERIFY(QTest::qWaitFor([&] { return restarted; }, scan_timeout_ms));
    QVERIFY(window.scan_thread.get() != first_worker);
    // False would mean that the wait ran into its time limit, so that the old worker was not asked
    // to stop while its thread was still alive.
    QVERIFY(alive_when_replaced);
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.results_table->rowCount(), 2);
    QCOMPARE(window.row_path(0), root + "/b.bin");
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 2 item(s)"));
}

void TestMainWindow::largest_5000_of_more()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // All files are created empty first, since the order in which the folder lists them is known
    // only when they all exist.
    for (int i = 0; i < 6001; ++i)
        QVERIFY(make_sparse_file(root + "/f" + std::to_string(i), 0));
    // Sizes by listing position: the 1000 listed first are the smallest, and the largest
    // comes long after the first 5000.
    const std::vector<std::string> order = listing_order(root);
    QCOMPARE(order.size(), std::size_t(6001));
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Position 5792 gets 1 GiB, the first 1000 get 1 MiB and the rest 2 MiB. That makes 5001
        // files of at least 2 MiB, so the 5000 largest include no file of 1 MiB. Keeping the first
        // 5000 met would show 1 MiB rows and miss the largest file.
        const std::uint64_t size = i == 5792 ? 1024 * mib : i < 1000 ? mib : 2 * mib;
        QVERIFY(make_sparse_file(root + "/" + order[i], size));
    }

    MainWindow window;
    window.show();
    QVERIFY(window_support::scan_through_window(window, root));
    QCOMPARE(window.results_table->rowCount(), 5000);
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found 5000 item(s)"));
    QCOMPARE(window.row_path(0), root + "/" + order[5792]);
    QCOMPARE(window.results_table->item(0, results::size_column)->text(),
             QStringLiteral("1.00 GB"));
    // The last row is as complete as the first, with its tick box. Its 2.00 MB shows that the
    // small files listed first were pushed out by later ones.
    QVERIFY(results::tick_box(*window.results_table, 4999));
    QCOMPARE(window.results_table->item(4999, results::size_column)->text(),
             QStringLiteral("2.00 MB"));
    QVERIFY(window.notice_label->isVisible());
    QCOMPARE(window.notice_label->text(), QStringLiteral("Showing the 5000 largest of 6001 items"));

    // Clearing the table clears what it said about the table.
    window.clear_button->click();
    QVERIFY(window.notice_label->isHidden());
}

void TestMainWindow::deeper_than_ten_levels_data()
{
    QTest::addColumn<int>("near_mib"); // within ten levels
    QTest::addColumn<int>("far_mib");  // twelve levels down
    QTest::addColumn<int>("rows");     // listed at ten levels
    QTest::addColumn<int>("all_rows"); // listed at every level
    QTest::addColumn<QString>("notice");
    QTest::newRow("below the minimum at ten levels")
        << 52 << 500 << 0 << 1
        << QStringLiteral("Sizes count files up to 10 levels deep; 500.00 MB lies deeper; Count "
                          "every level lists 1 more item(s)");
    QTest::newRow("listed either way")
        << 120 << 30 << 1 << 1
        << QStringLiteral("Sizes count files up to 10 levels deep; 30.00 MB lies deeper");
    QTest::newRow("below the minimum either way")
        << 5 << 20 << 0 << 0
        << QStringLiteral("Sizes count files up to 10 levels deep; 20.00 MB lies deeper");
}

// A child's files below ten levels are said in the notice whether or not its row is listed,
// with the rows Count every level adds; the status counts the rows shown, either way.
void TestMainWindow::deeper_than_ten_levels()
{
    QFETCH(int, near_mib);
    QFETCH(int, far_mib);
    QFETCH(int, rows);
    QFETCH(int, all_rows);
    QFETCH(QString, notice);
    QTemporaryDir tmp;
    std::string far = tmp.path().toStdString() + "/child";
    QVERIFY(make_dir(far));
    QVERIFY(make_sparse_file(far + "/near.bin", std::uint64_t(near_mib) * mib));
    for (int level = 0; level < 12; ++level)
        QVERIFY(make_dir(far += "/d"));
    QVERIFY(make_sparse_file(far + "/far.bin", std::uint64_t(far_mib) * mib));

    MainWindow window;
    window.show();
    window.selected_path_label->setText(tmp.path());
    window.min_size_spinbox->setValue(100);
    window.scan_button->click();
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.results_table->rowCount(), rows);
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found %1 item(s)").arg(rows));
    QVERIFY(window.notice_label->isVisible());
    QCOMPARE(window.notice_label->text(), notice);

    window.all_levels_checkbox->click();
    QCOMPARE(window.results_table->rowCount(), all_rows);
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found %1 item(s)").arg(all_rows));
    QVERIFY(window.notice_label->isHidden());
    window.all_levels_checkbox->click();
    QCOMPARE(window.results_table->rowCount(), rows);
    QCOMPARE(window.status_label->text(), QStringLiteral("\u2713 Found %1 item(s)").arg(rows));
    QCOMPARE(window.notice_label->text(), notice);
}

void TestMainWindow::stopping_a_scan_data()
{
    QTest::addColumn<bool>("close_first");
    QTest::newRow("window closed") << true;
    QTest::newRow("window destroyed") << false;
}

void TestMainWindow::stopping_a_scan()
{
    // Closing the window, or destroying it, ends a walk in progress: the walk stands held at
    // its first file until a stop is requested, and would then go through every file.
    QFETCH(bool, close_first);
    // The 200 files lie in a folder inside the scanned one, so they are reached while `big` is
    // being measured. A walk that ignored the stop would count all 200.
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    constexpr int files = 200;
    QVERIFY(make_dir(root + "/big"));
    for (int i = 0; i < files; ++i)
        QVERIFY(make_sparse_file(root + "/big/" + std::to_string(i), 0));
    // Declared before the window, so that the hook is still there while the window waits for its
    // worker.
    HeldWalk held;

    auto window = std::make_unique<MainWindow>();
    window->show();
    window->min_size_spinbox->setValue(1);
    window->selected_path_label->setText(qpath(root));
    window->scan_button->click();
    // Closing before the walk has reached its first file would test a scan that had not begun.
    QVERIFY(QTest::qWaitFor([] { return HeldWalk::entries > 0; }, scan_timeout_ms));
    // The token is taken while the window exists, because the second branch needs it during the
    // destruction of the window.
    const std::stop_token stop = window->scan_thread->stop_token();

    if (close_first) {
        QVERIFY(window->close());
        // Let go only now that every reaction to the stop request has run.
        QVERIFY(stop.stop_requested());
        // The stop was requested while the walk was held, so after the release it should notice
        // the request within a few files; the count below 200 shows that it did not go on to the
        // end.
        HeldWalk::released = true;
        QVERIFY(
            QTest::qWaitFor([&] { return window->scan_thread->isFinished(); }, scan_timeout_ms));
        QVERIFY2(HeldWalk::entries < files, qPrintable(QString::number(HeldWalk::entries)));
        window.reset();
    } else {
        // The destructor must ask before it waits, or it waits on the held walk.
        const std::stop_callback release(stop, &HeldWalk::release);
        // Destroying a worker whose thread still runs would abort the process.
        window.reset();
        // In this branch nothing but the stop callback sets the flag, and a timeout in the hook
        // does not, so a true value means that the destructor requested the stop.
        QVERIFY(HeldWalk::released);
    }
}

void TestMainWindow::worker_stopped_before_it_starts()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    QVERIFY(make_sparse_file(root + "/big.bin", 3 * mib));
    QVERIFY(make_dir(root + "/photos"));
    QVERIFY(make_sparse_file(root + "/photos/a.raw", 2 * mib));

    FileScanner scanner;
    ScannerThread worker(scanner, root, 1);
    // Received queued on this thread, in order: a QSignalSpy would record on the worker's.
    QObject receiver;
    std::vector<double> progress;
    std::optional<std::vector<ScanItem>> finished;
    connect(&worker, &ScannerThread::progress, &receiver,
            [&](const QString &, double percent) { progress.push_back(percent); });
    connect(&worker, &ScannerThread::finished, &receiver,
            [&](const std::vector<ScanItem> &results) { finished = results; });
    worker.request_stop();
    worker.start();
    QVERIFY(QTest::qWaitFor([&] { return finished.has_value(); }, scan_timeout_ms));
    QVERIFY(finished->empty());
    QCOMPARE(progress, std::vector<double>{100.0}); // only the final one
}

void TestMainWindow::close_with_walk_stuck_in_kernel()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // A walk can only be held at an entry it measures, so the file lies in a folder inside the
    // scanned one.
    QVERIFY(make_dir(root + "/mount"));
    QVERIFY(make_sparse_file(root + "/mount/a.bin", 2 * mib));

    QProcess child;
    // A copy of the environment with one variable added. The variable is not set in this process,
    // so the tests that follow do not inherit it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(stuck_env), tmp.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same executable again without arguments: the variable sends main() to
    // close_with_walk_stuck.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // Without the way out the child waits for its walk for ever.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the process waited for a walk that never ends");
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestMainWindow::close_with_removal_stuck_in_kernel()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    QVERIFY(make_sparse_file(root + "/a.bin", 2 * mib));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(stuck_removal_env), tmp.path());
    child.setProcessEnvironment(env);
    // Error output goes straight through to the test log, while standard output stays readable
    // here, which the wait for "closing" needs.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QByteArray output;
    QElapsedTimer waiting;
    waiting.start();
    // The line may arrive in pieces, so the output is collected and searched as a whole. The loop
    // also ends when the child has gone or after a minute, and the check after it then prints what
    // was received.
    while (!output.contains("closing\n") && child.state() == QProcess::Running &&
           waiting.elapsed() < 60000) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    QVERIFY2(output.contains("closing\n"), output.constData());
    // Without the way out the process waits for its removal for ever.
    if (!child.waitForFinished(3000)) {
        // Killed and waited for before the test fails, so that no process stays behind holding the
        // temporary folder.
        child.kill();
        child.waitForFinished();
        QFAIL("the process was still there three seconds after its window closed");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestMainWindow::stop_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Escape key") << true;
}

void TestMainWindow::stop()
{
    QFETCH(bool, escape);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    // The files have 2 to 7 MiB, so all are above the limit and differ in size. `slow` has 10 MiB
    // in full but would have just 5 when stopped after its first file.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(make_sparse_file(root + "/f" + std::to_string(i) + ".bin", (i + 1) * mib));
    // Stopped after its first file, so its total is partial.
    QVERIFY(make_dir(root + "/slow"));
    QVERIFY(make_sparse_file(root + "/slow/a.bin", 5 * mib));
    QVERIFY(make_sparse_file(root + "/slow/b.bin", 5 * mib));
    // What the stopped scan should show depends on where `slow` stands in the folder's listing,
    // which the file system decides. The expected names are therefore the ones listed before it,
    // possibly none.
    std::vector<std::string> measured_before;
    for (const std::string &name : listing_order(root)) {
        if (name == "slow")
            break;
        measured_before.push_back(name);
    }

    MainWindow window;
    window.show();
    // The Escape key reaches the window's shortcut only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.stop_button->isEnabled());
    // The scanned folder's own entries are not counted, so the second entry is the second file of
    // `slow`.
    HeldEntry hold(2);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(root));
    window.scan_button->click();
    QVERIFY(window.stop_button->isEnabled());
    QVERIFY(!window.one_filesystem_checkbox->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return hold.reached.load(); }, scan_timeout_ms));
    if (escape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.stop_button->click();
    // Checked before the release, so the request comes from the button or the key itself and not
    // from the end of the scan.
    QVERIFY(window.scan_thread->stop_token().stop_requested());
    hold.release();
    QVERIFY(wait_for_scan_end(window));

    QCOMPARE(window.progress_label->text(), QStringLiteral("Stopped"));
    QCOMPARE(window.status_label->text(),
             QStringLiteral("Stopped: %1 item(s) found").arg(measured_before.size()));
    QCOMPARE(window.results_table->rowCount(), int(measured_before.size()));
    // The table is ordered by size and the expected list by position in the folder, so the paths
    // are cut down to names and both lists are sorted before comparing.
    std::vector<std::string> shown;
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        shown.push_back(window.row_path(row).substr(root.size() + 1));
    std::sort(shown.begin(), shown.end());
    std::sort(measured_before.begin(), measured_before.end());
    QCOMPARE(shown, measured_before);
    QVERIFY(!window.stop_button->isEnabled());
    QVERIFY(window.scan_button->isEnabled());
    QVERIFY(window.one_filesystem_checkbox->isEnabled());
    QVERIFY(window.activity_label->isHidden());

    // The next scan runs to its end and says so.
    window.scan_button->click();
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    // Six files and `slow`. With both its files counted, `slow` has 10 MiB and comes first, so
    // nothing of the partial total is carried over.
    QCOMPARE(window.results_table->rowCount(), 7);
    QCOMPARE(window.row_path(0), root + "/slow");
}

void TestMainWindow::live_progress()
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    QVERIFY(make_sparse_file(root + "/z.bin", mib));
    // Three alike, so that whichever two are listed first, the counts read the same.
    for (const char *sub : {"/big/s1", "/big/s2", "/big/s3"}) {
        // Each subfolder has one file of 1 MiB and 600 empty ones, 601 in all. The walk is held at
        // the third entry of `big`, when two subfolders are done: 2 x 601 = 1202 files and 2 MiB.
        QVERIFY(QDir().mkpath(qpath(root + sub)));
        QVERIFY(make_sparse_file(root + sub + "/one.bin", mib));
        for (int i = 0; i < 600; ++i)
            QVERIFY(make_sparse_file(root + sub + "/" + std::to_string(i), 0));
    }

    MainWindow window;
    window.show();
    window.one_filesystem_checkbox->setChecked(true);
    HeldEntry hold(3);
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(root));
    window.scan_button->click();
    // The check box is read when the scan starts and handed to the worker; it is disabled while
    // the scan runs.
    QVERIFY(window.scan_thread->one_file_system);
    QVERIFY(window.activity_timer->isActive());
    QVERIFY(window.activity_label->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return hold.reached.load(); }, scan_timeout_ms));
    // Refreshed by the timer while the walk stands still, from counts the walk keeps.
    QTRY_COMPARE(window.activity_label->text(),
                 QStringLiteral("Measuring big: 1,202 files, 2.00 MB so far"));
    hold.release();
    QVERIFY(wait_for_scan_end(window));
    QVERIFY(window.activity_label->isHidden());
    QVERIFY(!window.activity_timer->isActive());
    QCOMPARE(window.progress_label->text(), QStringLiteral("Complete"));
    QCOMPARE(window.row_path(0), root + "/big");
}

void TestMainWindow::unreadable_folders_noticed()
{
    QTemporaryDir tmp;
    // The child compares whole paths, so the base is resolved first; a symbolic link in the
    // temporary path could otherwise make the same folder read differently.
    const std::string base = QFileInfo(tmp.path()).canonicalFilePath().toStdString();
    QVERIFY(make_dir(base + "/open"));
    QVERIFY(make_sparse_file(base + "/open/a.bin", 2 * mib));
    for (const char *folder : {"/locked", "/open/locked"}) {
        QVERIFY(make_dir(base + folder));
        QVERIFY(make_sparse_file(base + folder + "/big.bin", 5 * mib));
        // Each locked folder is closed only after its file has been made, since nothing can be
        // created in it afterwards without root's rights.
        QCOMPARE(::chmod((base + folder).c_str(), 0), 0);
    }
    const int status = test_support::run_unprivileged(
        [&] {
            ::setenv(unreadable_inside_env, base.c_str(), 1);
            // The new process finds its own variable and runs scan_with_unreadable_inside, whose
            // return value arrives here as the status.
            return test_support::exec_this_program();
        },
        [&](uid_t uid, gid_t gid) {
            // The base and `open` are handed over so that the child can read them. The two locked
            // folders are left out on purpose: they must stay unreadable.
            for (const char *folder : {"", "/open"})
                if (::chown((base + folder).c_str(), uid, gid) != 0)
                    ::_exit(124);
        });
    for (const char *folder : {"/locked", "/open/locked"})
        ::chmod((base + folder).c_str(), 0755);
    // As with the single locked folder, the modes are put back before this check can leave the
    // function.
    QCOMPARE(status, 0);
}

void TestMainWindow::spinner_turns()
{
    LoadingSpinner spinner;
    QCOMPARE(spinner.size(), QSize(40, 40));

    // At angle 0 the brightest dash points straight up and each one clockwise is fainter.
    // Only dashes along the axes are compared: antialiasing covers a slanted line's pixels
    // differently.
    const QImage still = spinner.grab().toImage();
    // Read from an image of the widget: ink falls from up to right to down to left, the clockwise
    // order. The last dash must still have some ink, so it is faint but not missing.
    QVERIFY(dash_ink(still, 0) > dash_ink(still, 90));
    QVERIFY(dash_ink(still, 90) > dash_ink(still, 180));
    QVERIFY(dash_ink(still, 180) > dash_ink(still, 270));
    QVERIFY(dash_ink(still, 270) > 0);
    QCOMPARE(ink(still, 20, 20), 0); // nothing drawn in the middle
    // Pixel (20, 10) lies on the upward dash, where the colour is strongest; blue above green
    // above red tells its hue without fixing exact values.
    const QColor top = still.pixelColor(20, 10);
    QVERIFY(top.blue() > top.green() && top.green() > top.red());

    // Half a turn later the brightest dash points straight down.
    for (int i = 0; i < 15; ++i)
        spinner.rotate();
    // Fifteen steps of 12 degrees each.
    QCOMPARE(spinner.angle, 180);
    const QImage turned = spinner.grab().toImage();
    // Half a turn maps the pixel grid onto itself, so the brightness of the dash can be compared
    // exactly, not just by order.
    QCOMPARE(dash_ink(turned, 180), dash_ink(still, 0));
    QVERIFY(dash_ink(turned, 270) > dash_ink(turned, 0));
    QVERIFY(dash_ink(turned, 0) > dash_ink(turned, 90));

    for (int i = 0; i < 15; ++i)
        spinner.rotate();
    QCOMPARE(spinner.angle, 0); // a full turn is 30 steps

    // Moves the angle to 12, so that the 0 after start() shows a reset and not a value that was
    // there already.
    spinner.rotate();
    spinner.start();
    QCOMPARE(spinner.angle, 0);
    QVERIFY(spinner.timer->isActive());
    QCOMPARE(spinner.timer->interval(), 50);
    // Two timer steps of 12 degrees reach 24. The wait is needed because the timer fires only
    // while events are handled.
    QTRY_VERIFY(spinner.angle >= 24);
    spinner.stop();
    const int stopped_at = spinner.angle;
    spinner.stop();
    // More than two timer intervals of 50 ms, so a timer still running after the second stop()
    // would have moved the angle.
    QTest::qWait(120);
    QCOMPARE(spinner.angle, stopped_at);
    QVERIFY(!spinner.timer->isActive());
}

namespace {

constexpr const char *small_screen_env = "CLEARLOFT_TEST_SMALL_SCREEN";

// Every widget of the settings row and of the bottom row lies inside the window at its full
// width, over none of the others; 0 when so.
int rows_fit(MainWindow &window)
{
    // Geometry changes that are still queued have to be applied before positions are read.
    QApplication::processEvents();
    const QRect inside = window.rect();
    int failures = 0;
    for (const auto &row :
         {std::vector<QWidget *>{window.min_size_spinbox, window.scan_button, window.stop_button,
                                 window.one_filesystem_checkbox, window.all_levels_checkbox},
          std::vector<QWidget *>{window.status_label, window.selection_size_label,
                                 window.select_all_checkbox, window.trash_button,
                                 window.delete_button, window.clear_button,
                                 window.coffee_button}}) {
        // Each widget is compared with those placed before it in its row, which covers every pair
        // once.
        std::vector<QRect> placed;
        for (QWidget *widget : row) {
            const QRect at(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            bool overlaps = false;
            for (const QRect &other : placed)
                overlaps = overlaps || other.intersects(at);
            placed.push_back(at);
            // The minimum size hint is what the widget needs for its text, so a button squeezed
            // below it would show a cut label. Each failure is printed and counted instead of
            // ending the check, so one run names all the widgets that do not fit.
            if (!inside.contains(at) || overlaps ||
                widget->width() < widget->minimumSizeHint().width() ||
                widget->height() < widget->minimumSizeHint().height()) {
                std::fprintf(stderr, "%s at %d,%d %dx%d, window %dx%d\n",
                             qPrintable(widget->objectName()), at.x(), at.y(), at.width(),
                             at.height(), window.width(), window.height());
                ++failures;
            }
        }
    }
    return failures;
}

// Every label of the notices (notice_label, and any other "..._notice_label"), the status line
// and the path label show their whole text where they stand: plain, wrapped into lines no
// wider than the label as QTextLayout lays them out, every line within the label's height, the
// label inside the window and over no other widget of its row or the table. 0 when so.
int texts_whole(MainWindow &window)
{
    QApplication::processEvents();
    const QRect inside = window.rect();
    const auto place_of = [&window](const QWidget *widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    int failures = 0;
    const auto fail = [&failures](const QLabel *label, const char *why) {
        std::fprintf(stderr, "%s: %s (%dx%d): %s\n", qPrintable(label->objectName()), why,
                     label->width(), label->height(), qPrintable(label->text()));
        ++failures;
    };
    std::vector<QLabel *> wrapped = {window.status_label, window.selection_size_label};
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("notice_label")))
            wrapped.push_back(label);
    for (QLabel *label : wrapped) {
        if (label->isHidden())
            continue;
        const QRect area = label->contentsRect();
        QString text = label->text();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        bool too_wide = false;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            too_wide = too_wide || line.naturalTextWidth() > area.width();
            height += line.height();
        }
        layout.endLayout();
        if (label->textFormat() != Qt::PlainText || !label->wordWrap())
            fail(label, "not plain wrapped text");
        else if (too_wide || height > area.height() + 0.5 ||
                 label->height() < label->heightForWidth(label->width()))
            fail(label, "cut");
        if (!inside.contains(place_of(label)))
            fail(label, "outside the window");
        for (QWidget *other : {static_cast<QWidget *>(window.results_table),
                               static_cast<QWidget *>(window.history_combo),
                               static_cast<QWidget *>(window.history_label)})
            if (other->isVisible() && place_of(other).intersects(place_of(label)))
                fail(label, "under another widget");
    }
    // A path may lose its middle, never the row its place.
    const QRect path = place_of(window.selected_path_label);
    if (window.selected_path_label->textFormat() != Qt::PlainText || !inside.contains(path) ||
        path.intersects(place_of(window.up_button)))
        fail(window.selected_path_label, "not plain or out of place");
    return failures;
}

// Run on a screen of the size in QT_QPA_PLATFORM's configuration, in the language `language`
// names: the window opens inside it and, at the smallest size it then allows, shows the whole
// settings and bottom rows, long texts included.
int check_small_screen(const char *language)
{
    if (*language && !translations::install(*qApp, QLocale(QString::fromLatin1(language))))
        return 9;
    MainWindow window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 10;
    if (!area.contains(window.geometry())) {
        std::fprintf(stderr, "window %d,%d %dx%d outside the screen\n", window.x(), window.y(),
                     window.width(), window.height());
        return 11;
    }
    if (area.contains(QRect(100, 100, 1400, 800)) &&
        window.geometry() != QRect(100, 100, 1400, 800))
        return 12;
    if (window.minimumWidth() > area.width() || window.minimumHeight() > area.height())
        return 13;
    if (rows_fit(window) != 0)
        return 14;
    // The smallest size, with the longest texts the row shows.
    window.resize(window.minimumSize());
    window.status_label->setText(QStringLiteral("5000 item(s) selected"));
    window.selection_size_label->setText(
        QStringLiteral("1023.99 GB selected, frees 1023.99 GB on disk"));
    window.trash_button->setEnabled(true);
    window.delete_button->setEnabled(true);
    if (rows_fit(window) != 0)
        return 15;
    // The three notices at once (a comparison, what lies deeper, folders not read), in the
    // window's language, with a long path beside them.
    const QString long_path =
        QStringLiteral("/srv/archive/%1/photographs/2026/holidays/unsorted/raw-originals")
            .arg(QString(60, QLatin1Char('x')));
    window.selected_path_label->setText(long_path);
    if (auto *path = dynamic_cast<PathLabel *>(window.selected_path_label))
        path->set_path_shown(true);
    ScanReport report;
    report.unreadable_count = 12;
    report.unreadable = {{long_path.toStdString() + "/private", "Permission denied"}};
    window.notices().show_scan(report, 0, long_path, 0, 524288000, 1);
    const QLocale locale = translations::number_locale();
    const QString date =
        locale.toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::LongFormat);
    window.notices().show_history(
        {QCoreApplication::translate("ScanHistory", "Compared with the scan of %1: %2 more")
             .arg(date, translations::size_text(1234567890)),
         QCoreApplication::translate("ScanHistory", "%n item(s) gone since then (%1)", nullptr, 3)
             .arg(translations::size_text(7340032))},
        QStringLiteral("old.bin (7.00 MB)"));
    // With the drop-down of earlier scans beside them, as after a comparison.
    window.history_combo->addItem(date);
    window.history_combo->setVisible(true);
    window.history_label->setVisible(true);
    window.status_label->setText(
        QCoreApplication::translate("MainWindow", "Stopped: %n item(s) found", nullptr, 5000));
    if (window.notice_label->isHidden() || texts_whole(window) != 0)
        return 16;
    // The notices leave the rows their room.
    return rows_fit(window) == 0 ? 0 : 17;
}

} // namespace

void TestMainWindow::small_screen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    // The first three rows use English and differ in the screen; the languages are all tried on
    // the narrowest screen, where longer texts run out of room first.
    QTest::newRow("1366 x 768") << QSize(1366, 768) << QString();
    QTest::newRow("1024 x 600") << QSize(1024, 600) << QString();
    QTest::newRow("large enough") << QSize(1920, 1080) << QString();
    // Longer texts than the English ones, which the buttons grow for.
    for (const char *language : {"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"})
        QTest::addRow("1024 x 600, %s", language) << QSize(1024, 600) << QString(language);
}

void TestMainWindow::small_screen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    QTemporaryDir tmp;
    // The offscreen platform reads its screens from a JSON file, and only when the application
    // starts, so each screen size needs a process of its own.
    const QString config = tmp.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    // Closing writes out what is still buffered; the child would otherwise find an empty or
    // partial file.
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    // "-" stands for no language, so that the variable always has a visible value; main() turns it
    // back into an empty text.
    env.insert(QLatin1String(small_screen_env),
               language.isEmpty() ? QStringLiteral("-") : language);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // The message holds the exit code, which names the failed check in check_small_screen, and the
    // sizes that rows_fit printed.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QString::number(child.exitCode()) + ' ' +
                        QString::fromLocal8Bit(child.readAllStandardError())));
}

// Written out instead of using QTEST_MAIN, because the program has two roles: without any of the
// variables it runs the test suite, with one of them it runs a single body and returns its result
// as the exit code. The application object is created first, since every one of those bodies opens
// a window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The presence of the variable decides, not its content, so the default language needs the "-"
    // to be passed on and is mapped to an empty name here.
    if (const char *language = std::getenv(small_screen_env))
        return check_small_screen(std::strcmp(language, "-") == 0 ? "" : language);
    if (const char *folder = std::getenv(unlistable_env))
        return scan_unlistable_folder(folder);
    if (const char *folder = std::getenv(unreadable_inside_env))
        return scan_with_unreadable_inside(folder);
    // These two bodies get the application object as well, because they run its event loop through
    // run_window as the program does.
    if (const char *folder = std::getenv(stuck_env))
        return close_with_walk_stuck(app, folder);
    if (const char *folder = std::getenv(stuck_removal_env))
        return close_with_removal_stuck(app, folder);
    TestMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
