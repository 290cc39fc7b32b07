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

    /// The pixel format the codec's encoder takes for pictures in `wanted`:
    /// `wanted` itself when the encoder supports it, else its first format.
    /// Throws CException "find encoder" for a codec without an encoder.
    static std::int32_t SelectInputPixelFormat(std::int32_t codecId, std::int32_t wanted);

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    SVideoEncoderOptions options_;
    CVideoParameters input_;
    CVideoParametersCoded output_;
};

} // namespace libmedia
