#pragma once

namespace libmedia {

class IFrameListener;
struct SFrameInfo;

/// Converts frames for its listener.
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual void Process(const SFrameInfo& frame) = 0;
    /// Forwards the end of the stream.
    virtual void Flush() = 0;
    /// The listener is not owned.
    virtual void SetListener(IFrameListener* listener) = 0;
};

} // namespace libmedia
