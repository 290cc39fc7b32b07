#pragma once

#include <libmedia/IFrameListener.h>
#include <libmedia/IGraphFilter.h>

#include <boost/shared_ptr.hpp>

namespace libmedia {

class IFilter;

/// The converter nodes' common part: frames in, converted frames out to the next
/// node under stream number 0.
class CGraphFilter : public IGraphFilter, public IFrameListener {
public:
    ~CGraphFilter() override;
    CGraphFilter(const CGraphFilter&) = delete;
    CGraphFilter& operator=(const CGraphFilter&) = delete;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;

    void OnFrame(const SFrameInfo& frame) override;
    void OnEnd() override;

protected:
    CGraphFilter();
    /// Configures `next` with the node's output description.
    virtual void ConfigureNext(IGraphFilter& next, std::int32_t number) = 0;

    boost::shared_ptr<IFilter> filter_;
    IGraphFilter* next_ = nullptr;
};

} // namespace libmedia
