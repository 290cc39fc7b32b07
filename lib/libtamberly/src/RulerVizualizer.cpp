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

/// One format for every label, fixed by the longest time shown, so that all
/// labels have one width.
struct SLabelFormat {
    bool hours = false;
    bool padHours = false;
    bool minutes = false;
    bool padSeconds = false;
    bool fraction = false;
};

SLabelFormat LabelFormat(std::uint32_t maxTime, bool subSecond)
{
    SLabelFormat format;
    const std::uint32_t hours = maxTime / kHourMs;
    const std::uint32_t minutes = maxTime % kHourMs / kMinuteMs;
    const std::uint32_t seconds = maxTime % kMinuteMs / 1000;
    format.hours = hours > 0;
    format.padHours = hours >= 10;
    format.minutes = format.hours || minutes > 0;
    format.padSeconds = format.minutes || seconds >= 10;
    format.fraction = subSecond;
    return format;
}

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

void CRulerVizualizer::Draw(CDC& dc, const RECT& rect)
{
    if (background_ && background_->GetSafeHandle())
        StretchBitmap(background_.get(), &dc, rect);
    else
        dc.FillSolidRect(&rect, kBackgroundColour);

    const ITimelineViewInfo& view = *GetView();
    const std::uint32_t scale = std::max<std::uint32_t>(view.GetScale(), 1);
    const CTimeRulerStep step(view.GetDuration(), scale);
    const SLabelFormat format = LabelFormat(std::max(view.GetDuration(), view.GetViewEnd()), step.IsSubSecond());

    CAutoSelectObject font(dc, font_);
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc.SetTextColor(0x000000);

    const std::uint32_t stepMs = step.GetStepMs();
    const float stepPixels = step.GetStepPixels();
    std::uint64_t labelTime = view.GetViewStart() / stepMs * stepMs;
    float x = -static_cast<float>((view.GetViewStart() - labelTime) / scale);
    const float width = static_cast<float>(rect.right - rect.left);
    // A step below one pixel would never leave the rectangle.
    if (stepPixels > 0) {
        while (x < width) {
            if (x > 0) {
                const std::wstring label =
                    FormatTimeParts(static_cast<std::uint32_t>(labelTime), format.hours, format.padHours,
                                    format.minutes, format.fraction, true, format.padSeconds, false);
                const CSize extent = dc.GetTextExtent(label);
                dc.TextOut(rect.left + static_cast<int>(x) - extent.cx / 2, rect.top + kLabelTop, label);
            }
            const float d = stepPixels / 10;
            Tick(dc, rect.left + x, 12, kMajorTickColour);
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
