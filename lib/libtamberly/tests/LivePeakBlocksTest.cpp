/*
 * Feeds samples in buffers of various sizes and checks the number and the values of the peak
 * bytes. An unfinished millisecond is carried from one Add to the next, so the result must not
 * depend on where the buffers are cut. Finish puts out what is left over and comes after the last
 * Add.
 */
#include <libtamberly/LivePeakBlocks.h>

#include <gtest/gtest.h>

#include <vector>

using libtamberly::math::CLivePeakBlocks;

namespace {

TEST(CLivePeakBlocksTest, OneByteForEveryMillisecondWhateverTheBuffers)
{
    const struct {
        int channels;
        int rate;
        unsigned int buffer;
        unsigned int frames;
        const char* why;
    } cases[] = {
        {2, 44100, 4410, 4410, "a tenth of a second of stereo gives 100 bytes"},
        {2, 44100, 1024, 441000, "1024-frame buffers leave 0.22 ms over in every call"},
        {1, 8000, 7, 80003, "odd buffers of mono, ending inside a millisecond"},
        {2, 48000, 1000, 48000, "buffers of whole milliseconds"},
        {1, 11025, 333, 110250, "a rate that does not divide into milliseconds"},
    };
    for (const auto& row : cases) {
        CLivePeakBlocks blocks(row.channels, row.rate);
        std::vector<short> samples(static_cast<size_t>(row.buffer) * row.channels, 1000);
        std::vector<unsigned char> peaks;
        // The last buffer is cut to the rest: 441000 frames in buffers of 1024 end with one of
        // 680.
        for (unsigned int done = 0; done < row.frames; done += row.buffer)
            blocks.Add(samples.data(), std::min(row.buffer, row.frames - done), peaks);
        // Rounded down: 80003 frames at 8000 Hz last 10000.375 ms, so 10000 bytes are there before
        // Finish and 10001 after it.
        const unsigned long long whole = static_cast<unsigned long long>(row.frames) * 1000 / row.rate;
        EXPECT_EQ(peaks.size(), whole) << row.why;
        blocks.Finish(peaks);
        const bool partial = static_cast<unsigned long long>(row.frames) * 1000 % row.rate != 0;
        EXPECT_EQ(peaks.size(), whole + (partial ? 1 : 0)) << row.why;
    }
}

TEST(CLivePeakBlocksTest, PeakIsTheLoudestSampleOfItsMillisecondScaledToAByte)
{
    // 8 kHz mono: eight samples per millisecond.
    CLivePeakBlocks blocks(1, 8000);
    std::vector<unsigned char> peaks;
    // The first eight samples fill one millisecond; -32768 and the two zeros after it wait for the
    // next call.
    const std::vector<short> first{0, 100, -3000, 5, 0, 0, 0, 0, -32768, 0, 0};
    blocks.Add(first.data(), static_cast<unsigned int>(first.size()), peaks);
    // Five samples complete the second millisecond, where 12800 >> 7 = 100 loses to the carried
    // peak. The remaining four stay unfinished until Finish.
    const std::vector<short> second{12800, 0, 0, 0, 0, 127, 128, -129, 255};
    blocks.Add(second.data(), static_cast<unsigned int>(second.size()), peaks);
    blocks.Finish(peaks);
    // 3000 >> 7 = 23; -32768 is limited to 255, and its millisecond reaches
    // into the second call; the unfinished last one's loudest is 255 >> 7 = 1.
    EXPECT_EQ(peaks, (std::vector<unsigned char>{23, 255, 1}));
}

} // namespace
