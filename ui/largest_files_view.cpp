#include "ui/largest_files_view.h"

LargestFilesView::LargestFilesView(const ScanResults &, const WindowWidgets &, ViewHooks,
                                   QWidget *parent)
    : QWidget(parent)
{
}

void LargestFilesView::show_type(std::uint32_t) {}
