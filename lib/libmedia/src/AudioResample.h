#pragma once

#include "IAudioResample.h"

namespace libmedia {

/// Converts the sample format of interleaved values without touching channels
/// or rate. Full scale maps to full scale (unsigned 8-bit centred on 127);
/// results are truncated toward zero and saturate at the output's range.
class CAudioResample : public IAudioResample {
public:
    /// Formats are the packed ones from unsigned 8-bit to double.
    CAudioResample(int outFormat, int inFormat, int channels);

    std::int64_t Resample(std::uint8_t* output, std::int64_t capacity, const std::uint8_t* input,
                          std::int64_t frames) override;

private:
    int outFormat_;
    int inFormat_;
    int channels_;
};

} // namespace libmedia
