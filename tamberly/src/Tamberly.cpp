/*
 * Runs the program on behalf of a host: it hides the host's window, opens either the full editor
 * or the record dialog, and tells the host's listener when that ends. Launch starts the mode and
 * then loads the presentation. Mode 2 creates the main window at once, while other modes post a
 * thread message, so their dialog opens only when the message loop runs, after the loading. A
 * failed launch, a closed main window and a finished dialog all go through ReportClose, which
 * restores the host and reports once per launch.
 */
#include <tamberly/Tamberly.h>

#include <tamberly/MainFrame.h>
#include <tamberly/RecordDialogRun.h>

#include <tamberly_ui/RecordNarrationDlg.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/TamberlyDoc.h>
#include <libtamberly/TamberlyView.h>

#include <com/combase.h>
#include <dshow/graph.h>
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
#include <win32/message_box.h>
#include <win32/window.h>

namespace libtamberly {

namespace {

constexpr wchar_t kSuiteKey[] = L"Software\\Corvale Solutions\\Vendral 6";
/// The string resource of the message shown when OLE cannot start.
constexpr UINT kOleInitFailed = 104;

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
    // The 32-bit registry view is tried first, then the 64-bit one. A missing key and an empty
    // value count the same, and both lead to the second attempt.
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
    // The translations lie below the installation folder, so without the folder or the translator
    // the program ends here, before OLE or any window is set up.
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
    if (FAILED(OleInitialize(nullptr))) {
        AfxMessageBox(kOleInitFailed);
        return FALSE;
    }
    oleInitialized_ = true;
    // Playback and capture build their graphs from the DirectShow classes.
    dshow::RegisterClasses();
    EnableControlContainer();

    // The key is set before LoadStdProfileSettings, which reads from below it; the 0 there asks
    // for no list of recent files.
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
    // Documents are closed first, while MFC and OLE still work. OleUninitialize comes last and
    // only balances an OleInitialize that succeeded, because this method also runs when
    // InitInstance returned FALSE.
    CloseAllDocuments(TRUE);
    const int result = CWinAppEx::ExitInstance();
    if (oleInitialized_)
        OleUninitialize();
    oleInitialized_ = false;
    return result;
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
    // A placement saved earlier belongs to the former window and must not be applied to the new
    // one.
    placementSaved_ = false;
}

// A listener that is replaced is told of the close, unless ReportClose has told it already. The
// new one is stored before that call, so a callback from the old one already finds it in place.
void CTamberly::SetListener(IMainAppListener* listener)
{
    IMainAppListener* previous = listener_;
    listener_ = listener;
    if (listener && previous && previous != listener && !closeReported_)
        previous->OnClose();
}

bool CTamberly::MayReplaceLaunch()
{
    controller::CEditor& editor = controller::CEditor::Instance();
    // Nothing can be lost without a main window or without changes, so no question is asked.
    // Otherwise a failed save or a cancelled question keeps the running session.
    if (!GetMainFrame() || !editor.IsPresentationModified(nullptr))
        return true;
    switch (AfxMessageBox(Translate(L"TQ_SAVE_CHANGES_QUESTION").c_str(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return editor.Save();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CTamberly::HideParent()
{
    if (!parentWindow_)
        return;
    // The placement is read before the window is minimised, or RestoreParent would bring it back
    // minimised. Windows requires the length to be filled in before the call.
    parentPlacement_ = WINDOWPLACEMENT{};
    parentPlacement_.length = sizeof(parentPlacement_);
    placementSaved_ = ::GetWindowPlacement(parentWindow_, &parentPlacement_) != FALSE;
    ::ShowWindow(parentWindow_, SW_MINIMIZE);
    ::EnableWindow(parentWindow_, FALSE);
}

void CTamberly::RestoreParent()
{
    // The host may have ended in the meantime, so the handle is checked again before it is used.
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
    // The flag is set before calling out, so a listener whose OnClose leads back here does not get
    // a second report.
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
        // The pointer is cleared before the window is destroyed, so GetMainFrame no longer hands
        // out a window that is going away.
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
    // Every mode but 2 means the dialog; OnRunRecordDialog later takes 1 as audio and the rest as
    // video.
    if (mode != 2) {
        ::PostThreadMessageW(m_nThreadID, kRunRecordDialog, 0, 0);
        return true;
    }
    HideParent();
    // A main window left from an earlier launch is reused.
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
    // In the dialog modes there may be no main window, and the editor then takes the presentation
    // directly.
    if (CMainFrame* frame = GetMainFrame())
        return frame->SetPresentation(presentation);
    return controller::CEditor::Instance().SetPresentation(presentation, true);
}

void CTamberly::EnsureDocTemplate()
{
    // Both InitInstance and StartMode call this, and the check keeps the template from being added
    // twice.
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
    const INT_PTR result = RunRecordDialog(startMode_ == 1);
    // StartMode(2) also clears closeReported_, so closing the editor is reported later. If the
    // main window cannot be made, the run ends below just as a cancelled dialog does.
    if (result == CRecordNarrationDlg::kOpenEditor) {
        // The editor goes on with what was recorded; the host stays hidden.
        if (StartMode(2)) {
            controller::CEditor::Instance().GetPlaybackController().ReloadTracks();
            return;
        }
    }
    controller::CEditor::Instance().GetPlaybackController().Close();
    ReportClose();
    CloseAllDocuments(TRUE);
    ::PostQuitMessage(0);
}

} // namespace libtamberly
