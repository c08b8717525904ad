#pragma once
// An open folder as the system knows it, and its owner; private to the core.
//
// On POSIX systems an open folder is a file descriptor; on Windows it is a HANDLE, used as
// is and never wrapped in a C-runtime descriptor (the runtime has only about 2,000 of them).
// Everything that acts relative to an open folder takes a folder_handle.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <utility>

namespace clearloft {

#ifdef _WIN32
using folder_handle = void *; // a HANDLE, without <windows.h> in every header
inline constexpr folder_handle no_folder = nullptr;
// Closes `handle` (CloseHandle).
void close_folder(folder_handle handle) noexcept;
#else
using folder_handle = int;
inline constexpr folder_handle no_folder = -1;
inline void close_folder(folder_handle fd) noexcept { ::close(fd); }
#endif

// Owns one open folder (or, on POSIX systems, any descriptor) and closes it. no_folder means
// none.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(folder_handle handle) noexcept : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle &&other) noexcept : handle_(std::exchange(other.handle_, no_folder))
    {
    }
    UniqueHandle &operator=(UniqueHandle &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.handle_, no_folder));
        return *this;
    }
    UniqueHandle(const UniqueHandle &) = delete;
    UniqueHandle &operator=(const UniqueHandle &) = delete;

    folder_handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return valid(handle_); }
    // Gives up ownership: the caller closes it.
    folder_handle release() noexcept { return std::exchange(handle_, no_folder); }
    void reset(folder_handle handle = no_folder) noexcept
    {
        if (valid(handle_))
            close_folder(handle_);
        handle_ = handle;
    }

private:
    static bool valid(folder_handle handle) noexcept
    {
#ifdef _WIN32
        // Windows's own "no handle" has two spellings: null and INVALID_HANDLE_VALUE.
        return handle != nullptr && handle != reinterpret_cast<folder_handle>(-1);
#else
        return handle >= 0;
#endif
    }

    folder_handle handle_ = no_folder;
};

} // namespace clearloft
