/*
 * Serves a flat waveform without reading any audio: the base gets zero length, rate and channels,
 * GetPeaks succeeds with zeros, and Load just saves to the cache.
 */
#include <libtamberly/DummyAmplitudeCalculator.h>

#include <libpresentation/IMediaTrack.h>

namespace libtamberly::math {

CDummyAmplitudeCalculator::CDummyAmplitudeCalculator(const libpresentation::media::IMediaTrack& track,
                                                     const boost::shared_ptr<CMediaTrackCache>& cache)
    : CAmplitudeCalculatorImpl(track.GetPath(), 0, 0, 0), cache_(cache)
{
}

bool CDummyAmplitudeCalculator::IsSameTask(const ITrackTask& other) const
{
    // A task of another type fails the cast and compares unequal, even for the same path.
    const auto* dummy = dynamic_cast<const CDummyAmplitudeCalculator*>(&other);
    return dummy && dummy->GetMediaPath() == GetMediaPath();
}

bool CDummyAmplitudeCalculator::GetPeaks(std::vector<unsigned char>& out, unsigned int, unsigned int,
                                         unsigned int count)
{
    out.assign(count, 0);
    return true;
}

void CDummyAmplitudeCalculator::Load(unsigned int, CEvent&)
{
    SaveToCache(cache_);
}

} // namespace libtamberly::math
