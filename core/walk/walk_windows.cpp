// The walk on Windows: the listing, and folders opened relative to their parent's handle.
#include "core/walk/walk_windows.h"

#include "core/walk/walk.h"
#include "core/system/windows_system.h"
#include "core/system/file_identity.h"
#include "core/system/file_systems.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifndef FILE_DIRECTORY_FILE
#define FILE_DIRECTORY_FILE 0x00000001
#endif
#ifndef STATUS_NO_MORE_FILES
#define STATUS_NO_MORE_FILES ((NTSTATUS)0x80000006L)
#endif
#ifndef STATUS_NO_SUCH_FILE
#define STATUS_NO_SUCH_FILE ((NTSTATUS)0xC000000FL)
#endif
#ifndef FILE_ATTRIBUTE_RECALL_ON_OPEN
#define FILE_ATTRIBUTE_RECALL_ON_OPEN 0x00040000
#endif
#ifndef FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS
#define FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS 0x00400000
#endif

extern "C" NTSTATUS NTAPI NtQueryDirectoryFile(HANDLE, HANDLE, PVOID, PVOID, PIO_STATUS_BLOCK,
                                               PVOID, ULONG, FILE_INFORMATION_CLASS, BOOLEAN,
                                               PUNICODE_STRING, BOOLEAN);

namespace walk::platform {

namespace {

constexpr std::uint32_t reparse_tag_name_surrogate = 0x20000000;

// The kind the walk gives an entry, from its attributes and, for a reparse point, its tag
// (which the listing gives in EaSize). A reparse point that stands for another name (a
// symbolic link, a junction, a mount point) is never followed nor entered, like a link; nor
// is a folder of any other kind of reparse point. A file that is one without naming another
// (a cloud placeholder, a deduplicated or compressed file) is a file.
unsigned char kind_of(std::uint32_t attributes, std::uint32_t tag)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) || (tag & reparse_tag_name_surrogate))
            return DT_LNK;
        return DT_REG;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? DT_DIR : DT_REG;
}

// A placeholder's data may lie elsewhere; what it takes here is its space on disk, and reading
// its length never downloads it.
bool is_placeholder(std::uint32_t attributes)
{
    return attributes &
        (FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_RECALL_ON_OPEN |
         FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS);
}

} // namespace

unsigned char listed_entry(std::uint32_t attributes, std::uint32_t tag, std::int64_t length,
                           std::int64_t allocated, std::uint64_t id, EntryStat &st)
{
    const unsigned char type = kind_of(attributes, tag);
    st.mode = type == DT_DIR ? S_IFDIR : type == DT_REG ? S_IFREG : 0;
    st.allocated = std::uint64_t(allocated);
    st.size = is_placeholder(attributes) ? st.allocated : std::uint64_t(length);
    st.links = 1; // the listing does not tell; a hard-linked file counts once per name
    st.device = 0;
    st.inode = id;
    return type;
}

Step DirStream::next(const char *&name, unsigned char &type)
{
    for (;;) {
        if (pos_ >= len_) {
            if (ended_)
                return Step::end;
            IO_STATUS_BLOCK io{};
            const NTSTATUS status = ::NtQueryDirectoryFile(
                fd_, nullptr, nullptr, nullptr, &io, buffer_, ULONG(size_),
                FileIdBothDirectoryInformation, FALSE, nullptr, first_ ? TRUE : FALSE);
            first_ = false;
            if (status == STATUS_NO_MORE_FILES || status == STATUS_NO_SUCH_FILE)
                return Step::end;
            if (!NT_SUCCESS(status)) {
                errno = clearloft::windows::errno_of(clearloft::windows::win32_error(status));
                return Step::failed;
            }
            len_ = io.Information;
            pos_ = 0;
            if (len_ == 0)
                return Step::end;
        }
        const auto *info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFORMATION *>(buffer_ + pos_);
        pos_ = info->NextEntryOffset ? pos_ + info->NextEntryOffset : len_;
        const std::wstring_view wide(info->FileName, info->FileNameLength / sizeof(wchar_t));
        if (wide == L"." || wide == L"..")
            continue;
        clearloft::windows::narrow_into(wide, name_);
        type = listed_entry(info->FileAttributes, info->EaSize, info->EndOfFile.QuadPart,
                            info->AllocationSize.QuadPart, std::uint64_t(info->FileId.QuadPart),
                            stat_);
        name = name_.c_str();
        return Step::entry;
    }
}

bool stat_entry(folder_handle dir_fd, const char *name, EntryStat &st)
{
    const std::optional<std::wstring> wide = clearloft::windows::widen(name);
    if (!wide)
        return false;
    HANDLE opened = nullptr;
    if (!NT_SUCCESS(
            clearloft::windows::open_relative(dir_fd, *wide, FILE_READ_ATTRIBUTES, 0, opened)))
        return false;
    const clearloft::UniqueHandle object(opened);
    FILE_ATTRIBUTE_TAG_INFO tag{};
    FILE_STANDARD_INFO standard{};
    FILE_ID_INFO id{};
    if (!::GetFileInformationByHandleEx(object.get(), FileAttributeTagInfo, &tag, sizeof tag) ||
        !::GetFileInformationByHandleEx(object.get(), FileStandardInfo, &standard, sizeof standard))
        return false;
    std::uint64_t inode = 0;
    if (::GetFileInformationByHandleEx(object.get(), FileIdInfo, &id, sizeof id))
        std::memcpy(&inode, id.FileId.Identifier, sizeof inode);
    listed_entry(tag.FileAttributes, tag.ReparseTag, standard.EndOfFile.QuadPart,
                 standard.AllocationSize.QuadPart, inode, st);
    st.links = standard.NumberOfLinks;
    return true;
}

folder_handle open_folder(folder_handle dir_fd, const char *name, bool &same_mount)
{
    same_mount = false;
    const std::optional<std::wstring> wide = clearloft::windows::widen(name);
    if (!wide) {
        errno = EINVAL;
        return clearloft::no_folder;
    }
    HANDLE opened = nullptr;
    const NTSTATUS status = clearloft::windows::open_relative(
        dir_fd, *wide, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
        FILE_DIRECTORY_FILE, opened);
    if (!NT_SUCCESS(status)) {
        errno = clearloft::windows::errno_of(clearloft::windows::win32_error(status));
        return clearloft::no_folder;
    }
    // Opened as itself: a folder that has become a junction or a mount point since it was
    // listed is not entered.
    clearloft::UniqueHandle folder(opened);
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(folder.get(), FileAttributeTagInfo, &tag, sizeof tag)) {
        errno = clearloft::windows::errno_of(::GetLastError());
        return clearloft::no_folder;
    }
    if (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        errno = ELOOP;
        return clearloft::no_folder;
    }
    // Every folder on the way lies on its parent's volume: another volume is reached only
    // through a mount point.
    same_mount = true;
    return folder.release();
}

folder_handle duplicate(folder_handle fd)
{
    HANDLE copy = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), fd, ::GetCurrentProcess(), &copy, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        return clearloft::no_folder;
    return copy;
}

std::uint64_t open_files_limit() { return ~std::uint64_t(0); }

folder_handle open_parent(folder_handle dir_fd)
{
    // NT opens nothing by ".." relative to a handle: the folder above is opened by the path
    // the system gives the handle now. The walk checks its identity before it trusts it.
    const std::string path = path_of(dir_fd, nullptr);
    const std::size_t root = clearloft::windows::root_length(path);
    const std::size_t slash = path.find_last_of("\\/");
    if (path.size() <= root || slash == std::string::npos) {
        errno = ENOENT;
        return clearloft::no_folder;
    }
    const std::optional<std::wstring> parent =
        clearloft::windows::system_path(path.substr(0, std::max(slash, root)));
    HANDLE opened = nullptr;
    if (!parent ||
        !NT_SUCCESS(clearloft::windows::open_path(
            *parent, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE,
            FILE_DIRECTORY_FILE, opened))) {
        errno = ENOENT;
        return clearloft::no_folder;
    }
    return opened;
}

bool identify_folder(folder_handle fd, std::uint64_t &device, std::uint64_t &inode)
{
    FileIdentity identity;
    DWORD error = 0;
    if (!clearloft::windows::identity_of(fd, identity, error))
        return false;
    device = identity.device;
    // Both halves of a 128-bit id: the walk keeps 64 bits.
    inode = identity.inode ^ identity.inode_high;
    return true;
}

std::uint64_t blocks_read()
{
    IO_COUNTERS counters{};
    if (!::GetProcessIoCounters(::GetCurrentProcess(), &counters))
        return 0;
    return counters.ReadOperationCount;
}

} // namespace walk::platform

namespace walk {

Fd open_folder_path(const std::string &path)
{
    const std::optional<std::wstring> full = clearloft::windows::system_path(path);
    if (!full) {
        errno = ENOENT;
        return Fd();
    }
    // Links followed, as a path given by the user names what it leads to.
    const HANDLE handle = ::CreateFileW(
        full->c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_TRAVERSE | SYNCHRONIZE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = clearloft::windows::errno_of(::GetLastError());
        return Fd();
    }
    Fd folder(handle);
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
        errno = clearloft::windows::errno_of(::GetLastError());
        return Fd();
    }
    if (!(tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = ENOTDIR;
        return Fd();
    }
    return folder;
}

std::optional<Kind> kind_of_path(const std::string &path, std::uint64_t &size)
{
    const std::optional<std::wstring> full = clearloft::windows::system_path(path);
    if (!full)
        return std::nullopt;
    // Links followed: the attributes of what the path leads to.
    const HANDLE handle = ::CreateFileW(
        full->c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const clearloft::UniqueHandle object(handle);
    FILE_STANDARD_INFO standard{};
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) ||
        !::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
        return std::nullopt;
    if (standard.Directory)
        return Kind::folder;
    size = std::uint64_t(standard.EndOfFile.QuadPart);
    if (platform::is_placeholder(tag.FileAttributes))
        size = std::uint64_t(standard.AllocationSize.QuadPart);
    return Kind::file;
}

} // namespace walk
