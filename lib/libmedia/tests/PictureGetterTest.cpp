/*
 * Opens generated Matroska files with a picture getter and checks which picture each mode returns
 * for an asked time. The fixture's pictures lie 0.04 s apart and show their own index, so picture
 * 15 belongs to 0.60 s. SetUp opens a default file, a test may call Open again with another one,
 * and Get turns the returned pixels back into an index. A getter keeps its place between calls, so
 * the order of the cases is part of each test.
 */
#include <libmedia/IPictureGetter.h>
#include <libmedia/ISoundGetter.h>

#include <libmedia/Exception.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

class CPictureGetterTest : public ::testing::Test {
protected:
    void Open(const fixtures::SMatroskaSpec& spec)
    {
        // PictureIndex has to know how brightness was stored. Files with a key interval above 1
        // are read as video range, the others as full range.
        videoRange_ = spec.keyInterval > 1;
        fixtures::WriteMatroska(folder_.Path("talk.mkv"), spec);
        stream_ = std::make_unique<CMemoryStream>(CMemoryStream::FromFile(folder_.Path("talk.mkv")));
        getter_ = CreatePictureGetter(*stream_, L"talk.mkv", 0);
    }

    void SetUp() override
    {
        fixtures::SMatroskaSpec spec;
        spec.sound.seconds = 2.0;
        Open(spec);
    }

    // The picture at `seconds` in `mode`, as the index of the fixture picture it shows.
    bool Get(double seconds, int mode, int& index, double& time)
    {
        std::vector<std::uint8_t> picture(64 * 48 * 3);
        if (!getter_->GetPicture(seconds, mode, picture.data(), &time))
            return false;
        // Byte 96 of row 24 belongs to pixel 32, so the sample comes from the middle of the 64x48
        // picture, away from its edges.
        index = fixtures::PictureIndex(picture[64 * 24 * 3 + 96], videoRange_);
        return true;
    }

    struct SCase {
        int mode;
        double seconds;
        double time;
        int index;
    };
    void ExpectPictures(const std::vector<SCase>& cases)
    {
        for (const SCase& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " at " + std::to_string(c.seconds));
            int index = 0;
            // No picture has a negative time, so a getter that left `time` unset would fail the
            // check below.
            double time = -1.0;
            ASSERT_TRUE(Get(c.seconds, c.mode, index, time));
            // Two milliseconds leave room for rounded timestamps but are far less than the 40 ms
            // to the next picture.
            EXPECT_NEAR(time, c.time, 0.002);
            EXPECT_EQ(index, c.index);
        }
    }

    fixtures::CTempFolder folder_;
    // Declared before getter_, so that it is destroyed after the getter, which was created on a
    // reference to it.
    std::unique_ptr<CMemoryStream> stream_;
    boost::shared_ptr<IPictureGetter> getter_;
    bool videoRange_ = false;
};

} // namespace

TEST_F(CPictureGetterTest, SeekingModesChooseTheirPicture)
{
    // Every Motion-JPEG picture is a key frame.
    ExpectPictures({
        {1, 0.61, 0.60, 15}, // the key frame at or before the time
        {2, 0.61, 0.64, 16}, // the first picture at or after it
        {3, 0.61, 0.64, 16}, // the first picture after a forward seek
        {2, 0.00, 0.00, 0},
        {1, 0.30, 0.28, 7},
    });
}

// With key frames at pictures 0, 12, 24 and so on, the modes differ more clearly. For 0.50 s mode
// 3 goes to the next key frame at 0.96 s, while mode 2 decodes up to the exact picture, as with
// 1.04 s for 1.01 s. Mode 0 goes on from the case before it: after picture 4, asking for 0.13 s
// again gives picture 5.
TEST_F(CPictureGetterTest, SeekingModesFindKeyFramesAndReorderedPictures)
{
    fixtures::SMatroskaSpec spec;
    spec.keyInterval = 12;
    spec.bFrames = 2;
    spec.audio = false;
    Open(spec);
    // Key frames every 0.48 s; B-frames come out of the decoder in display order.
    ExpectPictures({
        {1, 1.01, 0.96, 24},
        {2, 1.01, 1.04, 26},
        {0, 1.05, 1.08, 27},
        {3, 0.50, 0.96, 24},
        {1, 0.47, 0.00, 0},
        {2, 0.13, 0.16, 4},
        {0, 0.13, 0.20, 5},
    });
}

TEST_F(CPictureGetterTest, ModeZeroGoesOnWithoutSeeking)
{
    int index = 0;
    double time = 0.0;
    // A fresh getter starts at the beginning of the file, so mode 0 passes pictures 0 to 2 and
    // stops at the first one not before 0.10 s.
    ASSERT_TRUE(Get(0.10, 0, index, time));
    EXPECT_NEAR(time, 0.12, 0.002);
    EXPECT_EQ(index, 3);
    ASSERT_TRUE(Get(0.50, 0, index, time));
    EXPECT_NEAR(time, 0.52, 0.002);
    EXPECT_EQ(index, 13);
    // An earlier time gives the picture after the last one, never an earlier one.
    ASSERT_TRUE(Get(0.10, 0, index, time));
    EXPECT_NEAR(time, 0.56, 0.002);
    EXPECT_EQ(index, 14);
}

TEST_F(CPictureGetterTest, AfterTheLastPictureOnlyASeekGivesPicturesAgain)
{
    int index = 0;
    double time = 0.0;
    ASSERT_TRUE(Get(1.96, 2, index, time));
    EXPECT_NEAR(time, 1.96, 0.002);
    // Reading on for 3.0 s runs through to the end of the file. Mode 0 does not go back from
    // there, so even time 0.0 fails until mode 1 seeks.
    EXPECT_FALSE(Get(3.0, 0, index, time));
    EXPECT_FALSE(Get(0.0, 0, index, time));
    ASSERT_TRUE(Get(0.0, 1, index, time));
    EXPECT_NEAR(time, 0.0, 0.002);
}

// The fixture file holds video as stream 0 and sound as stream 1, so 2 is the first index past the
// end. Each factory must tell a stream of the wrong kind from one that does not exist.
TEST(GetterFactoryTest, RefusesIndexesOfStreamsOfTheOtherKind)
{
    fixtures::CTempFolder folder;
    fixtures::WriteMatroska(folder.Path("talk.mkv"), {});
    auto stream = CMemoryStream::FromFile(folder.Path("talk.mkv"));
    const auto picture = [&](std::uint32_t index) { CreatePictureGetter(stream, L"talk.mkv", index); };
    const auto sound = [&](std::uint32_t index) { CreateSoundGetter(stream, L"talk.mkv", index); };
    const struct {
        // A std::function lets one table hold both lambdas, whose types differ.
        std::function<void(std::uint32_t)> create;
        std::uint32_t index;
        const char* text;
    } cases[] = {
        {picture, 1, "not video stream"},
        {picture, 2, "bad stream index"},
        {sound, 0, "not audio stream"},
        {sound, 2, "bad stream index"},
    };
    for (const auto& c : cases) {
        // A getter reads the file from where the stream stands.
        stream.Seek(0);
        fixtures::ExpectMediaError([&] { c.create(c.index); }, c.text);
    }
}
