#pragma once

#include <libtamberly/ITimelineViewInfo.h>

#include <cstdint>

namespace libtamberly {

/// The timeline's view state and its zoom and scroll arithmetic. The window
/// that shows the view derives from it and supplies its width, the cursor,
/// the pointer and what follows a change (scroll bar, repaint, zoom display).
class CTimelineViewState : public ITimelineViewInfo {
public:
    std::uint32_t GetViewStart() const override { return viewStart_; }
    void SetViewStart(std::uint32_t ms) override { viewStart_ = ms; }
    std::uint32_t GetViewEnd() const override { return viewEnd_; }
    void SetViewEnd(std::uint32_t ms) override { viewEnd_ = ms; }
    std::uint32_t GetDuration() const override { return duration_; }
    void SetDuration(std::uint32_t ms) override { duration_ = ms; }
    std::uint32_t GetScrollLimit() const override { return duration_ + 50 * scale_; }
    std::uint32_t GetScale() const override { return scale_; }
    std::uint32_t GetZoomLevel() const override { return zoomLevel_; }
    void SetZoomLevel(std::uint32_t level, int anchorMode) override;
    double GetZoomFactor() const override { return zoomFactor_; }
    void ZoomIn(int anchorMode) override;
    void ZoomOut(int anchorMode) override;
    bool CanZoomIn() const override { return zoomLevel_ < 100; }
    bool CanZoomOut() const override { return zoomLevel_ > 0; }
    void ZoomToSlide(int slideIndex) override;
    void ScrollBy(int deltaMs, bool clampToLimit) override;
    void ScrollTo(int mode, std::uint32_t timeMs, bool clampToLimit) override;

    /// Shows the range with a margin and picks the level that gives it.
    virtual void ZoomToRange(std::uint32_t startMs, std::uint32_t endMs);
    /// The level that the current scale corresponds to, after a resize or a
    /// duration change that keeps the scale.
    void UpdateZoomLevelFromScale();
    /// The view of a freshly loaded timeline of that duration.
    void ResetView(std::uint32_t duration);
    /// A resize keeps the start and the scale.
    void ResizeView();

protected:
    /// The zoom arithmetic for a width. `switchFollowOff` is false only where
    /// the window sets its first level, which must keep the user's option.
    void ApplyZoomLevel(std::uint32_t level, int width, int anchorMode, bool switchFollowOff = true);

    /// Width of the window in pixels.
    virtual int GetViewWidth() const = 0;
    /// The presentation cursor, for anchor mode 2.
    virtual std::uint32_t GetCursorTime() const = 0;
    /// The pointer's x relative to the window's left edge; false when it lies
    /// outside the window.
    virtual bool GetPointerX(int& x) const = 0;
    virtual void SwitchFollowOff() = 0;
    virtual void UpdateScrollBar() = 0;
    /// After every SetZoomLevel: the application repaints soon.
    virtual void OnZoomChanged() = 0;
    /// The main window's zoom display follows the level.
    virtual void RefreshZoomDisplay() = 0;
    /// The time range of a slide of the open presentation; false without one.
    virtual bool GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const = 0;

private:
    void ClampViewToScrollLimit(std::uint32_t span);
    /// The duration the arithmetic works with: at least 1 ms.
    std::uint32_t ZoomDuration() const { return duration_ == 0 ? 1 : duration_; }

    std::uint32_t duration_ = 100000;
    std::uint32_t zoomLevel_ = 0;
    double zoomFactor_ = 0;
    std::uint32_t scale_ = 20;
    std::uint32_t viewStart_ = 0;
    std::uint32_t viewEnd_ = 100000;
};

} // namespace libtamberly
