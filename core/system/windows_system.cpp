/*
 * Converts paths between the core's byte strings and UTF-16, opens existing objects through
 * NtCreateFile, and turns the system's answers into errors, messages and identities. system_path
 * builds on widen and yields the form open_path expects, while open_relative takes a name inside
 * an open folder. Both openers end in open_object, which sets the sharing and reparse rules for
 * them. errno_of and error_of share per-thread state, so error_of must run on the thread that
 * called errno_of, before that thread translates another error.
 */
#include "core/system/windows_system.h"

#include "core/system/native_handle.h"

#include <cerrno>
#include <cstring>
#include <vector>

// Not in every mingw-w64 winternl.h.
#ifndef FILE_OPEN
#define FILE_OPEN 0x00000001
#endif
#ifndef FILE_SYNCHRONOUS_IO_NONALERT
#define FILE_SYNCHRONOUS_IO_NONALERT 0x00000020
#endif
#ifndef FILE_OPEN_REPARSE_POINT
#define FILE_OPEN_REPARSE_POINT 0x00200000
#endif
#ifndef FILE_OPEN_FOR_BACKUP_INTENT
#define FILE_OPEN_FOR_BACKUP_INTENT 0x00004000
#endif
#ifndef STATUS_OBJECT_NAME_INVALID
#define STATUS_OBJECT_NAME_INVALID ((NTSTATUS)0xC0000033L)
#endif
#ifndef OBJ_CASE_INSENSITIVE
#define OBJ_CASE_INSENSITIVE 0x00000040L
#endif

namespace clearloft {

// Defined here because native_handle.h declares it without <windows.h>. UniqueHandle calls it only
// after ruling out both spellings of "no handle".
void close_folder(folder_handle handle) noexcept { ::CloseHandle(handle); }

} // namespace clearloft

namespace clearloft::windows {

std::string narrow(std::wstring_view wide)
{
    std::string out;
    narrow_into(wide, out);
    return out;
}

void narrow_into(std::wstring_view wide, std::string &out)
{
    out.clear();
    // One byte per unit is exact for ASCII. Other text can make the buffer grow, up to three bytes
    // per unit.
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        std::uint32_t c = wide[i];
        // The bound on i + 1 comes before the read of the next unit, so a high surrogate at the
        // very end counts as a lone one.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written below as F0 9F 98
            // 80. The extra ++i consumes the low half, which would otherwise be written again as a
            // lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (std::uint32_t(wide[i + 1]) - 0xDC00);
            ++i;
        }
        // A lone surrogate falls through as a three-byte sequence: WTF-8.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

// Decodes one sequence per round: the lead byte gives the length and the top bits, and each
// continuation byte adds six more. A malformed byte rejects the whole text instead of being
// replaced, since a substitute character could name a different file.
std::optional<std::wstring> widen(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        std::uint32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Two-byte leads start at C2 because C0 and C1 could only begin overlong forms of
            // ASCII.
            length = 2;
            c = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07u;
        } else {
            return std::nullopt;
        }
        // Must precede the loop below, which reads length - 1 bytes past the lead without a bound
        // of its own.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (byte(i + k) & 0x3Fu);
        }
        // Overlong forms and values past Unicode are not WTF-8; surrogates are.
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
            return std::nullopt;
        if (c >= 0x10000) {
            // The reverse of the pairing in narrow_into: 0x1F600 leaves 0xF600, whose upper bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            c -= 0x10000;
            out += wchar_t(0xD800 + (c >> 10));
            out += wchar_t(0xDC00 + (c & 0x3FF));
        } else {
            out += wchar_t(c);
        }
        i += length;
    }
    return out;
}

std::size_t root_length(std::string_view path)
{
    // Checks the bound itself, so the tests below may probe any index, even in an empty path.
    const auto sep = [&](std::size_t i) { return i < path.size() && is_separator(path[i]); };
    // "\\?\" and "\\.\": the rest is a drive ("C:\") or "UNC\server\share\".
    std::size_t start = 0;
    bool unc = false;
    if (sep(0) && sep(1) && path.size() >= 4 && (path[2] == '?' || path[2] == '.') && sep(3)) {
        start = 4;
        if (path.substr(4, 3) == "UNC" && sep(7)) {
            start = 8;
            unc = true;
        }
    } else if (sep(0) && sep(1)) {
        start = 2;
        unc = true;
    }
    if (unc) {
        // server, then share: the root ends after the separator behind the share.
        std::size_t i = start;
        // In "\\server\share\x" the scan starts at 2, stops at 8 behind the server, steps to 9 and
        // stops at 14 behind the share, so the root is 15 long. A path that ends early, such as
        // "\\server", is root as a whole.
        for (int part = 0; part < 2; ++part) {
            while (i < path.size() && !is_separator(path[i]))
                ++i;
            if (part == 0 && i < path.size())
                ++i;
        }
        return sep(i) ? i + 1 : i;
    }
    // "\\?\C:\x" has start 4 and a separator at 6, so its root is 7 long. "C:x" has no separator
    // behind the colon, and its root is just "C:", 2.
    if (path.size() >= start + 2 && path[start + 1] == ':' &&
        ((path[start] >= 'A' && path[start] <= 'Z') || (path[start] >= 'a' && path[start] <= 'z')))
        return sep(start + 2) ? start + 3 : start + 2;
    if (start == 0 && sep(0))
        return 1;
    return start;
}

std::optional<std::wstring> system_path(const std::string &path)
{
    std::optional<std::wstring> wide = widen(path);
    // An embedded null would end the string early in GetFullPathNameW and so name another path.
    if (!wide || wide->empty() || wide->find(L'\0') != std::wstring::npos)
        return std::nullopt;
    // Returned untouched: the system takes the rest of such a path literally, so slashes, "." and
    // ".." in it are not resolved here either.
    if (wide->starts_with(L"\\\\?\\"))
        return wide;
    for (wchar_t &c : *wide)
        if (c == L'/')
            c = L'\\';
    // GetFullPathNameW takes paths past MAX_PATH and resolves "." and "..", which "\\?\"
    // would leave to the file system as names.
    std::vector<wchar_t> full(wide->size() + MAX_PATH);
    for (;;) {
        // On success the result excludes the terminating null, so it is below the buffer size;
        // when the buffer is too small it is the size needed. The call loops rather than retrying
        // once because another thread may change the current folder in between and lengthen the
        // result.
        const DWORD n = ::GetFullPathNameW(wide->c_str(), DWORD(full.size()), full.data(), nullptr);
        if (n == 0)
            return std::nullopt;
        if (n < full.size()) {
            full.resize(n);
            break;
        }
        full.resize(n + 1);
    }
    std::wstring absolute(full.begin(), full.end());
    if (absolute.starts_with(L"\\\\?\\") || absolute.starts_with(L"\\\\.\\"))
        return absolute;
    // "\\server\share\x" becomes "\\?\UNC\server\share\x": the two leading backslashes are dropped
    // before the prefix goes on.
    if (absolute.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + absolute.substr(2);
    return L"\\\\?\\" + absolute;
}

namespace {

// With a null `root` the name must be a full native path; otherwise it is looked up from that open
// folder.
NTSTATUS open_object(HANDLE root, std::wstring_view name, ACCESS_MASK access, ULONG options,
                     HANDLE &opened)
{
    UNICODE_STRING object{};
    object.Buffer = const_cast<wchar_t *>(name.data());
    // Length counts bytes in 16 bits, not characters. Both callers stop at 32767 units, which make
    // 65534 bytes; one more unit would wrap to 0. The name needs no terminating null.
    object.Length = USHORT(name.size() * sizeof(wchar_t));
    object.MaximumLength = object.Length;
    OBJECT_ATTRIBUTES attributes{};
    attributes.Length = sizeof attributes;
    attributes.RootDirectory = root;
    attributes.ObjectName = &object;
    attributes.Attributes = OBJ_CASE_INSENSITIVE;
    IO_STATUS_BLOCK io{};
    HANDLE handle = nullptr;
    // Synchronous I/O requires SYNCHRONIZE, so it is added to whatever access is asked for.
    // FILE_OPEN never creates anything, and sharing all three rights lets others go on reading,
    // writing, renaming or deleting the object while it is open.
    const NTSTATUS status =
        ::NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &io, nullptr, 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN,
                       options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT |
                           FILE_OPEN_FOR_BACKUP_INTENT,
                       nullptr, 0);
    if (NT_SUCCESS(status))
        opened = handle;
    return status;
}

} // namespace

NTSTATUS open_relative(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG options,
                       HANDLE &opened)
{
    // One component only: a separator would reach past the folder, and a colon would name
    // a stream of the file.
    if (name.size() > 32767 || name.find_first_of(L"\\/:") != std::wstring_view::npos)
        return STATUS_OBJECT_NAME_INVALID;
    return open_object(folder, name, access, options, opened);
}

NTSTATUS open_path(const std::wstring &path, ACCESS_MASK access, ULONG options, HANDLE &opened)
{
    // The native form of "\\?\C:\x" is "\??\C:\x".
    std::wstring native = path;
    if (native.starts_with(L"\\\\?\\"))
        native[1] = L'?';
    if (native.size() > 32767)
        return STATUS_OBJECT_NAME_INVALID;
    return open_object(nullptr, native, access, options, opened);
}

DWORD win32_error(NTSTATUS status) { return ::RtlNtStatusToDosError(status); }

namespace {

// What errno_of last gave on this thread, and for which Win32 error.
thread_local int last_errno = 0;
thread_local DWORD last_error = 0;

// Several errors fold into one errno, so the way back is ambiguous; that is why errno_of keeps the
// original beside its result.
int nearest_errno(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    default:
        return EIO;
    }
}

} // namespace

// Sets both remembered values together, so they stay a matching pair. It returns the errno and
// leaves the global errno alone.
int errno_of(DWORD error)
{
    last_errno = nearest_errno(error);
    last_error = error;
    return last_errno;
}

DWORD error_of(int err)
{
    // After a sharing violation became EACCES, this gives back the sharing violation, where the
    // table would say access denied. The match is by value, so it only fits an errno that came
    // from errno_of. Zero is excluded because it is also the initial state.
    if (err != 0 && err == last_errno)
        return last_error;
    switch (err) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
        return ERROR_ACCESS_DENIED;
    case ENOTDIR:
        return ERROR_DIRECTORY;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EINVAL:
        return ERROR_INVALID_NAME;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ELOOP:
        return ERROR_CANT_RESOLVE_FILENAME;
    default:
        return ERROR_GEN_FAILURE;
    }
}

std::string message(DWORD error)
{
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in `text`, hence the
    // cast, and LocalFree must release it. IGNORE_INSERTS leaves placeholders such as %1 as they
    // are, since no arguments are passed for them.
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring words = n && text ? std::wstring(text, n) : std::wstring();
    if (text)
        ::LocalFree(text);
    // The full stop goes along with the line break: "Access is denied.\r\n" ends as "Access is
    // denied".
    while (!words.empty() &&
           (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ' ||
            words.back() == L'.'))
        words.pop_back();
    if (words.empty())
        return "Error " + std::to_string(error);
    return narrow(words);
}

bool identity_of(HANDLE handle, FileIdentity &identity, DWORD &error)
{
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
        error = ::GetLastError();
        return false;
    }
    // The reparse bit is tested first because a junction carries the directory bit too and would
    // otherwise pass for a folder.
    const FileKind kind = (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FileKind::other
        : (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)                     ? FileKind::folder
                                                                              : FileKind::file;
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        std::uint64_t low = 0, high = 0;
        static_assert(sizeof id.FileId.Identifier == 16);
        std::memcpy(&low, id.FileId.Identifier, 8);
        std::memcpy(&high, id.FileId.Identifier + 8, 8);
        identity = {id.VolumeSerialNumber, low, kind, high};
        return true;
    }
    // Systems before Windows 8, and file systems that do not give the 128-bit id.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        error = ::GetLastError();
        return false;
    }
    // An index of high 2 and low 5 becomes 0x200000005. The serial number has 32 bits here but 64
    // in FileIdInfo, so an identity made this way need not equal one made above for the same
    // object.
    identity = {info.dwVolumeSerialNumber,
                (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow, kind, 0};
    return true;
}

bool running_under_wine()
{
    // Looked up once, on the first call, with thread-safe initialisation. GetModuleHandleW adds no
    // reference, so there is nothing to release.
    static const bool wine = [] {
        const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
        return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

} // namespace clearloft::windows
