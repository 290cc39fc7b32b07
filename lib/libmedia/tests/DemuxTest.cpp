/*
 * Checks the demuxer on small generated files held in memory, and the callbacks through which
 * FFmpeg reads them. The tests write a file, open a CDemux over its stream and compare stream
 * parameters, packet times and seek results with what was written. Files that must not open are
 * expected to fail at one named step. The last test calls the read and seek callbacks directly,
 * without a demuxer.
 */
#include "Demux.h"

#include <libmedia/Exception.h>

#include "IoContextFfmpeg.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

struct SRead {
    std::int32_t index;
    double pts;
};

// Reads until ReadPacket returns false, which leaves the demuxer at the end of the file. Only the
// index and the time are kept, because the same packet object is filled again on each turn.
std::vector<SRead> ReadAll(CDemux& demux)
{
    std::vector<SRead> packets;
    SPacketInfo packet;
    std::int32_t index = -1;
    while (demux.ReadPacket(packet, &index))
        packets.push_back({index, packet.pts.ToSeconds()});
    return packets;
}

} // namespace

TEST(CDemuxTest, ExposesOnlyVideoAndAudioUnderDenseIndexes)
{
    fixtures::CTempFolder folder;
    fixtures::SMatroskaSpec spec;
    // Adds a third kind of stream, which the demuxer has to hide: the count below stays at two and
    // the indexes have no gap.
    spec.subtitles = true;
    spec.sound.channels = 1;
    spec.sound.sampleRate = 44100;
    fixtures::WriteMatroska(folder.Path("talk.mkv"), spec);
    auto stream = CMemoryStream::FromFile(folder.Path("talk.mkv"));
    CDemux demux(stream, L"talk.mkv");

    ASSERT_EQ(demux.GetStreamCount(), 2u);
    ASSERT_TRUE(demux.IsVideoStream(0));
    ASSERT_FALSE(demux.IsVideoStream(1));
    EXPECT_EQ(demux.GetFormatName(), L"matroska,webm");
    const CVideoParametersCoded& video = demux.GetVideoParameters(0);
    EXPECT_EQ(video.width, 64);
    EXPECT_EQ(video.height, 48);
    EXPECT_EQ(video.codecId, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(video.frameRateNum * 1.0 / video.frameRateDen, 25.0);
    EXPECT_EQ(video.aspectNum, 1);
    EXPECT_EQ(video.aspectDen, 1);
    const CAudioParametersCoded& audio = demux.GetAudioParameters(1);
    EXPECT_EQ(audio.channels, 1);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.sampleFormat, kSampleFormatS16);
    EXPECT_EQ(audio.codecId, AV_CODEC_ID_PCM_S16LE);

    const auto packets = ReadAll(demux);
    int pictures = 0;
    double lastAudio = -1.0;
    for (const SRead& packet : packets) {
        // A packet of the hidden subtitle stream must not come out under any index, so every index
        // has to be one of the two exposed.
        ASSERT_TRUE(packet.index == 0 || packet.index == 1);
        if (packet.index == 0)
            EXPECT_NEAR(packet.pts, pictures++ / 25.0, 0.001);
        else
            lastAudio = packet.pts;
    }
    // 50 pictures at 25 a second make 2 s of video.
    EXPECT_EQ(pictures, 50);
    // The last audio packet starts 43 full packets of 1024 samples in.
    EXPECT_NEAR(lastAudio, 43 * 1024 / 44100.0, 0.001);
}

TEST(CDemuxTest, WavHasOneAudioStream)
{
    fixtures::CTempFolder folder;
    // The empty initializer takes the default sound, which the checks below expect to be two
    // channels and one second long.
    fixtures::WriteWav(folder.Path("voice.wav"), {});
    auto stream = CMemoryStream::FromFile(folder.Path("voice.wav"));
    CDemux demux(stream, L"voice.wav");
    EXPECT_EQ(demux.GetStreamCount(), 1u);
    EXPECT_FALSE(demux.IsVideoStream(0));
    EXPECT_EQ(demux.GetFormatName(), L"wav");
    EXPECT_EQ(demux.GetAudioParameters(0).channels, 2);
    EXPECT_NEAR(demux.GetDuration().ToSeconds(), 1.0, 0.01);
    // Asking an audio stream for video parameters is an error that throws; no empty parameters are
    // returned.
    EXPECT_THROW(demux.GetVideoParameters(0), CException);
}

TEST(CDemuxTest, TimesAreRelativeToTheStartAndSeekingFollowsThem)
{
    fixtures::CTempFolder folder;
    fixtures::SMatroskaSpec spec;
    spec.pictures = 100;
    spec.sound.seconds = 4.0;
    // The times stored in the file begin at 1.4 s, while the demuxer must count from zero. The
    // first packet is therefore expected at 0.0.
    spec.startTime = 1.4;
    fixtures::WriteMatroska(folder.Path("late.mkv"), spec);
    auto stream = CMemoryStream::FromFile(folder.Path("late.mkv"));
    CDemux demux(stream, L"late.mkv");

    SPacketInfo packet;
    std::int32_t index = -1;
    ASSERT_TRUE(demux.ReadPacket(packet, &index));
    EXPECT_NEAR(packet.pts.ToSeconds(), 0.0, 0.001);
    EXPECT_GE(packet.position, 0);

    // The target is relative too: the file is sought at 3.4 s of its own times.
    demux.Seek(CTime(2.0), true);
    ASSERT_TRUE(demux.ReadPacket(packet, &index));
    EXPECT_LE(packet.pts.ToSeconds(), 2.0 + 0.001);
    // The packet has to lie at or before the target but close to it, so a seek that merely went
    // back to the beginning would fail here.
    EXPECT_GT(packet.pts.ToSeconds(), 1.9);

    // Goes backwards after the seek forwards. Pictures are 0.04 s apart and none lies at 0.5 s;
    // the nearest are at 0.48 s and 0.52 s, hence the wider tolerance.
    demux.Seek(CTime(0.5), true);
    ASSERT_TRUE(demux.ReadPacket(packet, &index));
    EXPECT_NEAR(packet.pts.ToSeconds(), 0.5, 0.05);
}

TEST(CDemuxTest, OpeningFailsWithTheStepsText)
{
    fixtures::CTempFolder folder;
    // This is a valid file, so a list that was followed to it could open. The failure expected
    // below then shows that the list itself was refused.
    fixtures::WriteWav(folder.Path("other.wav"), {});
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty.wav", ""},
        {"noise.bin", std::string(5000, '\x5a')},
        // Lists and playlists name other files; FFmpeg would follow them.
        {"list.wav", "ffconcat version 1.0\nfile '" + folder.Path("other.wav") + "'\n"},
        {"playlist.wav",
         "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + folder.Path("other.wav") + "\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& c : cases) {
        fixtures::WriteText(folder.Path(c.name), c.content);
        auto stream = CMemoryStream::FromFile(folder.Path(c.name));
        SCOPED_TRACE(c.name);
        // Widening the name character by character is enough because the names are plain ASCII.
        // Every case has to fail in the same step, before any stream is looked at.
        fixtures::ExpectMediaError([&] { CDemux demux(stream, std::wstring(c.name, c.name + std::strlen(c.name))); },
                                   "find format");
    }
}

TEST(CIoContextFfmpegTest, SeekCallbackReportsSizeAndRefusesUnknownModes)
{
    CMemoryStream stream(std::vector<std::uint8_t>(1000));
    CIoContextFfmpeg io(stream);
    stream.Seek(10);
    EXPECT_EQ(CIoContextFfmpeg::SeekCallback(&io, 0, AVSEEK_SIZE), 1000);
    // Asking for the size must not move the stream. The next call depends on that: it counts from
    // 10 and gets 10 + 5 = 15.
    EXPECT_EQ(stream.GetPosition(), 10);
    EXPECT_EQ(CIoContextFfmpeg::SeekCallback(&io, 5, SEEK_CUR), 15);
    // Counts back from the end: 1000 - 100 = 900.
    EXPECT_EQ(CIoContextFfmpeg::SeekCallback(&io, -100, SEEK_END), 900);
    // 3 is none of the standard modes, which are 0, 1 and 2, so the callback must return an error
    // and not guess a position.
    EXPECT_EQ(CIoContextFfmpeg::SeekCallback(&io, 0, 3), AVERROR(EIO));

    std::uint8_t buffer[16];
    stream.Seek(1000);
    // FFmpeg expects an explicit end-of-file code from a read callback; a count of 0 does not mean
    // the end to it.
    EXPECT_EQ(CIoContextFfmpeg::ReadCallback(&io, buffer, 16), AVERROR_EOF);
}
