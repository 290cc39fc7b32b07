/*
 * Encodes pictures and gives each packet back the time its picture came with. Encode numbers the
 * pictures and files their times in times_ under that number, which passes through the codec as
 * the pts. OnCoded looks the number up again, so reordered packets still find their own time.
 * Flush drains the codec before it reports the end.
 */
#include "EncoderVideo.h"

#include <libmedia/IPacketListener.h>

#include "PictureScaler.h"

namespace libmedia {

CEncoderVideo::CEncoderVideo(const CVideoParameters& input, const SVideoEncoderOptions& options) : input_(input)
{
    if (input.width <= 0 || input.height <= 0 || input.frameRateNum <= 0 || input.frameRateDen <= 0)
        throw CException(L"invalid video parameters");
    pictureSize_ = GetPictureSize(input.pixelFormat, input.width, input.height);

    const AVCodec* codec = FindEncoder(options.codecId);
    AVCodecContext* context = context_.Get();
    context->pix_fmt = static_cast<AVPixelFormat>(input.pixelFormat);
    context->width = input.width;
    context->height = input.height;
    context->framerate = AVRational{input.frameRateNum, input.frameRateDen};
    // One tick is one picture, 1/25 s at 25/1, so consecutive picture numbers are valid pts
    // values.
    context->time_base = av_inv_q(context->framerate);
    context->max_b_frames = options.maxBFrames;
    // Equal limits pin the quantizer to one value; -1 keeps the codec's own range.
    if (options.quantizer != -1) {
        context->qmin = options.quantizer;
        context->qmax = options.quantizer;
    }
    if (options.bitRate != 0)
        context->bit_rate = options.bitRate;
    if (options.globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Without it the codec's choices may differ from machine to machine, and so
    // would the recordings' bytes.
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    Open(codec);

    frame_->format = context->pix_fmt;
    frame_->width = input.width;
    frame_->height = input.height;
}

void CEncoderVideo::Encode(const SFrameInfo& frame)
{
    if (!frame.data || frame.size < pictureSize_)
        return;
    // Set before sending, because OnCoded can run inside EncodeFrame and falls back to this time.
    lastInput_ = frame.time;
    if (frame.time.IsSet())
        times_[nextNumber_] = frame.time;
    frame_->pts = nextNumber_++;
    // The map is ordered by picture number, so its first entry is the oldest picture.
    if (times_.size() > kMaxTimes)
        times_.erase(times_.begin());

    // FFmpeg copies a picture it does not hold a reference to, so the caller's
    // bytes are only read.
    av_image_fill_arrays(frame_->data, frame_->linesize, const_cast<std::uint8_t*>(frame.data),
                         static_cast<AVPixelFormat>(input_.pixelFormat), input_.width, input_.height, 1);
    EncodeFrame(frame_.Get());
}

void CEncoderVideo::Flush()
{
    EncodeFrame(nullptr);
    if (listener_)
        listener_->OnEnd();
}

int CEncoderVideo::GetMaxBFrames()
{
    return context_->max_b_frames;
}

bool CEncoderVideo::EncodeFrame(AVFrame* frame)
{
    return SendAndReceive(frame, L"encode video", [this](const AVPacket& coded) { OnCoded(coded); });
}

void CEncoderVideo::OnCoded(const AVPacket& coded)
{
    packet_.data = coded.data;
    packet_.size = coded.size;
    packet_.key = (coded.flags & AV_PKT_FLAG_KEY) != 0;
    packet_.pts = lastInput_;
    if (coded.pts != AV_NOPTS_VALUE) {
        // If pictures 0, 1, 2 come out as 0, 2, 1, the second packet has pts 2 and takes the time
        // of picture 2. Erasing the entry keeps the map down to pictures still inside the codec.
        const auto known = times_.find(static_cast<std::int32_t>(coded.pts));
        if (known != times_.end()) {
            packet_.pts = known->second;
            times_.erase(known);
        }
    }
    if (listener_)
        listener_->OnPacket(packet_);
}

} // namespace libmedia
