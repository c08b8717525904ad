/*
 * Keeps scan state behind mutexes: the current child's name, whose file and byte counters are
 * atomics reset outside the lock, and the folders that failed, with reasons.
 */
#include "core/scan_report.h"

#include <system_error>
#include <utility>

std::string ScanActivity::child() const
{
    const std::lock_guard lock(mutex_);
    return child_;
}

void ScanActivity::begin_child(const std::string &name)
{
    {
        const std::lock_guard lock(mutex_);
        child_ = name;
    }
    files_.store(0, std::memory_order_relaxed);
    bytes_.store(0, std::memory_order_relaxed);
}

void UnreadableFolders::add(std::string path, int error)
{
    const std::lock_guard lock(mutex_);
    // Counted before the limit is checked, so the count stays exact once the list is full.
    ++count_;
    if (listed_.size() < max_listed)
        listed_.push_back({std::move(path), std::generic_category().message(error)});
}

std::uint64_t UnreadableFolders::count() const
{
    const std::lock_guard lock(mutex_);
    return count_;
}

std::vector<UnreadableFolder> UnreadableFolders::listed() const
{
    const std::lock_guard lock(mutex_);
    return listed_;
}
