#pragma once
// The owner of an open folder under the name the core has long used for it; private to the
// core. On POSIX systems it owns any file descriptor.

#include "core/system/native_handle.h"

namespace clearloft {

using UniqueFd = UniqueHandle;

} // namespace clearloft
