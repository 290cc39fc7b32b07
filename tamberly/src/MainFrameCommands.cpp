// The main window's commands: the ribbon's road to its controls, the check
// boxes, undo and redo, the mode commands, import, options, save and close,
// help, zoom and the mouse wheel, and enabling the controls by editor state.

#include <tamberly/MainFrame.h>

#include <tamberly_ui/OptionsDlg.h>
#include <tamberly_ui/OptionsDlgController.h>

#include <libtamberly/CommandsList.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/MediaImporter.h>
#include <libtamberly/Settings.h>

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButton.h>
#include <libribbon/IRibbonCheckBox.h>

#include <libi18n/Translate.h>

#include <shell/shell_execute.h>

#include <mfc/ribbon_base_element.h>
#include <mfc/win_app.h>

#include <win32/input.h>
#include <win32/message_box.h>

#include <cmath>
#include <exception>

namespace libtamberly {

namespace {

// Editing commands are open in these three states; in the others a run is under way or the editor
// is otherwise busy.
bool IsIdleState(unsigned int state)
{
    return state == 0 || state == 2 || state == 3;
}

bool HasPresentation()
{
    return static_cast<bool>(controller::CEditor::Instance().GetPresentation());
}

} // namespace

void CMainFrame::OnRibbonCommand(UINT id)
{
    // Undo and redo have fixed ids and are served directly. Other ids are translated to a control
    // name and fired as a ribbon event; an id without a name is dropped.
    if (id == libribbon::kUndoCommandId) {
        OnUndo();
        return;
    }
    if (id == libribbon::kRedoCommandId) {
        OnRedo();
        return;
    }
    const std::wstring name = identifiers_.GetName(id);
    if (!name.empty())
        ribbon_.FireControlEvent(name);
}

void CMainFrame::EnableControls(const std::wstring& id, bool enable)
{
    // A control id that was never assigned is empty and leaves nothing to enable.
    if (id.empty())
        return;
    std::vector<libribbon::IRibbonControl*> controls;
    // One id can stand for several controls, and all of them are switched together.
    for (libribbon::IRibbonControl* control : ribbon_.GetControls(id, controls))
        control->Enable(enable);
}

void CMainFrame::OnHistoryChanged()
{
    // Runs the full refresh because a change of history can also change what is selected, and with
    // it the delete button. Callers that clear the history have to call this themselves.
    RefreshControlsByState(controller::CEditor::Instance().GetState().Get());
    ScheduleTimelineRepaint();
}

void CMainFrame::RefreshControlsByState(unsigned int state)
{
    const bool idle = IsIdleState(state);
    for (const wchar_t* id :
         {L"TQ_BUT_SYNC", L"TQ_BUT_PREVIEW", L"TQ_BUT_IMPORT_A", L"TQ_BUT_IMPORT_V", L"TQ_BUT_OPTIONS"})
        EnableControls(id, idle);
    // Deleting needs a selected track besides an idle editor.
    EnableControls(L"TQ_BUT_DEL", idle && timelinePane_.HasSelectedTracks());
    timelinePane_.GetSlidesController().UpdateControlsState(idle);
    // Absent until the undo and redo lists have been created.
    if (undoRedo_)
        undoRedo_->SetAllowed(idle);
}

bool CMainFrame::IsEditorIdle()
{
    return IsIdleState(controller::CEditor::Instance().GetState().Get());
}

void CMainFrame::Step(bool undo)
{
    // A command can arrive although its button is off, so the permission is checked again here.
    // Without it an undo could change tracks during a recording.
    if (!undoRedo_ || !undoRedo_->IsAllowed())
        return;
    CCommandsList& history = controller::CEditor::Instance().GetCommands();
    try {
        // The count is what the user picked in the button's list, or one step for a plain press.
        if (undo)
            history.Undo(undoRedo_->TakeUndoCount());
        else
            history.Redo(undoRedo_->TakeRedoCount());
    } catch (const std::exception&) {
        // Nothing (or less) to undo or redo: the history stays as it was.
    }
    Invalidate();
}

void CMainFrame::ShowThumbnails(bool show)
{
    // The setting has to be stored before the pane is shown or hidden: ShowPane triggers a layout,
    // which sets the check box from the setting. In the reverse order the box would jump back to
    // its old value.
    controller::GetSettings().SetShowThumbnails(show);
    ShowPane(&thumbnailsPane_, show);
}

void CMainFrame::ShowNotes(bool show)
{
    controller::GetSettings().SetShowNotes(show);
    ShowPane(&notesPane_, show);
}

void CMainFrame::ShowAudio(bool show)
{
    controller::GetSettings().SetShowAudio(show);
    UpdateTimelineRows();
}

void CMainFrame::ShowVideo(bool show)
{
    controller::GetSettings().SetShowVideo(show);
    UpdateTimelineRows();
}

void CMainFrame::UpdateTimelineRows()
{
    // The rows are rebuilt first because the pane's height depends on how many are shown, and the
    // layout then depends on that height.
    timelinePane_.GetTimelineWnd().ResetTracks();
    timelinePane_.UpdateHeight();
    RecalcLayout();
}

void CMainFrame::SetStickyTracks(bool sticky)
{
    controller::GetSettings().SetStickyTracks(sticky);
}

void CMainFrame::SetPinTracks(bool pin)
{
    controller::GetSettings().SetPinTracks(pin);
}

void CMainFrame::SetTracksVolumeMode(bool mode)
{
    controller::GetSettings().SetTracksVolumeMode(mode);
    // The volume display is part of the drawn tracks, so the timeline has to be painted again.
    ScheduleTimelineRepaint();
}

void CMainFrame::RefreshCheckBoxes()
{
    // The settings are the source of truth and the boxes merely mirror them. Either box may be
    // missing.
    const CSettings& settings = controller::GetSettings();
    if (slidesCheck_)
        slidesCheck_->SetCheck(settings.GetShowThumbnails());
    if (notesCheck_)
        notesCheck_->SetCheck(settings.GetShowNotes());
}

// Common guard of the four mode commands: without a presentation nothing is started. The argument
// names the controller method to call.
void CMainFrame::RunMode(void (IMediaController::*start)())
{
    if (HasPresentation())
        (controller::CEditor::Instance().GetMediaController().*start)();
}

void CMainFrame::StartSync()
{
    RunMode(&IMediaController::StartSync);
}

void CMainFrame::StartSlideSync()
{
    RunMode(&IMediaController::StartSlideSync);
}

void CMainFrame::StartSyncRecordAudio()
{
    RunMode(&IMediaController::StartSyncRecordAudio);
}

void CMainFrame::StartSyncRecordVideo()
{
    RunMode(&IMediaController::StartSyncRecordVideo);
}

void CMainFrame::ShowImportError()
{
    ::MessageBoxW(m_hWnd, Translate(L"TQ_IMPORT_ERROR_MESSAGE").c_str(), AppTitle(), MB_OK | MB_ICONERROR);
}

void CMainFrame::ImportAudio()
{
    if (!HasPresentation())
        return;
    try {
        CMediaImporter importer;
        // A failed import is reported to the user and goes no further, so the exception does not
        // reach the message loop.
        importer.ImportAudio(m_hWnd);
    } catch (const std::exception&) {
        ShowImportError();
    }
    UpdateScaleIndicator();
}

void CMainFrame::ImportVideo()
{
    if (!HasPresentation())
        return;
    try {
        CMediaImporter importer;
        importer.ImportVideo(m_hWnd);
    } catch (const std::exception&) {
        ShowImportError();
    }
}

void CMainFrame::ShowOptions()
{
    CSettings& settings = controller::GetSettings();
    // Stored before the dialog opens so that a cancel can load this state back. Without it, Load
    // would also undo options changed earlier in the window but not yet written.
    settings.Save();
    COptionsDlgController dialogController(&settings);
    COptionsDlg dialog(&dialogController);
    if (dialog.DoModal(m_hWnd) == IDOK)
        settings.Save();
    else
        settings.Load();
    // The record buttons are checked again in either case, whether the dialog was confirmed or
    // cancelled.
    UpdateRecordButtons();
}

void CMainFrame::OnSaveAndClose()
{
    // A run that records or syncs must end before its edits are saved.
    StopEverything();
    // A failed save leaves the window open with its history intact, so the edits can still be
    // undone or saved again.
    if (!SaveDocument())
        return;
    controller::CEditor::Instance().GetCommands().Clear();
    OnHistoryChanged();
    // Posted, so OnClose runs after this handler has returned and goes through its usual check for
    // unsaved changes.
    PostMessage(WM_CLOSE);
}

void CMainFrame::OnHelp()
{
    const std::wstring url = Translate(L"TQ_HELP_URL");
    // The address comes from the language file: only a web page may be opened.
    if (shell::IsWebUrl(url))
        ::ShellExecuteW(m_hWnd, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CMainFrame::OnDelete()
{
    // The Delete key arrives whatever the button shows; a recording writes into these tracks.
    if (IsEditorIdle())
        timelinePane_.DeleteSelectedClips();
}

void CMainFrame::OnNextAnimation()
{
    timelinePane_.GetSlidesController().SetNextAnimation();
}

void CMainFrame::OnNextSlide()
{
    timelinePane_.GetSlidesController().SetNextSlide();
}

void CMainFrame::AfterZoom()
{
    // Shared ending of the zoom commands: slider and percentage first, then the timeline itself.
    UpdateScaleIndicator();
    timelinePane_.Repaint();
}

void CMainFrame::ZoomIn(int anchorMode)
{
    ITimelineViewInfo* info = GetTimelineInfo();
    // At the limit nothing is changed or repainted.
    if (!info || !info->CanZoomIn())
        return;
    info->ZoomIn(anchorMode);
    AfterZoom();
}

void CMainFrame::ZoomOut(int anchorMode)
{
    ITimelineViewInfo* info = GetTimelineInfo();
    if (!info || !info->CanZoomOut())
        return;
    info->ZoomOut(anchorMode);
    AfterZoom();
}

void CMainFrame::ZoomToAll()
{
    ITimelineViewInfo* info = GetTimelineInfo();
    if (!info || !HasPresentation())
        return;
    info->SetZoomLevel(0, 1);
    AfterZoom();
}

void CMainFrame::ZoomToSlide()
{
    ITimelineViewInfo* info = GetTimelineInfo();
    const int slide =
        controller::FindSlideIndexAtTime(controller::CEditor::Instance().GetPresentationCursor().GetPosition(), true);
    // A negative index means that no slide lies at the cursor.
    if (!info || slide < 0)
        return;
    info->ZoomToSlide(slide);
    AfterZoom();
    ScheduleTimelineRepaint();
}

void CMainFrame::OnZoomSlider(std::uint32_t level)
{
    ITimelineViewInfo* info = GetTimelineInfo();
    if (!info || !HasPresentation())
        return;
    info->SetZoomLevel(level, 0);
    AfterZoom();
}

void CMainFrame::OnZoomSliderCommand()
{
    // The slider position is used directly as the zoom level, just as UpdateScaleIndicator writes
    // the level back as the position.
    if (zoomSlider_)
        OnZoomSlider(static_cast<std::uint32_t>(zoomSlider_->GetPos()));
}

std::wstring CMainFrame::GetScaleText() const
{
    // Both a missing label and a label without text give an empty string.
    return scaleLabel_ && scaleLabel_->GetText() ? std::wstring(scaleLabel_->GetText()) : std::wstring();
}

void CMainFrame::UpdateScaleIndicator()
{
    ITimelineViewInfo* info = GetTimelineInfo();
    if (!info || !scaleLabel_)
        return;
    // Keeps the slider in step when the zoom came from the wheel or a button.
    if (zoomSlider_)
        zoomSlider_->SetPos(static_cast<int>(info->GetZoomLevel()), TRUE);
    // Rounded to the nearest whole percent: a factor of 1.5 shows 150%, and 0.333 shows 33%.
    const long percent = std::lround(info->GetZoomFactor() * 100.0);
    scaleLabel_->SetText((std::to_wstring(percent) + L"%").c_str());
    // The text can change its width, for example from 50% to 100%, so the bar is laid out again
    // before it is redrawn.
    statusBar_.RecalcLayout();
    statusBar_.Invalidate();
}

BOOL CMainFrame::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    CWnd& timeline = timelinePane_.GetTimelineWnd();
    ITimelineViewInfo* info = GetTimelineInfo();
    if (!HasPresentation() || !info || !timeline.GetSafeHwnd())
        return CAcceleratorKeysHandler::OnMouseWheel(flags, delta, point);
    CRect area;
    timeline.GetWindowRect(&area);
    // The wheel message gives the point in screen coordinates, which is why it is compared with
    // the window rectangle and not the client one. Outside the timeline the wheel keeps its
    // default behaviour.
    if (!area.PtInRect(point))
        return CAcceleratorKeysHandler::OnMouseWheel(flags, delta, point);
    if (flags & MK_SHIFT) {
        // Scrolling by hand takes the view away from the cursor, so following is turned off until
        // a navigation key restores it.
        controller::GetSettings().SetFollowCursor(false);
        CRect client;
        timeline.GetClientRect(&client);
        // One notch scrolls a tenth of the visible time: at scale 20 and a width of 800 pixels
        // that is 1600. Only the sign of delta counts, not its size.
        const int step = static_cast<int>(info->GetScale()) * client.Width() / 10;
        info->ScrollBy(delta > 0 ? -step : step, true);
        info->Invalidate();
    } else if (delta > 0) {
        ZoomIn(3);
    } else {
        ZoomOut(3);
    }
    return TRUE;
}

} // namespace libtamberly
