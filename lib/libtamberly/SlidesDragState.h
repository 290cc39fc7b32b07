#pragma once

#include <libtamberly/SlideTimings.h>

#include <libpresentation/Forward.h>

#include <cstdint>
#include <vector>

namespace libtamberly {

/// The boundary of the slides row under the pointer or held by a drag, with
/// the preview of the times the drag would set. Read by the slides painter.
struct SSlidesDragState {
    enum : int { kNone = 0, kStepStart = 1, kTransitionEnd = 2, kSlideEnd = 3 };

    int kind = kNone;
    libpresentation::ISlide* slide = nullptr;
    /// kStepStart only.
    libpresentation::ISlideAnimationStep* step = nullptr;
    /// While set, the model is drawn; once the drag moved, the preview.
    bool notMoved = true;
    /// One record per slide in slide order.
    std::vector<SSlideTimings> preview;
    bool dragging = false;
    /// Pointer time minus the boundary's time at the press, ms.
    int grabOffset = 0;
    std::uint32_t firstChanged = 0;
    std::uint32_t lastChanged = 0;
    /// Shift was held at the press: the items beyond the boundary absorb it.
    int rollMode = 0;

    /// Everything but the preview.
    void Reset();
};

} // namespace libtamberly
