#include "ui/file_types_view.h"

FileTypesView::FileTypesView(const ScanResults &, const WindowWidgets &, ViewHooks, QWidget *parent)
    : QWidget(parent)
{
}
