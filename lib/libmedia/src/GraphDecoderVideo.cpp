/*
 * Creates a video decoder from the coded parameters, listens to it and describes its pictures to
 * the next node.
 */
#include <libmedia/GraphDecoderVideo.h>

#include <libmedia/GraphParameters.h>

#include "DecoderVideo.h"

namespace libmedia {

CGraphDecoderVideo::CGraphDecoderVideo(const CTime& start) : start_(start) {}

void CGraphDecoderVideo::Configure(const IParameters& parameters, std::int32_t)
{
    const CVideoParametersCoded& input = CGraphParameters<CVideoParametersCoded>::From(parameters);
    auto decoder = boost::shared_ptr<CDecoderVideo>(new CDecoderVideo(input, start_));
    decoder->SetListener(this);
    decoder_ = decoder;
    // A plain pointer beside the owning decoder_, kept because IDecoder has no Restart.
    video_ = decoder.get();
    input_ = input;
    output_ = input;
}

// Returns false before Configure, when there is no decoder to restart and start_ stays as it was.
bool CGraphDecoderVideo::Restart(const CTime& start)
{
    if (!video_)
        return false;
    start_ = start;
    video_->Restart(start);
    return true;
}

void CGraphDecoderVideo::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CVideoParameters>(output_), number);
}

} // namespace libmedia
