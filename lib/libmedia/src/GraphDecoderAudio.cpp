/*
 * Creates an audio decoder from the coded parameters, listens to it and describes the decoded
 * sound to the next node. Configure must run before ConfigureNext, which passes on the stored
 * output_.
 */
#include <libmedia/GraphDecoderAudio.h>

#include <libmedia/GraphParameters.h>

#include "DecoderAudio.h"

namespace libmedia {

CGraphDecoderAudio::CGraphDecoderAudio(const CTime& start) : start_(start) {}

void CGraphDecoderAudio::Configure(const IParameters& parameters, std::int32_t)
{
    const CAudioParametersCoded& input = CGraphParameters<CAudioParametersCoded>::From(parameters);
    auto decoder = boost::shared_ptr<CDecoderAudio>(new CDecoderAudio(input, start_));
    decoder->SetListener(this);
    decoder_ = decoder;
    input_ = input;
    output_.channels = input.channels;
    output_.sampleRate = input.sampleRate;
    // Taken from the decoder itself, since it decides which format it delivers.
    output_.sampleFormat = decoder->GetSampleFormat();
}

void CGraphDecoderAudio::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CAudioParameters>(output_), number);
}

} // namespace libmedia
