/*
 * One mutex guards the awaited child's name and its counter block, so follow() replaces both as a
 * pair, while each getter locks separately.
 */
#include "core/scan/scan_report.h"

#include <utility>

std::string ScanActivity::child() const
{
    const std::lock_guard lock(mutex_);
    return child_;
}

std::uint64_t ScanActivity::files() const
{
    const std::lock_guard lock(mutex_);
    // Null before the first follow(), which reads as zero.
    return counts_ ? counts_->files.load(std::memory_order_relaxed) : 0;
}

std::uint64_t ScanActivity::bytes() const
{
    const std::lock_guard lock(mutex_);
    return counts_ ? counts_->bytes.load(std::memory_order_relaxed) : 0;
}

void ScanActivity::follow(const std::string &name, std::shared_ptr<const RunningCount> counts)
{
    const std::lock_guard lock(mutex_);
    child_ = name;
    counts_ = std::move(counts);
}
