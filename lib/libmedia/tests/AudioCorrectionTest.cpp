#include "AudioCorrection.h"

#include <libmedia/Exception.h>
#include <libmedia/MediaTypes.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using libmedia::CAudioCorrection;
using libmedia::CTime;

namespace {

struct SBlock {
    double time;
    int frames;
    std::uint8_t firstByte;
};

// Records every block the correction passes on (4 bytes per frame: 16-bit stereo).
class CRecorder : public CAudioCorrection::IListener {
public:
    explicit CRecorder(int bytesPerFrame) : bytesPerFrame_(bytesPerFrame) {}

    void OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size) override
    {
        blocks.push_back({time.ToSeconds(), size / bytesPerFrame_, size > 0 ? data[0] : std::uint8_t{0}});
    }

    std::vector<SBlock> blocks;

private:
    int bytesPerFrame_;
};

// A block of `frames` stereo 16-bit frames whose bytes are all 7.
std::vector<std::uint8_t> Block(int frames)
{
    return std::vector<std::uint8_t>(frames * 4, 7);
}

} // namespace

TEST(CAudioCorrectionTest, SmallDifferencesAreAbsorbed)
{
    CRecorder recorder(4);
    CAudioCorrection correction(libmedia::kSampleFormatS16, 2, 48000, &recorder, CTime(1.0));
    const auto block = Block(480);
    correction.Process(CTime(1.05), block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(recorder.blocks.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.blocks[0].time, 1.0);
    EXPECT_EQ(recorder.blocks[0].frames, 480);
}

TEST(CAudioCorrectionTest, HoleIsFilledWithSilence)
{
    CRecorder recorder(4);
    CAudioCorrection correction(libmedia::kSampleFormatS16, 2, 48000, &recorder, CTime(1.0));
    const auto block = Block(480);
    correction.Process(CTime(1.3), block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(recorder.blocks.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder.blocks[0].time, 1.0);
    EXPECT_EQ(recorder.blocks[0].frames, 14400);
    EXPECT_EQ(recorder.blocks[0].firstByte, 0);
    EXPECT_DOUBLE_EQ(recorder.blocks[1].time, 1.3);
    EXPECT_EQ(recorder.blocks[1].firstByte, 7);
}

TEST(CAudioCorrectionTest, LongHoleIsFilledInOneSecondChunks)
{
    CRecorder recorder(1);
    CAudioCorrection correction(libmedia::kSampleFormatU8, 1, 44100, &recorder, CTime(0, 1));
    const std::vector<std::uint8_t> block(100, 7);
    correction.Process(CTime(2.5), block.data(), 100);
    ASSERT_EQ(recorder.blocks.size(), 4u);
    EXPECT_EQ(recorder.blocks[0].frames, 44100);
    EXPECT_EQ(recorder.blocks[1].frames, 44100);
    EXPECT_EQ(recorder.blocks[2].frames, 22050);
    EXPECT_DOUBLE_EQ(recorder.blocks[2].time, 2.0);
    // Unsigned 8-bit silence is the middle of the range.
    EXPECT_EQ(recorder.blocks[0].firstByte, 128);
    EXPECT_DOUBLE_EQ(recorder.blocks[3].time, 2.5);
}

TEST(CAudioCorrectionTest, OverlapIsCutOrDropped)
{
    CRecorder recorder(4);
    CAudioCorrection correction(libmedia::kSampleFormatS16, 2, 48000, &recorder, CTime(2.0));
    const auto whole = Block(4800);
    correction.Process(CTime(1.8), whole.data(), static_cast<int>(whole.size()));
    EXPECT_TRUE(recorder.blocks.empty());

    const auto partly = Block(9600);
    correction.Process(CTime(1.85), partly.data(), static_cast<int>(partly.size()));
    ASSERT_EQ(recorder.blocks.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.blocks[0].time, 2.0);
    EXPECT_EQ(recorder.blocks[0].frames, 2400);
}

TEST(CAudioCorrectionTest, BlocksWithoutTimeFollowEachOther)
{
    CRecorder recorder(4);
    CAudioCorrection correction(libmedia::kSampleFormatS16, 2, 48000, &recorder, CTime());
    const auto block = Block(24000);
    correction.Process(CTime(), block.data(), static_cast<int>(block.size()));
    correction.Process(CTime(), block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(recorder.blocks.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder.blocks[0].time, 0.0);
    EXPECT_DOUBLE_EQ(recorder.blocks[1].time, 0.5);
}

TEST(CAudioCorrectionTest, ConstructionFailsWithoutWholeSampleFrames)
{
    CRecorder recorder(4);
    const struct {
        int format, channels, rate;
    } cases[] = {{libmedia::kSampleFormatS16, 0, 48000},
                 {libmedia::kSampleFormatS16, 2, 0},
                 {libmedia::kSampleFormatNone, 2, 48000}};
    for (const auto& c : cases) {
        fixtures::ExpectMediaError(
            [&] { CAudioCorrection correction(c.format, c.channels, c.rate, &recorder, CTime()); },
            "invalid audio parameters");
    }
}
