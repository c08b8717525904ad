#pragma once
// The kept children that are the top of another mount; private to the scan.

#include <optional>
#include <string>

#include "core/system/file_identity.h"
#include "core/system/mount_table.h"
#include "core/scan/scan_report.h"

namespace scan {

// Writes to ScanReport::mount_points each kept folder that lies on another mount than the
// folder scanned (`root`, as examined), with its file system's type. The mount table is read
// once, when the first such folder is met, so that a scan without one never reads it.
class MountPoints {
public:
    MountPoints(const clearloft::MountPlace &root, ScanReport &report)
        : root_(root), report_(report)
    {
    }

    // `examined`: what the scan measured at `path`, as a removal will look for it.
    void note(const std::string &path, const clearloft::Examined &examined);

private:
    const clearloft::MountPlace root_;
    ScanReport &report_;
    std::optional<clearloft::MountTable> table_;
};

} // namespace scan
