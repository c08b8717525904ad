#include "ui/cleanup_view.h"

CleanupView::CleanupView(const ScanResults &, const WindowWidgets &, ViewHooks, QWidget *parent)
    : QWidget(parent)
{
}
