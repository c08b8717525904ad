// Linux and other free desktops: the freedesktop.org Trash through GIO.
#include "core/trash_platform.h"

#include <fcntl.h>
#include <stdio.h>

#include <gio/gio.h>

#include <memory>

namespace clearloft::trash::platform_part {

namespace {

struct ObjectUnref {
    void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
struct ErrorFree {
    void operator()(GError *error) const noexcept { g_error_free(error); }
};

} // namespace

Platform native() { return Platform::freedesktop; }

int rename_no_replace(folder_handle from_dir, const char *from, folder_handle to_dir,
                      const char *to)
{
    return ::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE);
}

Outcome desktop_trash(const std::string &path)
{
    // g_file_new_for_path takes the bytes as they are: no name is decoded on the way.
    const std::unique_ptr<GFile, ObjectUnref> file(g_file_new_for_path(path.c_str()));
    GError *raw_error = nullptr;
    if (g_file_trash(file.get(), nullptr, &raw_error))
        return {true, {}};
    const std::unique_ptr<GError, ErrorFree> error(raw_error);
    return {false, error ? error->message : "Unknown error"};
}

} // namespace clearloft::trash::platform_part
