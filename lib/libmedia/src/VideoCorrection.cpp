/*
 * Keeps the time of the last picture passed and compares each new one against it; a dropped
 * picture leaves it unchanged.
 */
#include "VideoCorrection.h"

namespace libmedia {

CVideoCorrection::CVideoCorrection(IListener* listener, const CTime& start) : tolerance_(0.002), listener_(listener)
{
    if (start.IsSet())
        last_ = start - tolerance_;
}

void CVideoCorrection::Process(const SFrameInfo& frame)
{
    if (!last_.IsSet())
        last_ = frame.time - tolerance_;
    if (last_ + tolerance_ <= frame.time) {
        last_ = frame.time;
        listener_->OnFrame(frame);
    }
}

} // namespace libmedia
