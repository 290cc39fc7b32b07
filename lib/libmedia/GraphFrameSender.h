#pragma once

#include <libmedia/IFrameListener.h>
#include <libmedia/IGraphFilter.h>

namespace libmedia {

/// What the decoder and converter nodes share: their worker's frames go to the
/// next node under stream number 0, and connecting configures the next node
/// with the node's output description.
class CGraphFrameSender : public IGraphFilter, public IFrameListener {
public:
    CGraphFrameSender(const CGraphFrameSender&) = delete;
    CGraphFrameSender& operator=(const CGraphFrameSender&) = delete;

    /// The index is not used: these nodes have one output.
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;

    void OnFrame(const SFrameInfo& frame) override;
    void OnEnd() override;

protected:
    CGraphFrameSender() = default;
    virtual void ConfigureNext(IGraphFilter& next, std::int32_t number) = 0;

    IGraphFilter* next_ = nullptr;
};

} // namespace libmedia
