/*
 * Paints one audio or video track of the timeline and turns mouse drags on it into edits. The Draw
 * methods work out a start, an end and a trim start, real or previewed, and Paint draws them
 * through the viewport and adds the overlays. A trim or pan drag leaves the track unchanged: the
 * Commit methods compute the targets again from the press and current times and pass them to the
 * timeline controller. Volume differs, as DrawVolumeDrag changes the track at once and
 * EndVolumeDrag settles the result.
 */
#include <libtamberly/TrackVizualizerImpl.h>

#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/ITrackObjects.h>
#include <libtamberly/ITrackViewPort.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TracksVizualizerUtils.h>
#include <libtamberly/TransparentBitmap.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IVideoTrack.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>

#include <algorithm>
#include <cmath>

namespace libtamberly {

namespace {

/// The colour of a row whose playback volume is 0.
constexpr COLORREF kMutedColour = 0xCCCCCC;
constexpr int kVolumeHandleSize = 11;
constexpr int kVolumeHandleOffset = 13;

std::int64_t LeastTrackWidth()
{
    return controller::GetSettings().GetMinTrackWidth();
}

std::uint32_t ToTime(std::int64_t time)
{
    // Sums are done in signed 64 bits and brought back here: -5 becomes 0, and anything past 32
    // bits becomes UINT32_MAX.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(time, 0, UINT32_MAX));
}

controller::CTimelineController& Timeline()
{
    return controller::CEditor::Instance().GetTimelineController();
}

// Not owned. It serves both audio and video painters, so a painter has to clear it before it dies,
// as the destructor does.
ITrackVizualizer* g_activePainter = nullptr;

} // namespace

ITrackVizualizer* GetActiveTrackVizualizer()
{
    return g_activePainter;
}

void SetActiveTrackVizualizer(ITrackVizualizer* painter)
{
    g_activePainter = painter;
}

template <class Track>
CTrackVizualizerImpl<Track>::CTrackVizualizerImpl(Track& track, const boost::shared_ptr<ITrackViewPort>& viewPort,
                                                  CTracksBitmapsCollection& bitmaps,
                                                  const CTracksVizualizerUtils& utils, CTimelineTooltipHolder* tooltip)
    : track_(&track), viewPort_(viewPort), bitmaps_(&bitmaps), tooltip_(tooltip), utils_(&utils)
{
    RefreshGeometry(true);
    RefreshVolume();
    if (tooltip_)
        toolId_ = static_cast<int>(tooltip_->AddTool(track_));
}

template <class Track>
CTrackVizualizerImpl<Track>::~CTrackVizualizerImpl()
{
    if (IsActive())
        SetActiveTrackVizualizer(nullptr);
    if (tooltip_ && toolId_ >= 0)
        tooltip_->RemoveTool(static_cast<UINT_PTR>(toolId_));
}

template <class Track>
libpresentation::media::IMediaTrack* CTrackVizualizerImpl<Track>::GetTrack() const
{
    return track_;
}

// The trim handles show on the active track alone, and give way while the pointer is on the volume
// line, unless the volume is locked.
template <class Track>
void CTrackVizualizerImpl<Track>::Draw(CDC& dc, const RECT& row)
{
    const bool handles = IsActive() && (IsVolumeLocked() || !hovered_);
    Paint(dc, row, displayStart_, displayEnd_, track_->GetTrimStart(), handles ? HANDLES_NORMAL : HANDLES_NONE);
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawAt(CDC& dc, const RECT& row)
{
    Paint(dc, row, displayStart_, displayEnd_, track_->GetTrimStart(), HANDLES_NONE);
}

// The track keeps its place and length while panning; a different trim start slides the media
// beneath it. The new trim end does not matter for the picture.
template <class Track>
void CTrackVizualizerImpl<Track>::DrawPan(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current)
{
    std::uint32_t trimStart = 0;
    std::uint32_t trimEnd = 0;
    GetPanTarget(press, current, trimStart, trimEnd);
    Paint(dc, row, displayStart_, displayEnd_, trimStart, HANDLES_NONE);
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawTrimStart(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current)
{
    std::uint32_t start = 0;
    std::uint32_t trimStart = 0;
    GetTrimStartTarget(press, current, start, trimStart);
    Paint(dc, row, start, displayEnd_, trimStart, HANDLES_TRIM_START);
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawTrimEnd(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current)
{
    Paint(dc, row, displayStart_, GetTrimEndTarget(press, current), track_->GetTrimStart(), HANDLES_TRIM_END);
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawVolumeDrag(CDC& dc, const RECT& row, const POINT& press, const POINT& current)
{
    hovered_ = true;
    // Within a drag, each call counts from the percent at the press plus the whole distance since
    // then, so rounding errors do not add up.
    const int start = volumePercentAtPress_ >= 0 ? volumePercentAtPress_ : volumePercent_;
    const int y = GetVolumeY(start) + static_cast<int>(current.y - press.y);
    const int top = GetVolumeTop();
    const int bottom = GetVolumeBottom();
    // Top is 200 percent and bottom 0: in a band from 10 to 110, y 35 gives 0.75 * 200 = 150. A
    // band without height keeps the starting percent.
    const int clamped = std::clamp(y, top, bottom);
    const int percent =
        bottom > top ? static_cast<int>(std::lround((1.0 - double(clamped - top) / (bottom - top)) * 200.0)) : start;
    if (percent != volumePercent_ || volumePercentAtPress_ < 0) {
        volumePercent_ = std::clamp(percent, 0, 200);
        track_->SetVolume(CTracksVizualizerUtils::PercentToVolume(volumePercent_));
        Timeline().ReloadPlayerTracks();
    }
    Draw(dc, row);
    if (tooltip_) {
        tooltip_->SetMode(CTimelineTooltipHolder::kModeTracking);
        tooltip_->ShowTrackingTip(std::to_wstring(volumePercent_) + L"%", std::wstring());
    }
}

template <class Track>
void CTrackVizualizerImpl<Track>::UpdateTooltipRect(const RECT& rect)
{
    if (tooltip_ && toolId_ >= 0)
        tooltip_->SetToolRect(static_cast<UINT_PTR>(toolId_), rect);
}

template <class Track>
void CTrackVizualizerImpl<Track>::RefreshVolume()
{
    volumePercent_ = CTracksVizualizerUtils::VolumeToPercent(track_->GetVolume());
}

template <class Track>
bool CTrackVizualizerImpl<Track>::IsDirty() const
{
    return viewPort_ && viewPort_->IsDirty();
}

// Switching off a painter that is not the active one must not clear another's place.
template <class Track>
void CTrackVizualizerImpl<Track>::SetActive(bool active)
{
    if (active)
        SetActiveTrackVizualizer(this);
    else if (IsActive())
        SetActiveTrackVizualizer(nullptr);
}

template <class Track>
void CTrackVizualizerImpl<Track>::SelectIfIntersects(std::uint32_t from, std::uint32_t to)
{
    selected_ = IntersectsRange(from, to);
}

template <class Track>
bool CTrackVizualizerImpl<Track>::ContainsTime(std::uint32_t time) const
{
    return CTracksVizualizerUtils::ContainsTime(*track_, time);
}

template <class Track>
bool CTrackVizualizerImpl<Track>::IntersectsRange(std::uint32_t from, std::uint32_t to) const
{
    return CTracksVizualizerUtils::TrackIntersectsRange(*track_, from, to);
}

// With an end of 5000 and a hidden tail of 800 this gives 4200; a tail longer than the end gives
// 0, where the subtraction would wrap.
template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetVisibleEnd() const
{
    const std::uint32_t end = GetTrackEnd();
    return end > hiddenTail_ ? end - hiddenTail_ : 0;
}

// Brings the displayed range back to the track's own times. Drawing and CommitMove go by the
// displayed range, not by the track.
template <class Track>
void CTrackVizualizerImpl<Track>::RefreshGeometry(bool resetTail)
{
    displayStart_ = GetTrackStart();
    displayEnd_ = GetTrackEnd();
    if (resetTail)
        hiddenTail_ = 0;
}

template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetPlayedDuration() const
{
    return track_->GetDuration();
}

template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetMediaDuration() const
{
    return track_->GetMediaDuration();
}

template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetTrackStart() const
{
    return track_->GetStartTime();
}

template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetTrackEnd() const
{
    return ToTime(std::int64_t{track_->GetStartTime()} + track_->GetDuration());
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetRect(RECT& out, const RECT& row) const
{
    out = utils_->GetTimeRangeRect(displayStart_, displayEnd_, row);
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetVisibleRect(RECT& out, const RECT& row) const
{
    out = utils_->GetVisibleTimeRangeRect(displayStart_, displayEnd_, row);
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetLeftHandleRect(RECT& out, const RECT& track) const
{
    out = CTracksVizualizerUtils::GetLeftHandleRect(track);
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetRightHandleRect(RECT& out, const RECT& track) const
{
    out = CTracksVizualizerUtils::GetRightHandleRect(track);
}

// The result counts from the top of the row, so callers add the row's top. 200 percent lies at the
// top of the band, 100 halfway and 0 at the bottom; DrawVolumeDrag uses the reverse formula, and
// the two must be changed together.
template <class Track>
int CTrackVizualizerImpl<Track>::GetVolumeY(int percent) const
{
    const int top = GetVolumeTop();
    const int bottom = GetVolumeBottom();
    const int y = static_cast<int>((1.0 - percent / 200.0) * (bottom - top) + top);
    return std::clamp(y, top, bottom);
}

template <class Track>
RECT CTrackVizualizerImpl<Track>::GetVolumeRect(const RECT& row) const
{
    RECT track{0, 0, 0, 0};
    GetRect(track, row);
    const int y = static_cast<int>(row.top) + GetVolumeY(volumePercent_);
    return RECT{track.left, y - 2, track.right, y + 3};
}

template <class Track>
RECT CTrackVizualizerImpl<Track>::GetVolumeHandleRect(const RECT& track) const
{
    // The line crosses the square in the proportion it crosses the band: at
    // the square's top edge for 200 %, at its bottom edge for 0 %.
    const int line = static_cast<int>(track.top) + GetVolumeY(volumePercent_);
    // At 100 percent the square starts 5 pixels above the line, whose row is then the middle one
    // of 11.
    const int y = line - static_cast<int>((1.0 - volumePercent_ / 200.0) * (kVolumeHandleSize - 1));
    const int x = static_cast<int>(track.left) + kVolumeHandleOffset;
    return RECT{x, y, x + kVolumeHandleSize, y + kVolumeHandleSize};
}

template <class Track>
void CTrackVizualizerImpl<Track>::UpdateHover(const POINT& point, const RECT& row, bool allowed)
{
    // Called on its own line because it also updates volumeHandleHot_; inside the condition below
    // it would be skipped when allowed is false and leave an old value.
    const bool onHandle = HitVolumeHandle(point, row, allowed);
    const RECT band = GetVolumeRect(row);
    hovered_ = allowed && (onHandle || PtInRect(&band, point));
}

// Records the answer in volumeHandleHot_ as well as returning it. A track too narrow to have the
// handle drawn is no hit either.
template <class Track>
bool CTrackVizualizerImpl<Track>::HitVolumeHandle(const POINT& point, const RECT& row, bool allowed)
{
    RECT track{0, 0, 0, 0};
    GetRect(track, row);
    const RECT handle = GetVolumeHandleRect(track);
    volumeHandleHot_ = allowed && PtInRect(&handle, point) && HasRoomForVolumeHandle(track);
    return volumeHandleHot_;
}

template <class Track>
void CTrackVizualizerImpl<Track>::CommitMove()
{
    Timeline().MoveTrack(track_, displayStart_);
}

template <class Track>
void CTrackVizualizerImpl<Track>::CommitTrimStart(std::uint32_t press, std::uint32_t current)
{
    std::uint32_t start = 0;
    std::uint32_t trimStart = 0;
    GetTrimStartTarget(press, current, start, trimStart);
    Timeline().TrimTrackStart(track_, trimStart);
}

template <class Track>
void CTrackVizualizerImpl<Track>::CommitTrimEnd(std::uint32_t press, std::uint32_t current)
{
    // The time at which the media would end if nothing were cut from its tail. For a track shown
    // from 10000 with trim start 2000 and 30000 of media that is 38000, so a target end of 25000
    // means a trim end of 13000.
    const std::int64_t mediaEnd =
        std::int64_t{displayStart_} - track_->GetTrimStart() + std::int64_t{track_->GetMediaDuration()};
    Timeline().TrimTrackEnd(track_, ToTime(mediaEnd - GetTrimEndTarget(press, current)));
}

template <class Track>
void CTrackVizualizerImpl<Track>::CommitPan(std::uint32_t press, std::uint32_t current)
{
    std::uint32_t trimStart = 0;
    std::uint32_t trimEnd = 0;
    GetPanTarget(press, current, trimStart, trimEnd);
    Timeline().PanTrack(track_, trimStart, trimEnd);
}

template <class Track>
void CTrackVizualizerImpl<Track>::BeginVolumeDrag()
{
    // A value of 0 or more marks a drag in progress and is what a cancel goes back to.
    volumePercentAtPress_ = volumePercent_;
    RefreshTooltip();
}

template <class Track>
void CTrackVizualizerImpl<Track>::EndVolumeDrag(bool cancel)
{
    const int atPress = volumePercentAtPress_;
    const int percent = volumePercent_;
    // The drag is over before anything below may throw.
    hovered_ = false;
    volumePercentAtPress_ = -1;
    if (tooltip_)
        tooltip_->SetMode(CTimelineTooltipHolder::kModeHover);
    if (atPress < 0)
        return;
    // The volume changed outside the history while dragging: put it back,
    // so that the command (or nothing) makes the change.
    track_->SetVolume(CTracksVizualizerUtils::PercentToVolume(atPress));
    if (cancel || percent == atPress) {
        volumePercent_ = atPress;
        // The player was reloaded with the dragged volumes, so it has to reload again even though
        // no command follows.
        Timeline().ReloadPlayerTracks();
        RefreshTooltip();
        return;
    }
    Timeline().SetTrackVolume(track_, CTracksVizualizerUtils::PercentToVolume(percent));
    RefreshVolume();
    RefreshTooltip();
}

template <class Track>
std::uint32_t CTrackVizualizerImpl<Track>::GetTrimEndTarget(std::uint32_t press, std::uint32_t current) const
{
    const std::int64_t end = std::int64_t{displayEnd_} + (std::int64_t{current} - press);
    const std::int64_t least = std::int64_t{displayStart_} + LeastTrackWidth();
    const std::int64_t most =
        std::int64_t{displayStart_} - track_->GetTrimStart() + std::int64_t{track_->GetMediaDuration()};
    // The least end is applied last and so wins if the two limits cross. For a track shown from
    // 10000 to 20000 with trim start 2000 and 30000 of media, a drag by 30000 stops at 38000.
    return ToTime(std::max(least, std::min(end, most)));
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetTrimStartTarget(std::uint32_t press, std::uint32_t current, std::uint32_t& start,
                                                     std::uint32_t& trimStart) const
{
    const std::int64_t trackStart = track_->GetStartTime();
    // Keeps the distance between pointer and track start: pressed at 10100 on a track from 10000,
    // a pointer at 7100 gives 7000. The start does not go below 0.
    std::int64_t s = std::max<std::int64_t>(0, std::int64_t{current} - (std::int64_t{press} - trackStart));
    std::int64_t trim = std::int64_t{track_->GetTrimStart()} - (trackStart - s);
    // There is no media before its beginning: a trim start of 2000 moved by those 3000 would be
    // -1000, so the start goes back to 8000 and the trim to 0.
    if (trim < 0) {
        s -= trim;
        trim = 0;
    }
    const std::int64_t most =
        std::max<std::int64_t>(0, std::int64_t{track_->GetMediaDuration()} - track_->GetTrimEnd() - LeastTrackWidth());
    // The other limit keeps the least width between the trims: 30000 of media, a trim end of 5000
    // and a least width of 500 allow 24500, and a trim of 25000 pulls the start back by 500.
    if (trim > most) {
        s -= trim - most;
        trim = most;
    }
    start = ToTime(s);
    trimStart = ToTime(trim);
}

template <class Track>
void CTrackVizualizerImpl<Track>::GetPanTarget(std::uint32_t press, std::uint32_t current, std::uint32_t& trimStart,
                                               std::uint32_t& trimEnd) const
{
    const std::int64_t d = std::int64_t{current} - press;
    std::int64_t start = std::int64_t{track_->GetTrimStart()} - d;
    std::int64_t end = std::int64_t{track_->GetTrimEnd()} + d;
    // What one side cannot give is taken from the other, so the sum of the trims, and with it the
    // length of the track, stays the same. Trims of 1000 and 4000 with d at 1500 become -500 and
    // 5500, then 0 and 5000.
    if (start < 0) {
        end += start;
        start = 0;
    }
    if (end < 0) {
        start += end;
        end = 0;
    }
    trimStart = ToTime(start);
    trimEnd = ToTime(end);
}

template <class Track>
bool CTrackVizualizerImpl<Track>::HasRoomForVolumeHandle(const RECT& track) const
{
    // Wider than 40 pixels: at 40 there is no handle, at 41 there is.
    return track.right - track.left - 20 > 20;
}

template <class Track>
void CTrackVizualizerImpl<Track>::Paint(CDC& dc, const RECT& row, std::uint32_t start, std::uint32_t end,
                                        std::uint32_t trimStart, EHandles handles)
{
    const RECT track = utils_->GetTimeRangeRect(start, end, row);
    const RECT clip = utils_->ClipToView(track);
    if (clip.right <= clip.left || clip.bottom <= clip.top || !viewPort_ || !objects_)
        return;
    STrackViewPortStyle style = selected_ ? objects_->GetSelectedStyle() : objects_->GetStyle();
    if (IsRowMuted())
        style.foreground = kMutedColour;
    // SPainted holds no colours, so a muted row or a changed style is noticed through the
    // viewport; the style has to be set before GetRedrawKind is asked below.
    viewPort_->SetStyle(style);
    // The media time shown at the clipped rectangle's left edge.
    const std::int64_t leftTime = utils_->TimeAtX(static_cast<int>(clip.left));
    // A track from 10000 with trim start 2000, whose clipped left edge lies at 12500, shows media
    // from 4500 on. An edge that falls before the start counts as the start itself.
    const std::uint32_t mediaTime = ToTime(std::int64_t{trimStart} + std::max<std::int64_t>(0, leftTime - start));
    const std::uint32_t scale = std::max<std::uint32_t>(1, utils_->DurationOfPixels(1));
    const SPainted painted{track,   clip,      mediaTime, scale,           volumePercent_,
                           handles, selected_, hovered_,  IsVolumeLocked()};
    // The output bitmap still carries its overlays, so it can be shown as it is if neither they
    // nor the media picture would change.
    if (paintedValid_ && painted == painted_ &&
        viewPort_->GetRedrawKind(clip, mediaTime, scale) == ITrackViewPort::REDRAW_NOTHING) {
        if (CBitmap* output = viewPort_->GetOutput()) {
            DrawBitmap(output, &dc, clip);
            return;
        }
    }
    // Draw may overwrite the output, so the old record is void from here on, also if a step below
    // returns early or throws.
    paintedValid_ = false;
    CBitmap* bitmap = viewPort_->Draw(dc, clip, mediaTime, scale);
    if (!bitmap)
        return;
    {
        // Overlays go on the bitmap and not on the screen, so that the row changes in one copy.
        // The block ends before DrawBitmap, so the bitmap is no longer selected here when it is
        // copied.
        CDC overlay;
        overlay.CreateCompatibleDC(&dc);
        CAutoSelectObject selected(overlay, *bitmap);
        // Overlays are drawn in row pixels.
        overlay.SetViewportOrg(-static_cast<int>(clip.left), -static_cast<int>(clip.top));
        DrawVolumeLine(overlay, track, clip);
        DrawHandles(overlay, track, handles);
        DrawFrame(overlay, track);
    }
    DrawBitmap(bitmap, &dc, clip);
    painted_ = painted;
    // While the viewport is dirty the picture is not complete, and the next Paint has to draw
    // again.
    paintedValid_ = !viewPort_->IsDirty();
}

// Covers the values that the overlays and the picture depend on; a new one that changes the look
// must be added here, or Paint may show an old bitmap.
template <class Track>
bool CTrackVizualizerImpl<Track>::SPainted::operator==(const SPainted& other) const
{
    return EqualRect(&track, &other.track) && EqualRect(&clip, &other.clip) && mediaTime == other.mediaTime &&
           scale == other.scale && percent == other.percent && handles == other.handles && selected == other.selected &&
           hovered == other.hovered && locked == other.locked;
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawVolumeLine(CDC& dc, const RECT& track, const RECT& clip)
{
    const bool locked = IsVolumeLocked();
    CPen& pen = locked ? objects_->GetDashedPen() : hovered_ ? objects_->GetBlackPen() : objects_->GetGreyPen();
    const int y = static_cast<int>(track.top) + GetVolumeY(volumePercent_);
    {
        CAutoSelectObject selected(dc, pen);
        dc.MoveTo(static_cast<int>(clip.left), y);
        dc.LineTo(static_cast<int>(clip.right), y);
    }
    if (locked || !HasRoomForVolumeHandle(track))
        return;
    CTransparentBitmap& image = hovered_ ? objects_->GetHotVolumeHandle() : objects_->GetVolumeHandle();
    if (image.GetSafeHandle())
        DrawBitmapAlphaBlended(image, dc, GetVolumeHandleRect(track));
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawHandles(CDC& dc, const RECT& track, EHandles handles)
{
    if (handles == HANDLES_NONE)
        return;
    CBitmap& normal = objects_->GetHandle();
    CBitmap& hot = objects_->GetHotHandle();
    // The edge being dragged gets the hot bitmap and the other the normal one; HANDLES_NORMAL
    // leaves both normal.
    CBitmap& left = handles == HANDLES_TRIM_START ? hot : normal;
    CBitmap& right = handles == HANDLES_TRIM_END ? hot : normal;
    if (left.GetSafeHandle())
        StretchBitmap(&left, &dc, CTracksVizualizerUtils::GetLeftHandleRect(track));
    if (right.GetSafeHandle())
        StretchBitmap(&right, &dc, CTracksVizualizerUtils::GetRightHandleRect(track));
}

template <class Track>
void CTrackVizualizerImpl<Track>::DrawFrame(CDC& dc, const RECT& track)
{
    CGdiObject* brush = dc.SelectStockObject(HOLLOW_BRUSH);
    {
        CPen white(PS_SOLID, 3, RGB(255, 255, 255));
        CAutoSelectObject selected(dc, white);
        // The white border comes first: its 3 pixel pen reaches inward over the edge on which the
        // rounded outline is then drawn.
        dc.Rectangle(track.left - 1, track.top - 1, track.right + 1, track.bottom + 1);
    }
    {
        CPen outline(PS_SOLID, 1, selected_ ? RGB(0, 0, 0) : 0x908F8D);
        CAutoSelectObject selected(dc, outline);
        dc.RoundRect(track.left, track.top, track.right, track.bottom, 7, 7);
    }
    dc.SelectObject(brush);
}

template <class Track>
void CTrackVizualizerImpl<Track>::RefreshTooltip()
{
    if (tooltip_ && toolId_ >= 0)
        tooltip_->UpdateTipText(static_cast<UINT_PTR>(toolId_));
}

// The member templates are defined in this source file, so a further track type needs its own line
// here, or its users fail to link.
template class CTrackVizualizerImpl<libpresentation::media::IAudioTrack>;
template class CTrackVizualizerImpl<libpresentation::media::IVideoTrack>;

} // namespace libtamberly
