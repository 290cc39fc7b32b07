/*
 * Returns a drag to idle: nothing held, not moved, offsets zero; preview is left alone.
 */
#include <libtamberly/SlidesDragState.h>

namespace libtamberly {

void SSlidesDragState::Reset()
{
    kind = kNone;
    slide = nullptr;
    step = nullptr;
    notMoved = true;
    dragging = false;
    grabOffset = 0;
    firstChanged = 0;
    lastChanged = 0;
    rollMode = 0;
}

} // namespace libtamberly
