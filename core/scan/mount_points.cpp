/*
 * Records each kept folder on another mount along with its file system type, looked up by mount
 * id.
 */
#include "core/scan/mount_points.h"

namespace scan {

void MountPoints::note(const std::string &path, const clearloft::Examined &examined)
{
    if (examined.identity.kind != FileKind::folder ||
        !clearloft::crosses_mount(examined.place, root_))
        return;
    if (!table_)
        table_ = clearloft::read_mount_table();
    // Without a mount id or a match, the type is recorded as empty.
    const clearloft::Mount *mount =
        examined.place.has_mount_id ? table_->by_id(examined.place.mount) : nullptr;
    report_.mount_points.emplace_back(path, mount ? mount->type : std::string());
}

} // namespace scan
