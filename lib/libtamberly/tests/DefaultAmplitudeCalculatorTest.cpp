/*
 * Checks the waveform calculator with streams whose samples are computed, comparing the resulting
 * bytes with values worked out by hand. One test calls AppendWindowPeaks directly on small arrays;
 * the others go from a stream through Execute to GetLevel or the cache file. The cache tests share
 * a fixture that makes a new calculator for each run over the same stream and cache, and they tell
 * a load from a decode by the stream's count of readers.
 */
#include "FakeAudioStream.h"

#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/DefaultAmplitudeCalculator.h>

#include <libpresentation/CAudioTrack.h>

#include <dvkutils/path_utils.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using libtamberly::math::CDefaultAmplitudeCalculator;
using Bytes = std::vector<unsigned char>;

// Full scale at the start of every millisecond's window and silence elsewhere,
// with each millisecond m peaking at (m % 200) * 128.
std::int16_t Ramp(std::uint64_t frame, int, int rate)
{
    // The value holds for a whole millisecond. Millisecond 199 gives 199 * 128 + 100 = 25572,
    // which fits 16 bits; the 100 is less than 128, so a shift right by 7 drops it and leaves 199.
    const std::uint64_t ms = frame * 1000 / static_cast<std::uint64_t>(rate);
    return static_cast<std::int16_t>((ms % 200) * 128 + 100);
}

TEST(CDefaultAmplitudeCalculatorTest, GivesOnePeakPerMillisecond)
{
    struct SCase {
        int channels, rate;
    };
    for (const SCase c : {SCase{2, 44100}, SCase{1, 8000}}) {
        // Has to match the 2500 ms given to the track below: 110250 frames at 44100 Hz, 20000 at
        // 8000 Hz.
        const std::uint64_t frames = static_cast<std::uint64_t>(c.rate) * 5 / 2; // 2.5 s
        const auto stream = boost::make_shared<fakes::CFakeAudioStream>(
            c.channels, c.rate, frames, [&](std::uint64_t f, int ch) { return Ramp(f, ch, c.rate); });
        const libpresentation::media::CAudioTrack track(L"Z:\\a.wav", 0, 2500, 0, 0, c.channels, c.rate);
        CDefaultAmplitudeCalculator calculator(track, stream, nullptr);
        CEvent cancel;
        calculator.Execute(0, cancel);
        ASSERT_TRUE(calculator.IsDone());
        const Bytes level = calculator.GetLevel(0);
        ASSERT_EQ(level.size(), 2500u) << c.rate;
        // Stereo windows of 88.2 values can start one sample into the next
        // millisecond, whose value is larger; the byte shows the window's loudest.
        for (unsigned int ms : {0u, 1u, 199u, 1000u, 1399u, 2499u}) {
            const unsigned int expected = ((ms % 200) * 128 + 100) >> 7;
            EXPECT_NEAR(level[ms], expected, 1) << c.rate << " Hz at " << ms << " ms";
        }
    }
}

TEST(CDefaultAmplitudeCalculatorTest, WindowsOfTheLoudestSampleAndOfSilence)
{
    struct SCase {
        const char* why;
        std::vector<std::int16_t> samples;
        double valuesPerMs;
        Bytes expected;
    };
    // A peak is the largest magnitude shifted right by 7: 1280 gives 10 and 128 gives 1, while
    // 32768 would give 256 and is limited to 255. With 178 values at 88.2 the windows end at 89
    // and 177, and the one value left over still gets a byte, hence three.
    const SCase cases[] = {
        {"-32768 is limited to 255", {0, -32768, 0, 0}, 2.0, {255, 0}},
        {"silence is 0", {0, 0, 0}, 3.0, {0}},
        {"magnitudes shifted by 7", {-1280, 640, 128, 127}, 2.0, {10, 1}},
        {"windows of 88.2 values end at ceil(k x 88.2)", std::vector<std::int16_t>(178, 0), 88.2, {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        Bytes peaks;
        libtamberly::math::AppendWindowPeaks(c.samples.data(), c.samples.size(), c.valuesPerMs, peaks);
        EXPECT_EQ(peaks, c.expected) << c.why;
    }
    // A full second of 44.1 kHz stereo yields exactly 1000 windows.
    const std::vector<std::int16_t> second(88200, 1);
    Bytes peaks;
    libtamberly::math::AppendWindowPeaks(second.data(), second.size(), 88.2, peaks);
    // 1000 * 88.2 is 88200, so a rounding error in the window ends would show as a count other
    // than 1000.
    EXPECT_EQ(peaks.size(), 1000u);
}

TEST(CDefaultAmplitudeCalculatorTest, ACancelledCalculationIsDoneAndSavesNothing)
{
    win32_testing::ScratchFolder folder;
    std::ofstream(folder.LinuxPath() + "/a.wav") << "sound";
    const auto stream = boost::make_shared<fakes::CFakeAudioStream>(
        1, 8000, 80000, [](std::uint64_t, int) { return std::int16_t{3000}; });
    const libpresentation::media::CAudioTrack track(folder.Path(L"a.wav"), 0, 10000, 0, 0, 1, 8000);
    auto cache = boost::make_shared<libtamberly::CAudioTrackCache>(track.GetPath(), folder.Path());
    CDefaultAmplitudeCalculator calculator(track, stream, cache);
    CEvent cancel;
    // Set before Execute, so the run ends without asking the stream for a reader, which the count
    // of 0 shows, and leaves no cache file behind.
    cancel.SetEvent();
    calculator.Execute(0, cancel);
    EXPECT_TRUE(calculator.IsDone());
    EXPECT_EQ(stream->readers, 0);
    EXPECT_EQ(GetFileAttributesW(cache->GetFilePath().c_str()), INVALID_FILE_ATTRIBUTES);
}

// Members are initialized in declaration order; the track needs the folder and the cache needs
// both, so keep that order.
class CCachedWaveformTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(folder.LinuxPath() + "/a.wav") << "sound"; }

    CDefaultAmplitudeCalculator& Compute()
    {
        // Destroys the previous calculator, so a reference returned earlier dangles after the next
        // call; stream and cache carry over.
        calculator = std::make_unique<CDefaultAmplitudeCalculator>(track, stream, cache);
        calculator->Execute(0, cancel);
        return *calculator;
    }
    std::string CacheFile() const
    {
        const std::wstring name = dvkutils::get_file_name(cache->GetFilePath());
        return folder.LinuxPath() + "/" + std::string(name.begin(), name.end());
    }

    win32_testing::ScratchFolder folder;
    boost::shared_ptr<fakes::CFakeAudioStream> stream = boost::make_shared<fakes::CFakeAudioStream>(
        1, 8000, 24000, [](std::uint64_t f, int) { return std::int16_t(f % 7000); });
    libpresentation::media::CAudioTrack track{folder.Path(L"a.wav"), 0, 3000, 0, 0, 1, 8000};
    boost::shared_ptr<libtamberly::CAudioTrackCache> cache =
        boost::make_shared<libtamberly::CAudioTrackCache>(track.GetPath(), folder.Path());
    std::unique_ptr<CDefaultAmplitudeCalculator> calculator;
    CEvent cancel;
};

TEST_F(CCachedWaveformTest, IsLoadedBackEqualWithoutDecoding)
{
    const Bytes computed = Compute().GetLevel(0);
    EXPECT_EQ(stream->readers, 1);
    const Bytes second = Compute().GetLevel(0);
    // Still one reader: the second calculator got its levels from the cache file without opening
    // the stream again.
    EXPECT_EQ(stream->readers, 1);
    EXPECT_EQ(second, computed);
    EXPECT_EQ(calculator->GetLevel(3), Compute().GetLevel(3));
}

// Replaces bytes of a file from `offset` on; a negative offset cuts the file there.
void Spoil(const std::string& path, long offset, const std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The size of a negative offset is the new length, not a distance from the end: -5 keeps the
    // first 5 bytes.
    if (offset < 0)
        content.resize(static_cast<std::size_t>(-offset));
    else
        content.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

TEST_F(CCachedWaveformTest, ATornOrOversizedFileIsRecomputed)
{
    const Bytes computed = Compute().GetLevel(0);
    struct SCase {
        const char* why;
        long offset;
        std::string bytes;
    };
    // The explicit lengths keep the zero bytes, at which a plain literal would end: the fourth row
    // writes all four of its bytes.
    const SCase cases[] = {
        {"torn inside the peaks", -1000, ""},
        {"torn inside the header", -5, ""},
        {"a count larger than the file", 9, std::string("\xff\xff\xff\x7f", 4)},
        {"a count that fits the file but not the track", 9, std::string("\x10\x00\x00\x00", 4)},
        {"another kind", 0, std::string("\x02", 1)},
    };
    for (const SCase& c : cases) {
        // Each row spoils the file saved by the runs before it; the first Compute above provides
        // the one for the first row.
        Spoil(CacheFile(), c.offset, c.bytes);
        const int before = stream->readers;
        EXPECT_EQ(Compute().GetLevel(0), computed) << c.why;
        EXPECT_EQ(stream->readers, before + 1) << c.why;
        // Recomputed and saved again: the next one loads it.
        Compute();
        EXPECT_EQ(stream->readers, before + 1) << c.why;
    }
}

} // namespace
