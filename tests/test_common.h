#pragma once
// What every test program may share, on every platform: nothing here needs POSIX or a window.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "core/scanner.h"

namespace test_common {

inline constexpr std::uint64_t MiB = 1048576;

// "name type size" per item, in order: kind, size and order checked in one comparison.
inline QStringList summary(const std::vector<ScanItem> &items)
{
    QStringList out;
    for (const ScanItem &item : items)
        out << QString::fromStdString(item.name + ' ' + item.type + ' ' +
                                      std::to_string(item.size));
    return out;
}

// Runs `f` when the test ends, however it ends: restores a seam or a setting.
template <typename F>
struct Finally {
    F f;
    ~Finally() { f(); }
};
template <typename F>
Finally(F) -> Finally<F>;

} // namespace test_common
