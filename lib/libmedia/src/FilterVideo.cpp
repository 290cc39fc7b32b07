/*
 * Scales each picture into one buffer allocated up front and passes the listener a frame that
 * points at it, so a picture holds only until the next Process call.
 */
#include "FilterVideo.h"

namespace libmedia {

// The buffer's size is asked of scaler_, which must stay declared before buffer_.
CFilterVideo::CFilterVideo(const CVideoParameters& input, std::int32_t width, std::int32_t height,
                           std::int32_t pixelFormat)
    : scaler_(input.width, input.height, input.pixelFormat, width, height, pixelFormat),
      buffer_(static_cast<std::size_t>(scaler_.GetOutputSize()))
{
    output_.data = buffer_.data();
    output_.size = scaler_.GetOutputSize();
}

void CFilterVideo::Process(const SFrameInfo& frame)
{
    if (!frame.data || frame.size < scaler_.GetInputSize())
        return;
    scaler_.Scale(frame.data, buffer_.data());
    output_.time = frame.time;
    if (listener_)
        listener_->OnFrame(output_);
}

void CFilterVideo::Flush()
{
    if (listener_)
        listener_->OnEnd();
}

} // namespace libmedia
