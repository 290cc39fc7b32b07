/*
 * Checks how a video stream finds and decodes the picture for a time, against small media files
 * made for each test. The fixture's pictures are flat greys that repeat after 28, at 25 pictures a
 * second, so the grey of one pixel tells which picture was decoded. GetFrame fills the caller's
 * buffer and reports the picture's time, and the tests compare both with the time asked for.
 * Further tests cover scaling, reading past the end, refused requests, a file that appears late
 * and several threads on one track.
 */
#include "CVideoStream.h"

#include <libpresentation/CVideoTrack.h>
#include <libpresentation/Exception.h>

#include "MediaFiles.h"

#include <libmedia/Exception.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using namespace libpresentation::media;
using libpresentation::CException;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ChooseNearPictureTest, TakesThePictureNearerThanTheTolerance)
{
    // A candidate counts only when its found flag is set, whatever its time says. A distance equal
    // to the tolerance is still near enough (1.5 for 2.0 within 0.5), and of two equally near
    // pictures the second wins (1.75 and 2.25).
    struct SCase {
        double seconds, tolerance;
        bool firstFound;
        double firstTime;
        bool secondFound;
        double secondTime;
        ENearPicture expected;
    };
    // Times in quarters and halves, so that distances are exact.
    const SCase cases[] = {
        {2.0, 0.04, true, 2.02, true, 1.99, ENearPicture::Second},
        {2.0, 0.04, true, 1.99, true, 2.02, ENearPicture::First},
        {2.0, 0.5, true, 1.75, true, 2.25, ENearPicture::Second},
        {2.0, 0.5, true, 1.5, false, 2.0, ENearPicture::First},
        {2.0, 0.5, true, 1.5, true, 2.75, ENearPicture::First},
        {2.0, 0.5, false, 2.0, true, 2.5, ENearPicture::Second},
        {2.0, 0.5, true, 1.25, true, 2.75, ENearPicture::Neither},
        {2.0, 0.5, false, 2.0, false, 2.0, ENearPicture::Neither},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ChooseNearPicture(c.seconds, c.tolerance, c.firstFound, c.firstTime, c.secondFound, c.secondTime),
                  c.expected)
            << c.firstTime << " " << c.secondTime;
    }
}

class CVideoStreamTest : public ::testing::Test {
protected:
    static constexpr unsigned int kWidth = 64;
    static constexpr unsigned int kHeight = 48;
    // Three bytes a pixel and no padding between rows: 64 * 48 * 3 = 9216 bytes.
    static constexpr std::uint32_t kSize = kWidth * kHeight * 3;

    // The fixture picture a decoded picture shows.
    static int Index(const std::vector<std::uint8_t>& picture, bool videoRange)
    {
        // Row 24, byte 96 is pixel 32 of the row, the middle of the 64 x 48 picture. This holds
        // for full-size pictures only; a scaled one needs its own offset.
        return fixtures::PictureIndex(picture[kWidth * 24 * 3 + 96], videoRange);
    }

    libpresentation::testing::CMediaFiles files_;
};

TEST_F(CVideoStreamTest, DecodesThePictureNearATime)
{
    // Motion-JPEG: every picture is a key frame. MPEG-4: a key frame every 0.4 s,
    // so the quick looks find nothing near and the decoder goes on to the time.
    fixtures::SMatroskaSpec mjpeg;
    fixtures::SMatroskaSpec mpeg4;
    // 10 pictures at 25 a second make the 0.4 s between key frames.
    mpeg4.keyInterval = 10;
    mpeg4.bFrames = 2;
    struct SCase {
        // A reference, so the specs above must outlive the table.
        const fixtures::SMatroskaSpec& spec;
        double seconds;
        double tolerance;
        double time;
    };
    // Pictures lie 0.04 s apart. With tolerance 0 the first picture at or after the time is
    // expected, so 1.01 gives 1.04; with 0.04 the nearest is, so 1.01 gives 1.0. The last key
    // frame of the MPEG-4 file is at 1.6, before the 1.88 asked for.
    const SCase cases[] = {
        {mjpeg, 1.0, 0.0, 1.0},
        {mjpeg, 1.01, 0.0, 1.04},
        {mjpeg, 1.01, 0.04, 1.0},
        {mjpeg, 1.03, 0.04, 1.04},
        {mpeg4, 1.0, 0.04, 1.0},
        {mpeg4, 1.21, 0.04, 1.2},
        {mpeg4, 1.3, 0.0, 1.32},
        // No key frame after the time to seek to: the other looks still find the picture.
        {mpeg4, 1.88, 0.04, 1.88},
        {mjpeg, 1.97, 0.04, 1.96},
    };
    for (const SCase& c : cases) {
        const bool videoRange = c.spec.keyInterval > 1;
        SCOPED_TRACE(testing::Message() << (videoRange ? "mpeg4" : "mjpeg") << " at " << c.seconds << " within "
                                        << c.tolerance);
        // A new stream for each case, so that no case starts from the position the previous one
        // left.
        CVideoStream stream(kWidth, kHeight, files_.Matroska("talk.mkv", c.spec), 1.0);
        std::vector<std::uint8_t> picture(kSize);
        double time = -1.0;
        ASSERT_TRUE(stream.GetFrame(c.seconds, picture.data(), kSize, c.tolerance, &time));
        // 0.002 is far below the 0.04 between pictures, so a neighbouring picture cannot pass.
        EXPECT_NEAR(time, c.time, 0.002);
        // With tolerance 0 the picture may lie further off, as 1.04 does for 1.01, so the distance
        // is bounded only for a real tolerance. The 1e-9 absorbs rounding.
        if (c.tolerance > 0) {
            EXPECT_LE(std::fabs(time - c.seconds), c.tolerance + 1e-9);
        }
        // The expected time gives the picture's number: 1.32 * 25 = 33, and 33 % 28 = 5. Rounding
        // is needed because the product may fall just below the whole number.
        EXPECT_EQ(Index(picture, videoRange), static_cast<int>(std::lround(c.time * 25)) % 28);
    }
}

TEST_F(CVideoStreamTest, ScaledPicturesSeekBackAndForthOnOneDecoder)
{
    CVideoStream stream(kWidth, kHeight, files_.Matroska("talk.mkv"), 1.0);
    std::vector<std::uint8_t> full(kSize);
    // Decoding once at full size first makes the new output size apply to a stream already in use.
    ASSERT_TRUE(stream.GetFrame(0.4, full.data(), kSize, 0.04, nullptr));
    stream.SetOutputSize(16, 12);
    EXPECT_EQ(stream.GetWidth(), 16u);
    EXPECT_EQ(stream.GetHeight(), 12u);
    std::vector<std::uint8_t> small(16 * 12 * 3);
    // The order jumps backward as well as forward, and ends on the last picture.
    for (const double seconds : {1.6, 0.4, 1.2, 0.0, 1.96}) {
        double time = -1.0;
        ASSERT_TRUE(stream.GetFrame(seconds, small.data(), static_cast<std::uint32_t>(small.size()), 0.04, &time))
            << seconds;
        // Row 6, byte 24 is pixel 8, the middle of the 16 x 12 picture.
        EXPECT_NEAR(time, seconds, 0.002);
        // The fixture's pictures are flat grey, so scaling keeps the grey.
        EXPECT_EQ(fixtures::PictureIndex(small[6 * 16 * 3 + 24], false),
                  static_cast<int>(std::lround(seconds * 25)) % 28)
            << seconds;
    }
    // 0 x 0 brings back the stream's own size, so the buffer must again hold kSize bytes.
    stream.SetOutputSize(0, 0);
    EXPECT_EQ(stream.GetWidth(), kWidth);
    EXPECT_TRUE(stream.GetFrame(0.4, full.data(), kSize, 0.04, nullptr));
}

TEST_F(CVideoStreamTest, DecodesAgainAfterTheLastPicture)
{
    CVideoStream stream(kWidth, kHeight, files_.Matroska("talk.mkv"), 1.0);
    std::vector<std::uint8_t> picture(kSize);
    double time = -1.0;
    ASSERT_TRUE(stream.GetFrame(1.96, picture.data(), kSize, 0.0, nullptr));
    // 2.5 lies past the end of the file. Running out of pictures is reported as false, not as an
    // exception, and must not keep the stream from seeking back.
    EXPECT_FALSE(stream.GetFrame(2.5, picture.data(), kSize, 0.0, &time));
    ASSERT_TRUE(stream.GetFrame(0.4, picture.data(), kSize, 0.0, &time));
    EXPECT_NEAR(time, 0.4, 0.002);
    // 0.4 * 25 = 10, while the picture at 1.96 has index 21, so the buffer was really filled
    // again.
    EXPECT_EQ(Index(picture, false), 10);
}

TEST_F(CVideoStreamTest, RefusesUnfitRequests)
{
    CVideoStream missing(kWidth, kHeight, files_.Path("missing.mkv"), 1.0);
    std::vector<std::uint8_t> picture(kSize);
    // The buffer is checked before the file is opened: the file is missing, yet the error is about
    // the buffer.
    EXPECT_THAT([&] { missing.GetFrame(0.0, nullptr, kSize, 0.0, nullptr); },
                ThrowsMessage<CException>(StrEq("null buffer")));
    fixtures::ExpectMediaError([&] { missing.GetFrame(0.0, picture.data(), kSize, 0.0, nullptr); }, "open file");

    // A sound file opens, so the refusal comes from the search for a video stream.
    CVideoStream sound(kWidth, kHeight, files_.Wav("talk.wav"), 1.0);
    EXPECT_THAT([&] { sound.GetFrame(0.0, picture.data(), kSize, 0.0, nullptr); },
                ThrowsMessage<CException>(StrEq("find video stream")));

    CVideoStream video(kWidth, kHeight, files_.Matroska("talk.mkv"), 1.0);
    EXPECT_THAT([&] { video.GetFrame(0.0, picture.data(), kSize - 1, 0.0, nullptr); },
                ThrowsMessage<CException>(StrEq("small buffer")));
    // The refused call leaves the stream usable.
    EXPECT_TRUE(video.GetFrame(0.0, picture.data(), kSize, 0.0, nullptr));
}

TEST_F(CVideoStreamTest, OpensOnALaterCallWhenTheFirstFailed)
{
    CVideoStream stream(kWidth, kHeight, files_.Path("late.mkv"), 1.0);
    std::vector<std::uint8_t> picture(kSize);
    EXPECT_THROW(stream.GetFrame(0.0, picture.data(), kSize, 0.0, nullptr), libmedia::CException);
    // The file is created under the name that just failed to open, so a failed open must not be
    // remembered.
    files_.Matroska("late.mkv");
    EXPECT_TRUE(stream.GetFrame(0.0, picture.data(), kSize, 0.0, nullptr));
}

TEST_F(CVideoStreamTest, ThreadsReadPicturesOfOneTrackAtOnce)
{
    fixtures::SMatroskaSpec spec;
    spec.keyInterval = 10;
    const CVideoTrack track(files_.Matroska("talk.mkv", spec), 0, 2000, 0, 0, kWidth, kHeight, 1.0);
    std::atomic<int> failures{0};
    // Two workers share key 0, the third has key 1 of its own; each worker
    // also asks for its decoder afresh, as the timeline's tasks do.
    auto work = [&](unsigned int key, int offset) {
        std::vector<std::uint8_t> picture(kSize);
        // The steps of 7 pictures run past 48 and start again near 0, so the workers also seek
        // backward; the times stay between 0 and 47 / 25 = 1.88. Odd rounds allow a tolerance,
        // even ones do not.
        for (int i = 0; i < 12; ++i) {
            boost::shared_ptr<IVideoStream> stream;
            track.GetVideoStream(stream, key);
            const double seconds = ((i * 7 + offset) % 48) / 25.0;
            double time = -1.0;
            // The grey is compared with the time reported, not the time asked for, so a picture
            // from one worker's call paired with another's time counts as a failure.
            if (!stream->GetFrame(seconds, picture.data(), kSize, i % 2 ? 0.04 : 0.0, &time) ||
                std::fabs(time - seconds) > 0.05 ||
                Index(picture, true) != static_cast<int>(std::lround(time * 25)) % 28)
                ++failures;
        }
    };
    std::thread first(work, 0, 0);
    std::thread second(work, 0, 5);
    std::thread third(work, 1, 11);
    // Joined before failures is read and before the track and counter that the workers use by
    // reference go out of scope.
    first.join();
    second.join();
    third.join();
    EXPECT_EQ(failures, 0);
}

} // namespace
