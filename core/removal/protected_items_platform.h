#pragma once
// What the protected items read from the system, one source file per kind of system; private
// to the core.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace clearloft::protection {

// `path` spelt as this system tells one entry from another, for comparison only. POSIX:
// doubled and trailing slashes and "." components dropped ("//a/./b/" is "/a/b"), bytes
// otherwise kept. Windows: "/" and "\" alike, ASCII letters in lower case (the ordinal,
// ASCII-only part of the file system's case folding), a long-path prefix dropped ("\\?\C:\x"
// is "c:\x", "\\?\UNC\s\h" is "\\s\h"), doubled and trailing separators and "."
// components dropped; a drive's root is "c:\", a share's root "\\server\share". ".." is never
// resolved.
std::string comparable(std::string_view path);

// What a comparable path is by its shape alone, whatever is installed.
enum class Shape {
    plain,
    root,  // "/"; on Windows a drive's or a share's root
    trash, // on Windows a root's $Recycle.Bin
};
Shape shape_of(const std::string &comparable_path);

// Whether a comparable path is one of the top-level folders that stand in for the package
// lists when none were read, by name (POSIX: /bin /boot /dev /etc /home /lib* /proc /root /run
// /sbin /srv /sys /tmp /usr /var). Windows names none by shape: see system_folders().
bool is_top_level_name(const std::string &comparable_path);

// The system's own folders that stand in for the package lists beside those named by shape
// (Windows: %SystemRoot%, Program Files, Program Files (x86), ProgramData and the folder of
// the users' profiles, as the system reports them); none on POSIX systems.
std::vector<std::string> system_folders();

// Every spelling this system gives the user's home folder (trash::home_folder(); on Windows
// also %USERPROFILE% and the profile folder the system reports); the empty ones left out.
std::vector<std::string> home_folders();

// Appends the text of every *.list in `folder` (the package manager's file lists), in name
// order, to `text`, and for each its package (the file's name less ".list") and where its text
// begins. A list that cannot be read is left out; a missing folder gives none.
void read_package_lists(const std::string &folder, std::string &text,
                        std::vector<std::pair<std::string, std::size_t>> &lists);

// The links at the top of the root folder and the folders they lead to: ("/lib", "/usr/lib")
// on a system with a merged /usr.
std::vector<std::pair<std::string, std::string>> root_aliases();

} // namespace clearloft::protection
