// Windows: the Recycle Bin, through the shell's IFileOperation, on the calling thread. The
// home folder's .Trash and the freedesktop.org Trash are not available here.
#include "core/removal/trash.h"

#include "core/removal/trash_platform.h"

#include "core/removal/removal_internal.h"
#include "core/system/windows_system.h"

#include <objbase.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <cstdlib>
#include <memory>

namespace clearloft::trash {
namespace {

Outcome failure(DWORD error) { return {false, windows::message(error)}; }

// COM on this thread for as long as it lives, where the thread has not chosen otherwise.
class ComScope {
public:
    ComScope()
        : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {
    }
    ~ComScope()
    {
        if (SUCCEEDED(result_))
            ::CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;
    // A thread already in another apartment still has COM.
    bool ready() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

template <typename T>
struct ComRelease {
    void operator()(T *object) const noexcept { object->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease<T>>;

// Refuses every deletion that would not land in the Recycle Bin: the shell asks before each
// one, and says whether it can recycle it.
class RecycleOnly final : public IFileOperationProgressSink {
public:
    bool refused = false;
    HRESULT deleted = S_OK;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (riid == IID_IUnknown || riid == IID_IFileOperationProgressSink) {
            *object = static_cast<IFileOperationProgressSink *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the stack of the call that hands it out, which outlives the operation.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

    HRESULT STDMETHODCALLTYPE PreDeleteItem(DWORD flags, IShellItem *) override
    {
        if (flags & TSF_DELETE_RECYCLE_IF_POSSIBLE)
            return S_OK;
        refused = true;
        return HRESULT_FROM_WIN32(ERROR_CANCELLED);
    }
    HRESULT STDMETHODCALLTYPE PostDeleteItem(DWORD, IShellItem *, HRESULT result,
                                             IShellItem *) override
    {
        deleted = result;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE StartOperations() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FinishOperations(HRESULT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PreRenameItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostRenameItem(DWORD, IShellItem *, LPCWSTR, HRESULT,
                                             IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT,
                                           IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT,
                                           IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreNewItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostNewItem(DWORD, IShellItem *, LPCWSTR, LPCWSTR, DWORD, HRESULT,
                                          IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UpdateProgress(UINT, UINT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResetTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PauseTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResumeTimer() override { return S_OK; }

private:
    ULONG references_ = 1;
};

// The shell's Recycle Bin: one item per operation, no window, nothing asked of the user, and
// nothing deleted for good (a volume without a Recycle Bin fails with the shell's reason).
Outcome shell_recycle_bin(const std::string &path)
{
    const std::optional<std::wstring> wide = windows::system_path(path);
    if (!wide)
        return failure(ERROR_INVALID_NAME);
    const ComScope com;
    if (!com.ready())
        return failure(DWORD(com.result()));
    IFileOperation *raw_operation = nullptr;
    HRESULT hr =
        ::CoCreateInstance(CLSID_FileOperation, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&raw_operation));
    if (FAILED(hr))
        return failure(DWORD(hr));
    const ComPtr<IFileOperation> operation(raw_operation);
    IShellItem *raw_item = nullptr;
    hr = ::SHCreateItemFromParsingName(wide->c_str(), nullptr, IID_PPV_ARGS(&raw_item));
    if (FAILED(hr))
        return failure(DWORD(hr));
    const ComPtr<IShellItem> item(raw_item);
    RecycleOnly sink;
    DWORD cookie = 0;
    if (FAILED(hr = operation->SetOperationFlags(FOF_NO_UI | FOFX_RECYCLEONDELETE |
                                                 FOFX_EARLYFAILURE | FOF_ALLOWUNDO)) ||
        FAILED(hr = operation->Advise(&sink, &cookie)))
        return failure(DWORD(hr));
    hr = operation->DeleteItem(item.get(), nullptr);
    if (SUCCEEDED(hr))
        hr = operation->PerformOperations();
    operation->Unadvise(cookie);
    BOOL aborted = FALSE;
    operation->GetAnyOperationsAborted(&aborted);
    if (sink.refused)
        return {false,
                "This item cannot be moved to the Recycle Bin: it would be deleted "
                "permanently"};
    if (FAILED(hr))
        return failure(DWORD(hr));
    if (FAILED(sink.deleted))
        return failure(DWORD(sink.deleted));
    if (aborted)
        return failure(ERROR_CANCELLED);
    return {true, {}};
}

// The identity of what `path` names, a final reparse point not followed (`follow` false), or
// what it leads to.
bool identity_of_path(const std::string &path, bool follow, FileIdentity &identity)
{
    const std::optional<std::wstring> wide = windows::system_path(path);
    if (!wide)
        return false;
    const HANDLE handle = ::CreateFileW(
        wide->c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const UniqueHandle object(handle);
    DWORD error = 0;
    return windows::identity_of(handle, identity, error);
}

// Whether `path`, as the system resolves it now, is the entry `name` of the folder `dir_fd`.
bool leads_to(const std::string &path, folder_handle dir_fd, const char *name)
{
    Examined by_name, folder;
    FileIdentity by_path, folder_by_path;
    return examine(dir_fd, name, by_name) == 0 && examine(dir_fd, "", folder) == 0 &&
        identity_of_path(path, false, by_path) && by_path == by_name.identity &&
        identity_of_path(removal::split_path(path).parent, true, folder_by_path) &&
        folder_by_path == folder.identity;
}

Outcome unavailable(const char *trash)
{
    return {false, std::string("The ") + trash + " is not available on this system"};
}

} // namespace

Platform platform_part::native() { return Platform::windows; }

Outcome platform_part::system_recycle_bin(const std::string &path)
{
    return shell_recycle_bin(path);
}

std::string home_folder()
{
    for (const char *name : {"HOME", "USERPROFILE"}) {
        const std::optional<std::wstring> wide = windows::widen(name);
        if (const wchar_t *value = wide ? ::_wgetenv(wide->c_str()) : nullptr; value && *value)
            return windows::narrow(value);
    }
    return {};
}

// No mount table on Windows (read_mount_table gives an empty one): another volume is reached
// only through a mount point, a reparse point, which leads_to refuses as not the entry listed.
Outcome move_entry(folder_handle dir_fd, const std::string &name, const std::string &path,
                   const MountTable &)
{
    // The other platforms' trashes are not available here; none is reached by the path.
    if (platform() == Platform::macos)
        return move_to_home_trash(path);
    if (platform() == Platform::freedesktop)
        return move_to_freedesktop_trash(path);
    if (path.find('\0') != std::string::npos)
        return failure(ERROR_INVALID_NAME);
    if (!leads_to(path, dir_fd, name.c_str()))
        return {false, {}, true};
    return move_to_recycle_bin(path);
}

Outcome move_to_home_trash(const std::string &) { return unavailable("home folder's .Trash"); }

Outcome move_to_freedesktop_trash(const std::string &)
{
    return unavailable("freedesktop.org Trash");
}

} // namespace clearloft::trash
