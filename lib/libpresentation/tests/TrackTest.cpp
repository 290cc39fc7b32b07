/*
 * Checks the audio and video track models through their public calls; the media paths are handed
 * over but no picture is decoded. The tests build a track from known numbers, change it through
 * its setters and read back the played duration, the reported volume, the crop and the decoders.
 * The clone tests compare a copy with its source, then change the copy's start time to show that
 * the source keeps its own. Refusals are checked by exception type and exact message, so rewording
 * a message in the tracks breaks these tests.
 */
#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/Exception.h>
#include <libpresentation/IAudioStream.h>
#include <libpresentation/IVideoStream.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace libpresentation::media;
using libpresentation::CException;
using testing::StrEq;
using testing::ThrowsMessage;

// After the path come the start time 2000, the media duration 10000, the trims 1000 and 2000, the
// picture size and the pixel aspect. No sound is set, so HasAudio stays false until a test calls
// SetAudio.
CVideoTrack MakeVideo()
{
    return CVideoTrack(L"Z:\\talks\\intro.mkv", 2000, 10000, 1000, 2000, 640, 480, 4.0 / 3.0);
}

TEST(CMediaTrackTest, PlaysTheMediaLessBothTrims)
{
    CAudioTrack track(L"Z:\\talks\\intro.wav", 500, 10000, 1000, 2000, 2, 44100);
    // 10000 of media less 1000 at the start and 2000 at the end; the start time 500 plays no part
    // in it.
    EXPECT_EQ(track.GetDuration(), 7000u);
    EXPECT_EQ(track.GetStartTime(), 500u);
    EXPECT_DOUBLE_EQ(track.GetVolume(), 1.0);
    EXPECT_EQ(track.GetPath(), L"Z:\\talks\\intro.wav");
    EXPECT_EQ(track.GetAudioStream().GetChannels(), 2);
    EXPECT_EQ(track.GetAudioStream().GetSampleRate(), 44100);

    track.SetTrimStart(3000);
    track.SetTrimEnd(500);
    track.SetStartTime(0);
    track.SetVolume(2.5);
    // The duration follows the new trims: 10000 - 3000 - 500 = 6500.
    EXPECT_EQ(track.GetDuration(), 6500u);
    EXPECT_EQ(track.GetStartTime(), 0u);
    // The model stores what it is given; the loader clamps.
    EXPECT_DOUBLE_EQ(track.GetVolume(), 2.5);
}

TEST(CMediaTrackTest, TrimsCoveringTheMediaLeaveNothingToPlay)
{
    CAudioTrack track(L"Z:\\talks\\intro.wav", 0, 10000, 6000, 4000, 2, 44100);
    EXPECT_EQ(track.GetDuration(), 0u);
    track.SetTrimEnd(5000);
    // The trims now add up to 11000, more than the media has. The duration must stop at 0, not
    // wrap round to a huge unsigned number.
    EXPECT_EQ(track.GetDuration(), 0u);
    track.SetTrimStart(0xFFFFFFFFu);
    // In 32 bits 0xFFFFFFFF + 5000 wraps to 4999, which would seem to leave 5001 to play.
    EXPECT_EQ(track.GetDuration(), 0u);
    track.SetTrimStart(4999);
    // 4999 + 5000 = 9999, one short of the media: the smallest duration that is not 0.
    EXPECT_EQ(track.GetDuration(), 1u);
}

TEST(CVideoTrackTest, WithoutSoundReportsVolumeZero)
{
    CVideoTrack track = MakeVideo();
    track.SetVolume(0.5);
    EXPECT_FALSE(track.HasAudio());
    EXPECT_DOUBLE_EQ(track.GetVolume(), 0.0);
    EXPECT_THAT([&] { track.GetAudioStream(); }, ThrowsMessage<CException>(StrEq("don't has audio")));
    // The call through a const track must refuse in the same way.
    const CVideoTrack& constTrack = track;
    EXPECT_THAT([&] { constTrack.GetAudioStream(); }, ThrowsMessage<CException>(StrEq("don't has audio")));

    track.SetAudio(1, 22050);
    EXPECT_TRUE(track.HasAudio());
    EXPECT_DOUBLE_EQ(track.GetVolume(), 0.5);
    EXPECT_EQ(track.GetAudioStream().GetChannels(), 1);
    // A second SetAudio replaces the first format.
    track.SetAudio(2, 48000);
    EXPECT_EQ(track.GetAudioStream().GetSampleRate(), 48000);

    CVideoTrack fresh = MakeVideo();
    fresh.SetAudio(2, 48000);
    EXPECT_DOUBLE_EQ(fresh.GetVolume(), 1.0);
}

TEST(CVideoTrackTest, CropMustStayInsideThePicture)
{
    struct SCase {
        std::uint32_t left, top, width, height;
        bool accepted;
    };
    // An accepted crop has a width and height above 0 and ends within 640 and 480. {10, 20, 630,
    // 460} ends exactly on both limits, and {639, 479, 1, 1} is the last pixel alone. In the
    // wrapping rows 0xFFFFFFFF + 2 gives 1 and 0xFFFFFF00 + 0x100 gives 0 in 32 bits, so a plain
    // check of the sum would let them pass.
    const SCase cases[] = {
        {0, 0, 640, 480, true},
        {10, 20, 630, 460, true},
        {639, 479, 1, 1, true},
        {1, 0, 640, 480, false},
        {0, 1, 640, 480, false},
        {0, 0, 0, 480, false},
        {0, 0, 640, 0, false},
        {0, 0, 641, 480, false},
        // Sums that would wrap round to a small number.
        {0xFFFFFFFFu, 0, 2, 480, false},
        {0, 0xFFFFFF00u, 640, 0x100u, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height);
        CVideoTrack track = MakeVideo();
        // A valid crop that no row of the table uses. After a refused SetCrop it must still be
        // there whole, with none of the four values overwritten.
        track.SetCrop(5, 6, 7, 8);
        if (c.accepted) {
            track.SetCrop(c.left, c.top, c.width, c.height);
        } else {
            EXPECT_THAT([&] { track.SetCrop(c.left, c.top, c.width, c.height); },
                        ThrowsMessage<CException>(StrEq("invalid crop values")));
        }
        std::uint32_t left = 0, top = 0, width = 0, height = 0;
        track.GetCrop(left, top, width, height);
        const SCase expected = c.accepted ? c : SCase{5, 6, 7, 8, false};
        EXPECT_EQ(left, expected.left);
        EXPECT_EQ(top, expected.top);
        EXPECT_EQ(width, expected.width);
        EXPECT_EQ(height, expected.height);
    }
}

TEST(CVideoTrackTest, CropStartsAsTheWholePicture)
{
    const CVideoTrack track = MakeVideo();
    // The starting values differ from the expected ones, so a value that GetCrop leaves unwritten
    // fails the test.
    std::uint32_t left = 1, top = 1, width = 0, height = 0;
    track.GetCrop(left, top, width, height);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(top, 0u);
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
}

TEST(CVideoTrackTest, EachKeyHasADecoderOfItsOwn)
{
    const CVideoTrack track = MakeVideo();
    boost::shared_ptr<IVideoStream> first, again, other;
    track.GetVideoStream(first, 0);
    track.GetVideoStream(again, 0);
    track.GetVideoStream(other, 1);
    // Two null pointers would compare equal below, and first is dereferenced.
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first->GetWidth(), 640u);
    EXPECT_EQ(first->GetHeight(), 480u);
    EXPECT_DOUBLE_EQ(first->GetPixelAspect(), 4.0 / 3.0);
}

TEST(CAudioTrackTest, CloneKeepsEveryValue)
{
    CAudioTrack track(L"Z:\\talks\\intro.wav", 500, 10000, 1000, 2000, 2, 44100);
    track.SetVolume(0.25);
    const boost::shared_ptr<IAudioTrack> clone = track.Clone();
    EXPECT_EQ(clone->GetPath(), track.GetPath());
    EXPECT_EQ(clone->GetStartTime(), 500u);
    EXPECT_EQ(clone->GetMediaDuration(), 10000u);
    EXPECT_EQ(clone->GetTrimStart(), 1000u);
    EXPECT_EQ(clone->GetTrimEnd(), 2000u);
    EXPECT_DOUBLE_EQ(clone->GetVolume(), 0.25);
    EXPECT_EQ(clone->GetAudioStream().GetChannels(), 2);
    EXPECT_EQ(clone->GetAudioStream().GetSampleRate(), 44100);

    clone->SetStartTime(9000);
    EXPECT_EQ(track.GetStartTime(), 500u);
}

TEST(CVideoTrackTest, CloneKeepsEveryValueButNotTheDecoders)
{
    CVideoTrack track = MakeVideo();
    track.SetVolume(0.75);
    track.SetCrop(10, 20, 300, 200);
    // Held until the end of the test, so the clone's decoder cannot turn up at the same address by
    // reuse of freed memory.
    boost::shared_ptr<IVideoStream> decoder;
    track.GetVideoStream(decoder, 0);

    const boost::shared_ptr<IVideoTrack> silent = track.Clone();
    EXPECT_FALSE(silent->HasAudio());
    EXPECT_DOUBLE_EQ(silent->GetVolume(), 0.0);
    // The stored volume travels, not the 0.0 that a video without sound reports.
    dynamic_cast<CVideoTrack&>(*silent).SetAudio(1, 8000);
    EXPECT_DOUBLE_EQ(silent->GetVolume(), 0.75);

    // The second clone is taken with sound, so that the audio format is checked as well as the
    // values common to both kinds of track.
    track.SetAudio(2, 48000);
    const boost::shared_ptr<IVideoTrack> clone = track.Clone();
    EXPECT_EQ(clone->GetPath(), track.GetPath());
    EXPECT_EQ(clone->GetStartTime(), 2000u);
    EXPECT_EQ(clone->GetMediaDuration(), 10000u);
    EXPECT_EQ(clone->GetTrimStart(), 1000u);
    EXPECT_EQ(clone->GetTrimEnd(), 2000u);
    EXPECT_DOUBLE_EQ(clone->GetVolume(), 0.75);
    ASSERT_TRUE(clone->HasAudio());
    EXPECT_EQ(clone->GetAudioStream().GetChannels(), 2);
    EXPECT_EQ(clone->GetAudioStream().GetSampleRate(), 48000);
    std::uint32_t left = 0, top = 0, width = 0, height = 0;
    clone->GetCrop(left, top, width, height);
    EXPECT_EQ(left, 10u);
    EXPECT_EQ(top, 20u);
    EXPECT_EQ(width, 300u);
    EXPECT_EQ(height, 200u);
    // The whole picture is still the original's, so the full crop is accepted.
    clone->SetCrop(0, 0, 640, 480);

    boost::shared_ptr<IVideoStream> cloneDecoder;
    clone->GetVideoStream(cloneDecoder, 0);
    EXPECT_NE(cloneDecoder, decoder);
    EXPECT_DOUBLE_EQ(cloneDecoder->GetPixelAspect(), 4.0 / 3.0);

    clone->SetStartTime(0);
    EXPECT_EQ(track.GetStartTime(), 2000u);
}

TEST(CMediaTrackTest, UnusedEntriesAreNotImplemented)
{
    CAudioTrack audio(L"Z:\\a.wav", 0, 1000, 0, 0, 1, 8000);
    CVideoTrack video = MakeVideo();
    // std::function gives the lambdas one type, so that a single loop can check both tracks. They
    // capture the tracks by reference, so audio and video must outlive the array.
    const std::function<void()> entries[] = {
        [&] { audio.Reserved1(); }, [&] { audio.Reserved2(); }, [&] { audio.Reserved3(); }, [&] { audio.Reserved4(); },
        [&] { video.Reserved1(); }, [&] { video.Reserved2(); }, [&] { video.Reserved3(); }, [&] { video.Reserved4(); },
    };
    for (const auto& entry : entries)
        EXPECT_THAT(entry, ThrowsMessage<std::runtime_error>(StrEq("not implemented")));
}

} // namespace
