/*
 * Converts interleaved audio to one fixed sample format, channel count and rate for a listener.
 * The constructor picks one of two resamplers, and Process converts each frame into a shared
 * buffer that only grows. Output times come from a running clock, set from the first frame that
 * has a time and then advanced by the samples put out.
 */
#include "FilterAudio.h"

#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

#include "AudioResample.h"
#include "FfmpegAudioResample.h"

namespace libmedia {

namespace {

bool IsUsable(std::int32_t format, std::int32_t channels, std::int32_t rate)
{
    return format >= kSampleFormatU8 && format <= kSampleFormatDouble && channels > 0 && rate > 0;
}

std::int64_t BytesPerFrame(std::int32_t format, std::int32_t channels)
{
    return static_cast<std::int64_t>(av_get_bytes_per_sample(static_cast<AVSampleFormat>(format))) * channels;
}

} // namespace

CFilterAudio::CFilterAudio(const CAudioParameters& input, std::int32_t sampleFormat, std::int32_t channels,
                           std::int32_t sampleRate)
    : input_(input), sampleFormat_(sampleFormat), buffer_(16384), channels_(channels), sampleRate_(sampleRate)
{
    if (!IsUsable(input.sampleFormat, input.channels, input.sampleRate) ||
        !IsUsable(sampleFormat, channels, sampleRate))
        throw CException(L"invalid audio parameters");
    // FFmpeg's resampler mixes more than two channels down to its own layouts;
    // when only the format changes, the channels pass untouched.
    if (channels == input.channels && sampleRate == input.sampleRate && channels > 2)
        resample_ = std::make_unique<CAudioResample>(sampleFormat, input.sampleFormat, channels);
    else
        resample_ = std::make_unique<CFfmpegAudioResample>(channels, input.channels, sampleRate, input.sampleRate,
                                                           sampleFormat, input.sampleFormat);
}

void CFilterAudio::Process(const SFrameInfo& frame)
{
    // This comes before the empty check, so a frame without data can still start the clock.
    if (!next_.IsSet())
        next_ = frame.time;
    if (!frame.data || frame.size <= 0)
        return;
    // The constructor's checks keep the divisor above zero. Bytes past the last whole frame are
    // ignored.
    const std::int64_t frames = frame.size / BytesPerFrame(input_.sampleFormat, input_.channels);
    const std::int64_t outBytesPerFrame = BytesPerFrame(sampleFormat_, channels_);
    // Rounded up so that a fraction still has room: 1000 frames from 44100 to 48000 Hz give
    // 1088.4, so 1089.
    const std::int64_t capacity =
        (static_cast<std::int64_t>(sampleRate_) * frames + input_.sampleRate - 1) / input_.sampleRate;
    const std::int64_t needed = capacity * outBytesPerFrame;
    // The output size is a 32-bit field, so a larger result is refused before anything is
    // allocated.
    if (needed > INT32_MAX)
        throw CException(L"resize buffer");
    if (buffer_.GetSize() < static_cast<std::size_t>(needed))
        buffer_.Resize(static_cast<std::size_t>(needed));

    const std::int64_t converted = resample_->Resample(buffer_.Get(), capacity, frame.data, frames);
    if (converted < 1)
        return;
    output_.time = next_;
    output_.data = buffer_.Get();
    output_.size = static_cast<std::int32_t>(converted * outBytesPerFrame);
    if (listener_)
        listener_->OnFrame(output_);
    // Counts output frames at the output rate, so the next frame starts where this one ends.
    if (next_.IsSet())
        next_ += CTime(static_cast<std::int32_t>(converted), sampleRate_);
}

void CFilterAudio::Flush()
{
    if (listener_)
        listener_->OnEnd();
}

} // namespace libmedia
