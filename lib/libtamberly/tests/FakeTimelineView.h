/*
 * Answers questions about the visible stretch of time from four stored numbers. Each setter
 * changes its own number and recomputes nothing, so moving the start alone also changes the
 * visible span, while ScrollBy moves both ends together. The zoom calls, ScrollTo and Invalidate
 * have no effect.
 */
#pragma once

// A timeline view of fixed numbers, for painters and row controllers tested
// without the timeline window.

#include <libtamberly/ITimelineViewInfo.h>

#include <cstdint>

namespace libtamberly::test {

class CFakeTimelineView : public ITimelineViewInfo {
public:
    // The end is worked out once, here: scale 10, start 2000 and width 300 give 2000 + 10 * 300 =
    // 5000.
    CFakeTimelineView(std::uint32_t scale, std::uint32_t start, int width, std::uint32_t duration)
        : scale_(scale), start_(start), end_(start + scale * static_cast<std::uint32_t>(width)), duration_(duration)
    {
    }
    std::uint32_t GetViewStart() const override { return start_; }
    void SetViewStart(std::uint32_t ms) override { start_ = ms; }
    std::uint32_t GetViewEnd() const override { return end_; }
    void SetViewEnd(std::uint32_t ms) override { end_ = ms; }
    std::uint32_t GetDuration() const override { return duration_; }
    void SetDuration(std::uint32_t ms) override { duration_ = ms; }
    // Fifty pixels' worth of time beyond the duration: 35000 ms at scale 10 gives 35500.
    std::uint32_t GetScrollLimit() const override { return duration_ + 50 * scale_; }
    std::uint32_t GetScale() const override { return scale_; }
    std::uint32_t GetZoomLevel() const override { return 50; }
    void SetZoomLevel(std::uint32_t, int) override {}
    double GetZoomFactor() const override { return 1.0; }
    void ZoomIn(int) override {}
    void ZoomOut(int) override {}
    bool CanZoomIn() const override { return true; }
    bool CanZoomOut() const override { return true; }
    void ZoomToSlide(int) override {}
    void ScrollBy(int deltaMs, bool) override
    {
        // A negative delta works through unsigned wrap-around: -500 takes 2000 to 1500. There is
        // no clamp at 0, so a test must not scroll back further than the start.
        start_ += static_cast<std::uint32_t>(deltaMs);
        end_ += static_cast<std::uint32_t>(deltaMs);
    }
    void ScrollTo(int, std::uint32_t, bool) override {}
    void Invalidate() override {}

private:
    std::uint32_t scale_;
    std::uint32_t start_;
    std::uint32_t end_;
    std::uint32_t duration_;
};

} // namespace libtamberly::test
