#pragma once
// The history's folder and files, reached so that nothing another user planted is followed or
// written through.
//
// The folder is opened, and made where missing, one level at a time below the data home with
// O_NOFOLLOW | O_DIRECTORY, and checked on its descriptor: a folder of this user that no one
// else may write. SQLite opens files by path, so a check of the path followed by SQLite's own
// open would leave a window in which another user who can write the data home swaps the folder
// for a link or a folder of theirs. Instead every call SQLite's unix file layer makes on a file
// of this folder (open, stat, access, unlink, and opening the folder itself to flush it) is
// turned, while a Folder::Use lives on the calling thread, into the same call relative to the
// descriptor held here: what SQLite opens is an entry of the very folder that was checked,
// whatever its path names meanwhile. Each file is checked on the descriptor SQLite is then
// given (a regular file of this user with one link), and its mode kept to the owner's bits,
// before SQLite reads or writes a byte of it. SQLite's own walk of the path for links
// (SQLITE_OPEN_NOFOLLOW) refuses a link put in later on the way to the folder.

#include "core/system/unique_fd.h"

#include <atomic>
#include <memory>
#include <string>

namespace history::files {

// What the history says of a full file system, wherever it meets it.
inline constexpr const char *no_space = "no space left on the device holding it";

class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // Opens the folder that holds `database`, making it and any missing folder above it down
    // from the nearest one that exists; false, with `reason` in words for the user, when it
    // cannot be opened or is not fit to hold the history.
    bool open(const std::string &database, std::string &reason);

    // The database as SQLite is to be given it: absolute, without links, "." or "..".
    const std::string &database() const { return database_; }
    const std::string &file_name() const { return name_; }

    // Why the file `name` of the folder is not fit to be opened ("… is a symbolic link"), or
    // empty when it is or does not exist.
    std::string refusal_of(const std::string &name) const;

    // Renames an entry of the folder within it, without following a link.
    bool rename(const std::string &from, const std::string &to) const;

    // The last file of the folder refused while SQLite opened it, and why; cleared by take.
    std::string take_refusal();
    // Whether SQLite opened the database through this folder since the last call.
    bool take_database_opened();

    // While it lives, SQLite's calls on this thread for files of the folder go through it; it
    // keeps the folder open until then, for a connection that closes once its last statement
    // is done.
    class Use {
    public:
        explicit Use(std::shared_ptr<Folder> folder);
        ~Use();
        Use(const Use &) = delete;
        Use &operator=(const Use &) = delete;

    private:
        std::shared_ptr<Folder> folder_;
        Folder *saved_;
    };

private:
    friend struct Hooks;
    int open_entry(const char *name, int flags);
    std::string shown(const std::string &name) const { return path_ + '/' + name; }

    clearloft::UniqueFd fd_;
    std::string path_; // the folder, as SQLite names it
    std::string name_; // the database's file name in it
    std::string database_;
    std::string refusal_;
    bool database_opened_ = false;
};

// For tests: asked before each write SQLite makes while a Folder::Use lives on the calling
// thread; a nonzero errno it gives fails the write with it, as a full device would.
inline std::atomic<int (*)()> write_error_hook{nullptr};

// Puts the calls above in place of SQLite's; done once, before any database is opened. False
// when this SQLite lets none be replaced, and then no Folder is ever used by it.
bool install();

} // namespace history::files
