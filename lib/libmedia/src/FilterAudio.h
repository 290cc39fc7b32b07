#pragma once

#include <libmedia/MediaTypes.h>

#include "FfmpegHolders.h"
#include "IAudioResample.h"
#include "IFilter.h"

#include <memory>

namespace libmedia {

/// Converts runs of interleaved samples to another sample format, channel count
/// and rate. Its output is timed by counting from the first frame's time.
class CFilterAudio : public IFilter {
public:
    /// Throws "invalid audio parameters" unless both sides have channels, a rate
    /// and one of the packed formats from unsigned 8-bit to double.
    CFilterAudio(const CAudioParameters& input, std::int32_t sampleFormat, std::int32_t channels,
                 std::int32_t sampleRate);

    void Process(const SFrameInfo& frame) override;
    void Flush() override;
    void SetListener(IFrameListener* listener) override { listener_ = listener; }

    virtual std::int32_t GetChannels() const { return channels_; }
    virtual std::int32_t GetSampleRate() const { return sampleRate_; }
    virtual std::int32_t GetSampleFormat() const { return sampleFormat_; }

private:
    CAudioParameters input_;
    std::int32_t sampleFormat_;
    std::unique_ptr<IAudioResample> resample_;
    IFrameListener* listener_ = nullptr;
    CBufferFfmpeg buffer_;
    CTime next_;
    std::int32_t channels_;
    std::int32_t sampleRate_;
    SFrameInfo output_;
};

} // namespace libmedia
