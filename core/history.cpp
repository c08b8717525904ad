/*
 * Reads what is kept of a folder before adding its new scan, which may drop older ones.
 */
#include "core/history.h"

namespace history {

Visit visit(Store &store, const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
            const std::vector<MeasuredChild> &children)
{
    Visit seen;
    seen.earlier = store.scans_of(folder);
    // Copied between calls, since each Store call clears its problem; the first one is kept.
    seen.problem = store.problem();
    if (!seen.earlier.empty()) {
        seen.last_children = store.children_of(seen.earlier.front().id);
        if (seen.problem.empty())
            seen.problem = store.problem();
    }
    store.add(folder, time, min_size, children);
    if (seen.problem.empty())
        seen.problem = store.problem();
    return seen;
}

} // namespace history
