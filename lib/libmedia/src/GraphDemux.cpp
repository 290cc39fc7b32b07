/*
 * Heads a graph: it reads packets from a demuxer and pushes each to the node connected for its
 * stream. Its own Push, End and Configure do nothing. Nodes are connected first, then
 * ReadNextPacket is called until it returns false, then EndStreams.
 */
#include <libmedia/GraphDemux.h>

#include <libmedia/GraphParameters.h>

#include "Demux.h"

namespace libmedia {

CGraphDemux::CGraphDemux(IStream& stream, const std::wstring& fileName)
    : demux_(std::make_unique<CDemux>(stream, fileName))
{
}

CGraphDemux::~CGraphDemux() = default;

void CGraphDemux::Push(const void*, std::int32_t) {}

void CGraphDemux::End(std::int32_t) {}

void CGraphDemux::Configure(const IParameters&, std::int32_t) {}

// Describes the stream to the node at once. A null node disconnects the stream, whose packets are
// then dropped.
void CGraphDemux::Connect(IGraphFilter* next, std::int32_t index, std::int32_t number)
{
    next_[index] = next;
    numbers_[index] = number;
    if (!next)
        return;
    if (demux_->IsVideoStream(index))
        next->Configure(CGraphParameters<CVideoParametersCoded>(demux_->GetVideoParameters(index)), number);
    else
        next->Configure(CGraphParameters<CAudioParametersCoded>(demux_->GetAudioParameters(index)), number);
}

// Returns true for a dropped packet too, so false means that the demuxer gave none.
bool CGraphDemux::ReadNextPacket(std::int64_t* position, double* time)
{
    SPacketInfo packet;
    std::int32_t index = -1;
    if (!demux_->ReadPacket(packet, &index))
        return false;
    if (position)
        *position = packet.position;
    if (time)
        *time = packet.pts.IsSet() ? packet.pts.ToSeconds() : packet.dts.IsSet() ? packet.dts.ToSeconds() : 0.0;
    // The packet is a local, so the node must use or copy it before Push returns.
    const auto next = next_.find(index);
    if (next != next_.end() && next->second)
        next->second->Push(&packet, index);
    return true;
}

void CGraphDemux::EndStreams()
{
    for (const auto& [index, next] : next_) {
        if (next)
            next->End(numbers_[index]);
    }
}

IDemux* CGraphDemux::GetDemux()
{
    return demux_.get();
}

} // namespace libmedia
