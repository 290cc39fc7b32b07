/*
 * Wraps one libswresample context, configured for a fixed pair of formats in the constructor and
 * fed block by block through Resample. The context keeps its filter history between calls, so the
 * blocks of one stream must arrive in order.
 */
#include "FfmpegAudioResample.h"

#include <libmedia/Exception.h>

#include <algorithm>
#include <climits>

namespace libmedia {

CFfmpegAudioResample::CFfmpegAudioResample(int outChannels, int inChannels, int outRate, int inRate, int outFormat,
                                           int inFormat)
{
    AVChannelLayout outLayout{};
    AVChannelLayout inLayout{};
    av_channel_layout_default(&outLayout, outChannels);
    av_channel_layout_default(&inLayout, inChannels);
    const int made = swr_alloc_set_opts2(&context_, &outLayout, static_cast<AVSampleFormat>(outFormat), outRate,
                                         &inLayout, static_cast<AVSampleFormat>(inFormat), inRate, 0, nullptr);
    // The context has its own copies of the layouts, so these go before the check and are released
    // on failure too.
    av_channel_layout_uninit(&outLayout);
    av_channel_layout_uninit(&inLayout);
    if (made < 0 || !context_)
        throw CException(L"create audio resample");
    // The old resampler's filter: 16 taps, 2^10 phases, not linear, cut off at 0.8.
    av_opt_set_int(context_, "filter_size", 16, 0);
    av_opt_set_int(context_, "phase_shift", 10, 0);
    av_opt_set_int(context_, "linear_interp", 0, 0);
    av_opt_set_double(context_, "cutoff", 0.8, 0);
    // swr_init builds the filter from the options, so they must be set before it. A constructor
    // that throws gets no destructor call, hence the explicit free.
    if (swr_init(context_) < 0) {
        swr_free(&context_);
        throw CException(L"create audio resample");
    }
}

CFfmpegAudioResample::~CFfmpegAudioResample()
{
    swr_free(&context_);
}

std::int64_t CFfmpegAudioResample::Resample(std::uint8_t* output, std::int64_t capacity, const std::uint8_t* input,
                                            std::int64_t frames)
{
    // Both counts are samples per channel, not bytes, and are capped because swr_convert takes
    // int.
    const int converted = swr_convert(context_, &output, static_cast<int>(std::min<std::int64_t>(capacity, INT_MAX)),
                                      &input, static_cast<int>(std::min<std::int64_t>(frames, INT_MAX)));
    if (converted < 0)
        throw CException(L"resample audio");
    return converted;
}

} // namespace libmedia
