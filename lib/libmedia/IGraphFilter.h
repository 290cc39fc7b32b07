#pragma once

#include <cstdint>

namespace libmedia {

/// A node of the media graph. Connecting a node configures its successor with
/// the description of what it will send; items then flow downstream, each with
/// a stream number, and finally an end per stream. A node keeps a plain pointer
/// to its successor: the builder owns all nodes and keeps them alive together.
class IGraphFilter {
public:
    /// A stream description handed to `Configure` (see CGraphParameters).
    class IParameters {
    public:
        virtual ~IParameters() = default;
    };

    virtual ~IGraphFilter() = default;
    /// `item` points to an SFrameInfo for nodes that take frames, to an
    /// SPacketInfo for nodes that take packets.
    virtual void Push(const void* item, std::int32_t number) = 0;
    virtual void End(std::int32_t number) = 0;
    /// `index` selects one of several outputs; `number` is how `next` will know this input.
    virtual void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) = 0;
    /// Throws std::bad_cast for a kind of description the node does not take.
    virtual void Configure(const IParameters& parameters, std::int32_t number) = 0;
};

} // namespace libmedia
