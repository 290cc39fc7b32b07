#pragma once

#include <libmedia/IFrameListener.h>
#include <libmedia/IGraphFilter.h>

#include <boost/shared_ptr.hpp>

namespace libmedia {

class IDecoder;

/// The decoder nodes' common part: packets in, frames out to the next node under
/// stream number 0.
class CGraphDecoder : public IGraphFilter, public IFrameListener {
public:
    ~CGraphDecoder() override;
    CGraphDecoder(const CGraphDecoder&) = delete;
    CGraphDecoder& operator=(const CGraphDecoder&) = delete;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;

    void OnFrame(const SFrameInfo& frame) override;
    void OnEnd() override;

protected:
    CGraphDecoder();
    virtual void ConfigureNext(IGraphFilter& next, std::int32_t number) = 0;

    boost::shared_ptr<IDecoder> decoder_;
    IGraphFilter* next_ = nullptr;
};

} // namespace libmedia
