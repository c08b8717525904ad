// What the history makes of one finished scan: the earlier scans read for the comparison, then
// the scan kept.
#include "core/history/history.h"

namespace history {

Visit visit(Store &store, const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
            const std::vector<MeasuredChild> &children, const ScanSettings &settings,
            bool incomplete)
{
    Visit seen;
    seen.earlier = store.scans_of(folder);
    // A scan made otherwise counted other things: comparing with it would only mislead.
    std::erase_if(seen.earlier,
                  [&](const StoredScan &scan) { return !(scan.settings == settings); });
    seen.problem = store.problem();
    if (!seen.earlier.empty()) {
        seen.last_children = store.children_of(seen.earlier.front().id);
        if (seen.problem.empty())
            seen.problem = store.problem();
    }
    store.add(folder, time, min_size, children, settings, incomplete);
    if (seen.problem.empty())
        seen.problem = store.problem();
    return seen;
}

} // namespace history
