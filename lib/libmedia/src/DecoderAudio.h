#pragma once

#include <libmedia/MediaTypes.h>

#include "AudioCorrection.h"
#include "DecoderImpl.h"

#include <memory>
#include <vector>

namespace libmedia {

/// Decodes one audio stream into interleaved samples, kept continuous in time by
/// its correction. Decoders that give planar samples are interleaved here, so
/// the listener always sees the packed form of the decoder's format.
class CDecoderAudio : public CDecoderImpl<CDecoderAudio>, public CAudioCorrection::IListener {
public:
    /// Throws "invalid audio parameters" for a stream without channels, rate or
    /// a known sample format. `start` may be unset.
    CDecoderAudio(const CAudioParametersCoded& parameters, const CTime& start);

    void Decode(const SPacketInfo& packet) override;
    void Flush() override;
    void OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size) override;

    /// The packed sample format of the frames handed out.
    std::int32_t GetSampleFormat() const { return sampleFormat_; }

private:
    static std::int32_t OutputFormat(const AVCodecContext& context, const CAudioParametersCoded& parameters);
    void OnDecoded(const AVFrame& frame);

    std::int32_t channels_;
    std::int32_t sampleRate_;
    std::int32_t sampleFormat_;
    CFrameFfmpeg frame_;
    std::vector<std::uint8_t> interleaved_;
    std::unique_ptr<CAudioCorrection> correction_;
    CTime current_;
    SFrameInfo output_;
};

} // namespace libmedia
