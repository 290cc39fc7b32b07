#include <tamberly/Tamberly.h>

#include <tamberly/MainFrame.h>

#include <libtamberly/Editor.h>
#include <libtamberly/TamberlyDoc.h>
#include <libtamberly/TamberlyView.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/reg_key.h>
#include <libi18n/MessageTranslator.h>
#include <libi18n/Translate.h>
#include <mfc/doc_template.h>
#include <mfc/mfc_tooltip_ctrl.h>
#include <mfc/tooltip_manager.h>
#include <win32/error.h>

#include <win32/common_controls.h>
#include <win32/message.h>
#include <win32/window.h>

namespace libtamberly {

namespace {

constexpr wchar_t kSuiteKey[] = L"Software\\Corvale Solutions\\Vendral 6";

std::wstring ReadFolderInView(REGSAM view)
{
    dvkutils::reg_key key;
    if (key.open(HKEY_LOCAL_MACHINE, kSuiteKey, KEY_READ | view) != ERROR_SUCCESS)
        return {};
    return key.query_string_value(L"Installation Folder", L"");
}

} // namespace

std::wstring ReadInstallationFolder()
{
    std::wstring folder = ReadFolderInView(KEY_WOW64_32KEY);
    if (folder.empty())
        folder = ReadFolderInView(KEY_WOW64_64KEY);
    return folder;
}

constexpr UINT kRunRecordDialog = WM_USER + 10;

BEGIN_MESSAGE_MAP(CTamberly, CWinAppEx)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_THREAD_MESSAGE(kRunRecordDialog, &CTamberly::OnRunRecordDialog)
END_MESSAGE_MAP()

CTamberly::CTamberly() = default;

BOOL CTamberly::InitInstance()
{
    const std::wstring folder = ReadInstallationFolder();
    if (folder.empty())
        return FALSE;
    auto translator = libi18n::CreateMessageTranslator(dvkutils::add_trailing_slash(folder) + L"lng\\language.xml");
    if (!translator)
        return FALSE;
    SetTranslator(translator);

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);

    CWinAppEx::InitInstance();
    EnableControlContainer();

    SetRegistryKey(L"Corvale Solutions\\Vendral 6\\Tamberly");
    m_pszProfileName = L"Preferences";
    LoadStdProfileSettings(0);
    SetRegistryBase();

    EnsureDocTemplate();
    InitContextMenuManager();
    InitShellManager();
    InitKeyboardManager();
    InitTooltipManager();
    CMFCToolTipInfo tooltipParams;
    tooltipParams.m_bVislManagerTheme = TRUE;
    GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &tooltipParams);
    return TRUE;
}

int CTamberly::ExitInstance()
{
    CloseAllDocuments(TRUE);
    return CWinAppEx::ExitInstance();
}

void CTamberly::SetParentWindow(HWND window)
{
    // A host that is replaced (a second launch) gets its window back.
    if (parentWindow_ && parentWindow_ != window)
        RestoreParent();
    // The handle comes from another program: only a top-level window of ours is acted on.
    if (window && ::IsWindow(window) && ::GetAncestor(window, GA_ROOT) == window)
        parentWindow_ = window;
    else
        parentWindow_ = nullptr;
    placementSaved_ = false;
}

void CTamberly::HideParent()
{
    if (!parentWindow_)
        return;
    parentPlacement_ = WINDOWPLACEMENT{};
    parentPlacement_.length = sizeof(parentPlacement_);
    placementSaved_ = ::GetWindowPlacement(parentWindow_, &parentPlacement_) != FALSE;
    ::ShowWindow(parentWindow_, SW_MINIMIZE);
    ::EnableWindow(parentWindow_, FALSE);
}

void CTamberly::RestoreParent()
{
    if (!parentWindow_ || !::IsWindow(parentWindow_))
        return;
    if (placementSaved_)
        ::SetWindowPlacement(parentWindow_, &parentPlacement_);
    ::EnableWindow(parentWindow_, TRUE);
}

void CTamberly::ReportClose()
{
    if (closeReported_)
        return;
    closeReported_ = true;
    RestoreParent();
    if (listener_)
        listener_->OnClose();
}

void CTamberly::Launch(int mode, int slideIndex, PowerPoint::_Presentation* presentation)
{
    const bool started = StartMode(mode);
    // Without a presentation there is nothing to edit or record into.
    bool loaded = presentation != nullptr;
    if (loaded) {
        controller::CEditor::Instance().SetStartSlideIndex(slideIndex);
        loaded = SetPresentation(presentation);
    }
    if (!started || !loaded) {
        if (CMainFrame* frame = GetMainFrame()) {
            m_pMainWnd = nullptr;
            frame->DestroyWindow();
        }
        ReportClose();
        ::PostQuitMessage(0);
    }
}

bool CTamberly::StartMode(int mode)
{
    startMode_ = mode;
    closeReported_ = false;
    if (mode != 2) {
        ::PostThreadMessageW(m_nThreadID, kRunRecordDialog, 0, 0);
        return true;
    }
    HideParent();
    if (!GetMainFrame()) {
        // The template makes the document, the main window and its view; the window becomes the main window.
        EnsureDocTemplate();
        OnFileNew();
        if (CMainFrame* frame = GetMainFrame())
            frame->UpdateWindow();
    }
    return GetMainFrame() != nullptr;
}

bool CTamberly::SetPresentation(PowerPoint::_Presentation* presentation)
{
    if (!presentation)
        return false;
    if (CMainFrame* frame = GetMainFrame())
        return frame->SetPresentation(presentation);
    return controller::CEditor::Instance().SetPresentation(presentation, true);
}

void CTamberly::EnsureDocTemplate()
{
    if (GetFirstDocTemplatePosition())
        return;
    AddDocTemplate(new CSingleDocTemplate(kMainFrameResource, RUNTIME_CLASS(CTamberlyDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTamberlyView)));
}

CMainFrame* CTamberly::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

void CTamberly::OnClosingMainFrame(CFrameImpl* frame)
{
    (void)frame;
    ReportClose();
}

void CTamberly::OnRunRecordDialog(WPARAM, LPARAM)
{
    // The record dialog is not there yet: the launch ends as a cancelled recording does.
    ReportClose();
    CloseAllDocuments(TRUE);
    ::PostQuitMessage(0);
}

} // namespace libtamberly
