#pragma once

// A timeline view that stays where a test puts it.

#include <libtamberly/TimelineViewState.h>

#include <cstdint>

namespace libtamberly::test {

/// `scale` ms per pixel from `start`, `width` pixels wide.
class CFixedTimelineView : public CTimelineViewState {
public:
    CFixedTimelineView(std::uint32_t start, std::uint32_t scale, int width, std::uint32_t duration = 100000)
        : scale_(scale), width_(width)
    {
        SetDuration(duration);
        Place(start);
    }
    /// Moves the view, keeping its scale and width.
    void Place(std::uint32_t start)
    {
        SetViewStart(start);
        SetViewEnd(start + scale_ * static_cast<std::uint32_t>(width_));
    }
    void SetFixedScale(std::uint32_t scale)
    {
        scale_ = scale;
        Place(GetViewStart());
    }
    std::uint32_t GetScale() const override { return scale_; }

protected:
    int GetViewWidth() const override { return width_; }
    std::uint32_t GetCursorTime() const override { return 0; }
    bool GetPointerX(int&) const override { return false; }
    void SwitchFollowOff() override {}
    void UpdateScrollBar() override {}
    void OnZoomChanged() override {}
    void RefreshZoomDisplay() override {}
    bool GetSlideRange(int, std::uint32_t&, std::uint32_t&) const override { return false; }
    void Invalidate() override {}

private:
    std::uint32_t scale_;
    int width_;
};

} // namespace libtamberly::test
