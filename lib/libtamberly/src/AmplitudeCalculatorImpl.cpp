/*
 * Keeps a waveform as a pyramid of byte levels: level 0 has one peak per millisecond, and each
 * further level has half as many, made of pairwise maxima. AddPeaks writes new peaks into level 0
 * and carries them to the coarser levels through WriteLevel, while GetPeaks reads the one or two
 * levels nearest the wanted resolution. The cache file holds level 0 alone; LoadFromCache rebuilds
 * the rest by feeding it back through AddPeaks. Levels, length, path and the done flag are shared
 * under lock_, which is released between levels, so a reader may meet a fine level that is newer
 * than the coarser ones.
 */
#include <libtamberly/AmplitudeCalculatorImpl.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/MediaTrackCache.h>
#include <libtamberly/Settings.h>

#include <algorithm>
#include <cmath>

namespace libtamberly::math {

namespace {

// The cache is fed back in runs of this many peaks.
constexpr unsigned int kCacheRun = 1024;

// Doubles from 1 while the result still fits: 1500 gives 1024, 1024 gives itself, and 0 gives 0.
unsigned int LargestPowerOfTwoUpTo(std::size_t value)
{
    if (value == 0)
        return 0;
    std::size_t power = 1;
    while (power * 2 <= value)
        power *= 2;
    return static_cast<unsigned int>(power);
}

} // namespace

CAmplitudeCalculatorImpl::CAmplitudeCalculatorImpl(const std::wstring& mediaPath, unsigned int lengthMs,
                                                   unsigned int sampleRate, unsigned int channels)
    : sampleRate_(sampleRate), channels_(channels), mediaPath_(mediaPath)
{
    // A track is never drawn shorter than the least track width.
    SetLength(std::max(lengthMs, static_cast<unsigned int>(controller::GetSettings().GetMinTrackWidth())));
}

bool CAmplitudeCalculatorImpl::IsSameTask(const ITrackTask& other) const
{
    const auto* calculator = dynamic_cast<const CAmplitudeCalculatorImpl*>(&other);
    // Each GetMediaPath call locks, copies and unlocks its own object, so the two locks are not
    // held together.
    return calculator && calculator->GetMediaPath() == GetMediaPath();
}

void CAmplitudeCalculatorImpl::Execute(unsigned int slotIndex, CEvent& cancel)
{
    try {
        Load(slotIndex, cancel);
    } catch (...) {
        // A failed or cancelled calculation keeps what it stored; the painter
        // shows that, and nobody else is told.
    }
    // Reached after success and failure alike: done means that no more peaks come from this run,
    // not that the waveform is complete.
    CSingleLock guard(&lock_, TRUE);
    done_ = true;
}

void CAmplitudeCalculatorImpl::Load(unsigned int, CEvent&) {}

bool CAmplitudeCalculatorImpl::IsForPath(const std::wstring& path) const
{
    return path == GetMediaPath();
}

// Sizes the pyramid by halving down to 1: a length of 5 gives levels of 5, 2 and 1 bytes, and 0
// gives no levels. Growing keeps the peaks already stored and fills the new places with 0.
void CAmplitudeCalculatorImpl::SetLength(unsigned int lengthMs)
{
    CSingleLock guard(&lock_, TRUE);
    unsigned int size = lengthMs;
    std::size_t level = 0;
    while (size != 0) {
        ++level;
        if (levels_.size() < level)
            levels_.resize(level);
        levels_[level - 1].resize(size, 0);
        size /= 2;
    }
    // Drops the surplus coarse levels left over from a longer length.
    levels_.resize(level);
    length_ = lengthMs;
}

// Consumes peaks from the front of the caller's buffer and returns how many, so the next call
// belongs at positionMs plus that count. Unless `last` is set, just a power of two is taken,
// because such a run halves evenly: of 1500 waiting bytes 1024 go in and 476 stay for later. A
// position past the length consumes nothing.
unsigned int CAmplitudeCalculatorImpl::AddPeaks(std::vector<unsigned char>& peaks, unsigned int positionMs, bool last)
{
    const std::size_t available = peaks.size();
    const std::size_t take = last ? available : LargestPowerOfTwoUpTo(available);
    unsigned int start = positionMs;
    unsigned int end = 0;
    unsigned int count = 0;
    {
        CSingleLock guard(&lock_, TRUE);
        if (positionMs > length_)
            return 0;
        // Added in 64 bits, so a position near the top of the 32-bit range cannot wrap before it
        // is cut to the length.
        end = static_cast<unsigned int>(std::min<std::uint64_t>(std::uint64_t{positionMs} + take, length_));
        count = static_cast<unsigned int>(std::min<std::size_t>(end - positionMs, available));
    }
    std::vector<unsigned char> run(peaks.begin(), peaks.begin() + count);
    peaks.erase(peaks.begin(), peaks.begin() + count);

    unsigned int level = 0;
    while (WriteLevel(level, run, start, end)) {
        // Pairwise maxima; an odd last byte has no partner yet and is dropped.
        const std::size_t half = run.size() / 2;
        // Halving in place works because index i is written only after 2i and 2i + 1 have been
        // read.
        for (std::size_t i = 0; i < half; ++i)
            run[i] = std::max(run[2 * i], run[2 * i + 1]);
        run.resize(half);
        start /= 2;
        end /= 2;
        ++level;
    }
    return count;
}

// Stores the run at `start` and returns whether a coarser level can follow. For 4 peaks at
// position 4 of 8, level 0 gets 4..7, level 1 gets 2..3 and level 2 gets byte 1 alone; the run
// then becomes both bytes of level 2, from which level 3 is made.
bool CAmplitudeCalculatorImpl::WriteLevel(unsigned int level, std::vector<unsigned char>& run, unsigned int& start,
                                          unsigned int end)
{
    CSingleLock guard(&lock_, TRUE);
    if (level >= levels_.size())
        return false;
    std::vector<unsigned char>& bytes = levels_[level];
    // The lock was free since the previous level, so SetLength may have shrunk the pyramid; the
    // bounds are checked again here.
    end = std::min<unsigned int>(end, static_cast<unsigned int>(bytes.size()));
    if (start > end)
        return false;
    const std::size_t n = std::min<std::size_t>(end - start, run.size());
    std::copy(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(n), bytes.begin() + start);
    if (n == 1) {
        // A single byte cannot be halved on its own: the next level is rebuilt
        // from this level's beginning.
        start = 0;
        run.assign(bytes.begin(), bytes.begin() + end);
    }
    return end - start > 1;
}

// Reads length_ without locking, as SelectLevel does with levels_; GetPeaks calls both with the
// lock held. The division rounds up, so a partly filled last value counts: 1000 ms at 300 ms per
// value needs 4.
unsigned int CAmplitudeCalculatorImpl::ValuesNeeded(unsigned int msPerValue) const
{
    return static_cast<unsigned int>(std::ceil(static_cast<double>(length_) / msPerValue));
}

unsigned int CAmplitudeCalculatorImpl::SelectLevel(unsigned int msPerValue) const
{
    const unsigned int needed = ValuesNeeded(msPerValue);
    // Searches from the coarsest level down, so the smallest sufficient one wins: for 1000 ms at 3
    // ms per value, 334 values are needed and level 1 with 500 is taken, since level 2 has 250.
    for (std::size_t level = levels_.size(); level-- > 0;) {
        if (levels_[level].size() >= needed)
            return static_cast<unsigned int>(level);
    }
    return 0;
}

bool CAmplitudeCalculatorImpl::GetPeaks(std::vector<unsigned char>& out, unsigned int msPerValue, unsigned int startMs,
                                        unsigned int count)
{
    if (msPerValue == 0)
        msPerValue = 1;
    CSingleLock guard(&lock_, TRUE);
    // Values beyond the end of the waveform stay 0. The return value tells whether the calculation
    // has ended, not whether peaks were found.
    out.assign(count, 0);
    const unsigned int total = ValuesNeeded(msPerValue);
    const unsigned int first = startMs / msPerValue;
    // Must come before the subtraction below, which would wrap for a start past the end.
    if (first > total)
        return done_;
    count = std::min(count, total - first);
    if (count == 0 || levels_.empty())
        return done_;

    const unsigned int chosen = SelectLevel(msPerValue);
    const std::vector<unsigned char>& a = levels_[chosen];
    if (a.size() == total || chosen + 1 >= levels_.size()) {
        const std::size_t end = std::min<std::size_t>(std::size_t{first} + count, a.size());
        if (first < end)
            std::copy(a.begin() + first, a.begin() + static_cast<std::ptrdiff_t>(end), out.begin());
        return done_;
    }
    // Between two levels: a blend weighted by how far the finer level is from
    // the number of values wanted.
    const std::vector<unsigned char>& b = levels_[chosen + 1];
    const double sizeA = static_cast<double>(a.size());
    const double sizeB = static_cast<double>(b.size());
    const double rA = sizeA / total;
    const double rB = sizeB / total;
    // The chosen level is larger than `total` and the next one smaller, so the weight lies between
    // 0 and 1. With 500, 250 and 334 wanted it is 166 / 250 = 0.664, leaning towards the coarser
    // level.
    const double w = (sizeA - total) / (sizeA - sizeB);
    for (unsigned int i = 0; i < count; ++i) {
        const double p = static_cast<double>(first) + i;
        const std::size_t ia = std::min(static_cast<std::size_t>(rA * p), a.size() - 1);
        const std::size_t ib = std::min(static_cast<std::size_t>(rB * p), b.size() - 1);
        out[i] = static_cast<unsigned char>(a[ia] * (1.0 - w) + b[ib] * w);
    }
    return done_;
}

void CAmplitudeCalculatorImpl::SetMediaPath(const std::wstring& path)
{
    CSingleLock guard(&lock_, TRUE);
    mediaPath_ = path;
}

std::wstring CAmplitudeCalculatorImpl::GetMediaPath() const
{
    CSingleLock guard(&lock_, TRUE);
    return mediaPath_;
}

unsigned int CAmplitudeCalculatorImpl::GetLength() const
{
    CSingleLock guard(&lock_, TRUE);
    return length_;
}

bool CAmplitudeCalculatorImpl::IsDone() const
{
    CSingleLock guard(&lock_, TRUE);
    return done_;
}

std::vector<unsigned char> CAmplitudeCalculatorImpl::GetLevel(unsigned int level) const
{
    CSingleLock guard(&lock_, TRUE);
    return level < levels_.size() ? levels_[level] : std::vector<unsigned char>();
}

unsigned int CAmplitudeCalculatorImpl::GetLevelCount() const
{
    CSingleLock guard(&lock_, TRUE);
    return static_cast<unsigned int>(levels_.size());
}

bool CAmplitudeCalculatorImpl::SaveToCache(const boost::shared_ptr<CMediaTrackCache>& cache)
{
    if (!cache || !cache->Create())
        return false;
    cache->WriteHeader();
    {
        CSingleLock guard(&lock_, TRUE);
        // The lock is held while the chunk is handed over, so the peaks cannot change midway.
        if (!levels_.empty())
            cache->AppendChunk(levels_[0]);
        else
            cache->AppendChunk(std::vector<unsigned char>());
    }
    cache->Close();
    return true;
}

bool CAmplitudeCalculatorImpl::LoadFromCache(const boost::shared_ptr<CMediaTrackCache>& cache)
{
    std::vector<unsigned char> bytes;
    if (!cache || !cache->OpenExisting() || !cache->ReadChunk(bytes))
        return false;
    cache->Close();
    // A file written for another length (a recording probed a millisecond
    // shorter than its live waveform, or a planted file) would reach past the
    // pyramid: it is no cache of this waveform.
    if (bytes.size() != GetLength()) {
        cache->Delete();
        return false;
    }
    // Runs start at multiples of 1024, so pairs line up across run borders. 2500 bytes go in as
    // 1024, 1024 and 452; passing `last` as true makes the short final run go in whole.
    for (std::size_t position = 0; position < bytes.size(); position += kCacheRun) {
        const std::size_t end = std::min(bytes.size(), position + kCacheRun);
        std::vector<unsigned char> run(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(end));
        AddPeaks(run, static_cast<unsigned int>(position), true);
    }
    return true;
}

} // namespace libtamberly::math
