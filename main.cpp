#include <QApplication>

#include <iostream>

#include "core/export_cli.h"
#include "ui/main_window.h"
#include "ui/translations.h"

int main(int argc, char *argv[])
{
    // Before any application object: the export needs no display.
    if (export_cli::wanted(argc, argv))
        return export_cli::run(argc, argv, std::cout, std::cerr);
    QApplication app(argc, argv);
    // The user's language, before any window text exists.
    translations::install(app, QLocale());
    // The id of the installed menu entry: desktops match the window to it, and to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CLEARLOFT_APP_ID));
    MainWindow window;
    window.show();
    return run_window(app, window);
}
