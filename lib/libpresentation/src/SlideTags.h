#pragma once

// The values the system keeps in each slide's tags, and how they are written
// when the model is saved into the presentation.

#include <libpresentation/Forward.h>

#include <cstdint>
#include <string>
#include <vector>

namespace libpresentation {

/// The slide's own id, matching the stored slide list.
inline constexpr wchar_t kTagSlideId[] = L"CORVALE_SLIDE_ID";
/// The recorded step durations: "|" and seconds text per step.
inline constexpr wchar_t kTagTiming[] = L"TIMING";
/// "1" once the system has written the slide's timings.
inline constexpr wchar_t kTagCustomTimingUsed[] = L"CORVALE_CUSTOM_TIMING_USED";
/// Seconds text of the slide's steps together, for a slide that does not
/// advance by itself.
inline constexpr wchar_t kTagAdvanceTime[] = L"GENSWF_ADVANCE_TIME";
/// A title that wins over the slide's title placeholder; only read.
inline constexpr wchar_t kTagSlideTitle[] = L"GENSWF_SLIDE_TITLE";

/// Seconds with at most three decimals and no trailing zeros: 1500 ms give
/// "1.5", 2000 ms "2", 1 ms "0.001".
std::wstring FormatSecondsText(std::uint32_t milliseconds);
/// The number at the start of the text; 0 when there is none.
float ParseSecondsText(const std::wstring& text);

/// "|" and the seconds text of each step in order: |1|2.5|0.001.
std::wstring FormatTimingTag(const ISlideAnimationSteps& steps);
/// The seconds of each non-empty part between the "|"s.
std::vector<float> ParseTimingTag(const std::wstring& value);

/// The first half of saving a slide: the model's transition duration, then
/// its advance time (the slide's duration less the transition) in the
/// application and as "GENSWF_ADVANCE_TIME". Returns the advance time.
std::uint32_t WriteSlideAdvance(const ISlide& slide, ISerializerSlide& serializer);
/// The second half: "TIMING" from the model's steps,
/// "CORVALE_CUSTOM_TIMING_USED" and the notes.
void WriteSlideTiming(const ISlide& slide, ISerializerSlide& serializer);

} // namespace libpresentation
