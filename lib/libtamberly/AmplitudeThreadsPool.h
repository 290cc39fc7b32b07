#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/owner_less.hpp>

#include <set>

namespace libpresentation::media {
class IAudioStream;
class IMediaTrack;
} // namespace libpresentation::media

namespace libtamberly {

class CMediaTrackCache;
class CTrackThreadsPool;

namespace math {
class CAmplitudeCalculatorImpl;
}

/// A timeline's waveforms: one calculator per media file, shared by every view
/// port that shows the file, computed on its own task pool and cancelled when
/// the last view port lets it go. Interface thread only.
class CAmplitudeThreadsPool {
public:
    CAmplitudeThreadsPool();
    /// Cancels what runs and waits for the workers.
    virtual ~CAmplitudeThreadsPool();
    CAmplitudeThreadsPool(const CAmplitudeThreadsPool&) = delete;
    CAmplitudeThreadsPool& operator=(const CAmplitudeThreadsPool&) = delete;

    /// The calculator of the track's file, counted as used once more: a
    /// registered one for the path, else a new decoding calculator when a stream
    /// is given and a flat one without. The calculator holds its share of the
    /// stream while it runs: pass one the model cannot delete (a track's copy).
    boost::shared_ptr<math::CAmplitudeCalculatorImpl>
    GetCalculator(const libpresentation::media::IMediaTrack& track,
                  const boost::shared_ptr<const libpresentation::media::IAudioStream>& stream,
                  const boost::shared_ptr<CMediaTrackCache>& cache);
    /// One more user; the first queues the calculation.
    void Submit(const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator);
    /// One user fewer; the last cancels this calculator's calculation.
    void Release(const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator);
    /// Forgets every user and cancels every calculation, queued or running.
    void Clear();

    CTrackThreadsPool& GetThreads() { return *thread_; }

private:
    std::multiset<boost::shared_ptr<math::CAmplitudeCalculatorImpl>,
                  boost::owner_less<boost::shared_ptr<math::CAmplitudeCalculatorImpl>>>
        users_;
    CTrackThreadsPool* thread_;
};

} // namespace libtamberly
