// The pool's members: the queue that hands folders between threads, the gate, the helpers'
// lives, and the measurements' ends and outcomes.
#include "core/walk/pool.h"

#include "core/summary/builder.h"
#include "core/walk/lister.h"

#include <system_error>

namespace walk {

namespace {

// What the walks of this process hold from the budget of Pool::Descriptors.
std::atomic<std::uint64_t> descriptors_held{0};

} // namespace

Pool::Descriptors::Descriptors()
{
    const std::uint64_t open_limit = platform::open_files_limit();
    budget_ = open_limit == ~std::uint64_t(0) ? open_limit : open_limit / 2;
}

std::uint64_t Pool::Descriptors::draw(std::uint64_t most, std::uint64_t each)
{
    if (budget_ == ~std::uint64_t(0))
        return most;
    std::uint64_t held = descriptors_held.load(std::memory_order_relaxed);
    std::uint64_t shares = 0;
    do {
        shares = held < budget_ ? std::min(most, (budget_ - held) / each) : 0;
        if (shares == 0)
            return 0;
    } while (!descriptors_held.compare_exchange_weak(held, held + shares * each,
                                                     std::memory_order_relaxed));
    return shares;
}

void Pool::Descriptors::give_back(std::uint64_t count)
{
    if (budget_ != ~std::uint64_t(0) && count > 0)
        descriptors_held.fetch_sub(count, std::memory_order_relaxed);
}

void Pool::open_gate()
{
    if (gate_open.exchange(true, std::memory_order_relaxed))
        return;
    {
        const std::lock_guard lock(mutex);
        allowed = helpers_drawn + 1;
    }
    gate_wake.notify_all();
}

bool Pool::try_hand_out(Task &task)
{
    if (waiting_limit == 0)
        return false;
    std::unique_lock lock(mutex);
    // The caller alone may take folders (one processor, the cache serving the walk): one it
    // lists at once costs it less than one it hands to itself through the queue.
    if (allowed <= 1)
        return false;
    // Given back when a thread takes it: that thread's listings are counted already.
    if (count == waiting_limit || descriptors.draw(1, 1) == 0)
        return false;
    waiting[(first + count) % waiting.size()] = std::move(task);
    ++count;
    std::condition_variable *const wake = idle_helpers > 0 ? &helper_wake
        : idle_caller > 0                                  ? &caller_wake
                                                           : nullptr;
    lock.unlock();
    if (wake)
        wake->notify_one();
    return true;
}

void Pool::finish(Folder *folder)
{
    while (folder->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Folder *const parent = folder->parent;
        const std::uint64_t linked =
            folder->failed ? 0 : folder->linked_disk.load(std::memory_order_relaxed);
        if (options.summary && folder->record != summary::no_folder) [[unlikely]]
            keep_sums(*folder, linked);
        if (!parent) {
            // Notified under the lock: once the caller sees `ended`, it may destroy the pool,
            // so nothing of it is touched after the unlock.
            const std::lock_guard lock(mutex);
            folder->root->ended = true;
            caller_wake.notify_one();
            return;
        }
        const bool failed = folder->failed;
        const std::uint64_t total = failed ? 0 : folder->total.load(std::memory_order_relaxed);
        const std::uint64_t deeper = failed ? 0 : folder->deeper.load(std::memory_order_relaxed);
        const std::uint64_t unshared =
            failed ? 0 : folder->unshared.load(std::memory_order_relaxed);
        const bool cut = folder->cut.load(std::memory_order_relaxed);
        delete folder;
        // Seen by whoever ends the parent: the count below orders it.
        if (cut)
            parent->cut.store(true, std::memory_order_relaxed);
        parent->total.fetch_add(total, std::memory_order_relaxed);
        parent->deeper.fetch_add(deeper, std::memory_order_relaxed);
        parent->unshared.fetch_add(unshared, std::memory_order_relaxed);
        if (linked > 0)
            parent->linked_disk.fetch_add(linked, std::memory_order_relaxed);
        folder = parent;
    }
}

void Pool::keep_sums(const Folder &folder, std::uint64_t linked)
{
    // As the folder's totals join its parent's: nothing of a folder that failed part-way.
    summary::Builder &summary = *options.summary;
    if (folder.failed) {
        summary.set_sums(folder.record, 0, 0, 0);
    } else {
        const std::uint64_t total = folder.total.load(std::memory_order_relaxed);
        summary.set_sums(folder.record, total,
                         total + folder.deeper.load(std::memory_order_relaxed),
                         folder.unshared.load(std::memory_order_relaxed) + linked);
    }
    if (folder.failed || folder.cut.load(std::memory_order_relaxed))
        summary.mark_incomplete(folder.record);
}

void Pool::keep_error(std::exception_ptr caught)
{
    const std::lock_guard lock(mutex);
    if (!error)
        error = std::move(caught);
}

void Pool::helper_loop(unsigned index)
{
    Lister lister(*this);
    std::unique_lock lock(mutex);
    // Past the gate, a helper sleeps apart from the others, so that handing out a folder
    // never wakes one that may not take it. Closing, every helper drawn helps to empty the queue.
    while (index + 1 >= allowed && !closing)
        gate_wake.wait(lock);
    // Its listings are not in the budget: what is left waiting at the end is the caller's.
    if (index >= helpers_drawn)
        return;
    work_until(lock, lister, helper_wake, idle_helpers, [this] { return closing && count == 0; });
}

void Pool::start_helpers()
{
    // As many helpers as the budget has listings for; the calling thread needs none of it.
    helpers_drawn = unsigned(descriptors.draw(helpers_wanted, helper_levels()));
    allowed = std::min(allowed, helpers_drawn + 1);
    // With none, nothing is handed out: the sequential walk.
    if (helpers_drawn == 0)
        waiting_limit = 0;
    helpers.reserve(helpers_wanted);
    for (unsigned i = 0; i < helpers_wanted; ++i) {
        try {
            helpers.emplace_back([this, i] { helper_loop(i); });
        } catch (const std::system_error &) {
            break; // fewer threads: the caller and those started do the work
        }
    }
}

void Pool::close()
{
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    helper_wake.notify_all();
    gate_wake.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
    // Without helpers (none could be started, or none drawn from the budget), folders handed out
    // and not waited for are still in the queue; their descriptors and counts must be let go.
    if (caller_lister) {
        std::unique_lock lock(mutex);
        work_until(lock, *caller_lister, caller_wake, idle_caller, [this] { return count == 0; });
    }
    descriptors.give_back(std::uint64_t(helpers_drawn) * helper_levels());
}

std::size_t Pool::new_root(const Place &place, std::shared_ptr<RunningCount> counts)
{
    if (!caller_lister) {
        caller_lister = std::make_unique<Lister>(*this);
        start_helpers();
    }
    roots.emplace_back(std::move(counts)).place = place;
    return first_root + roots.size() - 1;
}

Walker::Outcome Pool::outcome(std::size_t id)
{
    if (error)
        std::rethrow_exception(std::exchange(error, nullptr));
    Root &measured = root(id);
    Walker::Outcome out;
    out.cut = measured.cut.load(std::memory_order_relaxed);
    out.unreadable_count = measured.unreadable.count();
    out.unreadable = measured.unreadable.listed();
    out.mounts_count = measured.mounts.count();
    out.mounts = measured.mounts.listed();
    // No thread of the walk reads this root's tree any more: its record is the caller's.
    std::vector<LinkedFile> linked = measured.linked.take();
    out.failed = measured.failed;
    if (!measured.failed) {
        out.total = measured.total.load(std::memory_order_relaxed);
        out.deeper = measured.deeper.load(std::memory_order_relaxed);
        out.disk.unshared = measured.unshared.load(std::memory_order_relaxed);
        out.disk.allocated = out.disk.unshared;
        for (const LinkedFile &file : linked)
            out.disk.allocated += file.allocated;
        out.disk.linked = std::move(linked);
    }
    // Outcomes are read in the order begun, so the roots read are those at the front.
    while (!roots.empty() && id >= first_root) {
        roots.pop_front();
        ++first_root;
    }
    return out;
}

} // namespace walk
