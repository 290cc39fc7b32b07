#pragma once

// The application object: one per process, made before the program's entry
// runs (a global) or by a test. Its thread is the one that constructs it; Run
// is that thread's one message loop (inherited from CWinThread), which also
// serves the application's ON_THREAD_MESSAGE entries, in modal loops too.
// When the main window is destroyed the loop gets WM_QUIT.
//
// The profile lives in the registry under
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>.

#include <mfc/string.h>
#include <mfc/win_thread.h>

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CFrameImpl;
class CMFCRibbonBar;
class CFrameWnd;
class CTooltipManager;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    /// Keys go under HKEY_CURRENT_USER\Software\`key`; the profile name becomes the application's name.
    void SetRegistryKey(LPCWSTR key);
    void LoadStdProfileSettings(UINT maxMru = 4) { (void)maxMru; }
    UINT GetProfileIntW(LPCWSTR section, LPCWSTR entry, int defaultValue);
    BOOL WriteProfileIntW(LPCWSTR section, LPCWSTR entry, int value);
    CString GetProfileStringW(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue = nullptr);
    BOOL WriteProfileStringW(LPCWSTR section, LPCWSTR entry, LPCWSTR value);

    void AddDocTemplate(CDocTemplate* documentTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;
    /// Closes every document of every template without asking.
    void CloseAllDocuments(BOOL endSession);
    virtual BOOL SaveAllModified() { return TRUE; }
    /// The first template's new document.
    void OnFileNew();
    /// Nothing: this program opens no file by itself.
    void OnFileOpen() {}
    virtual CDocument* OpenDocumentFile(LPCWSTR path);
    /// Hands every argument of m_lpCmdLine to `info` (see AfxParseCommandLine).
    void ParseCommandLine(CCommandLineInfo& info);

    LPCWSTR m_pszAppName = nullptr;
    LPCWSTR m_pszRegistryKey = nullptr;
    LPCWSTR m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 1;

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::wstring appName_;
    std::wstring registryKey_;
    std::wstring profileName_;
    std::vector<std::unique_ptr<CDocTemplate>> templates_;
};

/// The frame window's part that the application's closing hook sees, and
/// the ribbon bar its keys go to first (set by the bar).
class CFrameImpl {
public:
    explicit CFrameImpl(CFrameWnd* frame) : m_pFrame(frame) {}
    CFrameWnd* m_pFrame;
    CMFCRibbonBar* m_pRibbonBar = nullptr;
};

class CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)
public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE);
    ~CWinAppEx() override;

    // The feature pack's managers. Only the tooltip manager holds anything here.
    BOOL InitContextMenuManager() { return TRUE; }
    BOOL InitKeyboardManager() { return TRUE; }
    BOOL InitShellManager() { return TRUE; }
    BOOL InitTooltipManager();
    CTooltipManager* GetTooltipManager();
    void SetRegistryBase(LPCWSTR base = nullptr) { (void)base; }
    void EnableControlContainer() {}

    /// Called by the main frame's close before the documents close.
    virtual void OnClosingMainFrame(CFrameImpl* frame);
};

CWinApp* AfxGetApp();
/// Gives the application object the entry's instance, command line and show command; false without one.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
/// The calling thread's main window (the application's on its thread), or null.
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
/// A message box over the main window with the application's name as caption.
int AfxMessageBox(LPCWSTR text, UINT type = 0, UINT helpId = 0);
/// The text of the program's string resource `promptId`.
int AfxMessageBox(UINT promptId, UINT type = 0, UINT helpId = 0);
/// The text of the program's string resource `id` (UTF-8), empty when there is none.
CString AfxLoadString(UINT id);
