/*
 * Creates a video encoder for the pictures described to it and tells the next node what the
 * packets will look like.
 */
#include <libmedia/GraphEncoderVideo.h>

#include <libmedia/GraphParameters.h>

#include "EncoderVideo.h"
#include "FfmpegHolders.h"

namespace libmedia {

CGraphEncoderVideo::CGraphEncoderVideo(const SVideoEncoderOptions& options) : options_(options) {}

void CGraphEncoderVideo::Configure(const IParameters& parameters, std::int32_t)
{
    const CVideoParameters& input = CGraphParameters<CVideoParameters>::From(parameters);
    auto encoder = boost::shared_ptr<CEncoderVideo>(new CEncoderVideo(input, options_));
    encoder->SetListener(this);
    encoder_ = encoder;
    input_ = input;

    CVideoParametersCoded output;
    static_cast<CVideoParameters&>(output) = input;
    output.extradata = encoder->GetExtraData();
    output.codecId = options_.codecId;
    output.maxBFrames = encoder->GetMaxBFrames();
    // Derived from the encoder's own limit: 2 gives true, 0 gives false. A muxer uses it to set
    // the stream's video delay.
    output.hasBFrames = output.maxBFrames > 0;
    output.bitsPerCodedSample = encoder->GetBitsPerCodedSample();
    output_ = output;
}

// Needs no configured node, so the pixel format can be settled for a converter placed ahead of the
// encoder.
std::int32_t CGraphEncoderVideo::SelectInputPixelFormat(std::int32_t codecId, std::int32_t wanted)
{
    return SelectPixelFormat(FindEncoder(codecId), wanted);
}

void CGraphEncoderVideo::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CVideoParametersCoded>(output_), number);
}

} // namespace libmedia
