#pragma once

#include <libtamberly/AmplitudeCalculatorImpl.h>

namespace libpresentation::media {
class IAudioStream;
class IMediaTrack;
} // namespace libpresentation::media

namespace libtamberly::math {

/// The waveform of a track with sound: read from the cache file, else decoded
/// from the stream one second at a time and saved to the cache.
class CDefaultAmplitudeCalculator : public CAmplitudeCalculatorImpl {
public:
    /// The calculation keeps a share of the stream: the track it came from may
    /// go while a worker still reads it.
    CDefaultAmplitudeCalculator(const libpresentation::media::IMediaTrack& track,
                                const boost::shared_ptr<const libpresentation::media::IAudioStream>& stream,
                                const boost::shared_ptr<CMediaTrackCache>& cache);

    /// Decodes the whole stream into peaks: false without a stream, true at its
    /// end. Throws std::logic_error "load was canceled" when `cancel` is set
    /// before a read, and std::runtime_error "can't read data" when the stream
    /// stops before its end.
    bool Calculate(CEvent& cancel);

protected:
    void Load(unsigned int slotIndex, CEvent& cancel) override;

private:
    boost::shared_ptr<CMediaTrackCache> cache_;
    boost::shared_ptr<const libpresentation::media::IAudioStream> stream_;
};

/// Appends to `peaks` one byte per window of `total` interleaved samples: the
/// k-th window ends at ceil(k x valuesPerMs), the last at `total`; a byte is the
/// window's largest magnitude shifted right by 7, at most 255.
void AppendWindowPeaks(const std::int16_t* samples, std::size_t total, double valuesPerMs,
                       std::vector<unsigned char>& peaks);

} // namespace libtamberly::math
