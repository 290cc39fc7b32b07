#include "AudioCorrection.h"

#include <libmedia/Exception.h>

#include "Ffmpeg.h"

#include <algorithm>
#include <cmath>

namespace libmedia {

CAudioCorrection::CAudioCorrection(std::int32_t sampleFormat, std::int32_t channels, std::int32_t sampleRate,
                                   IListener* listener, const CTime& start)
    : sampleRate_(sampleRate), listener_(listener), expected_(start), bytesPerFrame_(0),
      silence_(sampleFormat == AV_SAMPLE_FMT_U8 ? 128 : 0)
{
    const int bytes = av_get_bytes_per_sample(static_cast<AVSampleFormat>(sampleFormat));
    if (bytes <= 0 || channels <= 0 || sampleRate <= 0)
        throw CException(L"invalid audio parameters");
    bytesPerFrame_ = bytes * channels;
}

void CAudioCorrection::Process(const CTime& time, const std::uint8_t* data, std::int32_t size)
{
    if (!expected_.IsSet())
        expected_ = time.IsSet() ? time : CTime(0, 1);
    std::int32_t frames = size / bytesPerFrame_;

    if (time.IsSet()) {
        const double distance = std::fabs((expected_ - time).ToSeconds());
        // A file's times may lie further apart than a count can hold.
        const auto gap = static_cast<std::int64_t>(std::min(distance * sampleRate_ + 0.5, 9.0e18));
        if (distance > 0.1 && gap > 0) {
            if (expected_ < time) {
                for (std::int64_t done = 0; done < gap; done += sampleRate_) {
                    const auto chunk = static_cast<std::int32_t>(std::min<std::int64_t>(sampleRate_, gap - done));
                    silenceBuffer_.assign(static_cast<std::size_t>(chunk) * bytesPerFrame_, silence_);
                    listener_->OnSamples(expected_, silenceBuffer_.data(),
                                         static_cast<std::int32_t>(silenceBuffer_.size()));
                    expected_ += CTime(chunk, sampleRate_);
                }
            } else {
                if (gap >= frames)
                    return;
                const auto cut = static_cast<std::int32_t>(gap) * bytesPerFrame_;
                data += cut;
                size -= cut;
                frames -= static_cast<std::int32_t>(gap);
            }
        }
    }
    listener_->OnSamples(expected_, data, size);
    expected_ += CTime(frames, sampleRate_);
}

} // namespace libmedia
