#pragma once

#include <libmedia/FfmpegInitializer.h>

#include "FfmpegHolders.h"
#include "IDecoder.h"

namespace libmedia {

/// What both decoders share: the FFmpeg set-up, the codec context and the listener.
template <class TDecoder>
class CDecoderImpl : public IDecoder {
public:
    void SetListener(IFrameListener* listener) override { listener_ = listener; }

protected:
    CDecoderImpl() = default;

    /// Sends a packet (null drains) and hands every frame that comes out to
    /// `onFrame`; a packet the codec refuses is dropped. True when a frame came.
    template <class TOnFrame>
    bool SendAndReceive(const AVPacket* packet, AVFrame* frame, TOnFrame onFrame)
    {
        int sent = avcodec_send_packet(context_.Get(), packet);
        bool produced = false;
        if (sent == AVERROR(EAGAIN)) {
            produced = ReceiveAll(frame, onFrame);
            sent = avcodec_send_packet(context_.Get(), packet);
        }
        if (sent < 0)
            return produced;
        return ReceiveAll(frame, onFrame) || produced;
    }

    CFfmpegInitializer guard_;
    CCodecContextFfmpeg context_;
    IFrameListener* listener_ = nullptr;

private:
    template <class TOnFrame>
    bool ReceiveAll(AVFrame* frame, TOnFrame& onFrame)
    {
        bool produced = false;
        while (avcodec_receive_frame(context_.Get(), frame) == 0) {
            onFrame(frame);
            av_frame_unref(frame);
            produced = true;
        }
        return produced;
    }
};

} // namespace libmedia
