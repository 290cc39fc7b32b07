/*
 * Writes small media files, reads them back through GetMediaFileInfo and compares the record with
 * the spec each file was made from. The record can also be built directly, which is how the
 * argument checks are reached without a file. Asking for properties of a stream the record lacks
 * throws instead of returning zero, so callers need to test HasAudio or HasVideo first.
 */
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/Exception.h>

#include "MediaFiles.h"

#include <libmedia/Exception.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using libpresentation::CException;
using libpresentation::media::CMediaFileInfo;
using libpresentation::media::GetMediaFileInfo;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(GetMediaFileInfoTest, SoundOnlyFile)
{
    libpresentation::testing::CMediaFiles files;
    fixtures::SAudioSpec spec;
    spec.channels = 2;
    spec.sampleRate = 44100;
    spec.seconds = 1.5;
    const CMediaFileInfo info = GetMediaFileInfo(files.Wav("talk.wav", spec));
    EXPECT_TRUE(info.HasAudio());
    EXPECT_FALSE(info.HasVideo());
    // Durations are in milliseconds: 1.5 seconds gives 1500.
    EXPECT_EQ(info.GetDuration(), 1500u);
    EXPECT_EQ(info.GetChannels(), 2u);
    EXPECT_EQ(info.GetSampleRate(), 44100u);
    EXPECT_THAT([&] { info.GetWidth(); }, ThrowsMessage<CException>(StrEq("video not found")));
    EXPECT_THAT([&] { info.GetHeight(); }, ThrowsMessage<CException>(StrEq("video not found")));
    EXPECT_THAT([&] { info.GetPixelAspect(); }, ThrowsMessage<CException>(StrEq("video not found")));
}

TEST(GetMediaFileInfoTest, VideoWithSoundAndAPixelAspect)
{
    libpresentation::testing::CMediaFiles files;
    fixtures::SMatroskaSpec spec;
    spec.width = 96;
    spec.height = 64;
    spec.aspectNum = 4;
    spec.aspectDen = 3;
    spec.sound.channels = 1;
    spec.sound.sampleRate = 22050;
    spec.sound.seconds = 2.0;
    const CMediaFileInfo info = GetMediaFileInfo(files.Matroska("talk.mkv", spec));
    EXPECT_TRUE(info.HasAudio());
    EXPECT_TRUE(info.HasVideo());
    // Allows 40 ms either way, so 1960 to 2040 passes; the length of an encoded file need not
    // match the spec to the millisecond.
    EXPECT_NEAR(info.GetDuration(), 2000u, 40u);
    EXPECT_EQ(info.GetWidth(), 96u);
    EXPECT_EQ(info.GetHeight(), 64u);
    // The pixel aspect is the ratio 4 / 3 as a double, compared exactly.
    EXPECT_EQ(info.GetPixelAspect(), 1.3333333333333333);
    EXPECT_EQ(info.GetChannels(), 1u);
    EXPECT_EQ(info.GetSampleRate(), 22050u);
}

TEST(GetMediaFileInfoTest, VideoOnlyFileHasNoSound)
{
    libpresentation::testing::CMediaFiles files;
    fixtures::SMatroskaSpec spec;
    spec.audio = false;
    const CMediaFileInfo info = GetMediaFileInfo(files.Matroska("silent.mkv", spec));
    EXPECT_FALSE(info.HasAudio());
    EXPECT_TRUE(info.HasVideo());
    // The spec sets no aspect here, and the result is square pixels.
    EXPECT_EQ(info.GetPixelAspect(), 1.0);
    EXPECT_THAT([&] { info.GetChannels(); }, ThrowsMessage<CException>(StrEq("audio not found")));
    EXPECT_THAT([&] { info.GetSampleRate(); }, ThrowsMessage<CException>(StrEq("audio not found")));
}

// Two kinds of error come out. A path that does not exist is reported with the library's own
// exception, while a path that exists but cannot be opened as media lets the media engine's
// exception through.
TEST(GetMediaFileInfoTest, FailsForWhatIsNoMediaFile)
{
    libpresentation::testing::CMediaFiles files;
    EXPECT_THAT([&] { GetMediaFileInfo(files.Path("missing.wav")); },
                ThrowsMessage<CException>(StrEq("get media info file not found")));
    // A folder exists, but the media engine cannot open it as a file.
    EXPECT_THROW(GetMediaFileInfo(files.Path("")), libmedia::CException);
    EXPECT_THROW(GetMediaFileInfo(files.Text("notes.wav", "not a sound")), libmedia::CException);
}

// Three argument lists are used: duration with channels and sample rate for sound, duration with
// width, height and aspect for video, and all six for both. Rows with several zeros fix the order
// of the checks: duration is reported before width, and width before height or channels.
TEST(CMediaFileInfoTest, RecordsAreChecked)
{
    // Each construction is wrapped in a function so that it runs inside the matcher, where its
    // exception can be caught.
    struct SCase {
        std::function<void()> make;
        const char* message;
    };
    const SCase cases[] = {
        {[] { CMediaFileInfo(0, 2, 48000); }, "zero duration"},
        {[] { CMediaFileInfo(0, 0, 48, 1.0); }, "zero duration"},
        {[] { CMediaFileInfo(1000, 0, 48, 1.0); }, "zero width"},
        {[] { CMediaFileInfo(1000, 0, 0, 1.0, 0, 0); }, "zero width"},
        {[] { CMediaFileInfo(1000, 64, 0, 1.0); }, "zero height"},
        {[] { CMediaFileInfo(1000, 64, 48, 1.0, 0, 48000); }, "zero channels"},
        {[] { CMediaFileInfo(1000, 0, 48000); }, "zero channels"},
        {[] { CMediaFileInfo(1000, 2, 0); }, "zero sample rate"},
    };
    for (const SCase& c : cases)
        EXPECT_THAT(c.make, ThrowsMessage<CException>(StrEq(c.message))) << c.message;

    const CMediaFileInfo video(1000, 64, 48, 0.9, 2, 48000);
    EXPECT_TRUE(video.HasAudio());
    EXPECT_TRUE(video.HasVideo());
    EXPECT_EQ(video.GetPixelAspect(), 0.9);
    EXPECT_EQ(video.GetChannels(), 2u);
}

// Zero, negative, infinite and NaN aspects are replaced by 1.0 without an error, unlike a zero
// width or height. A positive finite value such as 0.9 is kept.
TEST(CMediaFileInfoTest, PixelAspectThatDescribesNoPixelIsSquare)
{
    for (double aspect : {0.0, -1.5, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(CMediaFileInfo(1000, 64, 48, aspect).GetPixelAspect(), 1.0) << aspect;
}

} // namespace
