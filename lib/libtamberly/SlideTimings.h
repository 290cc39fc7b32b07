#pragma once

#include <cstdint>
#include <vector>

namespace libtamberly {

/// Times in ms on the presentation timeline.
struct SStepTiming {
    std::uint32_t start = 0;
    std::uint32_t duration = 0;
};

/// A slide's times as a slide-timing drag previews them.
struct SSlideTimings {
    std::uint32_t start = 0;
    /// Transition plus steps.
    std::uint32_t duration = 0;
    std::uint32_t transitionDuration = 0;
    std::vector<SStepTiming> steps;
};

} // namespace libtamberly
