#pragma once

namespace libmedia {

struct SPacketInfo;

/// Receives a worker's compressed packets, then the end of the stream.
class IPacketListener {
public:
    virtual ~IPacketListener() = default;
    virtual void OnPacket(const SPacketInfo& packet) = 0;
    virtual void OnEnd() = 0;
};

} // namespace libmedia
