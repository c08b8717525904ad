#pragma once
// Fixture trees made the same way on every system, for the tests that speak only of files and
// folders (test_files on Linux and under Windows). Paths are UTF-8, as the core takes them.

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace file_fixture {

namespace fs = std::filesystem;

// The system's path for the UTF-8 `path` (on Windows, std::string paths are read in the ANSI
// code page otherwise).
inline fs::path native(const std::string &path)
{
#ifdef _WIN32
    return fs::path(std::u8string(path.begin(), path.end()));
#else
    return fs::path(path);
#endif
}

inline std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A file of `size` bytes (sparse where the file system allows).
inline bool make_file(const std::string &path, std::uint64_t size)
{
    {
        std::ofstream out(native(path), std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
    }
    std::error_code error;
    fs::resize_file(native(path), size, error);
    return !error;
}

inline bool make_dir(const std::string &path)
{
    std::error_code error;
    return fs::create_directory(native(path), error);
}

inline bool exists(const std::string &path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(native(path), error));
}

// The order in which the system lists a folder, which the scan keeps.
inline std::vector<std::string> listing_order(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(native(folder), error))
        names.push_back(utf8(entry.path().filename()));
    return names;
}

// A temporary folder's path as the core takes it. A folder that could not be made ends the
// test program: an empty path would put the fixture at the root of the file system.
inline std::string path_of(const QTemporaryDir &dir)
{
    if (!dir.isValid())
        qFatal("no temporary folder: %s", qPrintable(dir.errorString()));
    return dir.path().toStdString();
}

} // namespace file_fixture
