#pragma once

#include <libmedia/GraphDecoder.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

class CDecoderVideo;

/// Decodes a video stream into pictures of its described size and format.
class CGraphDecoderVideo : public CGraphDecoder {
public:
    /// `start` times output that carries no time of its own; it may be unset.
    explicit CGraphDecoderVideo(const CTime& start);

    /// Takes a CVideoParametersCoded description.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CVideoParameters& GetOutputParameters() const { return output_; }
    /// After a seek: pictures in flight are dropped and timing starts again from
    /// `start`; the opened decoder is kept. False before the node is configured.
    bool Restart(const CTime& start);

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    CDecoderVideo* video_ = nullptr;
    CVideoParametersCoded input_;
    CVideoParameters output_;
    CTime start_;
};

} // namespace libmedia
