#pragma once

#include <libmedia/GraphFilter.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Scales pictures to a fixed size and pixel format.
class CGraphFilterVideo : public CGraphFilter {
public:
    CGraphFilterVideo(std::int32_t width, std::int32_t height, std::int32_t pixelFormat);

    /// Takes a CVideoParameters description. The output keeps the input's pixel
    /// aspect only when the size stays the same; a new size gives square pixels.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CVideoParameters& GetOutputParameters() const { return output_; }

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    CVideoParameters input_;
    CVideoParameters output_;
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t pixelFormat_;
};

} // namespace libmedia
