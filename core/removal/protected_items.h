#pragma once
// What no removal may touch, and why. Plain C++; read once per removal.
//
// Protected are exactly the paths named here, never what lies inside them: a file that no
// package lists inside a folder that one does (an old .deb in /var/cache/apt/archives, a log
// file in /var/log) stays removable.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Items no removal may touch, and why: read once per removal.
class ProtectedItems {
public:
    // Where load() looks when not told otherwise. The program leaves them as they are; a test
    // points them at fixtures with set_places() while no removal runs (the setting is read
    // under a lock, so any thread may load meanwhile).
    struct Places {
        // The folder of the package manager's file lists (Debian's *.list files).
        std::string dpkg_info = "/var/lib/dpkg/info";
        // The user's home folder; empty: $HOME, else the user database's entry for this user
        // (on Windows also %USERPROFILE% and the profile folder the system reports).
        std::string home;
        // Windows: the system's own folders, which stand in for the package lists there;
        // empty: %SystemRoot%, Program Files, Program Files (x86), ProgramData and the folder
        // of the users' profiles, as the system reports them. Unused elsewhere.
        std::vector<std::string> system_folders = {};
    };
    static Places places();
    static void set_places(Places places);
    static std::string default_dpkg_info() { return places().dpkg_info; }

    // Every *.list in `dpkg_info` (the paths installed packages own); where none can be read,
    // the top-level folders of the file-system hierarchy (/bin /boot /dev /etc /home /lib*
    // /proc /root /run /sbin /srv /sys /tmp /usr /var) stand in. Always: "/", the user's home
    // folder itself (places().home), the trash folder itself (the home trash of the platform's
    // trash: $XDG_DATA_HOME/Trash, or ~/.Trash on macOS). Never fails: what cannot be read
    // protects nothing beyond that.
    // On Windows, which has no package lists: the root of every drive and share ("the root
    // folder"), each root's $Recycle.Bin ("the trash folder"), the home folder, and the
    // system's own folders of places().system_folders ("a top-level folder of the system").
    static ProtectedItems load(const std::string &dpkg_info = default_dpkg_info());

    // Empty when `path` (absolute, as the scan joined it) may be removed; otherwise why not:
    //   "part of the installed package {package}; remove it with the package manager" ({package}
    //   as its list is named, "libc6:amd64"; of the packages that list a folder, base-files
    //   where it is one, else the first by name)
    //   "a top-level folder of the system" (a stand-in folder, when no package list was read)
    //   "the root folder", "your home folder", "the trash folder".
    // Doubled and trailing slashes and "." components do not matter; ".." is not resolved
    // (the removal also asks for the path of the scanned folder as the system names it).
    // On Windows "/" and "\\" are alike, ASCII letters match in either case (other letters
    // only as they are), and "\\?\" long paths match their short spelling.
    std::string reason(const std::string &path) const;

    // The short group a reason belongs to, for "{n} item(s) will be kept: {group}": "part of an
    // installed package", "the root folder", "your home folder", "the trash folder", "a top-level
    // folder of the system", "a mount point" (the removal's "another file system is mounted at
    // {path}"). Empty for any other reason (a failure, not a refusal).
    static std::string group_of(const std::string &reason);

    // How many paths the package lists named, and how many lists were read (0: the stand-ins).
    std::size_t package_paths() const;
    std::size_t package_lists() const { return lists_read_; }

    struct Table; // the package lists' paths, shared by copies

private:
    std::shared_ptr<const Table> table_;
    std::vector<std::pair<std::string, std::string>> fixed_; // path, reason
    std::vector<std::string> stand_ins_;                     // "a top-level folder of the system"
    std::size_t lists_read_ = 0;
};
