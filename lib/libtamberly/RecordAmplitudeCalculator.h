#pragma once

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/LivePeakBlocks.h>

#include <mfc/sync_objects.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace libpresentation::media {
class IMediaTrack;
}

namespace libtamberly {
class CMediaTrackCache;
}

namespace libtamberly::math {

/// The waveform of a recording while it grows: the captured sound becomes one
/// peak byte per millisecond as it arrives, and the store grows a minute at a
/// time. Its pool task waits until the recording is finished and then saves
/// the peaks to the new file's cache, from where it is the track's waveform.
///
/// Threads: AddSamples runs on the capture's audio thread, Finish on the
/// application thread once the capture has stopped; the painters read the
/// base's store under its lock.
class CRecordAmplitudeCalculator : public CAmplitudeCalculatorImpl {
public:
    CRecordAmplitudeCalculator(int channels, int sampleRate, const boost::shared_ptr<CMediaTrackCache>& cache);

    /// `samples` are interleaved signed 16-bit values; runs are taken in the
    /// order they come, so the first sample's position is not used.
    void AddSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples);
    /// Stores what is pending, gives the waveform its final length and lets
    /// the task save it. Later calls do nothing.
    void Finish();
    /// Names the waveform after the new track's file.
    void SetMediaPathFromTrack(const libpresentation::media::IMediaTrack& track);

protected:
    /// Waits for Finish or the pool's cancel; saves to the cache after Finish.
    void Load(unsigned int slotIndex, CEvent& cancel) override;

private:
    static constexpr unsigned int kGrowthStep = 60000;

    /// Grows the store by a step, or to `needed` when a step is not enough.
    void GrowTo(unsigned int needed);
    unsigned int Needed() const;

    CLivePeakBlocks blocks_;
    unsigned int position_ = 0;
    std::vector<unsigned char> pending_;
    CEvent finishedEvent_;
    bool finished_ = false;
    boost::shared_ptr<CMediaTrackCache> cache_;
};

} // namespace libtamberly::math
