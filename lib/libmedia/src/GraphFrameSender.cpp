/*
 * Relays frames and the end of the stream to one connected node, which it configures on
 * connection; without one, both are dropped.
 */
#include <libmedia/GraphFrameSender.h>

namespace libmedia {

void CGraphFrameSender::Connect(IGraphFilter* next, std::int32_t, std::int32_t number)
{
    next_ = next;
    if (next_)
        ConfigureNext(*next_, number);
}

void CGraphFrameSender::OnFrame(const SFrameInfo& frame)
{
    if (next_)
        next_->Push(&frame, 0);
}

void CGraphFrameSender::OnEnd()
{
    if (next_)
        next_->End(0);
}

} // namespace libmedia
