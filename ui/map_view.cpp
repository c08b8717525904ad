#include "ui/map_view.h"

MapView::MapView(const ScanResults &, const WindowWidgets &, ViewHooks, QWidget *parent)
    : QWidget(parent)
{
}
