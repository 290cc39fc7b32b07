#pragma once

#include <cstdint>

namespace libtamberly {

/// The timeline's visible window onto the presentation's time axis: the shown
/// range, the total duration, the scale in ms per pixel and a zoom level
/// 0 (whole timeline) .. 100 (finest). Setters store only: they neither clamp
/// nor repaint.
class ITimelineViewInfo {
public:
    virtual ~ITimelineViewInfo() = default;
    virtual std::uint32_t GetViewStart() const = 0;
    virtual void SetViewStart(std::uint32_t ms) = 0;
    virtual std::uint32_t GetViewEnd() const = 0;
    virtual void SetViewEnd(std::uint32_t ms) = 0;
    virtual std::uint32_t GetDuration() const = 0;
    virtual void SetDuration(std::uint32_t ms) = 0;
    /// The furthest time the view may reach: 50 pixels past the end.
    virtual std::uint32_t GetScrollLimit() const = 0;
    virtual std::uint32_t GetScale() const = 0;
    virtual std::uint32_t GetZoomLevel() const = 0;
    /// Anchor modes: 0 keep the centre, 1 keep the start, 2 keep the
    /// presentation cursor (and centre it), 3 keep the time under the pointer.
    virtual void SetZoomLevel(std::uint32_t level, int anchorMode) = 0;
    virtual double GetZoomFactor() const = 0;
    virtual void ZoomIn(int anchorMode) = 0;
    virtual void ZoomOut(int anchorMode) = 0;
    virtual bool CanZoomIn() const = 0;
    virtual bool CanZoomOut() const = 0;
    virtual void ZoomToSlide(int slideIndex) = 0;
    virtual void ScrollBy(int deltaMs, bool clampToLimit) = 0;
    /// Modes: 0 the time at the left edge, 1 50 pixels right of it, 2 centred.
    virtual void ScrollTo(int mode, std::uint32_t timeMs, bool clampToLimit) = 0;
    virtual void Invalidate() = 0;
};

} // namespace libtamberly
