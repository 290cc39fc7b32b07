/*
 * Keeps the chosen video format with a flag saying whether its frame rate is exact or known only
 * as a whole number.
 */
#include <libtamberly/RecordSettings.h>

#include <cmath>

namespace libtamberly {

void CRecordSettings::SetVideoFormat(const SVideoFormat& format)
{
    videoFormat_ = format;
    frameRateExact_ = true;
}

void CRecordSettings::SetVideoFormatTruncatedRate(const SVideoFormat& format)
{
    videoFormat_ = format;
    frameRateExact_ = false;
}

bool CRecordSettings::MatchesVideoFormat(std::uint32_t width, std::uint32_t height, double frameRate) const
{
    if (width != videoFormat_.width || height != videoFormat_.height)
        return false;
    // An exact 29.97 rejects 29.5; a truncated 29 accepts both, but not 30.
    if (frameRateExact_)
        return std::fabs(frameRate - videoFormat_.frameRate) < 0.001;
    return std::trunc(frameRate) == std::trunc(videoFormat_.frameRate);
}

} // namespace libtamberly
