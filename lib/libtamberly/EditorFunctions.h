#pragma once

// Shorthands over the editor controller, and timeline arithmetic, for every
// view. Times are milliseconds on the presentation timeline.

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libtamberly {

class CSettings;

namespace controller {

CSettings& GetSettings();
/// Fills `presentation` (empty while nothing is open) and returns it.
boost::shared_ptr<libpresentation::IPresentation>&
GetPresentation(boost::shared_ptr<libpresentation::IPresentation>& presentation);
/// 0 while nothing is open.
std::uint32_t GetSlidesDuration();
/// The index of the first slide, searching forward (or backward with
/// `fromEnd`), whose closed range [start, end] holds the time; -1 when none.
/// At a boundary the earlier slide is found forward, the later one backward.
int FindSlideIndexAtTime(std::uint32_t time, bool fromEnd);
/// The largest of the slides' duration and the ends of the audio and video
/// tracks; a running recording counts up to where it has reached.
std::uint32_t GetTimelineDuration();
/// The time kept within 0 .. GetTimelineDuration.
std::uint32_t ClampTimelinePosition(int time);
/// The slide that begins at, or holds, the cursor; null when none.
libpresentation::ISlide* GetSlideAtCursor();
/// The nearest track start or end strictly after (or, `backward`, before)
/// the time; -1 when none.
int FindNearestTrackEdge(std::uint32_t time, bool backward);
/// The nearest slide start, transition end, step start or slide end strictly
/// after (or before) the time within the slide there; backward from beyond
/// the last slide, that slide's end. -1 when none.
int FindNearestSlideMark(std::uint32_t time, bool backward);

} // namespace controller
} // namespace libtamberly
