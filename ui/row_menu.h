#pragma once
// The context menu of a results row: Open, Show in File Manager, Copy Path, Move to Trash and
// Delete, each acting on that row's item alone, whatever is ticked or highlighted.

#include <QUrl>

#include <functional>
#include <string>

class QMenu;
class QMimeData;
class QWidget;

namespace row_menu {

// What the menu's actions hand their item (its path, as bytes) to.
struct Actions {
    std::function<void(const QUrl &)> open_url;
    std::function<void(const std::string &path)> show_in_folder;
    std::function<void(const std::string &path, bool to_trash)> remove;
};

// A menu over `window` for the item at `path`; Open is its default action for a folder. The
// menu deletes itself when it closes; its actions run queued, held by `window`, so that a box
// they open comes after the menu is gone.
QMenu *make(QWidget *window, const std::string &path, bool is_folder, const Actions &actions);

// Hands an address to the desktop; false when nothing there answered (as
// QDesktopServices::openUrl says).
using UrlOpener = std::function<bool(const QUrl &)>;

// Asks the desktop's file manager over D-Bus to show `path` selected; when none answers, its
// folder is opened through `open_folder`, and when nothing answers that either, a warning over
// `context` says so, with the path. Returns at once; the answer comes to `context`.
void show_in_file_manager(QWidget *context, const std::string &path, const UrlOpener &open_folder);

// `path` (bytes) as a POSIX shell reads it back byte for byte: as it is when it holds only
// characters no shell treats specially; in single quotes when it is text; otherwise in $'...'
// with the bytes that are not printable ASCII written as \ooo, as in $'caf\351-menu.iso'.
QString shell_quoted(const std::string &path);

// What Copy Path puts on the clipboard (for the clipboard to own):
// platform_words::copied_path(path) as text, and the file's address as text/uri-list.
QMimeData *path_mime_data(const std::string &path);

// The address of a local path, its bytes percent-encoded as they are: a name that is not
// valid UTF-8 still names the same file.
QUrl file_url(const std::string &path);

} // namespace row_menu
