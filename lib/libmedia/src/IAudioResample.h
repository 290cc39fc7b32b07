#pragma once

#include <cstdint>

namespace libmedia {

/// Converts interleaved sample frames; returns the frames written, at most `capacity`.
class IAudioResample {
public:
    virtual ~IAudioResample() = default;
    virtual std::int64_t Resample(std::uint8_t* output, std::int64_t capacity, const std::uint8_t* input,
                                  std::int64_t frames) = 0;
};

} // namespace libmedia
