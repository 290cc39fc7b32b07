#pragma once

#include <libtamberly/ITrackTask.h>

#include <string>
#include <vector>

namespace libtamberly::math {

/// A waveform: one peak byte per millisecond of a media file (0 silent, 255
/// loudest), computed as a track task and read by the painters.
class IAmplitudeCalculator : public ITrackTask {
public:
    virtual bool IsForPath(const std::wstring& path) const = 0;
    /// Fills `out` with `count` values for drawing, each standing for
    /// `msPerValue` ms from `startMs` on (0 is read as 1); values beyond the end
    /// of the media are 0. Returns whether the calculation has finished: until
    /// then `out` holds what has been computed so far.
    virtual bool GetPeaks(std::vector<unsigned char>& out, unsigned int msPerValue, unsigned int startMs,
                          unsigned int count) = 0;
};

} // namespace libtamberly::math
