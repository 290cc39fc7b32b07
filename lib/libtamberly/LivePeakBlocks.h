#pragma once

#include <cstdint>
#include <vector>

namespace libtamberly::math {

/// Turns captured sound into one peak byte per millisecond as it arrives: the
/// largest absolute sample of the millisecond, shifted right by 7 and limited
/// to 255. A millisecond that a run of samples leaves unfinished is carried
/// into the next run, so the bytes never drift from the sound's length.
/// Used by one thread at a time.
class CLivePeakBlocks {
public:
    CLivePeakBlocks(int channels, int sampleRate);

    /// Appends a byte for every millisecond completed by the interleaved
    /// `samples` (`samplesPerChannel` frames).
    void Add(const short* samples, unsigned int samplesPerChannel, std::vector<unsigned char>& peaks);
    /// Appends the unfinished millisecond, if the sound ended inside one.
    void Finish(std::vector<unsigned char>& peaks);

private:
    void CloseBlock(std::vector<unsigned char>& peaks);

    std::uint64_t channels_;
    /// Samples per second across the channels; a millisecond ends where the
    /// interleaved index times 1000 reaches a multiple of it.
    std::uint64_t samplesPerSecond_;
    /// Interleaved samples seen so far, and milliseconds completed.
    std::uint64_t index_ = 0;
    std::uint64_t blocks_ = 0;
    int peak_ = 0;
    bool open_ = false;
};

} // namespace libtamberly::math
