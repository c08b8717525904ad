// Time to lay out and paint the map of a folder, on the GUI thread, as the window does.
//
//   bench_map FOLDER [repetitions]     (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Scans FOLDER through the window with no minimum (bench/gen_tree.py's shape a makes a tree of
// 200,000 files), shows the map at 1920 × 1080 and at 1366 × 768, the table above it dragged small,
// and prints, per size, the
// median and the range of: the tree made from the scan's summary, its layout, the drawing of the
// tiles into the map's image, a resize (a new layout and image), and a repaint of the map with a
// tile outlined (the image copied and the outline drawn).

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/map_view.h"

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-34s median %7.2f ms   min %7.2f   max %7.2f   (n=%zu)\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                ms.size());
}

double elapsed_ms(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_map FOLDER [repetitions]\n");
        return 64;
    }
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    MainWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.min_size_spinbox->setValue(0);
    window.selected_path_label->setText(QString::fromLocal8Bit(argv[1]));
    window.scan_button->click();
    if (!QTest::qWaitFor(
            [&] {
                return window.scan_button->isEnabled() && window.scan_thread &&
                    window.scan_thread->isFinished();
            },
            600000))
        return 2;
    window.show_map_action->setChecked(true);
    QCoreApplication::processEvents();
    MapView &map = *window.map_view;
    if (!window.scan_thread->report.summary && !map.isVisible())
        return 3;

    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        window.resize(screen);
        QCoreApplication::processEvents();
        // The table dragged up to a few rows: the largest map the window gives.
        window.views_splitter->setSizes({120, screen.height()});
        QCoreApplication::processEvents();
        std::vector<double> build, layout, render, resize, repaint;
        for (int i = 0; i < repetitions; ++i) {
            map.lay_out_now();
            build.push_back(map.timings().build_ms);
            layout.push_back(map.timings().layout_ms);
            render.push_back(map.timings().render_ms);
        }
        const QSize size = map.size();
        for (int i = 0; i < repetitions; ++i) {
            // One pixel narrower and back: each a new layout and image, as while a splitter is
            // dragged.
            QElapsedTimer clock;
            clock.start();
            map.resize(size.width() - 1 + i % 2, size.height());
            resize.push_back(elapsed_ms(clock));
        }
        map.resize(size);
        // A tile outlined, as after a click: every paint draws the outline too.
        QTest::mouseClick(&map, Qt::LeftButton, {}, map.rect().center());
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer clock;
            clock.start();
            map.repaint();
            repaint.push_back(elapsed_ms(clock));
        }
        std::printf("window %dx%d, map %dx%d, %zu tiles drawn\n", screen.width(), screen.height(),
                    map.width(), map.height(), map.timings().tiles);
        report("tree from the summary", build);
        report("layout", layout);
        report("tiles drawn into the image", render);
        report("resize (layout and image)", resize);
        report("repaint (image and outline)", repaint);
    }
    return 0;
}
