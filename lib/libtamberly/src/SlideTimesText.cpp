/*
 * Builds a three-line tooltip for a slide by joining translated labels with its formatted
 * duration, start time and end time.
 */
#include <libtamberly/SlideTimesText.h>

#include <libpresentation/ISlide.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>

namespace libtamberly {

std::wstring FormatSlideTimesTooltip(const libpresentation::ISlide& slide)
{
    return Translate(L"TQ_DURATION_TOOL") + FormatTime(slide.GetDuration(), false) + L"\n" +
           Translate(L"TQ_START_TIME_TOOL") + FormatTime(slide.GetStartTime(), false) + L"\n" +
           Translate(L"TQ_END_TIME_TOOL") + FormatTime(slide.GetEndTime(), false);
}

} // namespace libtamberly
