/*
 * Draws the time ruler: a background, then labelled major ticks with nine smaller ones after each.
 * Draw takes the visible range and scale from the view, gets the spacing from CTimeRulerStep, and
 * walks from the last step at or before the left edge towards the right one. LabelText picks its
 * format from the longest time, so that the labels of one drawing look alike.
 */
#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/RulerVizualizer.h>
#include <libtamberly/TextHelpers.h>
#include <libtamberly/TimeRulerStep.h>

#include <dvkutils/bitmap_helpers.h>
#include <dvkutils/format_time.h>

#include <mfc/dc.h>

#include <algorithm>
#include <string>

namespace libtamberly {

namespace {

constexpr std::uint16_t kBackgroundBitmap = 332;
constexpr COLORREF kMajorTickColour = 0x44403B;
constexpr COLORREF kMinorTickColour = 0x7C7877;
constexpr COLORREF kBackgroundColour = 0xE5DDD9; // when the bitmap is missing
constexpr int kLabelTop = 4;
constexpr std::uint32_t kHourMs = 3600000;
constexpr std::uint32_t kMinuteMs = 60000;

// Ticks stand on the ruler's bottom edge, at kHeight, and grow upwards.
void Tick(CDC& dc, float x, int height, COLORREF colour)
{
    dc.FillSolidRect(static_cast<int>(x), CRulerVizualizer::kHeight - height, 1, height, colour);
}

} // namespace

CRulerVizualizer::CRulerVizualizer(const ITimelineViewInfo* view)
    : CVizualizer(view), background_(LoadBitmapWithDimension(kBackgroundBitmap))
{
    CreateFontWithFallback(font_, 12, L"Microsoft Sans Serif", FW_NORMAL);
}

CRulerVizualizer::~CRulerVizualizer() = default;

std::wstring CRulerVizualizer::LabelText(std::uint32_t time, std::uint32_t maxTime, bool subSecond)
{
    // The parts shown follow maxTime, not time: a maxTime of 90000 has minutes but no hours, so a
    // label for 5000 is formatted with minutes as well.
    const std::uint32_t hours = maxTime / kHourMs;
    const std::uint32_t minutes = maxTime % kHourMs / kMinuteMs;
    const std::uint32_t seconds = maxTime % kMinuteMs / 1000;
    const bool showMinutes = hours > 0 || minutes > 0;
    return FormatTimeParts(time, hours > 0, hours >= 10, showMinutes, subSecond, true, showMinutes || seconds >= 10,
                           false);
}

void CRulerVizualizer::Draw(CDC& dc, const RECT& rect)
{
    if (background_ && background_->GetSafeHandle())
        StretchBitmap(background_.get(), &dc, rect);
    else
        dc.FillSolidRect(&rect, kBackgroundColour);

    const ITimelineViewInfo& view = *GetView();
    // Guards the division by scale below.
    const std::uint32_t scale = std::max<std::uint32_t>(view.GetScale(), 1);
    const CTimeRulerStep step(view.GetDuration(), scale);
    // When the view reaches past the duration, the labels out there must fit the format too.
    const std::uint32_t maxTime = std::max(view.GetDuration(), view.GetViewEnd());

    CAutoSelectObject font(dc, font_);
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc.SetTextColor(0x000000);

    const std::uint32_t stepMs = step.GetStepMs();
    const float stepPixels = step.GetStepPixels();
    // Rounded down to a whole step: with a step of 1000, a start of 2500 and a scale of 20,
    // labelTime is 2000 and x is -25. That step's label is skipped, but its smaller ticks can
    // still fall inside the view.
    std::uint64_t labelTime = view.GetViewStart() / stepMs * stepMs;
    float x = -static_cast<float>((view.GetViewStart() - labelTime) / scale);
    const float width = static_cast<float>(rect.right - rect.left);
    // A step below one pixel would never leave the rectangle.
    if (stepPixels > 0) {
        while (x < width) {
            if (x > 0) {
                const std::wstring label =
                    LabelText(static_cast<std::uint32_t>(labelTime), maxTime, step.IsSubSecond());
                const CSize extent = dc.GetTextExtent(label);
                dc.TextOut(rect.left + static_cast<int>(x) - extent.cx / 2, rect.top + kLabelTop, label);
            }
            const float d = stepPixels / 10;
            Tick(dc, rect.left + x, 12, kMajorTickColour);
            // The fifth tick marks the half step and is taller than its neighbours.
            for (int i = 1; i < 10; ++i)
                Tick(dc, rect.left + x + i * d, i == 5 ? 8 : 4, i == 5 ? kMajorTickColour : kMinorTickColour);
            x += stepPixels;
            labelTime += stepMs;
        }
    }
    dc.SetTextColor(previousColour);
    dc.SetBkMode(previousMode);
}

} // namespace libtamberly
