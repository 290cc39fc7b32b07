/*
 * Runs the main window's life: creation size, loading a presentation into the panes, layout,
 * timers, the closing dialogue and teardown. A loaded presentation goes to the thumbnails,
 * timeline, preview and notes in turn, after which the history and the controls are brought into
 * line and a timer moves the cursor to the start slide. Cursor and state notifications end up
 * enabling or disabling ribbon controls, with 0, 2 and 3 as the idle editor states. Closing stops
 * playback, offers to save and then unsubscribes from the history, whereas OnDestroy releases
 * timers and the global window links.
 */
#include <tamberly/MainFrame.h>

#include <libtamberly/CacheCleaner.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TamberlyDoc.h>

#include <libribbon/MFCVisualManagerOffice2007Ex.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISlides.h>

#include <libi18n/Translate.h>

#include <mfc/msg_map.h>
#include <mfc/visual_manager.h>
#include <mfc/win_app.h>

#include <win32/input.h>
#include <win32/message_box.h>

namespace libtamberly {

namespace {

// Shared by all frames of the process: only the first one shown is maximised.
bool firstShow = true;

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CAcceleratorKeysHandler)

BEGIN_MESSAGE_MAP(CMainFrame, CAcceleratorKeysHandler)
ON_WM_CREATE()
ON_WM_SHOWWINDOW()
ON_WM_CLOSE()
ON_WM_GETMINMAXINFO()
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_COMMAND_RANGE(libribbon::kUndoCommandId, libribbon::kUndoCommandId, &CMainFrame::OnRibbonCommand)
ON_COMMAND_RANGE(libribbon::kRedoCommandId, libribbon::kRedoCommandId, &CMainFrame::OnRibbonCommand)
ON_COMMAND_RANGE(CMainFrame::kFirstRibbonCommand, CMainFrame::kLastRibbonCommand, &CMainFrame::OnRibbonCommand)
ON_COMMAND(CMainFrame::kZoomSliderId, &CMainFrame::OnZoomSliderCommand)
ON_COMMAND(CMainFrame::kPresentationLoadedCommand, &CMainFrame::OnPresentationLoadedCommand)
ON_MESSAGE(WM_TIMELINE_REFRESH, &CMainFrame::OnTimelineRefresh)
ON_MESSAGE(WM_GET_TIMELINE_WINDOW, &CMainFrame::OnGetTimelineWindow)
ON_WM_POWERBROADCAST()
END_MESSAGE_MAP()

LPCWSTR CMainFrame::AppTitle()
{
    // Falls back when there is no application object, or when its name is null or empty.
    CWinApp* app = AfxGetApp();
    return app && app->m_pszAppName && *app->m_pszAppName ? app->m_pszAppName : L"Tamberly";
}

void CMainFrame::ResetFirstShowForTesting()
{
    firstShow = true;
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    // The frame can be destroyed without passing through OnClose, which clears this flag, so the
    // subscription is dropped here if it is still held. Otherwise the history would call into a
    // dead window.
    if (historySubscribed_)
        controller::CEditor::Instance().GetCommands().RemoveListener(historyCookie_);
    RemoveControlStateListeners();
    // Another frame may have installed its own link by now; that one must stay.
    if (GetMainWindowLink() == this)
        SetMainWindowLink(nullptr);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTW& create)
{
    if (!CAcceleratorKeysHandler::PreCreateWindow(create))
        return FALSE;
    // The window is created at its minimum size and grows to full size when first shown.
    create.cx = kMinWidth;
    create.cy = kMinHeight;
    return TRUE;
}

bool CMainFrame::SetPresentation(PowerPoint::_Presentation* presentation)
{
    // On failure the panes are not reloaded.
    if (!controller::CEditor::Instance().SetPresentation(presentation, true))
        return false;
    OnPresentationLoaded();
    return true;
}

void CMainFrame::OnPresentationLoaded()
{
    controller::CEditor& editor = controller::CEditor::Instance();
    if (const auto serializer = editor.GetSerializerPresentation()) {
        if (CDocument* document = GetActiveDocument())
            document->SetTitle(serializer->GetName().c_str());
    }
    thumbnailsPane_.LoadPresentation();
    timelinePane_.LoadPresentation();
    previewArea_.LoadPresentation();
    notesPane_.Refresh();
    // The first load keeps the history as it is. Later loads empty it, because its steps belong to
    // the presentation that was just replaced.
    if (firstLoad_) {
        firstLoad_ = false;
    } else {
        editor.GetCommands().Clear();
    }
    // The history tells nobody of a clear; the lists follow it here too.
    OnHistoryChanged();
    UpdateScaleIndicator();
    RecalcLayout();
    timelinePane_.Repaint();
    // The start slide is visited from the timer, once this call has returned and the panes are
    // loaded.
    SetTimer(kStartSlideTimer, kTimerDelayMs, nullptr);
}

void CMainFrame::ScheduleTimelineRepaint()
{
    // Setting a running timer again restarts it, so a burst of changes within the delay ends in a
    // single repaint.
    SetTimer(kRepaintTimer, kTimerDelayMs, nullptr);
}

ITimelineViewInfo* CMainFrame::GetTimelineInfo()
{
    return timelinePane_.GetTimelineInfo();
}

void CMainFrame::RecalcLayout(BOOL notify)
{
    CAcceleratorKeysHandler::RecalcLayout(notify);
    // A layout can be asked for while the window is still being built, before the ribbon and the
    // preview exist.
    if (!ribbonCreated_ || !previewArea_.GetSafeHwnd())
        return;
    // A pane closed by its own button turned its option off and asks for a new layout.
    RefreshCheckBoxes();
    // The preview is not docked; it fills whatever the docked panes leave free, so it has to be
    // placed after the base class has laid them out.
    const CRect centre = GetDockingManager()->GetClientAreaBounds();
    previewArea_.SetWindowPos(nullptr, centre.left, centre.top, centre.Width(), centre.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrame::OnShowWindow(BOOL show, UINT status)
{
    CAcceleratorKeysHandler::OnShowWindow(show, status);
    if (show && firstShow) {
        // Cleared before ShowWindow, which can bring this handler in again.
        firstShow = false;
        ShowWindow(SW_SHOWMAXIMIZED);
    }
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CAcceleratorKeysHandler::OnGetMinMaxInfo(info);
    // Applied after the base class so that these limits win.
    info->ptMinTrackSize.x = kMinWidth;
    info->ptMinTrackSize.y = kMinHeight;
}

CTamberlyDoc* CMainFrame::GetTamberlyDoc()
{
    return dynamic_cast<CTamberlyDoc*>(GetActiveDocument());
}

bool CMainFrame::SaveDocument()
{
    // With a document open the save goes through it; without one the editor saves directly.
    if (CTamberlyDoc* document = GetTamberlyDoc())
        return document->SaveModified() != FALSE;
    return controller::CEditor::Instance().Save();
}

void CMainFrame::StopEverything()
{
    controller::CEditor::Instance().GetMediaController().Stop(false);
}

void CMainFrame::OnClose()
{
    controller::CEditor& editor = controller::CEditor::Instance();
    // Playback or recording is ended first, so the check for changes sees the final state.
    StopEverything();
    CTamberlyDoc* document = GetTamberlyDoc();
    // Filled by the modified check: when only timings changed, the user gets a different question.
    bool timingsOnly = false;
    const bool changed =
        document ? document->IsPresentationModified(&timingsOnly) : editor.IsPresentationModified(&timingsOnly);
    if (changed) {
        const std::wstring question =
            Translate(timingsOnly ? L"TQ_SAVE_CHANGES_QUESTION_TIMINGS" : L"TQ_SAVE_CHANGES_QUESTION");
        const int answer = ::MessageBoxW(m_hWnd, question.c_str(), AppTitle(), MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel leaves before anything is torn down, so the window goes on with its history
        // subscription. The answer No falls through and closes without saving.
        if (answer == IDCANCEL)
            return;
        // A save that failed keeps the window and the edits.
        if (answer == IDYES && !SaveDocument())
            return;
    }
    if (historySubscribed_) {
        editor.GetCommands().RemoveListener(historyCookie_);
        // Tells the destructor that the listener is already gone.
        historySubscribed_ = false;
    }
    editor.GetPlaybackController().Close();
    CAcceleratorKeysHandler::OnClose();
}

void CMainFrame::OnDestroy()
{
    // Killing a timer that is not running does no harm, so no record of pending ones is needed.
    KillTimer(kRepaintTimer);
    KillTimer(kRelayoutTimer);
    KillTimer(kStartSlideTimer);
    try {
        // The cleaner works only below the cache root it recognises.
        CCacheCleaner cleaner(controller::CEditor::Instance().GetSettings().GetCacheFolder());
    } catch (...) {
        // Stale caches stay until the next run; the window must go all the same.
    }
    RemoveControlStateListeners();
    if (GetMainWindowLink() == this)
        SetMainWindowLink(nullptr);
    if (GetMainWindow() == m_hWnd)
        SetMainWindow(nullptr);
    CAcceleratorKeysHandler::OnDestroy();
}

UINT CMainFrame::OnPowerBroadcast(UINT event, LPARAM data)
{
    const UINT result = CAcceleratorKeysHandler::OnPowerBroadcast(event, data);
    // Applies the stored style again after a power event and redraws the whole window.
    SetVisualStyle(controller::CEditor::Instance().GetSettings().GetVisualStyle());
    return result;
}

void CMainFrame::SetVisualStyle(int style)
{
    controller::CEditor::Instance().GetSettings().SetVisualStyle(style);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(libribbon::CMFCVisualManagerOffice2007Ex));
    CDockingManager::SetDockingMode(0);
    // The style may be set before the window exists; the redraw is then skipped.
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    // Makes each timer fire once. Killing it before the work also keeps it from firing again while
    // a slow repaint or layout is running.
    KillTimer(id);
    switch (id) {
    case kRepaintTimer:
        timelinePane_.Repaint();
        break;
    case kRelayoutTimer:
        RecalcLayout();
        break;
    case kStartSlideTimer: {
        const auto presentation = controller::CEditor::Instance().GetPresentation();
        const int start = controller::CEditor::Instance().GetStartSlideIndex();
        // The sign is tested before the cast, since -1 would turn into a huge unsigned index. A
        // start slide beyond the end, such as index 5 of 5 slides, is ignored.
        if (presentation && start >= 0 && static_cast<unsigned int>(start) < presentation->GetSlides()->GetCount()) {
            CLazyPresentationCursorMover mover;
            mover.MoveToSlide(static_cast<unsigned int>(start));
            if (ITimelineViewInfo* info = GetTimelineInfo()) {
                info->ScrollTo(1, controller::CEditor::Instance().GetPresentationCursor().GetPosition(), true);
                info->Invalidate();
            }
        }
        break;
    }
    default:
        CAcceleratorKeysHandler::OnTimer(id);
        break;
    }
}

LRESULT CMainFrame::OnTimelineRefresh(WPARAM, LPARAM)
{
    timelinePane_.RefreshDuration();
    return 0;
}

LRESULT CMainFrame::OnGetTimelineWindow(WPARAM, LPARAM)
{
    // The handle is 0 while the timeline window has not been created.
    return reinterpret_cast<LRESULT>(timelinePane_.GetTimelineWnd().GetSafeHwnd());
}

void CMainFrame::OnCursorChanged(unsigned int position)
{
    const unsigned int state = controller::CEditor::Instance().GetState().Get();
    timelinePane_.GetSlidesController().UpdateControlsState(state == 0 || state == 2 || state == 3);
    // Zooming to a slide needs one under the cursor. With slides lasting 60000, position 59999
    // enables the button and 60000 disables it.
    EnableControls(L"TQ_BUT_ZOOM", position < controller::GetSlidesDuration());
}

void CMainFrame::OnStateChanged(unsigned int state)
{
    // The record buttons are not part of the general refresh, as they also depend on the devices
    // present.
    RefreshControlsByState(state);
    UpdateRecordButtons();
}

void CMainFrame::UpdateRecordButtons()
{
    if (!ribbonCreated_)
        return;
    const unsigned int state = controller::CEditor::Instance().GetState().Get();
    const bool idle = state == 0 || state == 2 || state == 3;
    // The devices are asked for on each update, so a microphone plugged in or removed shows at the
    // next state change or after the options dialog.
    EnableControls(recordAudioId_, idle && HasAudioCaptureDevice());
    EnableControls(recordVideoId_, idle && HasVideoCaptureDevice());
    timelinePane_.RefreshRecordHeaders();
}

void CMainFrame::ShowPane(CBasePane* pane, bool show)
{
    if (!pane->GetSafeHwnd())
        return;
    CAcceleratorKeysHandler::ShowPane(pane, show, FALSE, FALSE);
    // The new layout resizes the preview to the freed or taken space and also brings the pane
    // check boxes up to date.
    RecalcLayout();
}

} // namespace libtamberly
