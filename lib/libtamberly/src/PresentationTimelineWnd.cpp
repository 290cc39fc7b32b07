/*
 * Drives the timeline window: it paints the ruler, slide strip, audio row and video row into a
 * back buffer, and routes mouse input to whichever of them lies under the pointer. A press that a
 * listener takes makes that listener active_ until the release; presses nobody takes, and presses
 * near the cursor line, move the presentation cursor through cursorMover_. Timeline and cursor
 * listeners registered in OnCreate refresh duration, rows and scroll position, and OnDestroy must
 * remove them because they capture this. Times become pixels through utils_, so zoom, scroll bar
 * and hit tests depend on the same view state.
 */
#include <libtamberly/PresentationTimelineWnd.h>

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioTracksVizualizer.h>
#include <libtamberly/ControlsStateDispatcher.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ICursorMover.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ITrackVizualizer.h>
#include <libtamberly/ITracksVizualizer.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TimelineController.h>
#include <libtamberly/VideoTracksVizualizer.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTrack.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/thread.h>

#include <algorithm>
#include <cstdlib>

namespace libtamberly {

// Messages not listed here fall through to the map of CScrollableWnd.
BEGIN_MESSAGE_MAP(CPresentationTimelineWnd, CScrollableWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
ON_WM_SETCURSOR()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_VIDEO_TRACKS_CHANGED, &CPresentationTimelineWnd::OnVideoTracksMessage)
ON_MESSAGE(WM_AUDIO_TRACKS_CHANGED, &CPresentationTimelineWnd::OnAudioTracksMessage)
END_MESSAGE_MAP()

namespace {

/// Asks the application thread to repaint the timeline soon.
constexpr UINT kRepaintSoon = WM_USER + 3;
constexpr UINT kCursorDragCursor = 425;
constexpr COLORREF kFrameColour = RGB(0x86, 0x85, 0x83);

// Default factory, used when the constructor gets no RowFactory. Both kinds of row keep to the
// same five arguments and dereference the amplitude pool, so the pool has to exist before a row is
// made.
std::unique_ptr<ITracksVizualizer> MakeTrackRow(CPresentationTimelineWnd& window, bool video)
{
    if (video)
        return std::make_unique<CVideoTracksVizualizer>(window, window.GetBitmaps(),
                                                        const_cast<CTracksVizualizerUtils&>(window.GetUtils()),
                                                        *window.GetAmplitudePool(), &window.GetTooltipHolder());
    return std::make_unique<CAudioTracksVizualizer>(window, window.GetBitmaps(),
                                                    const_cast<CTracksVizualizerUtils&>(window.GetUtils()),
                                                    *window.GetAmplitudePool(), &window.GetTooltipHolder());
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative; the low toggle bit alone leaves it positive.
bool IsKeyDown(int key)
{
    return GetKeyState(key) < 0;
}

// Covers 4 to 7 and 10 to 13. States 8 and 9 lie between the two ranges and are left out on
// purpose of the test: PaintCursors gives them a single target marker.
bool IsRecordingState(unsigned int state)
{
    return (state >= 4 && state <= 7) || (state >= 10 && state <= 13);
}

} // namespace

// makeRow lets a caller supply its own rows; it is called once with true for video and once with
// false for audio. Members are built in the order the class declares them, not the order written
// here, so amplitudes_ must be declared before the rows, and the rows before slidesController_,
// which takes their raw pointers.
CPresentationTimelineWnd::CPresentationTimelineWnd(ICursorMover* cursorMover, RowFactory makeRow)
    : rulerPainter_(this), utils_(this), slidesPainter_(this, &postPainter_, &tooltip_), cursorPainter_(this, &utils_),
      amplitudes_(std::make_unique<CAmplitudeThreadsPool>()),
      videoRow_(makeRow ? makeRow(*this, true) : MakeTrackRow(*this, true)),
      audioRow_(makeRow ? makeRow(*this, false) : MakeTrackRow(*this, false)),
      slidesController_(this, audioRow_.get(), videoRow_.get(), this), rulerController_(this), cursorMover_(cursorMover)
{
}

// The rows go before the pool because MakeTrackRow handed them a reference to it. The two raw
// listener pointers are cleared first, since either may point at a row.
CPresentationTimelineWnd::~CPresentationTimelineWnd()
{
    hovered_ = nullptr;
    active_ = nullptr;
    videoRow_.reset();
    audioRow_.reset();
    amplitudes_.reset();
}

// The 100 by 100 rectangle is only a starting size. Later sizes reach the view through OnSize,
// which calls ResizeView.
BOOL CPresentationTimelineWnd::Create(CWnd* parent, DWORD style)
{
    return CWnd::Create(nullptr, L"", style, RECT{0, 0, 100, 100}, parent, kControlId);
}

// Returning -1 makes Windows abandon the creation. The zoom level is applied before the first
// duration is set, and the listeners are added only once the base window exists.
int CPresentationTimelineWnd::OnCreate(LPCREATESTRUCTW create)
{
    if (CScrollableWnd::OnCreate(create) == -1)
        return -1;
    // The first level keeps the user's follow option.
    ApplyZoomLevel(0, GetViewWidth(), 1, false);
    UpdateScrollBar();
    SetDuration(controller::GetTimelineDuration());
    // The cookie is the only handle for removing this listener, so OnDestroy needs it.
    timelineCookie_ =
        controller::CEditor::Instance().GetTimelineController().AddListener([this](const unsigned int& event) {
            switch (event) {
            case controller::TIMELINE_EVENT_COMMAND_ADDED:
                RefreshDuration();
                break;
            case controller::TIMELINE_EVENT_VIDEO_TRACKS_CHANGED:
                OnVideoTracksChanged();
                break;
            case controller::TIMELINE_EVENT_AUDIO_TRACKS_CHANGED:
                OnAudioTracksChanged();
                break;
            case controller::TIMELINE_EVENT_TIMINGS_CHANGED:
                RefreshDurationAndRepaint();
                break;
            case controller::TIMELINE_EVENT_VOLUME_CHANGED:
                RefreshTrackVolumes();
                break;
            default:
                break;
            }
        });
    if (cursorMover_)
        moverCookie_ = cursorMover_->AddListener([this](const unsigned int& target) { FollowCursor(target); });
    // The tooltip is created before the slides controller receives a pointer to it; OnDestroy
    // takes that pointer back.
    tooltip_.Create(this, &slidesController_, &utils_);
    slidesController_.SetTooltip(&tooltip_);
    rulerController_.SetWindow(m_hWnd);
    PublishSelection();
    return 0;
}

// Undoes OnCreate: after this no timeline or cursor event can reach the lambdas that captured
// this. The base handler runs last.
void CPresentationTimelineWnd::OnDestroy()
{
    controller::CEditor::Instance().GetTimelineController().RemoveListener(timelineCookie_);
    timelineCookie_ = 0;
    if (cursorMover_)
        cursorMover_->RemoveListener(moverCookie_);
    moverCookie_ = 0;
    hovered_ = nullptr;
    active_ = nullptr;
    slidesController_.SetTooltip(nullptr);
    CWnd::OnDestroy();
}

// --- presentation and rows -------------------------------------------------

void CPresentationTimelineWnd::LoadPresentation()
{
    // Every pointer into the old content is dropped before the slides and rows are replaced, so no
    // mouse message can reach a stale track or listener.
    SetActiveTrackVizualizer(nullptr);
    hovered_ = nullptr;
    active_ = nullptr;
    ResetView(controller::GetTimelineDuration());
    boost::shared_ptr<libpresentation::IPresentation> presentation;
    // A failed lookup passes null slides.
    slidesController_.SetSlides(controller::GetPresentation(presentation) ? presentation->GetSlides() : nullptr);
    SetDuration(controller::GetTimelineDuration());
    // The zoom level is worked out again before the scroll bar, because UpdateScrollBar reads it
    // to decide whether the bar is enabled.
    UpdateZoomLevelFromScale();
    UpdateScrollBar();
    ResetTracks();
}

// Drops what was cached for the old tracks, first the shared bitmaps and queued amplitude work,
// then each row's own content. The active track painter is cleared first because it belongs to a
// row about to be reset.
void CPresentationTimelineWnd::ResetTracks()
{
    SetActiveTrackVizualizer(nullptr);
    bitmaps_.Clear();
    if (amplitudes_)
        amplitudes_->Clear();
    if (audioRow_)
        audioRow_->Reset();
    if (videoRow_)
        videoRow_->Reset();
}

// Duration, zoom level and scroll bar are updated in this order, since each step uses the result
// of the one before.
void CPresentationTimelineWnd::RefreshDuration()
{
    SetDuration(controller::GetTimelineDuration());
    UpdateZoomLevelFromScale();
    UpdateScrollBar();
}

void CPresentationTimelineWnd::RefreshDurationAndRepaint()
{
    RefreshDuration();
    if (m_hWnd)
        CWnd::Invalidate(TRUE);
}

void CPresentationTimelineWnd::RefreshTrackVolumes()
{
    if (audioRow_)
        audioRow_->RefreshVolumes();
    if (videoRow_)
        videoRow_->RefreshVolumes();
}

// Brings one row in line with the changed track list, then the duration, which the tracks may have
// altered, and last the delete control, as selected tracks may be gone.
void CPresentationTimelineWnd::ResyncRows(bool video)
{
    ITracksVizualizer* row = video ? videoRow_.get() : audioRow_.get();
    if (row) {
        // Forgetting the hovered row makes the next mouse move look it up again through
        // ListenerAtPoint.
        if (hovered_ == row)
            hovered_ = nullptr;
        row->Update();
    }
    RefreshDurationAndRepaint();
    PublishSelection();
}

void CPresentationTimelineWnd::OnAudioTracksChanged()
{
    ResyncRows(false);
}

void CPresentationTimelineWnd::OnVideoTracksChanged()
{
    ResyncRows(true);
}

// SendMessage waits for the parent to finish, so the parent handles the change after this window's
// row is already up to date.
LRESULT CPresentationTimelineWnd::OnVideoTracksMessage(WPARAM, LPARAM)
{
    OnVideoTracksChanged();
    // The tools beside the rows (the header's mute pairs) follow the tracks too.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_VIDEO_TRACKS_CHANGED);
    return 0;
}

LRESULT CPresentationTimelineWnd::OnAudioTracksMessage(WPARAM, LPARAM)
{
    OnAudioTracksChanged();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_AUDIO_TRACKS_CHANGED);
    return 0;
}

bool CPresentationTimelineWnd::HasSelectedTracks() const
{
    return (audioRow_ && audioRow_->GetSelectedCount() != 0) || (videoRow_ && videoRow_->GetSelectedCount() != 0);
}

// Enables the delete control only while a track row has a selection. Call it after anything that
// can change the selection; selected slides don't count.
void CPresentationTimelineWnd::PublishSelection()
{
    CControlsStateDispatcher::Instance().NotifyEnable(CControlsStateDispatcher::kDeleteClipsControlId,
                                                      HasSelectedTracks());
}

// Deletes the selected audio clips, or the video clips when no audio is selected. With nothing
// selected it returns before touching any state.
void CPresentationTimelineWnd::DeleteSelectedClips()
{
    auto& timeline = controller::CEditor::Instance().GetTimelineController();
    // The selection is copied into local vectors, so the loop below doesn't walk a list that a row
    // changes when a deletion brings a track event back to ResyncRows.
    const auto audio = audioRow_ ? audioRow_->GetSelectedTracks() : std::vector<libpresentation::media::IMediaTrack*>{};
    const auto video = videoRow_ ? videoRow_->GetSelectedTracks() : std::vector<libpresentation::media::IMediaTrack*>{};
    // Pressing in one track row clears the other, so one row holds the selection.
    const bool deleteAudio = !audio.empty();
    const auto& tracks = deleteAudio ? audio : video;
    if (tracks.empty())
        return;
    const auto deleteOne = [&](libpresentation::media::IMediaTrack* track) {
        if (deleteAudio) {
            if (auto* audioTrack = dynamic_cast<libpresentation::media::IAudioTrack*>(track))
                timeline.DeleteAudioTrack(audioTrack);
        } else if (auto* videoTrack = dynamic_cast<libpresentation::media::IVideoTrack*>(track)) {
            timeline.DeleteVideoTrack(videoTrack);
        }
    };
    // The active listener, hovered listener and track painter are let go before any track is
    // destroyed.
    active_ = nullptr;
    hovered_ = nullptr;
    SetActiveTrackVizualizer(nullptr);
    if (tracks.size() == 1) {
        deleteOne(tracks.front());
    } else {
        // Several deletions are wrapped in one named operation, closed by End(); a single clip is
        // deleted without the wrapper.
        controller::CTrackOperation operation(timeline, deleteAudio ? L"Delete Audio Clips" : L"Delete Video Clips");
        for (auto* track : tracks)
            deleteOne(track);
        operation.End();
    }
    PublishSelection();
}

// --- view state hooks -------------------------------------------------------

int CPresentationTimelineWnd::GetViewWidth() const
{
    if (!m_hWnd)
        return 0;
    RECT client{};
    GetClientRect(&client);
    return client.right - client.left;
}

std::uint32_t CPresentationTimelineWnd::GetCursorTime() const
{
    return controller::CEditor::Instance().GetPresentationCursor().GetPosition();
}

// Gives the pointer's client x. When there is no window or the pointer is outside the client area
// it returns false and leaves x untouched.
bool CPresentationTimelineWnd::GetPointerX(int& x) const
{
    if (!m_hWnd)
        return false;
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(&pointer);
    RECT client{};
    GetClientRect(&client);
    if (!PtInRect(&client, pointer))
        return false;
    x = pointer.x;
    return true;
}

// Changes the stored setting itself, so the option stays off until something sets it again.
void CPresentationTimelineWnd::SwitchFollowOff()
{
    controller::GetSettings().SetFollowCursor(false);
}

// Mirrors the visible time range in the horizontal bar, measured in pixels at the current scale.
// It has to run after every change of duration, zoom or scroll position.
void CPresentationTimelineWnd::UpdateScrollBar()
{
    if (!m_hWnd)
        return;
    const int limitPx = utils_.PixelsOfDuration(static_cast<int>(GetScrollLimit()));
    const int posPx = utils_.PixelsOfDuration(static_cast<int>(GetViewStart()));
    const int endPx = utils_.PixelsOfDuration(static_cast<int>(GetViewEnd()));
    // The range covers whichever is longer, the scroll limit or the visible end, and is at least 1
    // so an empty timeline still gives a valid range. With limitPx 1000, posPx 300 and endPx 800
    // the range is 0 to 1000 and the page is 500.
    const int rangeMax = std::max({limitPx, endPx, 1});
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, rangeMax, 0, posPx, 0};
    info.nPage = static_cast<UINT>(std::max(0, std::min(endPx - posPx, rangeMax)));
    SetScrollInfo(SB_HORZ, &info, TRUE);
    CScrollableWnd::SetScrollPos(posPx);
    // The bar is disabled only when the view is at the start and the zoom level is 0.
    EnableScrollBar(SB_HORZ, posPx != 0 || GetZoomLevel() != 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CPresentationTimelineWnd::OnZoomChanged()
{
    RequestRepaint();
}

void CPresentationTimelineWnd::RefreshZoomDisplay()
{
    if (IMainWindowLink* link = GetMainWindowLink())
        link->RefreshZoomDisplay();
}

// start and end are written only on success. The index is checked for being negative before the
// cast to unsigned, which would otherwise turn -1 into a huge number.
bool CPresentationTimelineWnd::GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const
{
    boost::shared_ptr<libpresentation::IPresentation> presentation;
    if (!controller::GetPresentation(presentation) || slideIndex < 0)
        return false;
    const libpresentation::ISlides* slides = presentation->GetSlides();
    if (!slides || static_cast<unsigned int>(slideIndex) >= slides->GetCount())
        return false;
    const libpresentation::ISlide& slide = slides->GetSlide(static_cast<unsigned int>(slideIndex));
    start = slide.GetStartTime();
    end = slide.GetEndTime();
    return true;
}

// The message goes to the calling thread's queue without a window handle, so DispatchMessage won't
// deliver it to a window procedure; the thread's message loop has to recognise it. OnPaint uses it
// to ask for another pass without invalidating while it paints.
void CPresentationTimelineWnd::RequestRepaint() const
{
    PostThreadMessageW(GetCurrentThreadId(), kRepaintSoon, 0, 0);
}

// --- painting ----------------------------------------------------------------

int CPresentationTimelineWnd::GetVideoTop() const
{
    return kTracksTop + (controller::GetSettings().GetShowAudio() ? kAudioHeight : 0);
}

// Draws everything except the cursors into the back buffer and copies it to the window in one go.
// Before each part the viewport origin is moved to that part's top, so the painters work in
// coordinates that start at 0.
void CPresentationTimelineWnd::OnPaint()
{
    CPaintDC paintDC(this);
    RECT client{};
    GetClientRect(&client);
    CDC* dc = backBuffer_.GetMemoryDC(&paintDC, client);
    dc->FillSolidRect(&client, RGB(0xFF, 0xFF, 0xFF));
    const CPoint origin = dc->GetViewportOrg();
    const CSettings& settings = controller::GetSettings();
    const bool showAudio = settings.GetShowAudio();
    const bool showVideo = settings.GetShowVideo();
    bool complete = true;

    dc->SetViewportOrg(0, 0);
    const RECT ruler{client.left, 0, client.right, kRulerHeight};
    rulerPainter_.Draw(*dc, ruler);
    // The same colour for both edges turns the 3D rectangle into a plain one-pixel frame.
    dc->Draw3dRect(&ruler, kFrameColour, kFrameColour);

    dc->SetViewportOrg(0, kSlidesTop);
    const RECT strip{client.left, 1, client.right, kSlidesHeight - 1};
    // The slides painter also gets a taller rectangle that reaches down over the track rows
    // currently shown.
    const RECT full{client.left, 0, client.right,
                    kSlidesHeight + (showAudio ? kAudioHeight : 0) + (showVideo ? kVideoHeight : 0)};
    slidesPainter_.Draw(slidesController_.GetSlides(), *dc, strip, full, slidesController_.GetDragState());
    const RECT slidesFrame{client.left, 0, client.right, kSlidesHeight};
    dc->Draw3dRect(&slidesFrame, kFrameColour, kFrameColour);
    dc->SetViewportOrg(origin);

    int y = kTracksTop;
    if (showAudio && audioRow_) {
        dc->SetViewportOrg(0, y);
        // Draw stands on the left of && so that it runs even when complete is already false. A
        // false result from either row leads to one more repaint request below.
        complete = audioRow_->Draw(*dc, RECT{client.left, 2, client.right, kAudioHeight - 2}) && complete;
        const RECT frame{client.left, -2, client.right, kAudioHeight};
        dc->Draw3dRect(&frame, kFrameColour, kFrameColour);
        dc->SetViewportOrg(origin);
        y += kAudioHeight;
    }
    if (showVideo && videoRow_) {
        dc->SetViewportOrg(0, y);
        complete = videoRow_->Draw(*dc, RECT{client.left, 2, client.right, kVideoHeight - 2}) && complete;
        const RECT frame{client.left, -1, client.right, kVideoHeight + 1};
        dc->Draw3dRect(&frame, kFrameColour, kFrameColour);
        dc->SetViewportOrg(origin);
    }
    if (!complete)
        RequestRepaint();
    // Runs after all rows, so what the slides painter left with postPainter_ lies above them.
    postPainter_.Draw(*dc);
    backBuffer_.Flush();
    // The cursor painter isn't given the buffer's DC, so it must run after Flush, or the copied
    // buffer would cover the lines.
    PaintCursors();
}

// Picks the markers by editor state: one cursor in 0, 2 and 3, a start marker plus the target in
// 1, the target alone in 8 and 9, and start plus head while recording.
void CPresentationTimelineWnd::PaintCursors()
{
    auto& editor = controller::CEditor::Instance();
    // The mover's target is preferred to the editor's position, so the line is drawn where
    // IsNearCursorLine tests for it.
    const unsigned int state = editor.GetState().Get();
    const std::int64_t target = cursorMover_ ? static_cast<std::int64_t>(cursorMover_->GetTarget())
                                             : static_cast<std::int64_t>(GetCursorTime());
    if (state == 0 || state == 2 || state == 3) {
        cursorPainter_.Draw(target, CCursorVizualizer::kCursor);
    } else if (state == 1) {
        // lastIdleCursor_ was last stored in state 0, so here it marks where the cursor stood
        // before the editor left that state.
        cursorPainter_.Draw(lastIdleCursor_, CCursorVizualizer::kRecordStart);
        cursorPainter_.Draw(target, CCursorVizualizer::kTarget);
    } else if (state == 8 || state == 9) {
        cursorPainter_.Draw(target, CCursorVizualizer::kTarget);
    } else if (IsRecordingState(state)) {
        // Markers only while a recorder runs: between the state change and the
        // recorder's start there is none.
        if (const IMediaRecorder* recorder = editor.GetRecordController().GetRecorder(IRecordController::kRecordAny)) {
            const std::int64_t start = recorder->GetStartTime();
            cursorPainter_.Draw(start, CCursorVizualizer::kRecordStart);
            // The head is the start plus the elapsed time: a recording that began at 5000 and has
            // run for 1200 ms shows it at 6200.
            cursorPainter_.Draw(start + recorder->GetElapsedMs(), CCursorVizualizer::kRecordHead);
        }
        // The duration is read again at each paint while recording, so the scroll range keeps up
        // with a growing timeline.
        SetDuration(controller::GetTimelineDuration());
        UpdateScrollBar();
    }
}

// --- the cursor -------------------------------------------------------------

void CPresentationTimelineWnd::FollowCursor(std::uint32_t position)
{
    if (!m_hWnd)
        return;
    if (!utils_.IsTimeVisible(static_cast<int>(position))) {
        const unsigned int state = controller::CEditor::Instance().GetState().Get();
        if (state != 0 && !controller::GetSettings().GetFollowCursor()) {
            RequestRepaint();
            return;
        }
        // Centred while playback is paused, else 50 pixels from the left edge.
        ScrollTo(state == 3 ? 2 : 1, position, true);
    }
    RequestRepaint();
}

void CPresentationTimelineWnd::OnCursorChanged(unsigned int position)
{
    // Positions reported in other states are not stored, so the start marker of state 1 stays put
    // while the cursor runs.
    if (controller::CEditor::Instance().GetState().Get() == 0)
        lastIdleCursor_ = position;
    FollowCursor(position);
    if (m_hWnd)
        CWnd::Invalidate(TRUE);
}

// On entering one of the listed states, brings an off-screen cursor back to the centre, whatever
// the follow option says. A cursor already in view causes no scroll.
void CPresentationTimelineWnd::OnStateChanged(unsigned int state)
{
    if (!m_hWnd)
        return;
    const std::uint32_t cursor = GetCursorTime();
    if (utils_.IsTimeVisible(static_cast<int>(cursor)))
        return;
    if (state == 0 || state == 3 || state == 5 || state == 7 || state == 11 || state == 13) {
        ScrollTo(2, cursor, true);
        CWnd::Invalidate(TRUE);
    }
}

// Only x is compared, so the line can be grabbed at any height, over the ruler and the rows alike.
// The tolerance is inclusive on both sides.
bool CPresentationTimelineWnd::IsNearCursorLine(int x) const
{
    const std::uint32_t cursor = cursorMover_ ? cursorMover_->GetTarget() : GetCursorTime();
    return std::abs(x - utils_.XAtTime(static_cast<int>(cursor))) <= kCursorLineTolerance;
}

bool CPresentationTimelineWnd::CanMoveCursor() const
{
    // The rows' own rule: a presentation is open and the editor is idle or plays back.
    return slidesController_.IInputListenerImpl::IsEnabled();
}

// Does nothing while the cursor may not move or there is no mover.
void CPresentationTimelineWnd::MoveCursorToPoint(const POINT& point, bool snap)
{
    if (!CanMoveCursor() || !cursorMover_)
        return;
    static const HCURSOR dragCursor = LoadProgramCursor(kCursorDragCursor, IDC_SIZEWE);
    // Windows sends no WM_SETCURSOR while the mouse is captured, so the shape is set here during a
    // drag.
    SetCursor(dragCursor);
    // A point past the end is held at the duration.
    std::uint32_t time = std::min(static_cast<std::uint32_t>(utils_.TimeAtX(point.x)), GetDuration());
    if (snap)
        time = SnapTime(point, time);
    // OnMouseMove clears immediate_ before it gets here, so drag steps pass false, while presses
    // and releases pass true. The flag is raised again after each use.
    cursorMover_->MoveTo(time, immediate_, false);
    immediate_ = true;
}

// Returns the nearby edge that the point belongs to, or the given time unchanged. It reads
// active_, so callers must not clear that first.
std::uint32_t CPresentationTimelineWnd::SnapTime(const POINT& point, std::uint32_t time) const
{
    if (active_ != &slidesController_) {
        const ITrackVizualizer* painter = GetActiveTrackVizualizer();
        if (!painter)
            return time;
        RECT client{};
        GetClientRect(&client);
        RECT track{};
        painter->GetRect(track, client);
        RECT edge{};
        painter->GetLeftHandleRect(edge, track);
        // The handle ranges include their left edge but not their right, and the left handle is
        // tried first, so it wins where the two overlap on a short track.
        if (point.x >= edge.left && point.x < edge.right)
            return painter->GetTrackStart();
        painter->GetRightHandleRect(edge, track);
        if (point.x >= edge.left && point.x < edge.right)
            return painter->GetTrackEnd();
        return time;
    }
    libpresentation::ISlide* slide = nullptr;
    libpresentation::ISlideAnimationStep* step = nullptr;
    int side = 0;
    switch (slidesController_.HitTest(time, slide, step, side)) {
    case CSlidesController::kHitSlideEnd:
        return slide ? slide->GetEndTime() : time;
    case CSlidesController::kHitStepStart:
        return step ? step->GetStartTime() : time;
    case CSlidesController::kHitTransitionEnd:
        // A slide that starts at 4000 with a transition of 700 snaps to 4700.
        return slide ? slide->GetStartTime() + slide->GetTransitionDuration() : time;
    default:
        return time;
    }
}

// --- mouse routing -------------------------------------------------------------

IInputListener* CPresentationTimelineWnd::ListenerAtPoint(const POINT& point)
{
    RECT client{};
    GetClientRect(&client);
    const auto inBand = [&](int top, int bottom) {
        const RECT band{client.left, top, client.right, bottom};
        return PtInRect(&band, point) != FALSE;
    };
    if (inBand(0, kRulerBandBottom))
        return &rulerController_;
    if (inBand(kSlidesTop, kSlidesTop + kSlidesHeight))
        return &slidesController_;
    const CSettings& settings = controller::GetSettings();
    if (settings.GetShowAudio() && audioRow_ && inBand(kTracksTop, kTracksTop + kAudioHeight))
        return audioRow_.get();
    const int videoTop = GetVideoTop();
    if (settings.GetShowVideo() && videoRow_ && inBand(videoTop, videoTop + kVideoHeight))
        return videoRow_.get();
    return nullptr;
}

// Sends a move to one receiver, in this order: a running cursor drag, the active listener, a new
// cursor drag, the cursor line, then the listener under the pointer.
void CPresentationTimelineWnd::OnMouseMove(UINT flags, CPoint point)
{
    // TrackMouseEvent reports a single leave and then expires, so OnMouseLeave clears the flag and
    // the next move asks again.
    if (!hoverTracking_) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&track);
        hoverTracking_ = true;
    }
    // Windows can send a move although the pointer stayed still; such repeats would only cause
    // needless repaints.
    if (moveSeen_ && flags == lastMoveFlags_ && point.x == lastMove_.x && point.y == lastMove_.y)
        return;
    moveSeen_ = true;
    lastMoveFlags_ = flags;
    lastMove_ = point;
    lastPointer_ = point;
    immediate_ = false;

    if (cursorDrag_) {
        MoveCursorToPoint(point, false);
    } else if (active_) {
        active_->OnMouseMove(flags, point);
    } else if (flags & MK_LBUTTON) {
        MoveCursorToPoint(point, false);
        cursorDrag_ = true;
    } else if (IsNearCursorLine(point.x)) {
        if (hovered_)
            hovered_->OnMouseLeave();
    } else {
        IInputListener* under = ListenerAtPoint(point);
        // The old listener hears of the leave before the new one gets its first move.
        if (under != hovered_ && hovered_)
            hovered_->OnMouseLeave();
        hovered_ = under;
        if (hovered_)
            hovered_->OnMouseMove(flags, point);
    }
    CWnd::Invalidate(TRUE);
}

// Leaves selections in at most the pressed track row. The slides or an empty area clear both rows,
// while the ruler matches no branch and changes nothing.
void CPresentationTimelineWnd::ClearOtherSelections(IInputListener* pressed)
{
    if (pressed == videoRow_.get()) {
        if (audioRow_)
            audioRow_->ClearSelection();
    } else if (pressed == audioRow_.get()) {
        if (videoRow_)
            videoRow_->ClearSelection();
    } else if (pressed == &slidesController_ || pressed == nullptr) {
        if (audioRow_)
            audioRow_->ClearSelection();
        if (videoRow_)
            videoRow_->ClearSelection();
    }
}

// Starts either a cursor drag or a press for the listener under the point. Near the cursor line
// the drag wins, and the listeners and their selections aren't touched.
void CPresentationTimelineWnd::OnLButtonDown(UINT flags, CPoint point)
{
    active_ = nullptr;
    cursorDrag_ = false;
    pressPoint_ = point;
    pressFlags_ = flags;
    immediate_ = true;
    if (IsNearCursorLine(point.x) && CanMoveCursor()) {
        cursorDrag_ = true;
    } else {
        IInputListener* under = ListenerAtPoint(point);
        active_ = under;
        bool taken = false;
        if (active_)
            taken = active_->OnLButtonDown(flags, point);
        // Uses under rather than active_, and runs after the listener's own handler, so the other
        // rows are cleared whether or not the press was taken.
        if (under && under != &rulerController_)
            ClearOtherSelections(under);
        // A refused press leaves active_ null, which lets a later move or the release move the
        // cursor instead.
        if (!taken)
            active_ = nullptr;
        CWnd::Invalidate(TRUE);
    }
    SetFocus();
    // With the capture, moves and the release still arrive when the pointer leaves the window.
    SetCapture();
}

// Ends a cursor drag, or passes the release to the active listener and moves the cursor if that
// listener declines it.
void CPresentationTimelineWnd::OnLButtonUp(UINT flags, CPoint point)
{
    ReleaseCapture();
    pressPoint_ = POINT{0, 0};
    pressFlags_ = 0;
    if (cursorDrag_) {
        // A drag ends exactly where it is dropped, without snapping, and returns before any
        // selection is cleared.
        MoveCursorToPoint(point, false);
        cursorDrag_ = false;
        PublishSelection();
        return;
    }
    IInputListener* released = active_;
    const bool taken = released && released->OnLButtonUp(flags, point);
    // Ctrl, Shift and Alt clicks leave the cursor where it is.
    if (!taken && !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_MENU)) {
        immediate_ = true;
        MoveCursorToPoint(point, controller::GetSettings().GetSnapCursorOnClick());
    }
    // With no active listener, released is null and both track rows lose their selection.
    if (released != &rulerController_)
        ClearOtherSelections(released);
    // Cleared only now because SnapTime, called through MoveCursorToPoint, reads active_.
    active_ = nullptr;
    PublishSelection();
    CWnd::Invalidate(TRUE);
}

// Follows the same priority as OnLButtonDown, so the shape shown matches what a press would do.
// Returning TRUE stops further cursor handling.
BOOL CPresentationTimelineWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    static const HCURSOR dragCursor = LoadProgramCursor(kCursorDragCursor, IDC_SIZEWE);
    POINT screen{};
    GetCursorPos(&screen);
    RECT windowRect{};
    GetWindowRect(&windowRect);
    // The strip at the bottom, as high as a system scroll bar, gets the plain arrow. Both the
    // pointer and the window rectangle are in screen coordinates here.
    if (screen.y >= windowRect.bottom - GetSystemMetrics(SM_CYHSCROLL) && screen.y < windowRect.bottom) {
        SetCursor(arrow);
        return TRUE;
    }
    POINT point = screen;
    ScreenToClient(&point);
    if (IsNearCursorLine(point.x) && CanMoveCursor()) {
        SetCursor(dragCursor);
        return TRUE;
    }
    IInputListener* under = ListenerAtPoint(point);
    if (under && under->OnSetCursor(point))
        return TRUE;
    SetCursor(arrow);
    return TRUE;
}

void CPresentationTimelineWnd::OnMouseLeave()
{
    if (hovered_)
        hovered_->OnMouseLeave();
    hoverTracking_ = false;
    CWnd::Invalidate(FALSE);
}

// Losing the focus ends a cursor drag and is passed on to the ruler, slides and rows, so each can
// drop its own unfinished input.
void CPresentationTimelineWnd::OnKillFocus(CWnd* newWnd)
{
    rulerController_.OnKillFocus();
    slidesController_.OnKillFocus();
    if (audioRow_)
        audioRow_->OnKillFocus();
    if (videoRow_)
        videoRow_->OnKillFocus();
    immediate_ = true;
    cursorDrag_ = false;
    CWnd::OnKillFocus(newWnd);
    CWnd::Invalidate(TRUE);
}

void CPresentationTimelineWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    ResizeView();
}

// Without switching the follow option off, FollowCursor would pull the view back to an off-screen
// cursor outside state 0. The distance is turned into time by the scale: 10 pixels at a scale of
// 20 scroll by 200.
void CPresentationTimelineWnd::OnScrollPixels(int pixels)
{
    controller::GetSettings().SetFollowCursor(false);
    ScrollBy(pixels * static_cast<int>(GetScale()), false);
    CWnd::Invalidate(FALSE);
}

// Tells a dialog manager to hand arrow keys to this window rather than use them to move the focus.
UINT CPresentationTimelineWnd::OnGetDlgCode()
{
    return static_cast<UINT>(DLGC_WANTARROWS);
}

// Relaying to the tooltip doesn't consume the message; the base class still gets it.
BOOL CPresentationTimelineWnd::PreTranslateMessage(MSG* message)
{
    if (IsTooltipInput(message->message))
        tooltip_.RelayEvent(message);
    return CScrollableWnd::PreTranslateMessage(message);
}

// Supplies text on demand when the hover tooltip asks for it, and leaves other notifications to
// the base class.
BOOL CPresentationTimelineWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->code == TTN_GETDISPINFOW && tooltip_.GetHoverTooltip() &&
        header->hwndFrom == tooltip_.GetHoverTooltip()->GetSafeHwnd()) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        POINT pointer{};
        GetCursorPos(&pointer);
        ScreenToClient(&pointer);
        std::wstring description;
        tooltip_.GetTipText(header->idFrom, pointer, tipText_, description);
        tooltip_.GetHoverTooltip()->SetDescription(CString(description.c_str()));
        // The control reads this pointer after the handler returns, so the text lives in the
        // member tipText_; a local string would be gone by then.
        info->lpszText = tipText_.data();
        if (result)
            *result = 0;
        return TRUE;
    }
    return CScrollableWnd::OnNotify(wParam, lParam, result);
}

} // namespace libtamberly
