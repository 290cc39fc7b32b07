#pragma once

#include "Ffmpeg.h"
#include "IAudioResample.h"

namespace libmedia {

/// FFmpeg's resampler: any change of format, channel count and rate. Samples it
/// holds back for filtering stay inside.
class CFfmpegAudioResample : public IAudioResample {
public:
    CFfmpegAudioResample(int outChannels, int inChannels, int outRate, int inRate, int outFormat, int inFormat);
    ~CFfmpegAudioResample() override;
    CFfmpegAudioResample(const CFfmpegAudioResample&) = delete;
    CFfmpegAudioResample& operator=(const CFfmpegAudioResample&) = delete;

    std::int64_t Resample(std::uint8_t* output, std::int64_t capacity, const std::uint8_t* input,
                          std::int64_t frames) override;

private:
    SwrContext* context_ = nullptr;
};

} // namespace libmedia
