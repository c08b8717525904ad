#pragma once
// (being written)

#include <QWidget>

#include <cstdint>

#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class LargestFilesView : public QWidget {
    Q_OBJECT
public:
    LargestFilesView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                     QWidget *parent = nullptr);

    // Lists the largest files of summary()->types()[type] only, with a notice saying so and
    // all_types_button, which lists every type again.
    void show_type(std::uint32_t type);
};
