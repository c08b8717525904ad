#pragma once
// (being written)

#include <QWidget>

#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class MapView : public QWidget {
    Q_OBJECT
public:
    MapView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
            QWidget *parent = nullptr);
};
