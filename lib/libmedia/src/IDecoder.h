#pragma once

namespace libmedia {

class IFrameListener;
struct SPacketInfo;

/// Turns one stream's packets into frames for its listener.
class IDecoder {
public:
    virtual ~IDecoder() = default;
    virtual void Decode(const SPacketInfo& packet) = 0;
    /// Drains the decoder and ends the stream for the listener; the decoder is not used afterwards.
    virtual void Flush() = 0;
    /// The listener is not owned.
    virtual void SetListener(IFrameListener* listener) = 0;
};

} // namespace libmedia
