#pragma once

#include <libmedia/GraphFilter.h>
#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Converts samples to a fixed sample format, channel count and rate.
class CGraphFilterAudio : public CGraphFilter {
public:
    CGraphFilterAudio(std::int32_t sampleFormat, std::int32_t channels, std::int32_t sampleRate);

    /// Takes a CAudioParameters description.
    void Configure(const IParameters& parameters, std::int32_t number) override;

    const CAudioParameters& GetOutputParameters() const { return output_; }

protected:
    void ConfigureNext(IGraphFilter& next, std::int32_t number) override;

private:
    CAudioParameters input_;
    CAudioParameters output_;
    std::int32_t sampleFormat_;
    std::int32_t channels_;
    std::int32_t sampleRate_;
};

} // namespace libmedia
