#pragma once

// An FFmpeg packet that frees itself, for every path out of the code that holds it.

extern "C" {
#include <libavcodec/packet.h>
}

#include <memory>

namespace dshow {

struct SPacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, SPacketFree>;

/// A new empty packet; null when memory runs out.
inline PacketPtr NewPacket()
{
    return PacketPtr(av_packet_alloc());
}

} // namespace dshow
