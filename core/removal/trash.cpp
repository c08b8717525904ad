// The trash of every platform: which one is used, and the Recycle Bin's seam. What reaches
// each kind of trash lives in the platform's own files (trash_posix.cpp, trash_windows.cpp).
#include "core/removal/trash.h"

#include "core/removal/trash_platform.h"

#include <atomic>
#include <mutex>

namespace clearloft::trash {
namespace {

std::atomic<Platform> current_platform{platform_part::native()};

std::mutex recycle_bin_mutex;
RecycleBin recycle_bin_facility; // empty: the system's own, where it has one

} // namespace

Platform built_platform() { return platform_part::native(); }

std::string home_trash_folder(const std::string &home)
{
    switch (platform()) {
    case Platform::macos:
        return home + "/.Trash";
    case Platform::windows:
        return {};
    case Platform::freedesktop:
        break;
    }
    return platform_part::freedesktop_home_trash(home);
}

Platform platform() { return current_platform.load(); }

void set_platform(Platform platform) { current_platform.store(platform); }

void set_recycle_bin(RecycleBin recycle_bin)
{
    const std::lock_guard lock(recycle_bin_mutex);
    recycle_bin_facility = std::move(recycle_bin);
}

Outcome move(const std::string &path)
{
    switch (platform()) {
    case Platform::macos:
        return move_to_home_trash(path);
    case Platform::windows:
        return move_to_recycle_bin(path);
    case Platform::freedesktop:
        break;
    }
    return move_to_freedesktop_trash(path);
}

Outcome move_to_recycle_bin(const std::string &path)
{
    RecycleBin recycle_bin;
    {
        const std::lock_guard lock(recycle_bin_mutex);
        recycle_bin = recycle_bin_facility;
    }
    if (!recycle_bin)
        return platform_part::system_recycle_bin(path);
    return recycle_bin(path);
}

} // namespace clearloft::trash
