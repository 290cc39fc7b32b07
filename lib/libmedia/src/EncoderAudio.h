#pragma once

#include <libmedia/EncoderOptions.h>
#include <libmedia/MediaTypes.h>

#include "EncoderImpl.h"

#include <vector>

namespace libmedia {

/// Encodes runs of interleaved samples. Packets are timed by counting samples
/// from the first frame's time; later frame times are not looked at.
class CEncoderAudio : public CEncoderImpl<CEncoderAudio> {
public:
    CEncoderAudio(const CAudioParameters& input, const SAudioEncoderOptions& options);

    void Encode(const SFrameInfo& frame) override;
    void Flush() override;

    virtual int GetFrameSize();
    virtual int GetBlockAlign();
    virtual int GetBitsPerCodedSample();
    virtual int GetBitRate();

    /// PCM: the whole sample frames of a block become one packet of their own
    /// size; bytes of a partial sample frame are left out. True when a packet came.
    bool EncodePcm(const std::uint8_t* data, std::int32_t size);
    /// Codecs with fixed frames: the samples wait until a whole codec frame is
    /// there. Without data the rest goes out as a last, short frame (FFmpeg pads
    /// it with silence unless the codec takes short frames) and the codec is drained.
    bool EncodeFramed(const std::uint8_t* data, std::int32_t size);

private:
    bool EncodeSamples(const std::uint8_t* data, int samples);
    void OnCoded(const AVPacket& coded);

    CAudioParameters input_;
    int bytesPerSampleFrame_ = 0;
    std::vector<std::uint8_t> fifo_;
    /// The time of the first frame, and of the next sample to be encoded.
    bool started_ = false;
    CTime start_;
    CTime running_;
    std::int64_t samplesSent_ = 0;
    int lastSamples_ = 0;
    CFrameFfmpeg frame_;
    SPacketInfo packet_;
};

} // namespace libmedia
