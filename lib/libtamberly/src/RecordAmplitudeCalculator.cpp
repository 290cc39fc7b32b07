/*
 * Turns recorded samples into a growing run of amplitude peaks while the recording is still going
 * on. AddSamples passes samples through blocks_ into pending_, makes room and hands them to
 * AddPeaks, moving position_ on; Finish does the same for what blocks_ yields at the end, fixes
 * the length and signals finishedEvent_. Load blocks until that signal or a cancel, and writes the
 * cache only in the first case.
 */
#include <libtamberly/RecordAmplitudeCalculator.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/Settings.h>

#include <libpresentation/IMediaTrack.h>

#include <win32/wait.h>

#include <algorithm>

namespace libtamberly::math {

CRecordAmplitudeCalculator::CRecordAmplitudeCalculator(int channels, int sampleRate,
                                                       const boost::shared_ptr<CMediaTrackCache>& cache)
    : CAmplitudeCalculatorImpl(L"", kGrowthStep, static_cast<unsigned int>(std::max(sampleRate, 0)),
                               static_cast<unsigned int>(std::max(channels, 0))),
      blocks_(channels, sampleRate), cache_(cache)
{
}

void CRecordAmplitudeCalculator::AddSamples(unsigned int, unsigned int samplesPerChannel, const short* samples)
{
    if (finished_)
        return;
    blocks_.Add(samples, samplesPerChannel, pending_);
    GrowTo(Needed());
    position_ += AddPeaks(pending_, position_, false);
}

void CRecordAmplitudeCalculator::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    blocks_.Finish(pending_);
    // The exact length replaces the slack that GrowTo left.
    SetLength(Needed());
    position_ += AddPeaks(pending_, position_, true);
    // Signalled last, so that Load does not wake and save before the final peaks are in.
    finishedEvent_.SetEvent();
}

unsigned int CRecordAmplitudeCalculator::Needed() const
{
    const auto least = static_cast<unsigned int>(controller::GetSettings().GetMinTrackWidth());
    return std::max(position_ + static_cast<unsigned int>(pending_.size()), least);
}

// Grows by at least kGrowthStep, so that small additions do not each resize; a larger need is met
// exactly.
void CRecordAmplitudeCalculator::GrowTo(unsigned int needed)
{
    const unsigned int length = GetLength();
    if (needed > length)
        SetLength(std::max(length + kGrowthStep, needed));
}

void CRecordAmplitudeCalculator::SetMediaPathFromTrack(const libpresentation::media::IMediaTrack& track)
{
    SetMediaPath(track.GetPath());
}

void CRecordAmplitudeCalculator::Load(unsigned int, CEvent& cancel)
{
    // The lowest signalled index wins: a recording finished as the pool
    // cancels is still saved.
    const HANDLE events[] = {finishedEvent_, cancel};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0)
        SaveToCache(cache_);
}

} // namespace libtamberly::math
