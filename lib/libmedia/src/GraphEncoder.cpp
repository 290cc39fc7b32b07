/*
 * Feeds a graph's frames to the encoder that a derived class creates in Configure, and relays the
 * encoder's packets to the next node. Without a next node, packets and the end are dropped.
 */
#include <libmedia/GraphEncoder.h>

#include <libmedia/MediaTypes.h>

#include "IEncoder.h"

#include <cassert>

namespace libmedia {

CGraphEncoder::CGraphEncoder() = default;

CGraphEncoder::~CGraphEncoder() = default;

void CGraphEncoder::Push(const void* item, std::int32_t)
{
    assert(encoder_ && "an encoder node is configured before frames reach it");
    encoder_->Encode(*static_cast<const SFrameInfo*>(item));
}

void CGraphEncoder::End(std::int32_t)
{
    assert(encoder_ && "an encoder node is configured before its stream ends");
    encoder_->Flush();
}

// Configures the next node at once, so this node must be configured first. The number goes with
// each packet as its stream number.
void CGraphEncoder::Connect(IGraphFilter* next, std::int32_t, std::int32_t number)
{
    next_ = next;
    number_ = number;
    if (next_)
        ConfigureNext(*next_, number);
}

void CGraphEncoder::OnPacket(const SPacketInfo& packet)
{
    if (next_)
        next_->Push(&packet, number_);
}

void CGraphEncoder::OnEnd()
{
    if (next_)
        next_->End(number_);
}

} // namespace libmedia
