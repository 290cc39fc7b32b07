#pragma once

#include <libmedia/Exception.h>
#include <libmedia/FfmpegInitializer.h>

#include "FfmpegHolders.h"
#include "IEncoder.h"

namespace libmedia {

/// What both encoders share: the FFmpeg set-up, the codec context, the listener
/// and FFmpeg's send/receive loop.
template <class TEncoder>
class CEncoderImpl : public IEncoder {
public:
    void SetListener(IPacketListener* listener) override { listener_ = listener; }
    std::vector<std::uint8_t> GetExtraData() override
    {
        return CopyExtraData(context_->extradata, context_->extradata_size);
    }

protected:
    CEncoderImpl() = default;

    void Open(const AVCodec* codec)
    {
        if (avcodec_open2(context_.Get(), codec, nullptr) != 0)
            throw CException(L"open codec");
    }

    /// Sends a frame (null drains) and hands every packet that comes out to
    /// `onPacket`; a failure of the codec throws `step`. True when a packet came.
    template <class TOnPacket>
    bool SendAndReceive(const AVFrame* frame, const wchar_t* step, TOnPacket onPacket)
    {
        int sent = avcodec_send_frame(context_.Get(), frame);
        bool produced = false;
        if (sent == AVERROR(EAGAIN)) {
            produced = ReceiveAll(step, onPacket);
            sent = avcodec_send_frame(context_.Get(), frame);
        }
        // A drained encoder has nothing more to give.
        if (sent == AVERROR_EOF && !frame)
            return produced;
        if (sent < 0)
            throw CException(step);
        return ReceiveAll(step, onPacket) || produced;
    }

    CFfmpegInitializer guard_;
    CCodecContextFfmpeg context_;
    IPacketListener* listener_ = nullptr;

private:
    template <class TOnPacket>
    bool ReceiveAll(const wchar_t* step, TOnPacket& onPacket)
    {
        bool produced = false;
        for (;;) {
            // FFmpeg releases the previous packet itself, also after a listener threw.
            const int received = avcodec_receive_packet(context_.Get(), packet_.Get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return produced;
            if (received < 0)
                throw CException(step);
            onPacket(*packet_.Get());
            av_packet_unref(packet_.Get());
            produced = true;
        }
    }

    CPacketFfmpeg packet_;
};

} // namespace libmedia
