#pragma once

#include <cstdint>
#include <vector>

namespace libmedia {

class IPacketListener;
struct SFrameInfo;

/// Turns one stream's frames into compressed packets for its listener.
class IEncoder {
public:
    virtual ~IEncoder() = default;
    virtual void Encode(const SFrameInfo& frame) = 0;
    /// Drains the encoder and ends the stream for the listener; no frames follow.
    virtual void Flush() = 0;
    /// The listener is not owned.
    virtual void SetListener(IPacketListener* listener) = 0;
    /// The codec's out-of-band header, empty when it has none.
    virtual std::vector<std::uint8_t> GetExtraData() = 0;
};

} // namespace libmedia
