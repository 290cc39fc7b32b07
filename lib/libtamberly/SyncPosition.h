#pragma once

#include <cstdint>
#include <map>

namespace libpresentation {
class ISlides;
} // namespace libpresentation

namespace libtamberly {

/// A place on the timeline: a slide and one of its animation steps. Step
/// kTransition is the slide's transition; kEnd in both is the end of the
/// presentation. Ordered by slide, then by step + 1 in 32 bits, so the
/// transition comes before step 0.
struct SSyncPosition {
    static constexpr std::uint32_t kTransition = 0xFFFFFFFF;
    static constexpr std::uint32_t kEnd = 0xFFFFFFFF;

    std::uint32_t slide = 0;
    std::uint32_t step = 0;

    friend bool operator<(const SSyncPosition& a, const SSyncPosition& b)
    {
        if (a.slide != b.slide)
            return a.slide < b.slide;
        return static_cast<std::uint32_t>(a.step + 1) < static_cast<std::uint32_t>(b.step + 1);
    }
    friend bool operator==(const SSyncPosition& a, const SSyncPosition& b)
    {
        return a.slide == b.slide && a.step == b.step;
    }
};

/// The start of every transition and step of the slides, and the end of the
/// last slide, by time; a later mark at the same time replaces an earlier one.
using SyncBoundaries = std::map<std::uint32_t, SSyncPosition>;

SyncBoundaries BuildSyncBoundaries(const libpresentation::ISlides& slides);

/// The position of the greatest boundary not after `time`; false when every
/// boundary lies after it.
bool FindSyncPosition(const SyncBoundaries& boundaries, std::uint32_t time, SSyncPosition& position);

} // namespace libtamberly
