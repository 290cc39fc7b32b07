/*
 * Turns blocks of interleaved samples into coded packets for the listener. Encode picks one of two
 * paths by the codec's frame size: a block goes to the codec directly, or its bytes gather in
 * fifo_ until whole codec frames can be cut from them. Both paths meet in EncodeSamples, which
 * numbers the samples, and OnCoded turns those numbers back into times. Flush comes last, since a
 * drained codec takes no more frames.
 */
#include "EncoderAudio.h"

#include <libmedia/IPacketListener.h>

#include <algorithm>

namespace libmedia {

CEncoderAudio::CEncoderAudio(const CAudioParameters& input, const SAudioEncoderOptions& options) : input_(input)
{
    // FFmpeg gives 0 bytes for an unknown sample format, so the check below rejects that too and
    // later divisions by this value cannot be by zero. Stereo 16-bit gives 2 * 2 = 4.
    bytesPerSampleFrame_ = av_get_bytes_per_sample(static_cast<AVSampleFormat>(input.sampleFormat)) * input.channels;
    if (input.channels <= 0 || input.sampleRate <= 0 || bytesPerSampleFrame_ <= 0)
        throw CException(L"invalid audio parameters");

    const AVCodec* codec = FindEncoder(options.codecId);
    AVCodecContext* context = context_.Get();
    av_channel_layout_default(&context->ch_layout, input.channels);
    context->sample_rate = input.sampleRate;
    context->sample_fmt = static_cast<AVSampleFormat>(input.sampleFormat);
    // One tick is one sample, which lets samplesSent_ serve directly as the pts.
    context->time_base = AVRational{1, input.sampleRate};
    if (options.bitRate > 0)
        context->bit_rate = options.bitRate;
    if (options.globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // -1 leaves the codec's own rate control. FFmpeg wants the quality in lambda units, so 5
    // becomes 5 * 118 = 590.
    if (options.quality != -1) {
        context->flags |= AV_CODEC_FLAG_QSCALE;
        context->global_quality = options.quality * FF_QP2LAMBDA;
    }
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    Open(codec);

    frame_->format = context->sample_fmt;
    frame_->sample_rate = input.sampleRate;
    if (av_channel_layout_copy(&frame_->ch_layout, &context->ch_layout) < 0)
        throw CException(L"alloc frame");
}

void CEncoderAudio::Encode(const SFrameInfo& frame)
{
    if (!started_) {
        started_ = true;
        start_ = frame.time;
        running_ = frame.time;
    }
    // The codec sets frame_size when it opens; PCM codecs leave it at 0 and take blocks of any
    // length.
    if (context_->frame_size < 2)
        EncodePcm(frame.data, frame.size);
    else
        EncodeFramed(frame.data, frame.size);
}

void CEncoderAudio::Flush()
{
    // The direct path keeps no samples back, so only the framed path has a rest to send before
    // OnEnd.
    if (context_->frame_size > 1)
        EncodeFramed(nullptr, 0);
    if (listener_)
        listener_->OnEnd();
}

int CEncoderAudio::GetFrameSize()
{
    return context_->frame_size;
}

int CEncoderAudio::GetBlockAlign()
{
    return context_->block_align;
}

int CEncoderAudio::GetBitsPerCodedSample()
{
    return context_->bits_per_coded_sample;
}

int CEncoderAudio::GetBitRate()
{
    return static_cast<int>(std::min<std::int64_t>(context_->bit_rate, INT32_MAX));
}

bool CEncoderAudio::EncodePcm(const std::uint8_t* data, std::int32_t size)
{
    if (!data || size <= 0)
        return false;
    // Integer division drops a partial sample frame: 10 bytes at 4 per sample frame give 2
    // samples.
    const int samples = size / bytesPerSampleFrame_;
    if (samples == 0)
        return false;
    return EncodeSamples(data, samples);
}

bool CEncoderAudio::EncodeFramed(const std::uint8_t* data, std::int32_t size)
{
    // With 1024 samples of 4 bytes this is 4096; 10000 waiting bytes then give two frames and
    // leave 1808.
    const std::size_t frameBytes = static_cast<std::size_t>(context_->frame_size) * bytesPerSampleFrame_;
    if (data && size > 0)
        fifo_.insert(fifo_.end(), data, data + size);

    bool produced = false;
    std::size_t used = 0;
    // Erasing once after the loop avoids moving the remaining bytes for every frame.
    auto dropUsed = [&] { fifo_.erase(fifo_.begin(), fifo_.begin() + static_cast<std::ptrdiff_t>(used)); };
    try {
        while (fifo_.size() - used >= frameBytes) {
            // A frame handed to the codec is used, also when a listener throws.
            used += frameBytes;
            // EncodeSamples stands left of the || so that it runs even when produced is already
            // true.
            produced = EncodeSamples(fifo_.data() + used - frameBytes, context_->frame_size) || produced;
        }
    } catch (...) {
        dropUsed();
        throw;
    }
    dropUsed();
    if (data)
        return produced;

    // Less than one codec frame is left here, as the loop took the whole ones: 1808 bytes make 452
    // samples.
    const int rest = static_cast<int>(fifo_.size() / bytesPerSampleFrame_);
    if (rest > 0)
        produced = EncodeSamples(fifo_.data(), rest) || produced;
    fifo_.clear();
    return SendAndReceive(nullptr, L"encode audio", [this](const AVPacket& coded) { OnCoded(coded); }) || produced;
}

bool CEncoderAudio::EncodeSamples(const std::uint8_t* data, int samples)
{
    // FFmpeg copies samples it does not hold a reference to, so the caller's
    // bytes are only read; the packet is as big as this block needs.
    frame_->nb_samples = samples;
    if (av_samples_fill_arrays(frame_->data, frame_->linesize, data, input_.channels, samples,
                               static_cast<AVSampleFormat>(input_.sampleFormat), 1) < 0)
        throw CException(L"encode audio");
    frame_->extended_data = frame_->data;
    // Position of the block's first sample, counted from the start of the stream; the count moves
    // on before sending.
    frame_->pts = samplesSent_;
    samplesSent_ += samples;
    lastSamples_ = samples;
    return SendAndReceive(frame_.Get(), L"encode audio", [this](const AVPacket& coded) { OnCoded(coded); });
}

void CEncoderAudio::OnCoded(const AVPacket& coded)
{
    // The codec's own pts counts samples from the first frame and knows about
    // its delay; the running count stands in when it gives none.
    if (start_.IsSet() && coded.pts != AV_NOPTS_VALUE)
        running_ = start_ + CTime(coded.pts, 1, input_.sampleRate);
    packet_.data = coded.data;
    packet_.size = coded.size;
    packet_.key = context_->frame_size < 2 || (coded.flags & AV_PKT_FLAG_KEY) != 0;
    packet_.pts = running_;
    if (listener_)
        listener_->OnPacket(packet_);
    // Without a duration from the codec, a full frame or the last block's length moves running_ on
    // for a next packet that lacks a pts.
    std::int64_t duration = coded.duration;
    if (duration <= 0)
        duration = context_->frame_size > 1 ? context_->frame_size : lastSamples_;
    if (running_.IsSet())
        running_ += CTime(duration, 1, input_.sampleRate);
}

} // namespace libmedia
