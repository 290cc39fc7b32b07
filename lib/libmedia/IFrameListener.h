#pragma once

namespace libmedia {

struct SFrameInfo;

/// Receives a worker's decoded or converted frames, then the end of the stream.
class IFrameListener {
public:
    virtual ~IFrameListener() = default;
    virtual void OnFrame(const SFrameInfo& frame) = 0;
    virtual void OnEnd() = 0;
};

} // namespace libmedia
