/*
 * Writes small files into a temporary folder and checks the facts read from them: duration,
 * container name, and the codec and format of the streams. Only video and audio streams are
 * counted and numbered, and a file that cannot be recognised leads to an exception.
 */
#include <libmedia/IMediaInfo.h>

#include <libmedia/Exception.h>
#include <libmedia/IStream.h>
#include <libmedia/MediaTypes.h>

#include "MediaFixtures.h"

#include <win32/path.h>

#include <gtest/gtest.h>

using namespace libmedia;

namespace {

boost::shared_ptr<IMediaInfo> Facts(const fixtures::CTempFolder& folder, const std::string& name)
{
    // The stream may go as soon as the facts are taken.
    auto stream = CreateStreamFile(win32::FromLinuxPath(folder.Path(name)));
    // The name is widened character by character, which is enough for the plain ASCII names used
    // here.
    return CreateMediaInfo(*stream, std::wstring(name.begin(), name.end()));
}

} // namespace

TEST(CMediaInfoTest, VideoAndAudioBehindASubtitleStream)
{
    fixtures::CTempFolder folder;
    fixtures::SMatroskaSpec spec;
    spec.subtitles = true;
    spec.aspectNum = 4;
    spec.aspectDen = 3;
    spec.sound.seconds = 2.0;
    fixtures::WriteMatroska(folder.Path("talk.mkv"), spec);
    const auto info = Facts(folder, "talk.mkv");

    EXPECT_NEAR(info->GetDuration(), 2.0, 0.05);
    EXPECT_EQ(info->GetFormatName(), L"matroska,webm");
    // The file holds three streams, but the subtitles get no number, so the pictures are 0 and the
    // sound is 1.
    ASSERT_EQ(info->GetStreamCount(), 2u);
    ASSERT_TRUE(info->IsVideoStream(0));
    EXPECT_FALSE(info->IsVideoStream(1));
    const SVideoStreamInfo& video = info->GetVideoStream(0);
    EXPECT_EQ(video.codecName, L"mjpeg");
    EXPECT_EQ(video.width, 64);
    EXPECT_EQ(video.height, 48);
    // Cross multiplying compares the ratio itself, so 8:6 would pass as well as 4:3.
    EXPECT_EQ(video.aspectNum * 3, video.aspectDen * 4);
    const SAudioStreamInfo& audio = info->GetAudioStream(1);
    EXPECT_EQ(audio.codecName, L"pcm_s16le");
    EXPECT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.sampleRate, 48000);
    EXPECT_THROW(info->GetAudioStream(0), CException);
}

TEST(CMediaInfoTest, SoundOnlyAndNoMediaStreams)
{
    fixtures::CTempFolder folder;
    fixtures::WriteWav(folder.Path("voice.wav"), {6, 44100, kSampleFormatFloat, 0.5});
    const auto voice = Facts(folder, "voice.wav");
    EXPECT_EQ(voice->GetFormatName(), L"wav");
    EXPECT_NEAR(voice->GetDuration(), 0.5, 0.01);
    ASSERT_EQ(voice->GetStreamCount(), 1u);
    EXPECT_EQ(voice->GetAudioStream(0).channels, 6);
    EXPECT_EQ(voice->GetAudioStream(0).sampleRate, 44100);

    fixtures::SMatroskaSpec spec;
    spec.video = false;
    spec.audio = false;
    spec.subtitles = true;
    fixtures::WriteMatroska(folder.Path("subtitles.mkv"), spec);
    const auto subtitles = Facts(folder, "subtitles.mkv");
    // A readable file without pictures or sound is no error; it just has no streams to report.
    EXPECT_EQ(subtitles->GetStreamCount(), 0u);
}

TEST(CMediaInfoTest, FailuresOfTheFilePassThrough)
{
    fixtures::CTempFolder folder;
    fixtures::WriteText(folder.Path("notes.txt"), std::string(3000, 'x'));
    // Three thousand equal letters match no container, so opening fails at the step that detects
    // the format, and CreateMediaInfo lets that error through.
    fixtures::ExpectMediaError([&] { Facts(folder, "notes.txt"); }, "find format");
}
