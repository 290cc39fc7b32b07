#pragma once

#include <libmedia/EncoderOptions.h>
#include <libmedia/MediaTypes.h>

#include "EncoderImpl.h"

#include <map>

namespace libmedia {

/// Encodes packed pictures of one size and pixel format. Each packet carries the
/// time of the picture FFmpeg coded into it, also when the codec reorders.
class CEncoderVideo : public CEncoderImpl<CEncoderVideo> {
public:
    /// Remembered picture times; a codec that holds back more pictures than this
    /// gives the oldest ones' packets the last input time.
    static constexpr std::size_t kMaxTimes = 16;

    CEncoderVideo(const CVideoParameters& input, const SVideoEncoderOptions& options);

    /// A frame smaller than a picture is dropped rather than read past its end.
    void Encode(const SFrameInfo& frame) override;
    void Flush() override;

    virtual int GetMaxBFrames();
    /// Sends a picture (null drains the codec) and hands out the packets that
    /// come out; true when there were any.
    virtual bool EncodeFrame(AVFrame* frame);
    int GetBitsPerCodedSample() const { return context_->bits_per_coded_sample; }

private:
    void OnCoded(const AVPacket& coded);

    CVideoParameters input_;
    // Picture numbers travel through FFmpeg as the frames' pts; the times stay here.
    std::map<std::int32_t, CTime> times_;
    std::int32_t nextNumber_ = 0;
    CTime lastInput_;
    int pictureSize_ = 0;
    CFrameFfmpeg frame_;
    SPacketInfo packet_;
};

} // namespace libmedia
