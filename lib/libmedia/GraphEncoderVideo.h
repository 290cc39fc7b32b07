#pragma once

#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphEncoder.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Encodes pictures with the codec of its options.
class CGraphEncoderVideo : public CGraphEncoder {
public:
    explicit CGraphEncoderVideo(const SVideoEncoderOptions& options);

    /// Takes a CVideoParameters description; opens the encoder ("find encoder",
    /// "open codec"). The output describes the coded stream.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CVideoParametersCoded& GetOutputParameters() const { return output_; }

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    SVideoEncoderOptions options_;
    CVideoParameters input_;
    CVideoParametersCoded output_;
};

} // namespace libmedia
