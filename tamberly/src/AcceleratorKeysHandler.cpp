/*
 * Turns the editor's keyboard commands into playback control and cursor moves. The message map
 * routes the navigation keys to OnNavigate, which first asks a table keyed by editor state whether
 * the key is allowed. In ordinary states the cursor mover does the move, while in sync states a
 * slide key steps the running session through the sync controller instead. Play and stop split the
 * same way, so the editor state, read afresh for each command, decides who acts. A derived frame
 * has to supply the timeline view through GetTimelineInfo.
 */
#include <tamberly/AcceleratorKeysHandler.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TimeRulerStep.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlides.h>

#include <mfc/msg_map.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

// Play, stop and the two slide keys branch on this test. It accepts 1 and 8 to 13: state 8 passes,
// 7 and 14 do not.
bool IsSyncState(unsigned int state)
{
    return state == 1 || (state >= 8 && state <= 13);
}

BEGIN_MESSAGE_MAP(CAcceleratorKeysHandler, CFrameWndEx)
ON_COMMAND(ID_PLAY_PAUSE, &CAcceleratorKeysHandler::PlayPauseCommand)
ON_COMMAND(ID_STOP, &CAcceleratorKeysHandler::StopCommand)
ON_COMMAND(ID_DELETE_TRACKS, &CAcceleratorKeysHandler::DeleteCommand)
ON_COMMAND(ID_OPEN_PRESENTATION, &CAcceleratorKeysHandler::OpenCommand)
ON_COMMAND(ID_SAVE_AND_CLOSE, &CAcceleratorKeysHandler::SaveAndCloseCommand)
ON_COMMAND(ID_NEXT_ANIMATION, &CAcceleratorKeysHandler::NextAnimationCommand)
ON_COMMAND(ID_NEXT_SLIDE, &CAcceleratorKeysHandler::NextSlideCommand)
ON_COMMAND(ID_HELP_KEY, &CAcceleratorKeysHandler::HelpCommand)
ON_COMMAND(ID_HELP_BUTTON, &CAcceleratorKeysHandler::HelpCommand)
ON_COMMAND_EX(ID_CURSOR_LEFT, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_CURSOR_RIGHT, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_HALF_STEP_FORWARD, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_HALF_STEP_BACK, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_PREVIOUS_SLIDE_START, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_NEXT_SLIDE_START, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_PREVIOUS_STEP, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_NEXT_STEP, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_TIMELINE_START, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_TIMELINE_END, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_PREVIOUS_TRACK_EDGE, &CAcceleratorKeysHandler::OnNavigate)
ON_COMMAND_EX(ID_NEXT_TRACK_EDGE, &CAcceleratorKeysHandler::OnNavigate)
END_MESSAGE_MAP()

CAcceleratorKeysHandler::CAcceleratorKeysHandler()
    : media_(&controller::CEditor::Instance().GetMediaController()),
      sync_(&controller::CEditor::Instance().GetSyncController()), state_(&controller::CEditor::Instance().GetState())
{
    // These three loops fill the table for states 0 to 13; a state above that has no entry and so
    // allows no navigation key.
    const std::set<UINT> all = {
        ID_CURSOR_LEFT,          ID_CURSOR_RIGHT,     ID_HALF_STEP_FORWARD,   ID_HALF_STEP_BACK,
        ID_PREVIOUS_SLIDE_START, ID_NEXT_SLIDE_START, ID_PREVIOUS_STEP,       ID_NEXT_STEP,
        ID_TIMELINE_START,       ID_TIMELINE_END,     ID_PREVIOUS_TRACK_EDGE, ID_NEXT_TRACK_EDGE};
    const std::set<UINT> slides = {ID_PREVIOUS_SLIDE_START, ID_NEXT_SLIDE_START};
    for (unsigned int state : {0u, 2u, 3u})
        navigation_[state] = all;
    // These are exactly the states IsSyncState accepts. A key added here besides the two slide
    // keys would reach the cursor mover during a session, because OnNavigate sends just those two
    // to StepSession.
    for (unsigned int state : {1u, 8u, 9u, 10u, 11u, 12u, 13u})
        navigation_[state] = slides;
    for (unsigned int state : {4u, 5u, 6u, 7u})
        navigation_[state] = {};
}

ITimelineViewInfo* CAcceleratorKeysHandler::GetTimelineInfo()
{
    // OnNavigate calls this for each key it lets through, even those that need no view, so a
    // derived class without an override throws on all of them. An override may return null.
    throw std::logic_error("CAcceleratorKeysHandler::GetTimelineInfo() must be implement at derived class");
}

HACCEL CAcceleratorKeysHandler::GetDefaultAccelerator()
{
    // The setting is read on each call, so switching it takes effect without reloading the table.
    // With a null table the frame translates no accelerator keys.
    return controller::CEditor::Instance().GetSettings().GetAcceleratorsEnabled() ? m_hAccelTable : nullptr;
}

bool CAcceleratorKeysHandler::IsNavigationAllowed(unsigned int state, UINT command) const
{
    // A state missing from the table and a state with an empty set both refuse the key.
    const auto found = navigation_.find(state);
    return found != navigation_.end() && found->second.count(command) != 0;
}

void CAcceleratorKeysHandler::OnPlayPause()
{
    if (IsSyncState(state_->Get()))
        sync_->Toggle();
    else
        media_->PlayPause();
}

void CAcceleratorKeysHandler::OnStop()
{
    // An idle session has no pass to end, so the stop then goes to the media controller even in a
    // sync state.
    if (IsSyncState(state_->Get()) && !sync_->IsIdle())
        sync_->StopPass();
    else
        media_->Stop(false);
}

BOOL CAcceleratorKeysHandler::OnNavigate(UINT command)
{
    controller::CEditor& editor = controller::CEditor::Instance();
    const unsigned int state = state_->Get();
    // TRUE tells the command routing that the key was handled, so a refused key is swallowed here
    // and not offered to another handler.
    if (!IsNavigationAllowed(state, command) || !editor.GetPresentation())
        return TRUE;
    // Shift and the mouse wheel turn following off to scroll freely; a navigation key turns it
    // back on.
    editor.GetSettings().SetFollowCursor(true);
    const std::uint32_t current = mover_.GetTarget();
    std::uint32_t target = current;
    ITimelineViewInfo* info = GetTimelineInfo();
    const std::uint32_t scale = info ? info->GetScale() : 1;
    // Evaluated for the two half-step keys alone. Without a view it falls back to the whole
    // timeline and scale 1. The shift halves and rounds down: a 5 ms ruler step moves by 2 ms.
    const auto halfStep = [&] {
        return CTimeRulerStep(info ? info->GetDuration() : controller::GetTimelineDuration(), scale).GetStepMs() >> 1;
    };
    // Signed, so a step left near the start goes below zero before clamping instead of wrapping:
    // 100 minus 250 is -150, not a huge position.
    const int at = static_cast<int>(current);
    // Keys whose target the mover finds.
    static const std::map<UINT, unsigned int> kinds = {
        {ID_TIMELINE_START, ICursorMover::kTimelineStart},
        {ID_TIMELINE_END, ICursorMover::kTimelineEnd},
        {ID_PREVIOUS_TRACK_EDGE, ICursorMover::kPreviousTrackEdge},
        {ID_NEXT_TRACK_EDGE, ICursorMover::kNextTrackEdge},
        {ID_NEXT_STEP, ICursorMover::kNextSlideMark},
        {ID_PREVIOUS_STEP, ICursorMover::kPreviousSlideMark},
    };
    // The pixel and half-step keys only compute a target here and are moved after the switch; the
    // others move at once and leave target untouched.
    switch (command) {
    case ID_CURSOR_LEFT:
        target = controller::ClampTimelinePosition(at - kCursorStepPixels * static_cast<int>(scale));
        break;
    case ID_CURSOR_RIGHT:
        target = controller::ClampTimelinePosition(at + kCursorStepPixels * static_cast<int>(scale));
        break;
    case ID_HALF_STEP_BACK:
        target = controller::ClampTimelinePosition(at - static_cast<int>(halfStep()));
        break;
    case ID_HALF_STEP_FORWARD:
        target = controller::ClampTimelinePosition(at + static_cast<int>(halfStep()));
        break;
    case ID_PREVIOUS_SLIDE_START:
        if (IsSyncState(state))
            StepSession(-1);
        else
            mover_.Navigate(state == 2 ? ICursorMover::kPreviousSlide : ICursorMover::kSlideStart, false, true);
        break;
    case ID_NEXT_SLIDE_START:
        if (IsSyncState(state))
            StepSession(1);
        else
            mover_.Navigate(ICursorMover::kNextSlide, false, true);
        break;
    default:
        if (const auto kind = kinds.find(command); kind != kinds.end())
            mover_.Navigate(kind->second, false, true);
        break;
    }
    // Equal values mean the key was already served in the switch, or that clamping at an end left
    // nothing to move.
    if (target != current)
        mover_.MoveTo(target, false, true);
    mover_.SetLazy(false);
    return TRUE;
}

void CAcceleratorKeysHandler::StepSession(int delta)
{
    const int index = controller::FindSlideIndexAtTime(mover_.GetTarget(), true);
    const auto presentation = controller::CEditor::Instance().GetPresentation();
    if (index < 0 || sync_->IsIdle() || !presentation)
        return;
    // The index is held within 0 and count - 1. With 10 slides, a step forward from index 9 gives
    // 10 and is cut back to 9, so the session is sent to the last slide again.
    const int count = static_cast<int>(presentation->GetSlides()->GetCount());
    if (count == 0)
        return;
    sync_->GotoSlide(std::max(0, std::min(index + delta, count - 1)));
}

} // namespace libtamberly
