/*
 * Chooses the time between ruler marks so that they stand at least 50 or 100 pixels apart at the
 * given zoom.
 */
#include <libtamberly/TimeRulerStep.h>

#include <algorithm>
#include <iterator>

namespace libtamberly {

namespace {

const unsigned TimeRulerSteps[] = {100,    200,    500,    1000,    2000,    5000,    10000,    30000,    60000,
                                   120000, 300000, 600000, 1800000, 3600000, 7200000, 18000000, 36000000, 86400000};
constexpr unsigned kDayMs = 86400000;

} // namespace

CTimeRulerStep::CTimeRulerStep(unsigned durationMs, unsigned msPerPixel)
{
    // The division drops part hours, so the wider spacing starts at 11 full hours, and only at 99
    // ms per pixel or less.
    const unsigned spacing = (durationMs / 3600000 >= 11 && msPerPixel <= 99) ? 100 : 50;
    const unsigned long long minStep = static_cast<unsigned long long>(spacing) * msPerPixel;
    if (minStep < kDayMs) {
        // The table ends at one day and `minStep` is below that, so a match is always found. At 15
        // ms per pixel and 50 pixels, 750 ms is needed; the step is 1000 ms, about 66.7 pixels
        // wide.
        stepMs_ = *std::find_if(std::begin(TimeRulerSteps), std::end(TimeRulerSteps),
                                [minStep](unsigned step) { return step >= minStep; });
        subSecond_ = stepMs_ < 1000;
        stepPixels_ = static_cast<float>(static_cast<double>(stepMs_) / msPerPixel);
    } else {
        stepMs_ = static_cast<unsigned>(std::min<unsigned long long>(minStep, 0xFFFFFFFFu));
        stepPixels_ = static_cast<float>(spacing);
        subSecond_ = false;
    }
}

} // namespace libtamberly
