/*
 * Puts an audio converter into a graph: the target format is fixed at construction, the source
 * format arrives with Configure. The node listens to its converter and describes the result to the
 * next node.
 */
#include <libmedia/GraphFilterAudio.h>

#include <libmedia/GraphParameters.h>

#include "FilterAudio.h"

namespace libmedia {

CGraphFilterAudio::CGraphFilterAudio(std::int32_t sampleFormat, std::int32_t channels, std::int32_t sampleRate)
    : sampleFormat_(sampleFormat), channels_(channels), sampleRate_(sampleRate)
{
}

void CGraphFilterAudio::Configure(const IParameters& parameters, std::int32_t)
{
    const CAudioParameters& input = CGraphParameters<CAudioParameters>::From(parameters);
    auto filter = boost::shared_ptr<CFilterAudio>(new CFilterAudio(input, sampleFormat_, channels_, sampleRate_));
    filter->SetListener(this);
    filter_ = filter;
    input_ = input;
    // The converter delivers exactly the requested format, so nothing has to be asked of it.
    output_.channels = channels_;
    output_.sampleRate = sampleRate_;
    output_.sampleFormat = sampleFormat_;
}

void CGraphFilterAudio::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CAudioParameters>(output_), number);
}

} // namespace libmedia
