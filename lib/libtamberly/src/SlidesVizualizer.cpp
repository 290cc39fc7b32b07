/*
 * Paints the row of slides on a timeline: the background, a box for each slide in view with its
 * step markers and title, and a plain fill after the slides end. Draw walks the slides in time
 * order and hands those in view to DrawSlide, which calls DrawStepMarker and DrawTitle. Draw and
 * DrawSlide both take their times from ShownTimes, so position and content follow the drag's
 * preview together once the drag has moved. Draw also stores how far right the slides reached and
 * gives that extent to the tooltip.
 */
#include <libtamberly/AnimationStepCursor.h>
#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/PostPainter.h>
#include <libtamberly/SlidesDragState.h>
#include <libtamberly/SlidesVizualizer.h>
#include <libtamberly/TextHelpers.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TimelineUtils.h>
#include <libtamberly/TransparentBitmap.h>

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <string>

namespace libtamberly {

namespace {

constexpr std::uint16_t kRowBitmap = 333;
constexpr std::uint16_t kSlideBitmap = 334;
constexpr std::uint16_t kSlideEndBitmap = 335;
constexpr UINT kStepMarker = 336;
constexpr UINT kHeldStepMarker = 337;
// A COLORREF keeps red in its lowest byte and blue in its third, so 0x46413C means red 3C, green
// 41, blue 46.
constexpr COLORREF kEmptyColour = 0x46413C;
constexpr COLORREF kFrameColour = 0x46413C;
constexpr COLORREF kHiddenTitleColour = 0x6E6E6E;
// Drawn where the program's bitmaps are missing.
constexpr COLORREF kRowColour = 0x5A544E;
constexpr COLORREF kSlideColour = 0xEBDDD2;
constexpr COLORREF kSlideEndColour = 0xC8A078;
constexpr COLORREF kTransitionColour = 0xD6C2B0;
constexpr COLORREF kStepMarkerColour = 0x7C7877;
constexpr COLORREF kHeldStepMarkerColour = 0x1717DD;
constexpr int kSlideEndWidth = 6;
constexpr int kTitleMargin = 10;

bool HasPicture(const boost::shared_ptr<CBitmap>& bitmap)
{
    return bitmap && bitmap->GetSafeHandle();
}

// A bitmap that is null or has no handle gives way to the flat colour. An empty or reversed
// rectangle paints nothing, so callers need not check widths first.
void Fill(CDC& dc, const boost::shared_ptr<CBitmap>& bitmap, const RECT& rect, COLORREF fallback)
{
    if (rect.right <= rect.left)
        return;
    if (HasPicture(bitmap))
        StretchBitmap(bitmap.get(), &dc, rect);
    else
        dc.FillSolidRect(&rect, fallback);
}

// Returns an object even when the load fails, which is why DrawStepMarker dereferences the pointer
// unchecked and tests just the handle.
boost::shared_ptr<CTransparentBitmap> LoadMarker(UINT id)
{
    auto bitmap = boost::make_shared<CTransparentBitmap>();
    bitmap->LoadBitmap(id);
    return bitmap;
}

/// The times the row shows for a slide: the drag's preview once it moved.
struct SShownTimes {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t transitionEnd = 0;
    std::vector<std::int64_t> stepStarts;
};

SShownTimes ShownTimes(const libpresentation::ISlide& slide, const SSlidesDragState& drag)
{
    SShownTimes times;
    const auto& steps = slide.GetAnimationSteps();
    const unsigned int index = slide.GetIndex();
    // The preview counts only while a drag is on and has moved. The index test keeps a slide past
    // the preview's end from reading outside it; such a slide shows the model's times.
    if (drag.dragging && !drag.notMoved && index < drag.preview.size()) {
        const SSlideTimings& record = drag.preview[index];
        times.start = record.start;
        // Widened before the addition, so a start and duration near the 32-bit limit do not wrap.
        times.end = std::int64_t{record.start} + record.duration;
        times.transitionEnd = std::int64_t{record.start} + record.transitionDuration;
        for (const SStepTiming& step : record.steps)
            times.stepStarts.push_back(step.start);
        return times;
    }
    times.start = slide.GetStartTime();
    times.end = slide.GetEndTime();
    times.transitionEnd = times.start + slide.GetTransitionDuration();
    for (unsigned int i = 0; i < steps.GetCount(); ++i)
        times.stepStarts.push_back(steps.GetStep(i).GetStartTime());
    return times;
}

} // namespace

CSlidesVizualizer::CSlidesVizualizer(const ITimelineViewInfo* view, CPostPainter* postPainter,
                                     CTimelineTooltipHolder* tooltip)
    : CVizualizer(view), postPainter_(postPainter), tooltip_(tooltip), background_(LoadBitmapWithDimension(kRowBitmap)),
      slideBitmap_(LoadBitmapWithDimension(kSlideBitmap)), slideEndBitmap_(LoadBitmapWithDimension(kSlideEndBitmap)),
      stepMarker_(LoadMarker(kStepMarker)), heldStepMarker_(LoadMarker(kHeldStepMarker))
{
    CreateFontWithFallback(font_, 13, L"Tahoma", FW_NORMAL);
}

CSlidesVizualizer::~CSlidesVizualizer() = default;

void CSlidesVizualizer::Draw(libpresentation::ISlides* slides, CDC& dc, const RECT& strip, const RECT& full,
                             const SSlidesDragState& drag)
{
    Fill(dc, background_, strip, kRowColour);
    int drawnRight = strip.left;
    if (slides) {
        const CTimelineUtils utils(GetView());
        for (unsigned int i = 0; i < slides->GetCount(); ++i) {
            const libpresentation::ISlide& slide = slides->GetSlide(i);
            const SShownTimes times = ShownTimes(slide, drag);
            const std::int64_t left = strip.left + utils.XAtTime(static_cast<int>(times.start));
            // Relies on the slides coming in time order: the first one that begins at or past the
            // strip's right edge ends the walk.
            if (left >= strip.right)
                break;
            const std::int64_t right = strip.left + utils.XAtTime(static_cast<int>(times.end));
            // Set before the skip below, so slides scrolled off to the left still count. With a
            // strip from 0 to 800, a last slide ending at -50 leaves -50 here, and one ending at
            // 900 leaves 800.
            drawnRight = static_cast<int>(std::min<std::int64_t>(right, strip.right));
            if (right < strip.left)
                continue;
            DrawSlide(slide, dc, strip, full, drag);
        }
    }
    // The maximum keeps the fill inside the strip when the slides end left of it: with drawnRight
    // at -50 and the strip starting at 0, the fill starts at 0.
    const RECT empty{std::max<LONG>(drawnRight, strip.left), strip.top, strip.right, strip.bottom};
    if (empty.right > empty.left)
        dc.FillSolidRect(&empty, kEmptyColour);
    lastDrawnRight_ = drawnRight;
    if (tooltip_)
        tooltip_->SetToolRect(tooltip_->GetSlidesToolId(), RECT{strip.left, 0, drawnRight, 0});
}

void CSlidesVizualizer::DrawSlide(const libpresentation::ISlide& slide, CDC& dc, const RECT& strip, const RECT& full,
                                  const SSlidesDragState& drag)
{
    (void)full;
    const CTimelineUtils utils(GetView());
    const SShownTimes times = ShownTimes(slide, drag);
    const auto xAt = [&](std::int64_t time) { return strip.left + utils.XAtTime(static_cast<int>(time)); };
    const RECT slideRect{xAt(times.start), strip.top, xAt(times.end), strip.bottom};

    Fill(dc, slideBitmap_, slideRect, kSlideColour);
    if (times.transitionEnd > times.start) {
        const RECT transition{slideRect.left, strip.top, xAt(times.transitionEnd), strip.top + 4};
        dc.FillSolidRect(&transition, kTransitionColour);
    }
    const bool held = drag.slide == &slide;
    if (held && drag.kind == SSlidesDragState::kSlideEnd) {
        // The end mark is never wider than the slide: for a slide from 100 to 104 it starts at
        // 100, not at 98.
        const RECT end{std::max<LONG>(slideRect.left, slideRect.right - kSlideEndWidth), strip.top, slideRect.right,
                       strip.bottom};
        Fill(dc, slideEndBitmap_, end, kSlideEndColour);
    }
    // The slide's edge against the next one.
    dc.FillSolidRect(slideRect.right - 1, strip.top, 1, strip.bottom - strip.top, kFrameColour);

    const auto& steps = slide.GetAnimationSteps();
    // Step 0 gets no marker. The second bound is needed because the starts may come from the
    // preview, whose step count is not compared with the model's.
    for (unsigned int i = 1; i < steps.GetCount() && i < times.stepStarts.size(); ++i) {
        const int x = xAt(times.stepStarts[i]);
        // A marker spans seven pixels, from x - 3 up to but not including x + 4. For a strip
        // starting at 0, x = -4 is skipped, while x = -3 still shows one column.
        if (x + 4 <= strip.left || x - 3 >= strip.right)
            continue;
        const bool heldStep = held && drag.kind == SSlidesDragState::kStepStart && drag.step == &steps.GetStep(i);
        DrawStepMarker(dc, x, strip, heldStep);
    }
    // Comes after the loop so that the held marker lies over any step marker it meets.
    if (held && drag.kind == SSlidesDragState::kTransitionEnd && times.transitionEnd > times.start)
        DrawStepMarker(dc, xAt(times.transitionEnd), strip, true);

    if (held && drag.kind != SSlidesDragState::kNone && drag.dragging) {
        // Declared before the selector: locals are destroyed in reverse order, so the selector
        // ends while the pen still exists.
        CPen outer(PS_SOLID, 2, kFrameColour);
        CAutoSelectObject pen(dc, outer);
        // RoundRect fills its inside with the current brush; the null brush leaves the slide
        // painted above visible.
        const HGDIOBJ previousBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        dc.RoundRect(slideRect.left + 1, slideRect.top + 1, slideRect.right, slideRect.bottom, 8, 8);
        ::SelectObject(dc, previousBrush);
    }
    if (slideRect.right - slideRect.left >= kMinTitleWidth)
        DrawTitle(slide, dc, slideRect);
}

void CSlidesVizualizer::DrawStepMarker(CDC& dc, int x, const RECT& strip, bool held)
{
    const RECT marker{x - 3, strip.top, x + 4, strip.bottom};
    CTransparentBitmap& bitmap = held ? *heldStepMarker_ : *stepMarker_;
    if (bitmap.GetSafeHandle())
        DrawBitmapAlphaBlended(bitmap, dc, marker);
    else
        dc.FillSolidRect(x, strip.top, 1, strip.bottom - strip.top, held ? kHeldStepMarkerColour : kStepMarkerColour);
    // Only a held marker is also queued with the post painter, using the rectangle drawn here.
    // Without a post painter the marker itself still appears.
    if (held && postPainter_)
        postPainter_->Add(boost::make_shared<CAnimationStepCursor>(dc, marker));
}

void CSlidesVizualizer::DrawTitle(const libpresentation::ISlide& slide, CDC& dc, const RECT& slideRect)
{
    std::wstring title;
    slide.GetDisplayName(title, false);
    if (slide.IsHidden())
        title = L"(" + title + L")";
    CAutoSelectObject font(dc, font_);
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc.SetTextColor(slide.IsHidden() ? kHiddenTitleColour : 0x000000);
    // The margin applies on both sides: a slide 100 pixels wide leaves 80 for the text.
    const LONG room = slideRect.right - slideRect.left - 2 * kTitleMargin;
    std::wstring shown = title;
    // Each pass cuts the full title again rather than the shortened text, so ellipses do not pile
    // up. A five-character title that stays too wide is tried with 4, 3, 2, 1 and then 0
    // characters, and the last result is taken unmeasured.
    for (std::size_t chars = title.size(); chars > 0 && dc.GetTextExtent(shown).cx > room; --chars)
        shown = TruncateWithEllipsis(title, chars - 1);
    if (!shown.empty()) {
        const CSize extent = dc.GetTextExtent(shown);
        // Centres the text vertically: a row 40 pixels high and text 16 high give an offset of 12
        // from the top.
        const int y = slideRect.top + (slideRect.bottom - slideRect.top - extent.cy) / 2;
        dc.TextOut(slideRect.left + kTitleMargin, y, shown);
    }
    dc.SetTextColor(previousColour);
    dc.SetBkMode(previousMode);
}

} // namespace libtamberly
