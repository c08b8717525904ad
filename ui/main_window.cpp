#include "ui/main_window.h"

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Clearloft - Large File Detector"));
    setGeometry(100, 100, 1400, 800);
    setMinimumSize(1000, 600);
}
