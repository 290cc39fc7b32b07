/*
 * Paints the track that is being recorded, as a picture with a frame that grows with the elapsed
 * time. OnStateChanged makes the viewport when recording begins, keeps it through pauses and drops
 * it in other states; Draw makes it too if it is still missing. A derived class has to supply the
 * recorder through GetRecordingTrack, since the version here throws.
 */
#include <libtamberly/TrackRecordVizualizer.h>

#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/ITrackViewPort.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

namespace {

/// The frame runs this far beyond the recorded end: the room it grows into.
constexpr int kFrameLead = 10;

void DrawFrame(CDC& dc, const RECT& frame)
{
    // The hollow brush keeps the inside of the frame unpainted, so the picture shows through.
    // White goes first: its 3 pixel pen, centred one pixel outside, also covers the edge pixels on
    // which the black outline is then drawn.
    CGdiObject* brush = dc.SelectStockObject(HOLLOW_BRUSH);
    {
        CPen white(PS_SOLID, 3, RGB(255, 255, 255));
        CAutoSelectObject selected(dc, white);
        dc.Rectangle(frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1);
    }
    {
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CAutoSelectObject selected(dc, black);
        dc.RoundRect(frame.left, frame.top, frame.right, frame.bottom, 7, 7);
    }
    dc.SelectObject(brush);
}

bool IsRecording(unsigned int state)
{
    return state == 4 || state == 6 || state == 10 || state == 12;
}

bool IsPaused(unsigned int state)
{
    return state == 5 || state == 7 || state == 11 || state == 13;
}

} // namespace

CTrackRecordVizualizer::CTrackRecordVizualizer(const CTracksVizualizerUtils& utils, CTracksBitmapsCollection& bitmaps,
                                               CAmplitudeThreadsPool& amplitudes)
    : utils_(&utils), bitmaps_(&bitmaps), amplitudes_(&amplitudes)
{
}

CTrackRecordVizualizer::~CTrackRecordVizualizer() = default;

bool CTrackRecordVizualizer::IsRecordingOrPaused(unsigned int state)
{
    return IsRecording(state) || IsPaused(state);
}

void CTrackRecordVizualizer::OnStateChanged(unsigned int state)
{
    if (IsRecording(state))
        GetRecordingViewPort();
    else if (!IsPaused(state))
        viewPort_.reset();
}

IMediaRecorder* CTrackRecordVizualizer::GetRecordingTrack() const
{
    throw std::logic_error("must be implement at derived class");
}

boost::shared_ptr<ITrackViewPort> CTrackRecordVizualizer::GetRecordingViewPort()
{
    // With no recorder yet the pointer stays null and the next call tries again.
    if (!viewPort_)
        if (IMediaRecorder* recorder = GetRecordingTrack())
            viewPort_ = MakeViewPort(*recorder);
    return viewPort_;
}

bool CTrackRecordVizualizer::Draw(CDC& dc, const RECT& row)
{
    IMediaRecorder* recorder = GetRecordingTrack();
    if (!recorder)
        return false;
    const std::uint32_t start = recorder->GetStartTime();
    const std::uint32_t end = start + recorder->GetElapsedMs();
    RECT frame = utils_->GetTimeRangeRect(start, end, row);
    frame.right += kFrameLead;
    const RECT clip = utils_->ClipToView(frame);
    if (clip.right <= clip.left || clip.bottom <= clip.top)
        return false;
    const boost::shared_ptr<ITrackViewPort> viewPort = GetRecordingViewPort();
    const std::int64_t leftTime = utils_->TimeAtX(static_cast<int>(clip.left));
    // The media time at the clipped left edge: a recording from 10000 with the edge at 12500 gives
    // 2500; an edge before the start gives 0.
    const auto mediaTime = static_cast<std::uint32_t>(std::max<std::int64_t>(0, leftTime - start));
    const std::uint32_t scale = std::max(1, utils_->DurationOfPixels(1));
    CBitmap* bitmap = viewPort ? viewPort->Draw(dc, clip, mediaTime, scale) : nullptr;
    if (!bitmap) {
        // No picture yet (the camera has not told its size): the frame alone.
        DrawFrame(dc, frame);
        return true;
    }
    {
        // The block ends before DrawBitmap, as GDI lets a bitmap be selected into one device
        // context at a time.
        CDC overlay;
        overlay.CreateCompatibleDC(&dc);
        CAutoSelectObject selected(overlay, *bitmap);
        // Moves the origin so that the frame's coordinates fit the bitmap: with clip.left at 200,
        // x 200 falls on column 0.
        overlay.SetViewportOrg(-static_cast<int>(clip.left), -static_cast<int>(clip.top));
        DrawFrame(overlay, frame);
    }
    DrawBitmap(bitmap, &dc, clip);
    return true;
}

} // namespace libtamberly
