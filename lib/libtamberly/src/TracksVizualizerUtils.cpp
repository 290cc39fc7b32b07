/*
 * Relates tracks to times, converts volumes to and from percent, and works out rectangles on the
 * timeline. A visible range takes three steps: its times become x positions, the result is widened
 * to the minimum width, and ClipToView cuts it to the view. The time tests exclude the boundary
 * instants themselves, while the volume conversions clamp whatever they are given.
 */
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <libpresentation/IMediaTrack.h>

#include <algorithm>
#include <cmath>

namespace libtamberly {

namespace {

bool StrictlyInside(std::uint64_t low, std::uint64_t high, std::uint64_t value)
{
    return low < value && value < high;
}

} // namespace

bool CTracksVizualizerUtils::ContainsTime(const libpresentation::media::IMediaTrack& track, std::uint32_t time)
{
    // Held in 64 bits so that start plus duration cannot wrap. A track from 1000 lasting 500
    // contains 1001 to 1499, but neither 1000 nor 1500.
    const std::uint64_t start = track.GetStartTime();
    return StrictlyInside(start, start + track.GetDuration(), time);
}

int CTracksVizualizerUtils::VolumeToPercent(double volume)
{
    // Rounded: truncating 0.29 * 100 gives 28.
    if (!(volume >= 0.0))
        return 0;
    // Capping before rounding keeps the value in int range even for infinity, which gives 200. NaN
    // has already left as 0, because the test above is negated.
    return static_cast<int>(std::lround(std::min(volume, 2.0) * 100.0));
}

double CTracksVizualizerUtils::PercentToVolume(int percent)
{
    return std::clamp(percent, 0, 200) / 100.0;
}

RECT CTracksVizualizerUtils::GetLeftHandleRect(const RECT& track)
{
    // Half the track limits the handle, so the left and right ones do not overlap: a 12 pixel
    // track gets 6 pixels for each.
    const int width = std::min(10, static_cast<int>((track.right - track.left) / 2));
    return RECT{track.left, track.top, track.left + width, track.bottom};
}

RECT CTracksVizualizerUtils::GetRightHandleRect(const RECT& track)
{
    const int width = std::min(10, static_cast<int>((track.right - track.left) / 2));
    return RECT{track.right - width, track.top, track.right, track.bottom};
}

RECT CTracksVizualizerUtils::WidenToMinimum(RECT rect) const
{
    const int least = controller::GetSettings().GetMinTrackWidth();
    // Grows evenly about the centre: with a minimum of 6, a rectangle from 100 to 102 becomes 97
    // to 105.
    if (rect.right - rect.left < least) {
        rect.left -= least / 2;
        rect.right += least / 2;
    }
    return rect;
}

RECT CTracksVizualizerUtils::GetTimeRangeRect(std::uint32_t from, std::uint32_t to, const RECT& row) const
{
    RECT rect = row;
    rect.left = XAtTime(static_cast<int>(from));
    rect.right = XAtTime(static_cast<int>(to));
    return WidenToMinimum(rect);
}

RECT CTracksVizualizerUtils::ClipToView(const RECT& source) const
{
    RECT rect = WidenToMinimum(source);
    const int viewRight = XAtTime(static_cast<int>(GetView()->GetViewEnd()));
    // The order keeps left from passing right. A rectangle from -50 to -10 ends as 0 to 0, and one
    // from 500 to 600 in a view ending at 400 ends as 500 to 500, both empty.
    rect.right = std::max(rect.left, std::min(rect.right, static_cast<decltype(rect.right)>(viewRight)));
    rect.left = std::max<decltype(rect.left)>(0, std::min(rect.left, rect.right));
    rect.right = std::max<decltype(rect.right)>(0, rect.right);
    return rect;
}

RECT CTracksVizualizerUtils::GetVisibleTimeRangeRect(std::uint32_t from, std::uint32_t to, const RECT& row) const
{
    return ClipToView(GetTimeRangeRect(from, to, row));
}

bool CTracksVizualizerUtils::TrackIntersectsRange(const libpresentation::media::IMediaTrack& track, std::uint32_t from,
                                                  std::uint32_t to)
{
    const std::uint64_t start = track.GetStartTime();
    const std::uint64_t end = start + track.GetDuration();
    return StrictlyInside(start, end, from) || StrictlyInside(start, end, to) || StrictlyInside(from, to, start) ||
           StrictlyInside(from, to, end);
}

} // namespace libtamberly
