#pragma once
#include <QMainWindow>

#include "core/scanner.h"

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    FileScanner scanner;
};
