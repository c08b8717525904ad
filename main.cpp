#include <QApplication>

#include <iostream>

#include "cli/export_cli.h"
#include "ui/main_window.h"
#include "ui/translations.h"
#ifdef _WIN32
#include "ui/wine_fonts.h"
#endif

int main(int argc, char *argv[])
{
    // Before any application object: the export needs no display.
    if (export_cli::wanted(argc, argv))
        return export_cli::run(argc, argv, std::cout, std::cerr);
#ifdef _WIN32
    const bool under_wine = wine_fonts::choose_engine();
#endif
    QApplication app(argc, argv);
#ifdef _WIN32
    if (under_wine)
        wine_fonts::use_host_fonts(app);
#endif
    // The user's language, before any window text exists.
    translations::install(app, QLocale());
    // The id of the installed menu entry: desktops match the window to it, and to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CLEARLOFT_APP_ID));
    MainWindow window;
    window.show();
    return run_window(app, window);
}
