/*
 * Keeps the visible time span of a timeline together with its zoom, held as milliseconds per
 * pixel, as a level from 0 to 100 and as a factor. ApplyZoomLevel turns a level into a scale and
 * places the view around an anchor; the zoom commands go through it. ResetView and ResizeView work
 * the other way: they settle the span from a scale and derive the level with
 * UpdateZoomLevelFromScale. Scrolling shifts both ends together, so the span stays the same.
 */
#include <libtamberly/TimelineViewState.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace libtamberly {

namespace {

constexpr std::uint32_t kMaxZoomLevel = 100;

/// `value`, or 0 when it is not positive.
std::uint32_t NotBelowZero(long long value)
{
    return value > 0 ? static_cast<std::uint32_t>(value) : 0;
}

/// The level whose scale shows a span of `ratio` times less than the whole
/// of `whole` (both in ms per pixel); 0 where the logarithms mean nothing.
double LevelExponent(double whole, double ratio)
{
    // Written as negated comparisons so that NaN is turned away too.
    if (!(whole > 1.0) || !(ratio > 0.0))
        return 0.0;
    // This is the logarithm of ratio to the base whole: a whole of 100 and a ratio of 10 give 0.5.
    const double t = std::log(ratio) / std::log(whole);
    return std::isfinite(t) ? t : 0.0;
}

} // namespace

void CTimelineViewState::ApplyZoomLevel(std::uint32_t level, int width, int anchorMode, bool switchFollowOff)
{
    if (switchFollowOff)
        SwitchFollowOff();
    const std::uint32_t oldScale = scale_;
    zoomLevel_ = std::min(level, kMaxZoomLevel);
    const double w = width > 0 ? width : 1;
    const double exponent = zoomLevel_ / 99.0;

    const double x = ZoomDuration() / w;
    // The first pass finds a scale just to size a tail of 50 pixels after the end; the second fits
    // duration plus tail. For 100000 ms on 1000 pixels, level 0 gives 100, then a limit of 105000
    // and a final scale of 105. At level 99 the exponent is 1 and the scale comes down to 1.
    std::uint32_t scale = static_cast<std::uint32_t>(std::ceil(x / std::pow(x, exponent)));
    const std::uint32_t limit = ZoomDuration() + 50 * scale;
    const double y = limit / w;
    scale = static_cast<std::uint32_t>(std::ceil(y / std::pow(y, exponent)));
    scale_ = scale == 0 ? 1 : scale;
    const std::uint32_t span = scale_ * static_cast<std::uint32_t>(w);
    const std::uint32_t oldStart = viewStart_;
    const std::uint32_t oldEnd = viewEnd_;

    if (zoomLevel_ == 0) {
        viewStart_ = 0;
        viewEnd_ = span;
    } else {
        // Mode 0 keeps the middle of the view, 2 works from the cursor and 3 keeps the time under
        // the pointer in place. Other modes leave the start alone. In mode 0, a view of 10000 to
        // 30000 shrinking to a span of 10000 becomes 15000 to 25000.
        switch (anchorMode) {
        case 0: {
            viewEnd_ = std::min(oldStart + ((oldEnd - oldStart) >> 1) + (span >> 1), limit);
            viewStart_ = NotBelowZero(static_cast<long long>(viewEnd_) - span);
            break;
        }
        case 2: {
            const std::uint32_t cursor = GetCursorTime();
            if (cursor <= oldStart) {
                viewStart_ = cursor;
            } else if (cursor < oldEnd) {
                const float ratio = static_cast<float>(cursor - oldStart) / static_cast<float>(oldEnd - oldStart);
                const long long offset = static_cast<long long>(span * ratio);
                viewStart_ = NotBelowZero(static_cast<long long>(cursor) - offset);
            } else {
                viewStart_ = NotBelowZero(static_cast<long long>(cursor) - span);
            }
            break;
        }
        case 3: {
            int pointerX = 0;
            if (!GetPointerX(pointerX))
                return;
            // The old scale is needed because scale_ already holds the new one: start 10000,
            // pointer at 100 and old scale 20 give 12000.
            const long long anchor = static_cast<long long>(oldStart) + static_cast<long long>(pointerX) * oldScale;
            const float ratio = oldEnd > oldStart
                                    ? static_cast<float>(anchor - oldStart) / static_cast<float>(oldEnd - oldStart)
                                    : 0.0f;
            const long long offset = static_cast<long long>(span * ratio);
            viewStart_ = NotBelowZero(anchor - offset);
            break;
        }
        default:
            break;
        }
        viewEnd_ = viewStart_ + span;
        ClampViewToScrollLimit(span);
    }
    zoomFactor_ = static_cast<double>(limit) / span;
    if (anchorMode == 2) {
        // Mode 2 finally brings the cursor to the middle, as far as 0 and the scroll limit allow.
        // A difference of 1 ms is left alone.
        const long long d = static_cast<long long>(GetCursorTime()) - (span >> 1) - viewStart_;
        if (std::llabs(d) > 1)
            ScrollBy(static_cast<int>(d), true);
    }
}

void CTimelineViewState::ClampViewToScrollLimit(std::uint32_t span)
{
    const std::uint32_t limit = GetScrollLimit();
    if (viewEnd_ <= limit)
        return;
    viewEnd_ = limit;
    viewStart_ = NotBelowZero(static_cast<long long>(viewEnd_) - span);
    // The span wins over the limit: a span of 8000 with a limit of 5000 gives 0 to 8000.
    viewEnd_ = viewStart_ + span;
}

void CTimelineViewState::SetZoomLevel(std::uint32_t level, int anchorMode)
{
    ApplyZoomLevel(level, GetViewWidth(), anchorMode);
    UpdateScrollBar();
    OnZoomChanged();
}

void CTimelineViewState::ZoomIn(int anchorMode)
{
    const int width = GetViewWidth();
    const std::uint32_t scale = scale_;
    // Neighbouring levels can round up to the same scale, so levels are stepped until the scale
    // really changes or no further zoom is possible.
    while (CanZoomIn() && scale_ == scale && scale_ > 1)
        ApplyZoomLevel(zoomLevel_ + 1, width, anchorMode);
    UpdateScrollBar();
}

void CTimelineViewState::ZoomOut(int anchorMode)
{
    const int width = GetViewWidth();
    const std::uint32_t scale = scale_;
    // The level is unsigned and would wrap below 0, so CanZoomOut has to be false at level 0.
    while (CanZoomOut() && scale_ == scale)
        ApplyZoomLevel(zoomLevel_ - 1, width, anchorMode);
    UpdateScrollBar();
}

void CTimelineViewState::ZoomToSlide(int slideIndex)
{
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (GetSlideRange(slideIndex, start, end))
        ZoomToRange(start, end);
}

void CTimelineViewState::ZoomToRange(std::uint32_t startMs, std::uint32_t endMs)
{
    const int width = std::max(GetViewWidth(), 1);
    endMs = std::max(endMs, startMs);
    const long long length = static_cast<long long>(endMs) - startMs;
    // Adds a margin so that the range fills about nine tenths of the view, and widens short ranges
    // to at least 1 ms per pixel, which keeps the scale below from being 0. The range 20000 to
    // 29000 on 1000 pixels becomes 19500 to 29500.
    const long long margin = (std::max<long long>(length * 10 / 9, width) - length) / 2;
    const std::uint32_t newStart = NotBelowZero(static_cast<long long>(startMs) - margin);
    const std::uint32_t newEnd = static_cast<std::uint32_t>(
        std::max<long long>(static_cast<long long>(endMs) + margin, static_cast<long long>(newStart) + width));

    const double whole = std::max(viewEnd_, GetScrollLimit()) / static_cast<double>(width);
    viewStart_ = newStart;
    viewEnd_ = newEnd;
    const std::uint32_t scale = (newEnd - newStart) / static_cast<std::uint32_t>(width);
    const double t = LevelExponent(whole, whole / scale) - static_cast<double>(0.005f);
    // Both subtractions push the level down, towards showing more than the range: an exact 49.5
    // ends up as 48.
    const double level = std::trunc(99 * std::max(t, 0.0) - 0.5);
    // Mode 1 has no anchor case, so the start set above is kept.
    ApplyZoomLevel(level > 0 ? static_cast<std::uint32_t>(std::min(level, 100.0)) : 0, width, 1);
    UpdateScrollBar();
    RefreshZoomDisplay();
}

void CTimelineViewState::UpdateZoomLevelFromScale()
{
    const int width = std::max(GetViewWidth(), 1);
    const double whole = std::max(GetScrollLimit(), viewEnd_) / static_cast<double>(width);
    zoomFactor_ = whole / scale_;
    const double level = std::trunc(99 * std::max(0.0, LevelExponent(whole, zoomFactor_)));
    zoomLevel_ = static_cast<std::uint32_t>(std::min(level, 100.0));
    RefreshZoomDisplay();
}

void CTimelineViewState::ResetView(std::uint32_t duration)
{
    const std::uint32_t width = static_cast<std::uint32_t>(std::max(GetViewWidth(), 1));
    viewStart_ = 0;
    duration_ = duration;
    scale_ = 20;
    // Short timelines get a finer scale than 20: on 1000 pixels, 15000 ms give 14 and 500 ms give
    // 1. The 64-bit constant keeps the product from overflowing.
    if (duration < 20ull * width) {
        const std::uint32_t quotient = duration / width;
        scale_ = quotient < 2 ? 1 : quotient - 1;
    }
    viewEnd_ = scale_ * width;
    UpdateZoomLevelFromScale();
}

void CTimelineViewState::ResizeView()
{
    viewEnd_ = viewStart_ + scale_ * static_cast<std::uint32_t>(std::max(GetViewWidth(), 0));
    UpdateZoomLevelFromScale();
    UpdateScrollBar();
}

void CTimelineViewState::ScrollBy(int deltaMs, bool clampToLimit)
{
    const long long span = static_cast<long long>(viewEnd_) - viewStart_;
    long long start = static_cast<long long>(viewStart_) + deltaMs;
    long long end = static_cast<long long>(viewEnd_) + deltaMs;
    // The limit is applied before the stop at 0, so a view longer than the limit ends up starting
    // at 0.
    if (clampToLimit && end > static_cast<long long>(GetScrollLimit())) {
        end = GetScrollLimit();
        start = end - span;
    }
    // Left of the timeline's start the view stops at 0 whatever the caller asked.
    if (start < 0) {
        start = 0;
        end = span;
    }
    viewStart_ = static_cast<std::uint32_t>(start);
    viewEnd_ = static_cast<std::uint32_t>(end);
    UpdateScrollBar();
}

// Mode 0 puts the time at the left edge, 1 puts it 50 pixels in and 2 in the middle; other modes
// do nothing. In mode 1, time 5000 at a scale of 20 gives 4000.
void CTimelineViewState::ScrollTo(int mode, std::uint32_t timeMs, bool clampToLimit)
{
    long long target = 0;
    switch (mode) {
    case 0:
        target = timeMs;
        break;
    case 1:
        target = static_cast<long long>(timeMs) - 50LL * scale_;
        break;
    case 2:
        target = static_cast<long long>(timeMs) - static_cast<long long>((viewEnd_ - viewStart_) / 2.0);
        break;
    default:
        return;
    }
    if (target != viewStart_)
        ScrollBy(static_cast<int>(target - viewStart_), clampToLimit);
}

} // namespace libtamberly
