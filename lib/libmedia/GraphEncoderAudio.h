#pragma once

#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphEncoder.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Encodes samples with the codec of its options.
class CGraphEncoderAudio : public CGraphEncoder {
public:
    explicit CGraphEncoderAudio(const SAudioEncoderOptions& options);

    /// Takes a CAudioParameters description; opens the encoder ("find encoder",
    /// "open codec"). The output describes the coded stream.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CAudioParametersCoded& GetOutputParameters() const { return output_; }

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    SAudioEncoderOptions options_;
    CAudioParameters input_;
    CAudioParametersCoded output_;
};

} // namespace libmedia
