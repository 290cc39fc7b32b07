/*
 * Picks the time at which a new track is put on the timeline. The constructor notes the start and
 * duration of the given tracks once, sorted by start, so tracks changed later are not seen, while
 * the host is asked again when a mode needs it. GetInsertTime turns the mode into a time and falls
 * back to the end of the tracks when that time is taken.
 */
#include <libtamberly/TrackInsertPosition.h>

#include <libtamberly/IMediaImportHost.h>

#include <libpresentation/IMediaTrack.h>
#include <libpresentation/IMediaTracks.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace libtamberly {

CTrackInsertPosition::CTrackInsertPosition(const libpresentation::media::IMediaTracks& tracks, unsigned int mode,
                                           const IMediaImportHost& host)
    : mode_(mode), host_(host)
{
    for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
        const libpresentation::media::IMediaTrack* track = tracks.GetTrack(i);
        AddInterval(track->GetStartTime(), track->GetDuration());
    }
}

unsigned int CTrackInsertPosition::GetPositionTime() const
{
    switch (mode_) {
    case 0: {
        unsigned int start = 0;
        return host_.GetSlideStartAtCursor(start) ? start : 0;
    }
    case 1:
        return host_.GetCursorTime();
    case 2:
        return GetEndOfLastTrack();
    default:
        throw std::logic_error("unknown position");
    }
}

unsigned int CTrackInsertPosition::GetEndOfLastTrack() const
{
    // The largest end, not the end of the track that starts last: that one may
    // lie inside a longer track that started earlier.
    std::uint64_t end = 0;
    for (const auto& [start, duration] : intervals_)
        end = std::max<std::uint64_t>(end, std::uint64_t{start} + duration);
    // Start plus duration may pass 32 bits: 4294967000 + 1000 is capped to 4294967295 instead of
    // wrapping round to 704.
    return static_cast<unsigned int>(std::min<std::uint64_t>(end, std::numeric_limits<unsigned int>::max()));
}

bool CTrackInsertPosition::IsFree(unsigned int time) const
{
    // An interval is half open: 1000 with duration 500 takes 1000 to 1499 and leaves 1500 free, so
    // tracks can touch.
    return std::none_of(intervals_.begin(), intervals_.end(), [time](const auto& interval) {
        return interval.first <= time && time < std::uint64_t{interval.first} + interval.second;
    });
}

unsigned int CTrackInsertPosition::GetInsertTime() const
{
    const unsigned int time = GetPositionTime();
    return IsFree(time) ? time : GetEndOfLastTrack();
}

unsigned int CTrackInsertPosition::GetFreeLength(unsigned int time) const
{
    if (!IsFree(time))
        return 0;
    // With time free, the first start not below it bounds the gap: for a next start of 4000, time
    // 1500 gives 2500.
    const auto next = intervals_.lower_bound(time);
    return next == intervals_.end() ? std::numeric_limits<unsigned int>::max() : next->first - time;
}

void CTrackInsertPosition::AddInterval(unsigned int start, unsigned int duration)
{
    intervals_[start] = duration;
}

} // namespace libtamberly
