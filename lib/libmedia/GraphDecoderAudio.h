#pragma once

#include <libmedia/GraphDecoder.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Decodes an audio stream into continuous runs of interleaved samples.
class CGraphDecoderAudio : public CGraphDecoder {
public:
    /// `start` times output that carries no time of its own; it may be unset.
    explicit CGraphDecoderAudio(const CTime& start);

    /// Takes a CAudioParametersCoded description. The output has the stream's
    /// channels and rate and the packed form of the decoder's sample format.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CAudioParameters& GetOutputParameters() const { return output_; }

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    CAudioParametersCoded input_;
    CAudioParameters output_;
    CTime start_;
};

} // namespace libmedia
