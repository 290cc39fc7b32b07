#pragma once

#include <libtamberly/PostPainter.h>

#include <win32/geometry.h>

namespace libtamberly {

/// The vertical line of an animation step through the slides and track rows,
/// drawn after the rows over all of them.
class CAnimationStepCursor : public CPostPainter::IDrawObject {
public:
    /// Rows are painted with the origin at their top: `rect` is taken in the
    /// DC's current coordinates and kept in window coordinates, so that it can
    /// be drawn once the origin is reset.
    CAnimationStepCursor(CDC& dc, const RECT& rect);

    void Draw(CDC& dc) override;
    const RECT& GetRect() const { return rect_; }

    /// Slides, audio and video rows.
    static constexpr int kLineLength = 185;

private:
    RECT rect_;
};

} // namespace libtamberly
