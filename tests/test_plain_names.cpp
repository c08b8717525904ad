// Names that look like markup, shown as the very characters they hold wherever the window
// shows a name or a path: the removal's questions and outcomes, the progress dialog, the
// table's tool tips, the window's labels and notices, the history's notices. Qt takes a text
// for markup when its first line starts like a tag; read back as shown, each must be the name.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/history/history.h"
#include "test_support.h"
#include "ui/file_names.h"
#include "ui/main_window.h"
#include "ui/notices.h"
#include "ui/removal_progress.h"
#include "ui/row_menu.h"
#include "window_support.h"

using test_support::make_dir;
using test_support::make_sparse_file;
using namespace window_support;

namespace {

// What Qt shows for `text` in `format`, as plain text: the text itself when it is shown plain,
// the text of the document Qt makes of it when it is taken for markup.
// A name as the window writes it: its markup as text, a control character by its code.
QString as_shown(const QByteArray &name) { return display_name(name.toStdString()); }

QString shown(const QString &text, Qt::TextFormat format)
{
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
QString shown(const QLabel *label) { return shown(label->text(), label->textFormat()); }
// A tool tip is drawn by a label of Qt's in its automatic format.
QString shown_tip(const QString &tip) { return shown(tip, Qt::AutoText); }

// A message box as it was given its texts and as it showed them.
struct Box {
    QString title;
    QString text, informative, details;                   // as given
    QString shown_text, shown_informative, shown_details; // as shown
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
};

// Reads the box that is up, then presses `which`.
Answer read_and_press(std::vector<Box> &boxes, QMessageBox::StandardButton which)
{
    return [&boxes, which](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            return;
        Box seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.details = box->detailedText();
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            seen.shown_text = shown(label);
        if (const auto *label =
                box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            seen.shown_informative = shown(label);
        if (const auto *details = box->findChild<QTextEdit *>())
            seen.shown_details = details->toPlainText();
        seen.default_button = box->standardButton(box->defaultButton());
        boxes.push_back(seen);
        press(which)(widget);
    };
}

// Each box showed its texts as given.
void check_plain(const std::vector<Box> &boxes)
{
    for (const Box &box : boxes) {
        QCOMPARE(box.shown_text, box.text);
        QCOMPARE(box.shown_informative, box.informative);
        QCOMPARE(box.shown_details, box.details);
    }
}

// Opens the row menu of `row` and triggers its action `name`; its work runs queued.
bool trigger_row_action(MainWindow &window, int row, const char *name)
{
    QTableWidget *table = window.results_table;
    window.show_row_menu(
        table->visualRect(table->model()->index(row, results::name_column)).center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction *action = menu->findChild<QAction *>(QLatin1String(name));
    if (!action)
        return false;
    action->trigger();
    menu->close();
    return true;
}

void tick_all(MainWindow &window)
{
    for (int row = 0; row < window.results_table->rowCount(); ++row)
        results::tick_box(*window.results_table, row)->setChecked(true);
}

std::vector<RemovalOutcome> outcomes(const std::vector<ScanItem> &items, const std::string &reason)
{
    std::vector<RemovalOutcome> done;
    for (const ScanItem &item : items)
        done.push_back({item.path, reason});
    return done;
}

// Removers that touch nothing: every item goes, or every item fails with `reason`.
Remover all_go()
{
    return [](auto &, auto &items, auto &) { return outcomes(items, {}); };
}
Remover all_fail(const std::string &reason)
{
    return [reason](auto &, auto &items, auto &) { return outcomes(items, reason); };
}

} // namespace

class TestPlainNames : public QObject {
    Q_OBJECT

    // Names as they lie on disk, each with markup Qt would act on (or, for the entity, undo).
    static std::vector<std::pair<const char *, QByteArray>> marked_names()
    {
        return {{"bold", "<b>bold"},          {"link", "<a href=\"x\">link"},
                {"image", "<img src=\"x\">"}, {"table", "<table><tr><td>cell"},
                {"entity", "caf&amp;e"},      {"newline", "<table><tr><td>one\n<tr><td>two"}};
    }
    static void names()
    {
        QTest::addColumn<QByteArray>("name");
        for (const auto &[tag, name] : marked_names())
            QTest::newRow(tag) << name;
    }

private slots:
    void questions_data();
    void questions();
    void outcomes_data() { names(); }
    void outcomes();
    void progress_dialog_data() { names(); }
    void progress_dialog();
    void cell_tool_tips_data() { names(); }
    void cell_tool_tips();
    void window_labels_data() { names(); }
    void window_labels();
    void notices_data() { names(); }
    void notices();
    void history_notices_data() { names(); }
    void history_notices();
    void no_file_manager_answers_data();
    void no_file_manager_answers();
    void controls_shown_by_code_data();
    void controls_shown_by_code();
};

void TestPlainNames::questions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("way"); // a button, or the row menu's action
    for (const char *way : {"delete_button", "trash_button", "delete_action", "trash_action"})
        for (const auto &[tag, name] : marked_names())
            QTest::addRow("%s, %s", way, tag) << name << QByteArray(way);
}

// Delete Selected's and Move to Trash's questions list the name and say the rest; the row
// menu's name the path. Both default to No.
void TestPlainNames::questions()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, way);
    MainWindow window;
    int handed = 0;
    window.remover = window.trasher = [&handed](auto &, auto &, auto &) {
        ++handed;
        return std::vector<RemovalOutcome>();
    };
    window.show();
    window.scan_finished({item_of("/data", name.toStdString(), 3 * mib, "file"),
                          item_of("/data", "other.bin", 2 * mib, "file")});
    tick_all(window);
    std::vector<Box> boxes;
    {
        ModalAnswerer answerer({read_and_press(boxes, QMessageBox::No)});
        if (way.endsWith("_button")) {
            window.findChild<QPushButton *>(QLatin1String(way))->click();
        } else {
            QVERIFY(trigger_row_action(window, 0, way.constData()));
            QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.empty(); }));
        }
    }
    QCOMPARE(boxes.size(), std::size_t(1));
    check_plain(boxes);
    if (QTest::currentTestFailed())
        return;
    const Box &question = boxes[0];
    QCOMPARE(question.default_button, QMessageBox::No);
    const QString path = QStringLiteral("/data/") + as_shown(name);
    if (way.endsWith("_button")) {
        QVERIFY2(question.shown_informative.startsWith(as_shown(name) +
                                                       QStringLiteral(" (3.00 MB)\nother.bin")),
                 qPrintable(question.shown_informative));
        QVERIFY(question.shown_informative.contains(QStringLiteral("Total size: 5.00 MB")));
        QCOMPARE(question.shown_details, path + QStringLiteral("\n/data/other.bin"));
    } else {
        QVERIFY2(question.shown_text.contains(path), qPrintable(question.shown_text));
    }
    QCOMPARE(handed, 0);
}

// The outcome boxes that name the item or list it with its reason, and the one that says what
// went wrong.
void TestPlainNames::outcomes()
{
    QFETCH(QByteArray, name);
    const std::string path = "/data/" + name.toStdString();
    const QString qname = as_shown(name);
    MainWindow window;
    window.show();
    const auto fill = [&] {
        window.scan_finished({item_of("/data", name.toStdString(), 3 * mib, "file"),
                              item_of("/data", "other.bin", 2 * mib, "file")});
    };
    std::vector<Box> boxes;
    const auto run = [&](const std::function<void()> &act, std::size_t count) {
        ModalAnswerer answerer(
            {read_and_press(boxes, QMessageBox::Yes), read_and_press(boxes, QMessageBox::Ok)});
        act();
        QVERIFY(QTest::qWaitFor([&] { return answerer.seen.size() >= count; }));
    };

    // "Moved {path} to the trash", from the row menu.
    fill();
    window.trasher = all_go();
    run([&] { QVERIFY(trigger_row_action(window, 0, "trash_action")); }, 2);
    // "Could not delete {path}", with "{path}: {reason}" behind Show Details.
    fill();
    window.remover = all_fail("busy");
    run([&] { QVERIFY(trigger_row_action(window, 0, "delete_action")); }, 2);
    // Move to Trash of the ticked rows: the failures' details.
    fill();
    tick_all(window);
    window.trasher = all_fail("busy");
    run([&] { window.trash_button->click(); }, 2);
    // What went wrong instead, in the words of the failure.
    fill();
    tick_all(window);
    window.remover = [path](auto &, auto &, auto &) -> std::vector<RemovalOutcome> {
        throw std::runtime_error(path + " went away");
    };
    run([&] { window.delete_button->click(); }, 2);

    QCOMPARE(boxes.size(), std::size_t(8));
    check_plain(boxes);
    const QString qpath = display_name(path);
    QCOMPARE(boxes[1].shown_text, QStringLiteral("Moved %1 to the trash").arg(qpath));
    QCOMPARE(boxes[3].shown_text, QStringLiteral("Could not delete %1").arg(qpath));
    QCOMPARE(boxes[3].shown_details, qpath + QStringLiteral(": busy"));
    QCOMPARE(boxes[5].shown_details, qpath + QStringLiteral(": busy\n/data/other.bin: busy"));
    QCOMPARE(boxes[7].shown_text, QStringLiteral("Deletion error: %1 went away").arg(qpath));
    // The row that failed says why in its name's tool tip; its name is the name.
    QCOMPARE(window.results_table->item(0, results::name_column)->text(), qname);
}

// The item under way, in the dialog's label and its tool tip, also once stopping.
void TestPlainNames::progress_dialog()
{
    QFETCH(QByteArray, name);
    const QString path = QStringLiteral("/d/") + as_shown(name);
    RemovalProgress dialog(QStringLiteral("Moving to Trash"), QStringLiteral("Moving..."), 2,
                           nullptr);
    dialog.show();
    dialog.show_progress(0, 2, path);
    QCOMPARE(shown(dialog.current_label), path);
    QCOMPARE(shown_tip(dialog.current_label->toolTip()), path);
    dialog.stop_button->click();
    QCOMPARE(shown(dialog.current_label), QStringLiteral("Waiting for %1 to finish").arg(path));
    QCOMPARE(shown_tip(dialog.current_label->toolTip()), path);
    dialog.finish();
}

// The Name and Path cells' tool tips, which hold the whole of a name the column cuts.
void TestPlainNames::cell_tool_tips()
{
    QFETCH(QByteArray, name);
    MainWindow window;
    window.scan_finished({item_of("/data", name.toStdString(), 3 * mib, "file")});
    const QTableWidget *table = window.results_table;
    QCOMPARE(shown_tip(table->item(0, results::name_column)->toolTip()), as_shown(name));
    QCOMPARE(shown_tip(table->item(0, results::path_column)->toolTip()),
             QStringLiteral("/data/") + as_shown(name));
}

// The path label and its tool tip, the status line while the folder is scanned, the activity label,
// the notice of a folder that changed since the scan, and the warnings that name a path.
void TestPlainNames::window_labels()
{
    QFETCH(QByteArray, name);
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString() + "/" + name.toStdString();
    const std::string inner = folder + "/" + name.toStdString();
    QVERIFY(make_dir(folder) && make_dir(inner));
    QVERIFY(make_sparse_file(inner + "/data.bin", 2 * mib));
    const QString qname = as_shown(name);
    const QString qfolder = display_name(folder);

    MainWindow window;
    window.show();
    window.min_size_spinbox->setValue(1);
    window.scan_folder(folder);
    QCOMPARE(shown(window.selected_path_label), qfolder);
    QCOMPARE(shown_tip(window.selected_path_label->toolTip()), qfolder);
    QCOMPARE(shown(window.status_label), QStringLiteral("🔍 Scanning %1...").arg(qname));
    // It shows a name only for moments while the walk runs.
    QCOMPARE(window.activity_label->textFormat(), Qt::PlainText);
    QVERIFY(wait_for_scan_end(window));
    QCOMPARE(window.results_table->rowCount(), 1);

    // Swapped for another folder after the scan: entering it is refused with a notice.
    QCOMPARE(::rename(inner.c_str(), (folder + "/moved").c_str()), 0);
    QVERIFY(make_dir(inner));
    window.enter_row(0);
    QCOMPARE(shown(window.notice_label), QStringLiteral("%1 changed since the scan").arg(qname));

    std::vector<Box> boxes;
    {
        ModalAnswerer answerer({read_and_press(boxes, QMessageBox::Ok)});
        window.scan_folder(folder + "/gone");
    }
    {
        ModalAnswerer answerer({read_and_press(boxes, QMessageBox::Ok)});
        window.export_results(qfolder + QStringLiteral("/gone/rows.csv"));
    }
    QCOMPARE(boxes.size(), std::size_t(2));
    check_plain(boxes);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxes[0].shown_text, QStringLiteral("Path does not exist: %1/gone").arg(qfolder));
    QVERIFY(boxes[1].shown_text.startsWith(
        QStringLiteral("Could not save %1/gone/rows.csv: ").arg(qfolder)));
}

// The notices of a scan that could not read its folder, and their details in the tool tip.
void TestPlainNames::notices()
{
    QFETCH(QByteArray, name);
    const std::string path = "/data/" + name.toStdString();
    const QString qpath = display_name(path);
    QLabel label;
    Notices notices(&label);
    ScanReport report;
    report.root_error = "Permission denied";
    report.unreadable_count = 1;
    report.unreadable = {{path + "/inner", "Permission denied"}};
    report.mounts_not_entered_count = 1;
    report.mounts_not_entered = {{path + "/mnt", {}}};
    notices.show_scan(report, 0, qpath, 0, 0);
    QVERIFY2(
        shown(&label).startsWith(QStringLiteral("Could not read %1: Permission denied").arg(qpath)),
        qPrintable(shown(&label)));
    QCOMPARE(shown_tip(label.toolTip()),
             QStringLiteral("%1/inner: Permission denied\nNot entered: %1/mnt").arg(qpath));
}

// The comparison's notice of an item gone since the last scan, named in its tool tip.
void TestPlainNames::history_notices()
{
    QFETCH(QByteArray, name);
    if (!history::in_build())
        QSKIP("built without the scan history");
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString();
    const std::string gone = folder + "/" + name.toStdString();
    QVERIFY(make_sparse_file(gone, 7 * mib));
    QVERIFY(make_sparse_file(folder + "/stays.bin", 5 * mib));
    MainWindow window;
    window.show();
    const auto scan = [&] {
        return scan_through_window(window, folder) &&
            QTest::qWaitFor([&] { return window.history->idle(); }, 30000);
    };
    QVERIFY(scan());
    QCOMPARE(::unlink(gone.c_str()), 0);
    QVERIFY(scan());
    QVERIFY2(shown(window.notice_label).contains(QStringLiteral("1 item(s) gone since then")),
             qPrintable(window.notice_label->text()));
    QCOMPARE(shown_tip(window.notice_label->toolTip()),
             as_shown(name) + QStringLiteral(" (7.00 MB)"));
}

void TestPlainNames::controls_shown_by_code_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("newline") << QByteArray("one\ntwo") << QStringLiteral("one\\x0atwo");
    QTest::newRow("tab, delete") << QByteArray("a\tb\x7f") << QStringLiteral("a\\x09b\\x7f");
    // Shown as it is, U+202E would draw the name as "exe.jpg".
    QTest::newRow("right-to-left override")
        << QByteArray("\xe2\x80\xaegpj.exe") << QStringLiteral("\\u202egpj.exe");
    QTest::newRow("isolate") << QByteArray("x\xe2\x81\xa6y") << QStringLiteral("x\\u2066y");
    QTest::newRow("letters of any script")
        << QByteArray("caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d")
        << QString::fromUtf8("caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
}

// A character that would act on the text around it is written by its code, in the table and in
// the question that names the item; letters of every script are written as they are.
void TestPlainNames::controls_shown_by_code()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, written);
    QCOMPARE(display_name(name.toStdString()), written);
    MainWindow window;
    window.remover =
        window.trasher = [](auto &, auto &, auto &) { return std::vector<RemovalOutcome>(); };
    window.show();
    window.scan_finished({item_of("/data", name.toStdString(), 3 * mib, "file")});
    QCOMPARE(window.results_table->item(0, results::name_column)->text(), written);
    tick_all(window);
    std::vector<Box> boxes;
    {
        ModalAnswerer answerer({read_and_press(boxes, QMessageBox::No)});
        window.delete_button->click();
    }
    QCOMPARE(boxes.size(), std::size_t(1));
    QVERIFY2(boxes[0].shown_informative.startsWith(written + QStringLiteral(" (3.00 MB)")),
             qPrintable(boxes[0].shown_informative));
}

void TestPlainNames::no_file_manager_answers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("through_window"); // the window's own, which hands to url_opener
    QTest::newRow("answered") << QByteArray("notes") << true << false;
    QTest::newRow("answered, the window's") << QByteArray("notes") << true << true;
    for (const auto &[tag, name] : marked_names())
        QTest::newRow(tag) << name << false << false;
    QTest::newRow("the window's") << QByteArray("<b>bold") << false << true;
}

// Show in File Manager where neither a file manager over D-Bus nor anything the folder's
// address is handed to answers: a warning says so, with the path; nothing when one answered.
void TestPlainNames::no_file_manager_answers()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, answered);
    QFETCH(bool, through_window);
    const std::string path = "/data/" + name.toStdString() + "/video.bin";
    MainWindow window;
    QList<QUrl> handed;
    const auto open = [&](const QUrl &url) {
        handed << url;
        return answered;
    };
    window.url_opener = open;
    std::vector<Box> boxes;
    {
        ModalAnswerer answerer({read_and_press(boxes, QMessageBox::Ok)});
        if (through_window)
            window.show_in_folder(path);
        else
            row_menu::show_in_file_manager(&window, path, row_menu::UrlOpener(open));
        QVERIFY(QTest::qWaitFor([&] { return !handed.isEmpty(); }, 30000));
        if (!answered)
            QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.empty(); }));
        else
            QTest::qWait(50);
    }
    QCOMPARE(handed, QList<QUrl>{row_menu::file_url("/data/" + name.toStdString())});
    QCOMPARE(boxes.size(), std::size_t(answered ? 0 : 1));
    if (answered)
        return;
    check_plain(boxes);
    QCOMPARE(boxes[0].title, QStringLiteral("Show in File Manager"));
    QCOMPARE(boxes[0].shown_text,
             QStringLiteral("No file manager answered for %1.").arg(display_name(path)));
}

QTEST_MAIN(TestPlainNames)
#include "test_plain_names.moc"
