/*
 * Puts a picture scaler into a graph, with the target size and pixel format fixed at construction
 * and the source described by Configure.
 */
#include <libmedia/GraphFilterVideo.h>

#include <libmedia/GraphParameters.h>

#include "FilterVideo.h"

namespace libmedia {

CGraphFilterVideo::CGraphFilterVideo(std::int32_t width, std::int32_t height, std::int32_t pixelFormat)
    : width_(width), height_(height), pixelFormat_(pixelFormat)
{
}

void CGraphFilterVideo::Configure(const IParameters& parameters, std::int32_t)
{
    const CVideoParameters& input = CGraphParameters<CVideoParameters>::From(parameters);
    auto filter = boost::shared_ptr<CFilterVideo>(new CFilterVideo(input, width_, height_, pixelFormat_));
    filter->SetListener(this);
    filter_ = filter;
    input_ = input;
    // Fields not overwritten below carry over from the source.
    output_ = input;
    output_.width = width_;
    output_.height = height_;
    output_.pixelFormat = pixelFormat_;
    // A new size resets the aspect to 1:1, so 720x576 at 16:15 scaled to 768x576 becomes 1:1. A
    // change of pixel format alone keeps it.
    if (width_ != input.width || height_ != input.height) {
        output_.aspectNum = 1;
        output_.aspectDen = 1;
    }
}

void CGraphFilterVideo::ConfigureNext(IGraphFilter& next, std::int32_t number)
{
    next.Configure(CGraphParameters<CVideoParameters>(output_), number);
}

} // namespace libmedia
