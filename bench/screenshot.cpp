// Scans one folder in the real window and saves a picture of the window once the results
// are in. Used by script/screenshot, which runs it under Xvfb.
//
//   clearloft_screenshot FOLDER OUTPUT.png

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "ui/main_window.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER OUTPUT.png\n", argv[0]);
        return 2;
    }
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.selected_path_label->setText(QString::fromLocal8Bit(argv[1]));
    window.start_scan();
    if (!QTest::qWaitFor([&] { return window.scan_button->isEnabled(); }, 60000))
        return 1;
    QTest::qWait(200);  // let the table settle and paint
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return 1;
    return 0;
}
