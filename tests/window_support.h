#pragma once
// Helpers shared by the window's tests: result rows, scans run through the real window.

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include <cstdint>
#include <string>

#include "ui/main_window.h"

namespace window_support {

constexpr std::uint64_t mib = 1024 * 1024;
constexpr int scan_timeout_ms = 120000;

// A path as the window shows it.
inline QString qpath(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

inline ScanItem item_of(const std::string &folder, const std::string &name, std::uint64_t size,
                        const char *type)
{
    return {folder + "/" + name, name, size, type, FileScanner::format_size(size)};
}

// True once the last scan has delivered its results and its thread has ended.
inline bool wait_for_scan_end(MainWindow &window)
{
    return QTest::qWaitFor(
        [&] { return window.scan_button->isEnabled() && window.scan_thread &&
                     window.scan_thread->isFinished(); },
        scan_timeout_ms);
}

// Scans `folder` with a 1 MB threshold through Start Scan and waits for the rows.
inline bool scan_through_window(MainWindow &window, const std::string &folder)
{
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(qpath(folder));
    window.scan_button->click();
    return wait_for_scan_end(window);
}

} // namespace window_support
