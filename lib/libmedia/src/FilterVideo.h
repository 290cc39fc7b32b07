#pragma once

#include <libmedia/IFrameListener.h>
#include <libmedia/MediaTypes.h>

#include "IFilter.h"
#include "PictureScaler.h"

#include <vector>

namespace libmedia {

/// Scales pictures to another size and pixel format.
class CFilterVideo : public IFilter, public IFrameListener {
public:
    CFilterVideo(const CVideoParameters& input, std::int32_t width, std::int32_t height, std::int32_t pixelFormat);

    /// A frame smaller than an input picture is dropped rather than read past its end.
    void Process(const SFrameInfo& frame) override;
    void Flush() override;
    void SetListener(IFrameListener* listener) override { listener_ = listener; }

    void OnFrame(const SFrameInfo& frame) override { Process(frame); }
    void OnEnd() override { Flush(); }

private:
    IFrameListener* listener_ = nullptr;
    CPictureScaler scaler_;
    SFrameInfo output_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace libmedia
