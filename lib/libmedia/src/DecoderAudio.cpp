/*
 * Decodes audio packets and passes the samples on in packed form. Decode copies a packet into
 * FFmpeg, and each frame that comes out reaches OnDecoded, which checks it, interleaves planar
 * channels and gives it to the correction together with its time. The correction has this object
 * as its listener, and OnSamples forwards what it receives to the frame listener. The time in
 * current_ is set by each packet and moved on by each frame, so several frames from one packet
 * follow one another.
 */
#include "DecoderAudio.h"

#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

#include <cstring>

namespace libmedia {

namespace {

// Planar channels into one packed run. The sample size is fixed at compile time
// so that each copy is a single move, not a call.
template <std::size_t Bytes>
void Interleave(const AVFrame& frame, int channels, std::uint8_t* out)
{
    const auto samples = static_cast<std::size_t>(frame.nb_samples);
    const auto stride = static_cast<std::size_t>(channels) * Bytes;
    for (int c = 0; c < channels; ++c) {
        const std::uint8_t* in = frame.extended_data[c];
        // Channel c starts c samples into the output and then steps over a whole sample group: for
        // 16-bit stereo, channel 1 writes at bytes 2, 6, 10 and so on.
        std::uint8_t* to = out + static_cast<std::size_t>(c) * Bytes;
        for (std::size_t i = 0; i < samples; ++i)
            std::memcpy(to + i * stride, in + i * Bytes, Bytes);
    }
}

} // namespace

CDecoderAudio::CDecoderAudio(const CAudioParametersCoded& parameters, const CTime& start)
    : channels_(parameters.channels), sampleRate_(parameters.sampleRate), sampleFormat_(AV_SAMPLE_FMT_NONE)
{
    if (channels_ <= 0 || sampleRate_ <= 0)
        throw CException(L"invalid audio parameters");

    const AVCodec* codec = FindDecoder(parameters.codecId);
    AVCodecContext* context = context_.Get();
    av_channel_layout_default(&context->ch_layout, channels_);
    context->sample_rate = sampleRate_;
    // An unknown format is not passed on; the context then keeps its own value.
    if (parameters.sampleFormat > AV_SAMPLE_FMT_NONE && parameters.sampleFormat < AV_SAMPLE_FMT_NB)
        context->sample_fmt = static_cast<AVSampleFormat>(parameters.sampleFormat);
    SetExtraData(context, parameters.extradata);
    context->block_align = parameters.blockAlign;
    context->bit_rate = parameters.bitRate;
    context->bits_per_coded_sample = parameters.bitsPerCodedSample;
    // Everything set above must be in place by now, since the decoder reads the extradata and
    // stream fields while it opens.
    if (avcodec_open2(context, codec, nullptr) != 0)
        throw CException(L"open codec");

    // Asked only after opening, because a decoder may choose its sample format then. The
    // correction needs the final packed format.
    sampleFormat_ = OutputFormat(*context, parameters);
    correction_ = std::make_unique<CAudioCorrection>(sampleFormat_, channels_, sampleRate_, this, start);
}

std::int32_t CDecoderAudio::OutputFormat(const AVCodecContext& context, const CAudioParametersCoded& parameters)
{
    AVSampleFormat format = context.sample_fmt;
    // Falls back on the container's format when the decoder has not named one. An out-of-range
    // value becomes AV_SAMPLE_FMT_NONE in the next call and is refused.
    if (format == AV_SAMPLE_FMT_NONE)
        format = static_cast<AVSampleFormat>(parameters.sampleFormat);
    format = av_get_packed_sample_fmt(format);
    if (format == AV_SAMPLE_FMT_NONE)
        throw CException(L"invalid audio parameters");
    return format;
}

void CDecoderAudio::Decode(const SPacketInfo& packet)
{
    // Taken before the empty check, so even a packet without data sets the time. A packet without
    // a time clears it.
    current_ = packet.pts;
    // An empty packet would tell FFmpeg that the stream ended.
    if (!packet.data || packet.size <= 0)
        return;
    CPacketFfmpeg copy(packet.size);
    std::memcpy(copy->data, packet.data, static_cast<std::size_t>(packet.size));
    SendAndReceive(copy.Get(), frame_.Get(), [this](const AVFrame* frame) { OnDecoded(*frame); });
}

void CDecoderAudio::Flush()
{
    // A null packet drains the frames the codec still holds, so these reach the correction before
    // OnEnd is reported.
    SendAndReceive(nullptr, frame_.Get(), [this](const AVFrame* frame) { OnDecoded(*frame); });
    if (listener_)
        listener_->OnEnd();
}

void CDecoderAudio::OnDecoded(const AVFrame& frame)
{
    // Frames that no longer match the stream's description would be read as
    // something they are not; they are dropped (the correction fills the hole).
    if (frame.ch_layout.nb_channels != channels_ || frame.sample_rate != sampleRate_ ||
        av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format)) != sampleFormat_ || frame.nb_samples <= 0)
        return;

    const int bytesPerSample = av_get_bytes_per_sample(static_cast<AVSampleFormat>(sampleFormat_));
    const std::size_t size = static_cast<std::size_t>(frame.nb_samples) * bytesPerSample * channels_;
    const std::uint8_t* data = frame.extended_data[0];
    // A single planar channel is already one packed run and is used in place.
    if (av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame.format)) && channels_ > 1) {
        // The buffer is reused between frames. 1024 stereo 16-bit samples take 1024 * 2 * 2 = 4096
        // bytes.
        interleaved_.resize(size);
        switch (bytesPerSample) {
        case 2:
            Interleave<2>(frame, channels_, interleaved_.data());
            break;
        case 4:
            Interleave<4>(frame, channels_, interleaved_.data());
            break;
        case 8:
            Interleave<8>(frame, channels_, interleaved_.data());
            break;
        default:
            Interleave<1>(frame, channels_, interleaved_.data());
            break;
        }
        data = interleaved_.data();
    }
    // The bytes belong to the frame or to interleaved_, and both are reused for the next frame.
    correction_->Process(current_, data, static_cast<std::int32_t>(size));
    // Only a set time moves on; a stream without times stays timed by the correction.
    if (current_.IsSet())
        current_ += CTime(frame.nb_samples, sampleRate_);
}

void CDecoderAudio::OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size)
{
    // Only the pointer is stored; the samples are not copied here.
    output_.time = time;
    output_.data = data;
    output_.size = size;
    if (listener_)
        listener_->OnFrame(output_);
}

} // namespace libmedia
