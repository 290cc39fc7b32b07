/*
 * Keeps the drawn picture of one track in a shared bitmap collection and repaints as little of it
 * as it can. GetRedrawKind compares the wanted size, scale and start time with what is cached;
 * Draw then reuses the picture, shifts it and fills the new columns, or paints it all. Two bitmaps
 * take part: the content, which later shifts build on, and the output, a copy handed to the
 * caller. DrawWaveform paints peaks with the style and scale stored here.
 */
#include <libtamberly/TrackViewPortImpl.h>

#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/IAmplitudeCalculator.h>
#include <libtamberly/TrackBitmap.h>
#include <libtamberly/TracksBitmapsCollection.h>

#include <mfc/dc.h>

#include <algorithm>
#include <vector>

namespace libtamberly {

namespace {

int Width(const RECT& rect)
{
    return static_cast<int>(rect.right - rect.left);
}

int Height(const RECT& rect)
{
    return static_cast<int>(rect.bottom - rect.top);
}

/// Where the cached column 0 lands in the new picture, when a shift can
/// reuse it: the times differ by whole columns.
bool GetShift(const CTrackBitmap& entry, std::uint32_t startTime, std::uint32_t scale, std::int64_t& dx)
{
    // A cached start of 1000, a new start of 1200 and a scale of 50 give -200 and so a dx of -4:
    // the picture moves four columns left. A start of 1210 is no whole number of columns away and
    // cannot be reused.
    const std::int64_t difference = static_cast<std::int64_t>(entry.GetStartTime()) - startTime;
    if (scale == 0 || difference % scale != 0)
        return false;
    dx = difference / static_cast<std::int64_t>(scale);
    return true;
}

} // namespace

CTrackViewPortImpl::CTrackViewPortImpl(CTracksBitmapsCollection& bitmaps)
    : bitmaps_(&bitmaps), bitmapId_(bitmaps.NewId())
{
}

CTrackViewPortImpl::~CTrackViewPortImpl()
{
    bitmaps_->Remove(bitmapId_);
}

void CTrackViewPortImpl::SetStyle(const STrackViewPortStyle& style)
{
    if (style == style_)
        return;
    style_ = style;
    // A picture in the old colours may be neither shown nor shifted, so the cache is given up.
    dirty_ = true;
    bitmaps_->Get(bitmapId_).Forget();
}

ITrackViewPort::ERedrawKind CTrackViewPortImpl::GetRedrawKind(const RECT& rect, std::uint32_t startTime,
                                                              std::uint32_t scale)
{
    const int width = Width(rect);
    const int height = Height(rect);
    if (width <= 0 || height <= 0)
        return REDRAW_NOTHING;
    CTrackBitmap& entry = bitmaps_->Get(bitmapId_);
    const RECT& cached = entry.GetCachedRect();
    if (!entry.IsMade() || IsRectEmpty(&cached) || cached.bottom != height || entry.GetScale() != scale)
        return REDRAW_ALL;
    std::int64_t dx = 0;
    if (!GetShift(entry, startTime, scale, dx))
        return REDRAW_ALL;
    // A cache wider than needed will do; a narrower one goes on to the scroll case with dx 0,
    // which adds the columns at the right.
    if (dx == 0 && cached.right >= width)
        return REDRAW_NOTHING;
    // The cached columns that stay in the picture once shifted.
    const std::int64_t kept = std::min<std::int64_t>(width, dx + cached.right) - std::max<std::int64_t>(0, dx);
    // Width 100 with 100 cached columns and dx -4 keeps 96; with dx -100 nothing is left to shift.
    return kept > 0 ? REDRAW_SCROLL : REDRAW_ALL;
}

CBitmap* CTrackViewPortImpl::GetOutput()
{
    CTrackBitmap& entry = bitmaps_->Get(bitmapId_);
    return entry.IsMade() && !IsRectEmpty(&entry.GetCachedRect()) ? &entry.GetOutput() : nullptr;
}

CBitmap* CTrackViewPortImpl::Draw(CDC& dc, const RECT& rect, std::uint32_t startTime, std::uint32_t scale)
{
    const int width = Width(rect);
    const int height = Height(rect);
    // Nothing of the track is in view: nothing to paint, and nothing missing.
    if (width <= 0 || height <= 0) {
        dirty_ = false;
        return nullptr;
    }
    CTrackBitmap& entry = bitmaps_->Get(bitmapId_);
    if (!entry.EnsureSize(width, height)) {
        dirty_ = true;
        return nullptr;
    }
    const ERedrawKind kind = GetRedrawKind(rect, startTime, scale);
    const RECT cached = entry.GetCachedRect();
    // Stored before DrawContent is called, because DrawWaveform reads scale_.
    time_ = startTime;
    scale_ = scale;

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CAutoSelectObject content(memory, entry.GetContent());
    const RECT whole{0, 0, width, height};
    bool complete = true;
    if (kind == REDRAW_ALL) {
        complete = DrawContent(memory, whole, startTime);
    } else if (kind == REDRAW_SCROLL) {
        std::int64_t dx = 0;
        GetShift(entry, startTime, scale, dx);
        const auto shift = static_cast<int>(dx);
        RECT updated{0, 0, 0, 0};
        memory.ScrollDC(shift, 0, &cached, &whole, nullptr, &updated);
        // The columns left of and right of what the cache still holds.
        const int keptLeft = std::max(0, shift);
        // With width 100, 100 cached columns and a shift of -4, only columns 96 to 99 are painted;
        // a shift of 4 paints 0 to 3.
        const int keptRight = std::min<int>(width, shift + static_cast<int>(cached.right));
        if (keptLeft > 0)
            complete = DrawContent(memory, RECT{0, 0, keptLeft, height}, startTime) && complete;
        // DrawContent stands first in the condition, so that an incomplete left part does not skip
        // the right one.
        if (keptRight < width)
            complete = DrawContent(memory, RECT{keptRight, 0, width, height},
                                   startTime + static_cast<std::uint32_t>(keptRight) * scale) &&
                       complete;
    }
    dirty_ = !complete;
    entry.SetCached(whole, startTime, scale);
    // An incomplete picture is still shown, but the next Draw must not build on it.
    if (dirty_)
        entry.Forget();

    CDC output;
    output.CreateCompatibleDC(&dc);
    CAutoSelectObject target(output, entry.GetOutput());
    // Callers draw overlays on the output; in the content they would be shifted along with the
    // picture at the next scroll.
    output.BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
    return &entry.GetOutput();
}

bool CTrackViewPortImpl::DrawWaveform(math::IAmplitudeCalculator& calculator, CDC& dc, const RECT& rect,
                                      std::uint32_t time) const
{
    dc.FillSolidRect(&rect, style_.background);
    const int width = Width(rect);
    const int height = Height(rect);
    if (width <= 0 || height <= 0)
        return true;
    std::vector<unsigned char> peaks;
    // The result goes back to the caller as the sign of a complete picture; columns without a peak
    // stay background.
    const bool done = calculator.GetPeaks(peaks, scale_, time, static_cast<unsigned int>(width));
    CPen pen(PS_SOLID, 1, style_.foreground);
    CAutoSelectObject selected(dc, pen);
    // A peak of 255 reaches 255/256 of the height.
    const double factor = style_.scalePercent / 100.0 * height * 0.00390625;
    const int count = std::min<int>(width, static_cast<int>(peaks.size()));
    for (int x = 0; x < count; ++x) {
        // At 100 percent and a height of 64 the factor is 0.25, so a peak of 255 gives 63 pixels
        // and one of 3 gives none.
        const int length = static_cast<int>(peaks[static_cast<std::size_t>(x)] * factor);
        if (length <= 0)
            continue;
        // From the bottom row up, `length` pixels (the end point is left out).
        dc.MoveTo(static_cast<int>(rect.left) + x, static_cast<int>(rect.bottom) - 1);
        dc.LineTo(static_cast<int>(rect.left) + x, static_cast<int>(rect.bottom) - 1 - length);
    }
    return done;
}

} // namespace libtamberly
