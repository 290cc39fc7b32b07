/*
 * Creates an audio encoder for the frames described to it and tells the next node what the packets
 * will look like. The coded description is complete once Configure returns, before a frame has
 * been encoded.
 */
#include <libmedia/GraphEncoderAudio.h>

#include <libmedia/GraphParameters.h>

#include "EncoderAudio.h"

namespace libmedia {

CGraphEncoderAudio::CGraphEncoderAudio(const SAudioEncoderOptions& options) : options_(options) {}

void CGraphEncoderAudio::Configure(const IParameters& parameters, std::int32_t)
{
    const CAudioParameters& input = CGraphParameters<CAudioParameters>::From(parameters);
    auto encoder = boost::shared_ptr<CEncoderAudio>(new CEncoderAudio(input, options_));
    encoder->SetListener(this);
    encoder_ = encoder;
    input_ = input;

    CAudioParametersCoded output;
    // Copies just the uncompressed part. The codec comes from the options, the rest from the
    // encoder, which knows its values only after it is created.
    static_cast<CAudioParameters&>(output) = input;
    output.codecId = options_.codecId;
    output.frameSize = encoder->GetFrameSize();
    output.blockAlign = encoder->GetBlockAlign();
    output.bitsPerCodedSample = encoder->GetBitsPerCodedSample();
    output.bitRate = encoder->GetBitRate();
    output.extradata = encoder->GetExtraData();
    output_ = output;
}

void CGraphEncoderAudio::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CAudioParametersCoded>(output_), number);
}

} // namespace libmedia
