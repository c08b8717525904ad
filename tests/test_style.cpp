// The window's colours as a user sees them: pixels of the real widgets, grabbed on the
// offscreen platform. Flat fills come out exact; text is antialiased, so it is judged by
// its strongest pixels.

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/main_window.h"
#include "window_support.h"

using window_support::item_of;
using window_support::mib;

namespace {

// Sum of the three channel differences, so 0 for equal colours and 765 between black and white;
// alpha is left out. #1976d2 against #0d47a1 gives 12 + 47 + 49 = 108. The tolerances below are in
// this unit, so 24 may be 8 on each channel or 24 on one.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
        std::abs(a.blue() - b.blue());
}

// name() gives lower-case "#rrggbb" without alpha, so expected values written as literals must be
// lower case too. The point has to lie inside the image.
QString name_at(const QImage &image, int x, int y) { return image.pixelColor(x, y).name(); }

// Searches the whole image, edges included, and stops at the first match. The tolerance is
// inclusive: with 8, #fdfdfd (6 away) passes for white and #fcfcfc (9 away) does not.
bool has_pixel_near(const QImage &image, const QColor &colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y), colour) <= tolerance)
                return true;
    return false;
}

// The pixel of `area` that differs most from `background`: the core of a text's strokes.
QColor strongest_ink(const QImage &image, const QRect &area, const QColor &background)
{
    // Starting from the background, at distance 0, means an area with no ink returns the
    // background itself, and the caller's comparison with the text colour then fails.
    QColor best = background;
    // QRect's bottom() and right() are the last row and column inside it, hence <= here. The area
    // must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strictly greater, so among equally strong pixels the first in reading order is kept.
            if (distance(c, background) > distance(best, background))
                best = c;
        }
    return best;
}

// The smallest rectangle holding every pixel of exactly `colour`.
QRect bounds_of(const QImage &image, const QColor &colour)
{
    // A default QRect is null, and uniting it with a pixel's rectangle yields just that pixel. If
    // the colour never occurs the result stays null, with size 0 x 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Pixels of `area` that are not exactly `colour`, as "x,y=#rrggbb" for a failure message.
QStringList pixels_other_than(const QImage &image, const QRect &area, const QColor &colour)
{
    // An empty list means the area is one flat colour. Comparing with an empty QStringList rather
    // than testing a bool lets a failure show where the stray pixels are.
    QStringList other;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                other << QStringLiteral("%1,%2=%3").arg(x).arg(y).arg(name_at(image, x, y));
    return other;
}

// Two rows: a file, then a folder, which shows its type in blue.
std::vector<ScanItem> file_and_folder()
{
    // The tests address these by position: row 0 is the file and row 1 the folder, which also
    // falls on the alternate row colour.
    return {item_of("/data", "a.bin", 2 * mib, "file"), item_of("/data", "photos", mib, "folder")};
}

// A window on screen, with `rows` in its table as a finished scan leaves them.
struct ShownWindow {
    // The window is shown and exposed before the rows arrive. With no rows scan_finished() is not
    // called at all, so the table stays as a new window has it.
    explicit ShownWindow(const std::vector<ScanItem> &rows = {})
    {
        window.show();
        // Kept for the test to check: a QVERIFY here would return from the constructor only, and
        // the test would carry on.
        exposed = QTest::qWaitForWindowExposed(&window);
        if (!rows.empty())
            window.scan_finished(rows);
    }
    MainWindow window;
    bool exposed = false;
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the matching _data
// slot. Each call builds its own ShownWindow on the stack, so ticks, focus and disabled controls
// do not carry over to the next; the pointer's position can.
class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void tick_boxes_data();
    void tick_boxes();
    void type_column_colours();
    void path_label_over_label_rule();
    void flat_fills();
    void spin_box_arrows();
    void focus_rings_data();
    void focus_rings();
};

void TestStyle::buttons_data()
{
    // The columns must match the QFETCH names and types in buttons(), and each row streams its
    // values in this order. "button" holds the object name that findChild() looks up.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    const QColor white(Qt::white);
    const QColor grey_text(QStringLiteral("#999999"));
    const QColor grey(QStringLiteral("#cccccc"));
    QTest::newRow("Start Scan") << "scan_button"
                                << "enabled" << QColor("#1976d2") << white;
    QTest::newRow("Start Scan hovered") << "scan_button"
                                        << "hover" << QColor("#1565c0") << white;
    QTest::newRow("Start Scan pressed") << "scan_button"
                                        << "pressed" << QColor("#0d47a1") << white;
    QTest::newRow("Start Scan disabled") << "scan_button"
                                         << "disabled" << grey << grey_text;
    QTest::newRow("Browse") << "path_button"
                            << "enabled" << QColor("#1976d2") << white;
    QTest::newRow("Browse disabled") << "path_button"
                                     << "disabled" << grey << grey_text;
    QTest::newRow("Clear Results") << "clear_button"
                                   << "enabled" << QColor("#1976d2") << white;
    QTest::newRow("Move to Trash") << "trash_button"
                                   << "enabled" << QColor("#1976d2") << white;
    QTest::newRow("Move to Trash disabled") << "trash_button"
                                            << "disabled" << grey << grey_text;
    // The delete button has its own red fills in place of the blue, but shares the grey pair when
    // disabled.
    QTest::newRow("Delete Selected") << "delete_button"
                                     << "enabled" << QColor("#d32f2f") << white;
    QTest::newRow("Delete Selected hovered") << "delete_button"
                                             << "hover" << QColor("#b71c1c") << white;
    QTest::newRow("Delete Selected pressed") << "delete_button"
                                             << "pressed" << QColor("#7d1f1f") << white;
    QTest::newRow("Delete Selected disabled") << "delete_button"
                                              << "disabled" << grey << grey_text;
    QTest::newRow("Buy Me a Coffee") << "coffee_button"
                                     << "enabled" << QColor("#6f4e37") << white;
    QTest::newRow("Buy Me a Coffee hovered") << "coffee_button"
                                             << "hover" << QColor("#5a3d2e") << white;
    QTest::newRow("Buy Me a Coffee pressed") << "coffee_button"
                                             << "pressed" << QColor("#3d2817") << white;
}

void TestStyle::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, state);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    ShownWindow shown;
    QVERIFY(shown.exposed);
    auto *widget = shown.window.findChild<QPushButton *>(button);
    QVERIFY(widget);
    // Set either way, so a row does not depend on whether a window without results leaves the
    // button enabled.
    widget->setEnabled(state != QLatin1String("disabled"));
    // The pointer stays where the last row left it, over whatever window is there now.
    QTest::mouseMove(&shown.window, QPoint(2, 2));
    // An "enabled" or "disabled" row takes neither branch and keeps the pointer in the window's
    // corner. setDown() draws the pressed look without emitting clicked(), so the button's action
    // does not run.
    if (state == QLatin1String("hover"))
        QTest::mouseMove(widget, widget->rect().center());
    else if (state == QLatin1String("pressed"))
        widget->setDown(true);

    const QImage image = widget->grab().toImage();
    // Left of the centred text, clear of the rounded corners.
    QCOMPARE(name_at(image, 8, image.height() / 2), fill.name());
    // Mirrors the first sample: columns run from 0 to width - 1, so width - 9 is as far from the
    // right edge as 8 is from the left.
    QCOMPARE(name_at(image, image.width() - 9, image.height() / 2), fill.name());
    // 8 is tight enough that a fill cannot pass for text: #cccccc is 153 away from #999999, and
    // #1976d2 is 412 away from white.
    QVERIFY2(has_pixel_near(image, text, 8), qPrintable(text.name()));
}

void TestStyle::tick_boxes_data()
{
    QTest::addColumn<bool>("select_all");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("row box ticked") << false << true;
    QTest::newRow("row box unticked") << false << false;
    QTest::newRow("Select All ticked") << true << true;
    QTest::newRow("Select All unticked") << true << false;
}

void TestStyle::tick_boxes()
{
    QFETCH(bool, select_all);
    QFETCH(bool, ticked);
    // An indicator image with no address makes Qt try to open a file on every paint.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFSFileEngine")));
    // The warning check is already in force when the window is built, so its first paints count
    // too.
    ShownWindow shown({item_of("/data", "a.bin", 2 * mib, "file")});
    QVERIFY(shown.exposed);
    MainWindow &window = shown.window;
    QCheckBox *row_box = results::tick_box(*window.results_table, 0);
    QVERIFY(row_box);
    // Both kinds of box go through the same pixel checks, so they have to look alike.
    QCheckBox *box = select_all ? window.select_all_checkbox : row_box;
    if (ticked)
        box->click();
    // Guards the starting state as well: the unticked rows rely on the box being unticked without
    // a click, and the ticked ones on a single click turning it on.
    QCOMPARE(box->isChecked(), ticked);

    const QImage image = box->grab().toImage();
    const QColor blue(QStringLiteral("#1976d2"));
    const QColor border(QStringLiteral("#bdbdbd"));
    const QColor white(Qt::white);
    // 18 x 18 inside a 2 px border.
    const QRect indicator = bounds_of(image, ticked ? blue : border);
    // 18 + 2 + 2 = 22. A pixel of this colour elsewhere in the box would stretch the bounds and
    // fail here, as would finding none, which gives 0 x 0.
    QCOMPARE(indicator.size(), QSize(22, 22));
    // Halfway down, the straight sides are sampled, away from the rounded corners.
    const int middle = indicator.center().y();
    if (ticked) {
        // Filled and bordered in blue, and no check mark anywhere: every pixel clear of
        // the rounded corners is the same blue.
        QCOMPARE(pixels_other_than(image, indicator.adjusted(2, 2, -2, -2), blue), QStringList());
        // The check above starts 2 px in and covers the 18 x 18 inside, so the border needs its
        // own sample.
        QCOMPARE(name_at(image, indicator.left(), middle), blue.name());
    } else {
        // The two left columns and the inner right one show that the border is 2 px thick, not 1.
        QCOMPARE(name_at(image, indicator.left(), middle), border.name());
        QCOMPARE(name_at(image, indicator.left() + 1, middle), border.name());
        QCOMPARE(name_at(image, indicator.right() - 1, middle), border.name());
        // 3 px in from each side leaves 16 x 16, which skips the border and one more pixel next to
        // it.
        QCOMPARE(pixels_other_than(image, indicator.adjusted(3, 3, -3, -3), white), QStringList());
    }
}

void TestStyle::type_column_colours()
{
    ShownWindow shown(file_and_folder());
    QVERIFY(shown.exposed);
    MainWindow &window = shown.window;
    QTableWidget *table = window.results_table;
    // The viewport is grabbed, not the table, because visualItemRect() answers in viewport
    // coordinates; headers and frame would shift every sample.
    const QImage image = table->viewport()->grab().toImage();

    const QRect file_cell = table->visualItemRect(table->item(0, results::type_column));
    const QRect folder_cell = table->visualItemRect(table->item(1, results::type_column));
    // White rows alternating with #f5f7fa.
    QCOMPARE(name_at(image, file_cell.left() + 2, file_cell.top() + 2), QStringLiteral("#ffffff"));
    QCOMPARE(name_at(image, folder_cell.left() + 2, folder_cell.top() + 2),
             QStringLiteral("#f5f7fa"));

    // The ink is measured against this row's own background, so the two rows pass different
    // colours.
    const QColor folder_ink = strongest_ink(image, folder_cell, QColor(QStringLiteral("#f5f7fa")));
    QVERIFY2(distance(folder_ink, QColor(QStringLiteral("#1976d2"))) <= 24,
             qPrintable(folder_ink.name()));
    // A file's type keeps the table's own text colour, black.
    const QColor file_ink = strongest_ink(image, file_cell, Qt::white);
    QVERIFY2(distance(file_ink, table->palette().color(QPalette::Text)) <= 24,
             qPrintable(file_ink.name()));
    // The pixels alone cannot tell an inherited black from one set on the item; an unset
    // foreground role shows that it is inherited.
    QVERIFY(!table->item(0, results::type_column)->data(Qt::ForegroundRole).isValid());
}

void TestStyle::path_label_over_label_rule()
{
    ShownWindow shown;
    QVERIFY(shown.exposed);
    MainWindow &window = shown.window;
    // The corner pixel stands for the background, so the label's text must not reach it. A label
    // without text yields its background and fails below.
    const auto ink_of = [](QLabel *label) {
        const QImage image = label->grab().toImage();
        return strongest_ink(image, image.rect(), image.pixelColor(0, 0));
    };
    // The label's own sheet wins over the window's QLabel rule, which other labels show.
    const QColor path_ink = ink_of(window.selected_path_label);
    const QColor status_ink = ink_of(window.status_label);
    // The two expected greys are 153 apart, so with a tolerance of 24 neither label can pass with
    // the other's colour.
    QVERIFY2(distance(path_ink, QColor(QStringLiteral("#666666"))) <= 24,
             qPrintable(path_ink.name()));
    QVERIFY2(distance(status_ink, QColor(QStringLiteral("#333333"))) <= 24,
             qPrintable(status_ink.name()));
}

void TestStyle::flat_fills()
{
    ShownWindow shown(file_and_folder());
    QVERIFY(shown.exposed);
    MainWindow &window = shown.window;
    QTableWidget *table = window.results_table;
    // Mouse events for cells go to the viewport, in its coordinates. The click lands in the name
    // column, while the highlight is sampled in the path column.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(1, results::name_column)).center());
    // Four items from a click on one cell: the selection covers the row.
    QCOMPARE(table->selectedItems().size(), 4);
    window.progress_bar->setVisible(true);
    // Part filled, so that the left end shows the chunk and the right end the groove.
    window.progress_bar->setValue(50);
    QTest::qWait(20); // the bar's row is laid out anew

    // The point is worked out from the size of the grabbed image, so samples near an edge follow
    // the widget's real size.
    struct Fill {
        const char *what;
        QWidget *widget;
        std::function<QPoint(const QSize &)> point;
        const char *colour;
    };
    const std::vector<Fill> fills = {
        {"window background", &window, [](QSize) { return QPoint(5, 5); }, "#f8f9fa"},
        {"header section", window.results_table->horizontalHeader(),
         [&](QSize s) {
             // The header scrolls with the columns, so the column's viewport position is also its
             // x in the header.
             return QPoint(table->columnViewportPosition(results::path_column) + 4,
                           s.height() / 2 - 4);
         },
         "#eceff1"},
        {"highlighted row", window.results_table->viewport(),
         [&](QSize) {
             // Measured back from the cell's bottom right corner, well inside the cell.
             return table->visualItemRect(table->item(1, results::path_column)).bottomRight() -
                 QPoint(8, 8);
         },
         "#bbdefb"},
        {"spin box", window.min_size_spinbox, [](QSize s) { return QPoint(4, s.height() / 2); },
         "#ffffff"},
        {"progress chunk", window.progress_bar, [](QSize s) { return QPoint(4, s.height() / 2); },
         "#1976d2"},
        {"progress groove", window.progress_bar,
         [](QSize s) { return QPoint(s.width() - 5, s.height() / 2); }, "#e0e0e0"},
    };
    for (const Fill &fill : fills) {
        const QImage image = fill.widget->grab().toImage();
        const QPoint p = fill.point(image.size());
        // Checked before reading: a point outside the image would give an invalid colour and a
        // misleading mismatch.
        QVERIFY2(image.rect().contains(p), fill.what);
        QVERIFY2(name_at(image, p.x(), p.y()) == QLatin1String(fill.colour),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(fill.what),
                                                         name_at(image, p.x(), p.y()))));
    }
}

void TestStyle::spin_box_arrows()
{
    ShownWindow shown;
    QVERIFY(shown.exposed);
    QSpinBox *spinbox = shown.window.min_size_spinbox;
    // Grabs afresh on each call, so the same lambda serves before and after the box is disabled.
    const auto arrow_ink = [&] {
        const QImage image = spinbox->grab().toImage();
        // A strip 16 px wide that leaves out the outermost pixel at the top, right and bottom, so
        // the box's edge is not taken for ink. In an image 100 px wide it spans columns 83 to 98.
        const QRect buttons(image.width() - 17, 1, 16, image.height() - 2);
        return strongest_ink(image, buttons, Qt::white);
    };
    const QColor enabled = arrow_ink();
    QVERIFY2(distance(enabled, QColor(QStringLiteral("#616161"))) <= 24,
             qPrintable(enabled.name()));
    spinbox->setEnabled(false); // as during a scan
    // #bdbdbd is 276 away from #616161, so an arrow that kept its enabled colour would fail.
    const QColor disabled = arrow_ink();
    QVERIFY2(distance(disabled, QColor(QStringLiteral("#bdbdbd"))) <= 24,
             qPrintable(disabled.name()));
}

void TestStyle::focus_rings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ring");
    const QColor accent(QStringLiteral("#1976d2"));
    // The accent is also the fill of these buttons, so a ring in it could not be seen, nor told
    // from the unfocused edge.
    const QColor darker(QStringLiteral("#0d47a1")); // on the blue buttons
    for (const char *blue : {"path_button", "scan_button", "trash_button", "clear_button"})
        QTest::newRow(blue) << QString::fromLatin1(blue) << darker;
    // These names are both the row's tag and the object name to look up.
    for (const char *other : {"delete_button", "coffee_button", "min_size_spinbox",
                              "one_filesystem_checkbox", "select_all_checkbox", "results_table"})
        QTest::newRow(other) << QString::fromLatin1(other) << accent;
}

// Each control that takes the keyboard shows it with a 2 px ring along its edge, and only
// while it has focus; the ring takes no room of its own, so nothing moves as focus moves.
// CLEARLOFT_FOCUS_SHOTS=DIR saves each focused control's picture there, to look at.
void TestStyle::focus_rings()
{
    QFETCH(QString, control);
    QFETCH(QColor, ring);
    ShownWindow shown(file_and_folder());
    QVERIFY(shown.exposed);
    MainWindow &window = shown.window;
    // hasFocus() is true only in the active window, so activation has to come before the focus
    // checks.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    results::tick_box(*window.results_table, 0)->click(); // the removal buttons take input
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QVERIFY(widget->isEnabled());
    // Keeps hover colours out of the pictures.
    QTest::mouseMove(&window, QPoint(2, 2));

    // Samples the outer two pixels on the left and right at mid height, which is what a 2 px ring
    // must cover.
    const auto edge = [&](const QImage &image) {
        const int middle = image.height() / 2;
        return QStringList{name_at(image, 0, middle), name_at(image, 1, middle),
                           name_at(image, image.width() - 1, middle),
                           name_at(image, image.width() - 2, middle)};
    };
    const QSize size = widget->size();
    // Focus is parked on another control first, so the widget surely lacks it; the coffee button
    // cannot stand in for itself and gives way to the path button.
    window.coffee_button == widget ? window.path_button->setFocus(Qt::TabFocusReason)
                                   : window.coffee_button->setFocus(Qt::TabFocusReason);
    // None of the four samples may have the ring's colour yet, otherwise the check after focusing
    // would prove nothing.
    QVERIFY(!edge(widget->grab().toImage()).contains(ring.name()));

    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage focused = widget->grab().toImage();
    // Four copies of the ring's colour: both pixels on both sides must match exactly.
    QCOMPARE(edge(focused), QStringList(4, ring.name()));
    QCOMPARE(widget->size(), size);
    // Comes after the checks, so a row that fails saves no picture. The whole window is saved,
    // under the control's name.
    if (const QByteArray dir = qgetenv("CLEARLOFT_FOCUS_SHOTS"); !dir.isEmpty())
        window.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(dir), control));
}

// Supplies main(), which creates the application object and runs the slots. The class is defined
// in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestStyle)
#include "test_style.moc"
