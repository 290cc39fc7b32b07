/*
 * Draws a plain timeline: a ruler band, numbered slides, optional audio and video rows, and the
 * cursor line on top. The view's start, scale and zoom are kept by inherited methods, and TimeToX
 * uses the first two to turn times into pixels. Track messages lead to RefreshDuration, which
 * reads the duration again, while loading a presentation resets the view. Each change ends in
 * Invalidate, and OnPaint then draws everything afresh from the editor's data.
 */
#include <tamberly_ui/TimelinePlaceholderWnd.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/Settings.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IMediaTrack.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/input.h>

#include <algorithm>
#include <functional>

namespace libtamberly {

namespace {

// Draws one bar per track, with 4 pixels free above and below. A null list draws nothing.
void PaintTracks(CDC& dc, const libpresentation::media::IMediaTracks* tracks, int top, int height, COLORREF colour,
                 const std::function<int(std::uint32_t)>& toX)
{
    if (!tracks)
        return;
    for (unsigned int i = 0; i < tracks->GetCount(); ++i) {
        const auto* track = tracks->GetTrack(i);
        const int left = toX(track->GetStartTime());
        // At least 2 pixels wide, so short tracks stay visible: with toX at 100 units per pixel
        // from 0, start 1000 and duration 10 give 10 for both ends, and the bar runs from 10 to
        // 12.
        const int right = std::max(left + 2, toX(track->GetStartTime() + track->GetDuration()));
        dc.FillSolidRect(left, top + 4, right - left, height - 8, colour);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTimelinePlaceholderWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_MESSAGE(WM_VIDEO_TRACKS_CHANGED, &CTimelinePlaceholderWnd::OnTracksChanged)
ON_MESSAGE(WM_AUDIO_TRACKS_CHANGED, &CTimelinePlaceholderWnd::OnTracksChanged)
END_MESSAGE_MAP()

void CTimelinePlaceholderWnd::LoadPresentation()
{
    ResetView(controller::GetTimelineDuration());
    Invalidate();
}

void CTimelinePlaceholderWnd::RefreshDuration()
{
    // Unlike LoadPresentation, this does not reset the view, so a changed track need not throw the
    // user back to the beginning.
    SetDuration(controller::GetTimelineDuration());
    UpdateZoomLevelFromScale();
    Invalidate();
}

void CTimelinePlaceholderWnd::Invalidate()
{
    // Hides the CWnd method so that callers need not check for a window. FALSE skips erasing,
    // since OnPaint fills the whole client area itself.
    if (GetSafeHwnd())
        CWnd::Invalidate(FALSE);
}

void CTimelinePlaceholderWnd::OnCursorChanged(unsigned int)
{
    Invalidate();
}

LRESULT CTimelinePlaceholderWnd::OnTracksChanged(WPARAM, LPARAM)
{
    RefreshDuration();
    return 0;
}

void CTimelinePlaceholderWnd::OnSize(UINT, int, int)
{
    ResizeView();
    Invalidate();
}

int CTimelinePlaceholderWnd::GetViewWidth() const
{
    if (!GetSafeHwnd())
        return 0;
    CRect client;
    GetClientRect(&client);
    return client.Width();
}

std::uint32_t CTimelinePlaceholderWnd::GetCursorTime() const
{
    return GetCursorObject().GetPosition();
}

bool CTimelinePlaceholderWnd::GetPointerX(int& x) const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    // x is written even when the pointer is outside, where it may be negative or beyond the width;
    // the result tells whether the pointer is inside the client area.
    x = point.x;
    return client.PtInRect(point) != FALSE;
}

void CTimelinePlaceholderWnd::SwitchFollowOff()
{
    controller::GetSettings().SetFollowCursor(false);
}

bool CTimelinePlaceholderWnd::GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const
{
    const auto presentation = controller::CEditor::Instance().GetPresentation();
    // The index counts from 0, so three slides allow 0 to 2. On failure start and end keep their
    // old values.
    if (!presentation || slideIndex < 0 ||
        static_cast<unsigned int>(slideIndex) >= presentation->GetSlides()->GetCount())
        return false;
    const libpresentation::ISlide& slide = presentation->GetSlides()->GetSlide(static_cast<unsigned int>(slideIndex));
    start = slide.GetStartTime();
    end = slide.GetEndTime();
    return true;
}

int CTimelinePlaceholderWnd::TimeToX(std::uint32_t time) const
{
    // The scale is time per pixel, and 0 is taken as 1 to avoid dividing by zero.
    const std::uint32_t scale = GetScale() == 0 ? 1 : GetScale();
    // Signed arithmetic gives times before the view a negative x: time 500 with a view start of
    // 1500 and scale 100 gives -10. Unsigned values would wrap to a huge number.
    return (static_cast<int>(time) - static_cast<int>(GetViewStart())) / static_cast<int>(scale);
}

void CTimelinePlaceholderWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.FillSolidRect(0, 0, client.Width(), kRulerHeight, RGB(233, 236, 241));
    const auto toX = [this](std::uint32_t time) { return TimeToX(time); };
    controller::CEditor& editor = controller::CEditor::Instance();
    const auto presentation = editor.GetPresentation();
    int top = kRulerHeight;
    if (presentation) {
        const libpresentation::ISlides& slides = *presentation->GetSlides();
        for (unsigned int i = 0; i < slides.GetCount(); ++i) {
            const libpresentation::ISlide& slide = slides.GetSlide(i);
            const int left = toX(slide.GetStartTime());
            const int right = toX(slide.GetEndTime());
            // One pixel stays free on each side, so neighbouring slides do not touch: from 10 to
            // 60 the bar starts at 11 and is 48 wide. Very short slides still get 1 pixel.
            dc.FillSolidRect(left + 1, top + 4, std::max(right - left - 2, 1), kSlidesHeight - 8,
                             i % 2 ? RGB(198, 214, 236) : RGB(176, 198, 230));
            CRect label(left + 4, top + 4, right - 2, top + kSlidesHeight - 4);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(40, 40, 40));
            dc.DrawText(std::to_wstring(i + 1), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // Outside the test above, so the rows keep their places when there is no presentation.
    top += kSlidesHeight + 4;
    const CSettings& settings = editor.GetSettings();
    controller::CTimelineController& timeline = editor.GetTimelineController();
    if (settings.GetShowAudio()) {
        if (presentation)
            PaintTracks(dc, timeline.GetAudioTracks().get(), top, kAudioHeight, RGB(120, 170, 110), toX);
        // The row's height counts only while audio is shown; with audio off, the video row moves
        // up into its place.
        top += kAudioHeight;
    }
    if (settings.GetShowVideo() && presentation)
        PaintTracks(dc, timeline.GetVideoTracks().get(), top, kVideoHeight, RGB(200, 150, 90), toX);
    // Drawn last so that the line lies over the ruler, the slides and the tracks.
    const int cursor = toX(GetCursorTime());
    dc.FillSolidRect(cursor, 0, 1, client.Height(), RGB(220, 40, 40));
}

} // namespace libtamberly
