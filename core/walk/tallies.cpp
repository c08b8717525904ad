#include "core/walk/tallies.h"

#include <atomic>
#include <limits>
#include <system_error>
#include <utility>

namespace {

std::atomic<std::size_t> listing_limit{UnreadableFolders::max_listed};

std::size_t limit() { return listing_limit.load(std::memory_order_relaxed); }

} // namespace

void UnreadableFolders::list_every_one()
{
    listing_limit.store(std::numeric_limits<std::size_t>::max(), std::memory_order_relaxed);
}

void UnreadableFolders::add(std::string path, int error)
{
    const std::lock_guard lock(mutex_);
    ++count_;
    if (listed_.size() < limit())
        listed_.push_back({std::move(path), std::generic_category().message(error)});
}

void UnreadableFolders::add(std::string path, std::string reason)
{
    const std::lock_guard lock(mutex_);
    ++count_;
    if (listed_.size() < limit())
        listed_.push_back({std::move(path), std::move(reason)});
}

void UnreadableFolders::merge(std::uint64_t count, std::vector<UnreadableFolder> listed)
{
    const std::lock_guard lock(mutex_);
    count_ += count;
    for (UnreadableFolder &folder : listed) {
        if (listed_.size() >= limit())
            break;
        listed_.push_back(std::move(folder));
    }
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
