#pragma once
// What the core's Windows files share: text and paths as the system takes them, names opened
// relative to an open folder, and the system's reasons in words. Private to the core, built
// on Windows only.
//
// Paths and names at the core's interface are byte strings in WTF-8: UTF-8, in which a lone
// UTF-16 surrogate (which NTFS allows in a name) is written as the three bytes UTF-8 would
// give its code point, so that every name the system lists comes back exactly.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winternl.h>

#include "core/system/file_identity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clearloft::windows {

// UTF-16 as the system gives it, in WTF-8.
std::string narrow(std::wstring_view wide);
// As narrow, into `out`, whose room is kept: no allocation once it is large enough.
void narrow_into(std::wstring_view wide, std::string &out);
// WTF-8 in UTF-16; nothing when `text` is not WTF-8.
std::optional<std::wstring> widen(std::string_view text);

// The length of the root of a path (in either spelling of separators): "C:\" 3, "C:" 2,
// "\\server\share\" and "\\?\C:\" whole, "\" 1, none 0.
std::size_t root_length(std::string_view path);

inline bool is_separator(char c) { return c == '/' || c == '\\'; }

// `path` as the system takes it whatever its length: absolute, with backslashes, "." and
// ".." resolved, prefixed "\\?\" (or "\\?\UNC\" for a share). Nothing when it is not
// WTF-8 or cannot be made absolute.
std::optional<std::wstring> system_path(const std::string &path);

// Opens `name` (one component, never a path) inside the open folder `folder` with NtCreateFile,
// never following a reparse point: a link, junction or mount point is opened itself. `options`
// adds to FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT (FILE_DIRECTORY_FILE, ...).
// With an empty `name` it opens `folder` again. Returns the status; `opened` receives the
// handle only on success.
NTSTATUS open_relative(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG options,
                       HANDLE &opened);

// The same, naming `path` from the top (in system_path's form).
NTSTATUS open_path(const std::wstring &path, ACCESS_MASK access, ULONG options, HANDLE &opened);

// The Win32 error and the errno that come nearest a status.
DWORD win32_error(NTSTATUS status);
// Also remembers, for this thread, which Win32 error the errno it returns stands for.
int errno_of(DWORD error);

// The Win32 error an errno from the core's own Windows calls stands for: the one errno_of last
// turned into `err` on this thread, else the one nearest `err`. So that a reason handed up as
// an errno (a listing, a folder opened by path) still reads in the system's own words.
DWORD error_of(int err);

// The system's own words for a Win32 error or an HRESULT (FormatMessageW), in UTF-8, without
// the line break the system ends them with.
std::string message(DWORD error);

// Identity of an open object: volume serial number and 128-bit file id (FileIdInfo; where the
// system does not give it, GetFileInformationByHandle's 64-bit index), and its kind: a reparse
// point of any kind is `other`. False and the error when it cannot be read.
bool identity_of(HANDLE handle, FileIdentity &identity, DWORD &error);

// True when this process runs under wine rather than on Windows (ntdll exports
// wine_get_version).
bool running_under_wine();

} // namespace clearloft::windows
