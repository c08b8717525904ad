// Windows: no mount table. Another volume is reached only through a mount point, a reparse
// point, which the walk never enters and removal never follows.
#include "core/system/mount_table.h"

namespace clearloft {

MountTable read_mount_table() { return {}; }

} // namespace clearloft
