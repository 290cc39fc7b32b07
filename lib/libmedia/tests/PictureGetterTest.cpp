#include <libmedia/IPictureGetter.h>

#include <libmedia/Exception.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

// Fixture pictures are flat grey, so every BGR byte is the picture's luma
// (JPEG's full range makes luma and grey level the same).
class CPictureGetterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::SMatroskaSpec spec;
        spec.pictures = 50;
        spec.sound.seconds = 2.0;
        fixtures::WriteMatroska(folder_.Path("talk.mkv"), spec);
        stream_ = std::make_unique<CMemoryStream>(CMemoryStream::FromFile(folder_.Path("talk.mkv")));
        getter_ = CreatePictureGetter(*stream_, L"talk.mkv", 0);
    }

    // The picture at `seconds` in `mode`, as the index of the fixture picture it shows.
    bool Get(double seconds, int mode, int& index, double& time)
    {
        std::vector<std::uint8_t> picture(64 * 48 * 3);
        if (!getter_->GetPicture(seconds, mode, picture.data(), &time))
            return false;
        index = -1;
        for (int i = 0; i < 28; ++i) {
            if (std::abs(picture[64 * 24 * 3 + 96] - fixtures::PictureLuma(i)) <= 3)
                index = i;
        }
        return true;
    }

    fixtures::CTempFolder folder_;
    std::unique_ptr<CMemoryStream> stream_;
    boost::shared_ptr<IPictureGetter> getter_;
};

} // namespace

TEST_F(CPictureGetterTest, SeekingModesChooseTheirPicture)
{
    const struct {
        int mode;
        double seconds;
        double time;
        int index;
    } cases[] = {
        {1, 0.61, 0.60, 15}, // the key frame at or before the time
        {2, 0.61, 0.64, 16}, // the first picture at or after it
        {3, 0.61, 0.64, 16}, // the first picture after a forward seek
        {2, 0.00, 0.00, 0},
        {1, 0.30, 0.28, 7},
    };
    for (const auto& c : cases) {
        int index = 0;
        double time = -1.0;
        ASSERT_TRUE(Get(c.seconds, c.mode, index, time)) << c.mode << " at " << c.seconds;
        EXPECT_NEAR(time, c.time, 0.002) << c.mode << " at " << c.seconds;
        EXPECT_EQ(index, c.index) << c.mode << " at " << c.seconds;
    }
}

TEST_F(CPictureGetterTest, ModeZeroGoesOnWithoutSeeking)
{
    int index = 0;
    double time = 0.0;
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
    EXPECT_FALSE(Get(3.0, 0, index, time));
    EXPECT_FALSE(Get(0.0, 0, index, time));
    ASSERT_TRUE(Get(0.0, 1, index, time));
    EXPECT_NEAR(time, 0.0, 0.002);
}

TEST(CPictureGetterErrorTest, RefusesIndexesThatAreNoVideoStream)
{
    fixtures::CTempFolder folder;
    fixtures::WriteMatroska(folder.Path("talk.mkv"), {});
    auto stream = CMemoryStream::FromFile(folder.Path("talk.mkv"));
    const struct {
        std::uint32_t index;
        const char* text;
    } cases[] = {{1, "not video stream"}, {2, "bad stream index"}};
    for (const auto& c : cases) {
        stream.Seek(0);
        fixtures::ExpectMediaError([&] { CreatePictureGetter(stream, L"talk.mkv", c.index); }, c.text);
    }
}
