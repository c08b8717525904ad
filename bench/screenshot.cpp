// Scans one folder in the real window, ticks the two largest items, and saves a picture of
// the window. Used by script/screenshot, which runs it under Xvfb. With --during MS the
// picture is taken that long into the scan instead; with --stop MS, Stop is pressed then and
// the picture is taken once the scan has ended. With CLEARLOFT_SHOT_SCREEN set, the picture
// is of the whole screen, to show where the window lies on it.
//
//   clearloft_screenshot [--during MS | --stop MS] FOLDER OUTPUT.png [WIDTHxHEIGHT]

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/main_window.h"
#include "ui/translations.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // In the language of the environment, as the program starts (LANGUAGE=de for German).
    translations::install(app, QLocale());
    const char *const program = argv[0];
    int during_ms = -1;
    int stop_ms = -1;
    if (argc > 2 &&
        (std::strcmp(argv[1], "--during") == 0 || std::strcmp(argv[1], "--stop") == 0)) {
        (argv[1][2] == 'd' ? during_ms : stop_ms) = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s [--during MS | --stop MS] FOLDER OUTPUT.png [WIDTHxHEIGHT]\n",
                     program);
        return 2;
    }
    MainWindow window;
    if (argc == 4) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "size must look like 1000x600\n");
            return 2;
        }
        window.resize(width, height);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.selected_path_label->setText(QString::fromLocal8Bit(argv[1]));
    window.start_scan();
    if (during_ms >= 0 || stop_ms >= 0) {
        QTest::qWait(during_ms >= 0 ? during_ms : stop_ms);
        if (during_ms >= 0)
            return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
        window.stop_button->click();
    }
    if (!QTest::qWaitFor([&] { return window.scan_button->isEnabled(); }, 60000))
        return 1;
    // A folder scanned before shows its comparison once the history has answered.
    if (!QTest::qWaitFor([&] { return window.history->idle(); }, 60000))
        return 1;
    for (int row = 0; row < 2 && row < window.results_table->rowCount(); ++row)
        if (QCheckBox *box = results::tick_box(*window.results_table, row))
            box->click();
    QTest::qWait(200); // let the table settle and paint
    const QPixmap shot =
        std::getenv("CLEARLOFT_SHOT_SCREEN") ? window.screen()->grabWindow(0) : window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return 1;
    return 0;
}
