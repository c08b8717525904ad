// The history store left out of the build: nothing is kept, nothing is compared.
#include "core/history/history.h"

namespace history {

bool in_build() { return false; }

std::string default_path() { return {}; }

struct Store::Db {};

Store::Store(std::string path, Limits limits) : path_(std::move(path)), limits_(limits)
{
    problem_ = "this build keeps no history";
}

Store::~Store() = default;

std::int64_t Store::add(const ScannedFolder &, std::int64_t, std::uint64_t,
                        const std::vector<MeasuredChild> &, const ScanSettings &, bool)
{
    return 0;
}

std::vector<StoredScan> Store::scans_of(const ScannedFolder &) { return {}; }

std::vector<EarlierChild> Store::children_of(std::int64_t) { return {}; }

} // namespace history
