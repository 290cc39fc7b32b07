#pragma once

#include <libmedia/IPacketListener.h>
#include <libmedia/MediaTypes.h>

#include "DecoderImpl.h"
#include "PictureScaler.h"

#include <map>
#include <memory>
#include <vector>

namespace libmedia {

/// Decodes one video stream into packed pictures of the stream's described size
/// and pixel format, each with a time that never goes backward.
class CDecoderVideo : public CDecoderImpl<CDecoderVideo>, public IPacketListener {
public:
    /// `start` times the first picture of a stream without packet times; it may be unset.
    CDecoderVideo(const CVideoParametersCoded& parameters, const CTime& start);

    void Decode(const SPacketInfo& packet) override;
    void Flush() override;

    void OnPacket(const SPacketInfo& packet) override { Decode(packet); }
    void OnEnd() override { Flush(); }

    /// Forgets every picture in flight and starts again as if new, with `start`
    /// (after a seek), keeping the opened codec and its buffers.
    void Restart(const CTime& start);

private:
    bool DecodePicture(const std::uint8_t* data, std::int32_t size);
    void OnPicture(const AVFrame& picture);
    bool LayOut(const AVFrame& picture);

    CFrameFfmpeg frame_;
    CVideoParametersCoded parameters_;
    CTime lastOutput_;
    CTime start_;
    CTime lastPts_;
    CTime lastDts_;
    CTime framePeriod_;
    // FFmpeg carries each packet's number to the picture made from it; the
    // numbers stand for packet times, which a 64-bit count could not hold exactly.
    std::int64_t nextPacketNumber_ = 0;
    std::map<std::int64_t, CTime> packetTimes_;
    bool paletteSent_ = false;
    // Made when a decoded picture differs from the described size or format.
    std::unique_ptr<CPictureScaler> scaler_;
    int scalerWidth_ = 0, scalerHeight_ = 0, scalerFormat_ = AV_PIX_FMT_NONE;
    SFrameInfo output_;
    std::vector<std::uint8_t> picture_;
};

} // namespace libmedia
