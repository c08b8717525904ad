#pragma once
// (being written)

#include <QWidget>

#include <cstdint>

#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class FileTypesView : public QWidget {
    Q_OBJECT
public:
    FileTypesView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                  QWidget *parent = nullptr);

signals:
    // A type's row was activated (double-click or Enter): `type` indexes summary()->types().
    void type_activated(std::uint32_t type);
};
