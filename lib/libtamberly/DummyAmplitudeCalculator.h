#pragma once

#include <libtamberly/AmplitudeCalculatorImpl.h>

namespace libpresentation::media {
class IMediaTrack;
}

namespace libtamberly::math {

/// The flat waveform of a track without sound (a silent video).
class CDummyAmplitudeCalculator : public CAmplitudeCalculatorImpl {
public:
    CDummyAmplitudeCalculator(const libpresentation::media::IMediaTrack& track,
                              const boost::shared_ptr<CMediaTrackCache>& cache);

    /// True for a dummy of the same path: dummies of other files are other
    /// work, and a sounding file's calculator is never one of them.
    bool IsSameTask(const ITrackTask& other) const override;
    /// Only zeros; always done.
    bool GetPeaks(std::vector<unsigned char>& out, unsigned int msPerValue, unsigned int startMs,
                  unsigned int count) override;

protected:
    void Load(unsigned int slotIndex, CEvent& cancel) override;

private:
    boost::shared_ptr<CMediaTrackCache> cache_;
};

} // namespace libtamberly::math
