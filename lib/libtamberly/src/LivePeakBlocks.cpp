/*
 * Reduces 16-bit samples to one peak byte per millisecond over all channels together, carrying an
 * unfinished block from one Add to the next until Finish closes it.
 */
#include <libtamberly/LivePeakBlocks.h>

#include <algorithm>
#include <cstdlib>

namespace libtamberly::math {

CLivePeakBlocks::CLivePeakBlocks(int channels, int sampleRate)
    : channels_(static_cast<std::uint64_t>(std::max(channels, 1))),
      samplesPerSecond_(channels_ * static_cast<std::uint64_t>(std::max(sampleRate, 1)))
{
}

void CLivePeakBlocks::Add(const short* samples, unsigned int samplesPerChannel, std::vector<unsigned char>& peaks)
{
    const std::uint64_t total = static_cast<std::uint64_t>(samplesPerChannel) * channels_;
    for (std::uint64_t i = 0; i < total; ++i) {
        // Index i belongs to block k while i * 1000 < (k + 1) * samples per second.
        if (index_ * 1000 >= (blocks_ + 1) * samplesPerSecond_)
            CloseBlock(peaks);
        // Widened to int first, since the magnitude of -32768 does not fit a short.
        peak_ = std::max(peak_, std::abs(static_cast<int>(samples[i])));
        open_ = true;
        ++index_;
    }
    // Closes a full block now instead of with the next sample, so the newest peak is not held
    // back.
    if (open_ && index_ * 1000 >= (blocks_ + 1) * samplesPerSecond_)
        CloseBlock(peaks);
}

void CLivePeakBlocks::Finish(std::vector<unsigned char>& peaks)
{
    if (open_)
        CloseBlock(peaks);
}

void CLivePeakBlocks::CloseBlock(std::vector<unsigned char>& peaks)
{
    // 32767 >> 7 is 255, but 32768 >> 7 is 256 and needs the cap.
    peaks.push_back(static_cast<unsigned char>(std::min(peak_ >> 7, 255)));
    peak_ = 0;
    open_ = false;
    ++blocks_;
}

} // namespace libtamberly::math
