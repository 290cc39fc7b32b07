#pragma once

#include <libtamberly/TimelineUtils.h>

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libtamberly {

/// The timeline geometry of the track rows: where a track's time range, its
/// edge handles and the visible part of it lie in row pixels, and the volume
/// as the percent the rows show.
class CTracksVizualizerUtils : public CTimelineUtils {
public:
    using CTimelineUtils::CTimelineUtils;

    /// Start < time < start + played duration.
    static bool ContainsTime(const libpresentation::media::IMediaTrack& track, std::uint32_t time);
    /// 0 .. 200, rounded to the nearest percent.
    static int VolumeToPercent(double volume);
    static double PercentToVolume(int percent);
    /// The left or right min(10, width / 2) pixels of the track's rectangle.
    static RECT GetLeftHandleRect(const RECT& track);
    static RECT GetRightHandleRect(const RECT& track);
    /// The row rectangle between the two times, widened to the least track
    /// width when narrower.
    RECT GetTimeRangeRect(std::uint32_t from, std::uint32_t to, const RECT& row) const;
    /// Widened like GetTimeRangeRect, then cut to the view's pixels.
    RECT ClipToView(const RECT& rect) const;
    RECT GetVisibleTimeRangeRect(std::uint32_t from, std::uint32_t to, const RECT& row) const;
    /// True when the track and from..to overlap (touching ends do not count).
    static bool TrackIntersectsRange(const libpresentation::media::IMediaTrack& track, std::uint32_t from,
                                     std::uint32_t to);

private:
    RECT WidenToMinimum(RECT rect) const;
};

} // namespace libtamberly
