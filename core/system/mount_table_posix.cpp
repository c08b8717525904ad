// Systems without a mount table the core reads: an empty one.
#include "core/system/mount_table.h"

namespace clearloft {

MountTable read_mount_table() { return {}; }

} // namespace clearloft
