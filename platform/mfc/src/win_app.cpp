#include <mfc/win_app.h>

#include <mfc/doc_template.h>
#include <mfc/document.h>
#include <mfc/gdi_object.h>
#include <mfc/msg_map.h>
#include <mfc/tooltip_manager.h>
#include <mfc/wnd.h>

#include <win32/error.h>
#include <win32/message_box.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/text.h>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

namespace {

// The one application object; a test may make several, one after the other.
CWinApp* theApp = nullptr;

std::wstring ProfileKey(const CWinApp& app, LPCWSTR section)
{
    std::wstring key = L"Software\\";
    key += app.m_pszRegistryKey;
    key += L"\\";
    key += app.m_pszProfileName ? app.m_pszProfileName : L"";
    if (section && *section) {
        key += L"\\";
        key += section;
    }
    return key;
}

} // namespace

CWinApp::CWinApp(LPCWSTR appName) : appName_(appName ? appName : L"")
{
    m_pszAppName = appName_.c_str();
    m_pszProfileName = m_pszAppName;
    m_nThreadID = ::GetCurrentThreadId();
    m_bAutoDelete = FALSE;
    m_hInstance = ::GetModuleHandleW(nullptr);
    theApp = this;
    mfc::SetCurrentThreadObject(this);
}

CWinApp::~CWinApp()
{
    templates_.clear();
    if (theApp == this)
        theApp = nullptr;
    if (AfxGetThread() == this)
        mfc::SetCurrentThreadObject(nullptr);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    return CWinThread::Run();
}

BOOL CWinApp::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWinThread::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // ID_FILE_NEW and ID_FILE_OPEN fall back on the standard handlers only
    // when the application's map names them (as the class library's does).
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCWSTR key)
{
    registryKey_ = key ? key : L"";
    m_pszRegistryKey = registryKey_.c_str();
    profileName_ = appName_;
    m_pszProfileName = profileName_.c_str();
}

UINT CWinApp::GetProfileIntW(LPCWSTR section, LPCWSTR entry, int defaultValue)
{
    if (!m_pszRegistryKey)
        return static_cast<UINT>(defaultValue);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ProfileKey(*this, section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return static_cast<UINT>(defaultValue);
    DWORD value = 0, type = 0, size = sizeof(value);
    const LSTATUS status = RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(defaultValue);
}

BOOL CWinApp::WriteProfileIntW(LPCWSTR section, LPCWSTR entry, int value)
{
    if (!m_pszRegistryKey)
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ProfileKey(*this, section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return FALSE;
    const auto data = static_cast<DWORD>(value);
    const LSTATUS status = RegSetValueExW(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

CString CWinApp::GetProfileStringW(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue)
{
    const CString fallback(defaultValue);
    if (!m_pszRegistryKey)
        return fallback;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ProfileKey(*this, section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    DWORD type = 0, size = 0;
    CString result = fallback;
    if (RegQueryValueExW(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) == ERROR_SUCCESS)
            result = CString(text.c_str());
    }
    RegCloseKey(key);
    return result;
}

BOOL CWinApp::WriteProfileStringW(LPCWSTR section, LPCWSTR entry, LPCWSTR value)
{
    if (!m_pszRegistryKey || !value)
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ProfileKey(*this, section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return FALSE;
    const std::wstring text(value);
    const LSTATUS status = RegSetValueExW(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void CWinApp::AddDocTemplate(CDocTemplate* documentTemplate)
{
    if (documentTemplate)
        templates_.emplace_back(documentTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // A position is the index plus one.
    return templates_.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(1));
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    const auto index = reinterpret_cast<ULONG_PTR>(position) - 1;
    if (!position || index >= templates_.size()) {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < templates_.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return templates_[index].get();
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (auto& documentTemplate : templates_)
        documentTemplate->CloseAllDocuments(endSession);
}

void CWinApp::OnFileNew()
{
    if (!templates_.empty())
        templates_.front()->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR path)
{
    return templates_.empty() ? nullptr : templates_.front()->OpenDocumentFile(path);
}

CWinAppEx::CWinAppEx(BOOL) {}

CWinAppEx::~CWinAppEx() = default;

BOOL CWinAppEx::InitTooltipManager()
{
    GetTooltipManager();
    return TRUE;
}

CTooltipManager* CWinAppEx::GetTooltipManager()
{
    return &CTooltipManager::Instance();
}

void CWinAppEx::OnClosingMainFrame(CFrameImpl*) {}

CWinApp* AfxGetApp()
{
    return theApp;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandleW(nullptr);
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT)
{
    CWnd* main = AfxGetMainWnd();
    CWinApp* app = AfxGetApp();
    return ::MessageBoxW(main ? main->GetSafeHwnd() : nullptr, text, app ? app->m_pszAppName : L"", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    return AfxMessageBox(AfxLoadString(promptId), type, helpId);
}

CString AfxLoadString(UINT id)
{
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_STRING);
    if (!resource)
        return CString();
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    std::string text(bytes, ::SizeofResource(module, resource));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return CString(win32::Utf8ToWide(text));
}
