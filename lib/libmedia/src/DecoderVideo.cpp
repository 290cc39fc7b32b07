/*
 * Decodes video packets into one reusable packed picture and gives each picture a time. Decode
 * notes the packet's times and DecodePicture sends a numbered copy to the codec; OnPicture uses
 * that number to find the packet's time again after reordering. LayOut copies or converts the
 * picture into picture_, which output_ points at for the listener. Restart must come before new
 * packets once Flush has drained the codec.
 */
#include "DecoderVideo.h"

#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

#include <cstring>

namespace libmedia {

namespace {

// Enough for any decoder's reordering delay.
constexpr std::size_t kMaxPacketTimes = 64;

} // namespace

CDecoderVideo::CDecoderVideo(const CVideoParametersCoded& parameters, const CTime& start)
    : parameters_(parameters), start_(start)
{
    // Both parts are divided by below, so zero must be stopped here.
    if (parameters.frameRateNum <= 0 || parameters.frameRateDen <= 0)
        throw CException(L"invalid video parameters");
    // The inverse of the rate, in seconds: 30000/1001 pictures per second give 1001/30000.
    framePeriod_ = CTime(parameters.frameRateDen, parameters.frameRateNum);

    const AVCodec* codec = FindDecoder(parameters.codecId);
    AVCodecContext* context = context_.Get();
    context->pix_fmt = static_cast<AVPixelFormat>(parameters.pixelFormat);
    context->time_base = av_div_q(AVRational{1, 1}, AVRational{parameters.frameRateNum, parameters.frameRateDen});
    context->width = parameters.width;
    context->height = parameters.height;
    context->has_b_frames = parameters.hasBFrames ? 1 : 0;
    context->bits_per_coded_sample = parameters.bitsPerCodedSample;
    SetExtraData(context, parameters.extradata);
    if (avcodec_open2(context, codec, nullptr) != 0)
        throw CException(L"open codec");

    const int size = GetPictureSize(parameters.pixelFormat, parameters.width, parameters.height);
    picture_.resize(static_cast<std::size_t>(size));
    // Set once for the decoder's whole life, so picture_ must not be resized later.
    output_.data = picture_.data();
    output_.size = size;
}

void CDecoderVideo::Restart(const CTime& start)
{
    // Drops the codec's pending pictures and also ends the drained state, in which it accepts no
    // packets.
    avcodec_flush_buffers(context_.Get());
    packetTimes_.clear();
    // Without this, a seek backward would find every new time behind the last output and replace
    // it. The packet numbers run on, so they are not used twice.
    lastOutput_ = CTime();
    lastPts_ = CTime();
    lastDts_ = CTime();
    start_ = start;
}

void CDecoderVideo::Decode(const SPacketInfo& packet)
{
    lastPts_ = packet.pts;
    lastDts_ = packet.dts;
    // An empty packet would tell FFmpeg that the stream ended.
    if (!packet.data || packet.size <= 0)
        return;
    DecodePicture(packet.data, packet.size);
}

void CDecoderVideo::Flush()
{
    // Null data selects draining, which brings out pictures held back for reordering before OnEnd.
    DecodePicture(nullptr, 0);
    if (listener_)
        listener_->OnEnd();
}

bool CDecoderVideo::DecodePicture(const std::uint8_t* data, std::int32_t size)
{
    auto onFrame = [this](const AVFrame* picture) { OnPicture(*picture); };
    if (!data)
        return SendAndReceive(nullptr, frame_.Get(), onFrame);

    CPacketFfmpeg packet(size);
    std::memcpy(packet->data, data, static_cast<std::size_t>(size));
    if (lastPts_.IsSet()) {
        // The codec sees the packet's number in place of its time. A packet without a time gets no
        // entry, though the number still advances.
        packet->pts = nextPacketNumber_;
        packetTimes_[nextPacketNumber_] = lastPts_;
        // Numbers only grow, so the first entry is the oldest. Entries whose picture never
        // appeared leave this way.
        if (packetTimes_.size() > kMaxPacketTimes)
            packetTimes_.erase(packetTimes_.begin());
    }
    ++nextPacketNumber_;
    // Palettes travel with the first packet now.
    if (!paletteSent_ && parameters_.palette.size() == 256) {
        std::uint8_t* side = av_packet_new_side_data(packet.Get(), AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
        if (side)
            std::memcpy(side, parameters_.palette.data(), AVPALETTE_SIZE);
        paletteSent_ = true;
    }
    return SendAndReceive(packet.Get(), frame_.Get(), onFrame);
}

void CDecoderVideo::OnPicture(const AVFrame& picture)
{
    // A picture that cannot be laid out is dropped before lastOutput_ changes, so it takes up no
    // time.
    if (!LayOut(picture))
        return;

    CTime time;
    const auto known = picture.pts == AV_NOPTS_VALUE ? packetTimes_.end() : packetTimes_.find(picture.pts);
    if (known != packetTimes_.end()) {
        time = known->second;
        // Each packet time serves one picture; a second picture with the same number takes the
        // fallback below.
        packetTimes_.erase(known);
    }
    // A picture keeps its time only when it moves forward; otherwise it follows
    // the previous one by a frame period.
    const bool keep = time.IsSet() && (!lastOutput_.IsSet() || lastOutput_ + CTime(1, 1000) < time);
    if (!keep) {
        if (lastOutput_.IsSet())
            time = lastOutput_ + framePeriod_;
        else if (lastPts_.IsSet())
            time = lastPts_;
        else if (lastDts_.IsSet())
            time = lastDts_;
        else if (start_.IsSet())
            time = start_;
        else
            time = CTime(0, 1);
    }
    output_.time = time;
    lastOutput_ = time;
    if (listener_)
        listener_->OnFrame(output_);
}

bool CDecoderVideo::LayOut(const AVFrame& picture)
{
    // Usual case: the picture matches the description and is copied line by line without padding.
    // A negative result drops it.
    if (picture.width == parameters_.width && picture.height == parameters_.height &&
        picture.format == parameters_.pixelFormat) {
        return av_image_copy_to_buffer(picture_.data(), output_.size, picture.data, picture.linesize,
                                       static_cast<AVPixelFormat>(picture.format), picture.width, picture.height,
                                       1) >= 0;
    }
    // The stream changed its pictures: convert to what the listener was promised,
    // or drop the picture when that is impossible.
    try {
        if (!scaler_ || scalerWidth_ != picture.width || scalerHeight_ != picture.height ||
            scalerFormat_ != picture.format) {
            // If making the new scaler throws, the pointer stays empty and the next picture tries
            // again. The three remembered values change only after success.
            scaler_.reset();
            scaler_ = std::make_unique<CPictureScaler>(picture.width, picture.height, picture.format, parameters_.width,
                                                       parameters_.height, parameters_.pixelFormat);
            scalerWidth_ = picture.width;
            scalerHeight_ = picture.height;
            scalerFormat_ = picture.format;
        }
        // Writes straight into the output buffer, whose size fits because the scaler's target is
        // the described size and format.
        scaler_->Scale(picture, picture_.data());
        return true;
    } catch (const CException&) {
        return false;
    }
}

} // namespace libmedia
