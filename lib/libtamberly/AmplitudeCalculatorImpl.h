#pragma once

#include <libtamberly/IAmplitudeCalculator.h>

#include <mfc/sync_objects.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace libtamberly {
class CMediaTrackCache;
}

namespace libtamberly::math {

/// The peaks of one media file, kept as a pyramid of ever coarser levels: level
/// 0 holds one byte per millisecond, level k floor(length / 2^k) bytes, each
/// the larger of two bytes of the level below, so any zoom is drawn from at
/// most two levels. Derived classes fill it from `Load`, which `Execute` runs
/// on a pool worker; painters read it on the interface thread. The lock guards
/// the levels, the length and the done flag.
class CAmplitudeCalculatorImpl : public IAmplitudeCalculator {
public:
    /// The length is raised to the least track width (2 ms).
    CAmplitudeCalculatorImpl(const std::wstring& mediaPath, unsigned int lengthMs, unsigned int sampleRate,
                             unsigned int channels);
    CAmplitudeCalculatorImpl(const CAmplitudeCalculatorImpl&) = delete;
    CAmplitudeCalculatorImpl& operator=(const CAmplitudeCalculatorImpl&) = delete;

    /// True for any calculator of the same media path.
    bool IsSameTask(const ITrackTask& other) const override;
    /// Runs `Load` and then marks the calculator done, whether it succeeded,
    /// failed with a C++ exception (which is dropped) or was cancelled.
    void Execute(unsigned int slotIndex, CEvent& cancel) override;
    /// Exact, case-sensitive comparison with the media path.
    bool IsForPath(const std::wstring& path) const override;
    bool GetPeaks(std::vector<unsigned char>& out, unsigned int msPerValue, unsigned int startMs,
                  unsigned int count) override;

    /// Resizes the pyramid; bytes already stored stay, new ones are 0.
    void SetLength(unsigned int lengthMs);
    /// Stores a run of level-0 peaks at `positionMs` (at or below the length)
    /// and updates the coarser levels. Unless `last`, only the largest
    /// power-of-two number of them is stored, so that a growing source adds
    /// whole runs; the rest stays at the front of `peaks` for the next call.
    /// Returns the number stored.
    unsigned int AddPeaks(std::vector<unsigned char>& peaks, unsigned int positionMs, bool last);
    void SetMediaPath(const std::wstring& path);
    /// Writes level 0 to the cache file; false when it cannot be created.
    bool SaveToCache(const boost::shared_ptr<CMediaTrackCache>& cache);
    /// Fills the pyramid from the cache file. False, and the file deleted, when
    /// it is missing, stale, torn, or holds another number of peaks than this
    /// waveform's length.
    bool LoadFromCache(const boost::shared_ptr<CMediaTrackCache>& cache);

    unsigned int GetLength() const;
    bool IsDone() const;
    /// The bytes of one level (a copy), for checks; empty past the coarsest.
    std::vector<unsigned char> GetLevel(unsigned int level) const;
    unsigned int GetLevelCount() const;
    std::wstring GetMediaPath() const;

protected:
    /// Does the work of `Execute`; empty here.
    virtual void Load(unsigned int slotIndex, CEvent& cancel);

    unsigned int GetSampleRate() const { return sampleRate_; }
    unsigned int GetChannels() const { return channels_; }

private:
    bool WriteLevel(unsigned int level, std::vector<unsigned char>& run, unsigned int& start, unsigned int end);
    unsigned int SelectLevel(unsigned int msPerValue) const;
    unsigned int ValuesNeeded(unsigned int msPerValue) const;

    mutable CCriticalSection lock_;
    unsigned int sampleRate_;
    unsigned int channels_;
    bool done_ = false;
    unsigned int length_ = 0;
    std::vector<std::vector<unsigned char>> levels_;
    std::wstring mediaPath_;
};

} // namespace libtamberly::math
