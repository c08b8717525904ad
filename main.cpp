#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The id of the installed menu entry: desktops match the window to it, and to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CLEARLOFT_APP_ID));
    MainWindow window;
    window.show();
    return run_window(app, window);
}
