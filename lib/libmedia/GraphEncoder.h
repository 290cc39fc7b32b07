#pragma once

#include <libmedia/IGraphFilter.h>
#include <libmedia/IPacketListener.h>

#include <boost/shared_ptr.hpp>

namespace libmedia {

class IEncoder;

/// The encoder nodes' common part: frames in, packets out to the next node
/// under the stream number given at `Connect`.
class CGraphEncoder : public IGraphFilter, public IPacketListener {
public:
    ~CGraphEncoder() override;
    CGraphEncoder(const CGraphEncoder&) = delete;
    CGraphEncoder& operator=(const CGraphEncoder&) = delete;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;
    /// The index is not used: these nodes have one output.
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;

    void OnPacket(const SPacketInfo& packet) override;
    void OnEnd() override;

protected:
    CGraphEncoder();
    /// Configures `next` with the node's coded output description.
    virtual void ConfigureNext(IGraphFilter& next, std::int32_t number) = 0;

    boost::shared_ptr<IEncoder> encoder_;
    IGraphFilter* next_ = nullptr;
    std::int32_t number_ = 0;
};

} // namespace libmedia
