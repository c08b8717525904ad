#pragma once
// Folders a scan opens through another, open folder; private to the scan.

#include <string>

#include "core/system/native_handle.h"

namespace scan {

// The open folder `folder` opened again: its own listing position, not a shared one.
clearloft::folder_handle reopen_folder(clearloft::folder_handle folder);

// The folder `name` inside the open folder `parent`, a link (or any reparse point) not followed.
clearloft::folder_handle open_child_folder(clearloft::folder_handle parent,
                                           const std::string &name);

} // namespace scan
