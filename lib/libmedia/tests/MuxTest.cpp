/*
 * Writes small files through CMux into memory and checks what came out, mostly by opening the
 * bytes again with CDemux. Pcm16 and Mjpeg describe the streams, Write sends raw bytes as one
 * packet, and ReadBack turns the finished output into a readable stream. The stream number given
 * to Write is an index into the list passed to the CMux constructor. WriteTrailer ends a file:
 * after it the mux refuses further packets and a second trailer.
 */
#include "Mux.h"
#include "Demux.h"

#include <libmedia/EncoderOptions.h>

#include "MediaFixtures.h"
#include "OutputFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;
using fixtures::CMemoryWriteStream;

namespace {

CAudioParametersCoded Pcm16(int channels, int rate)
{
    CAudioParametersCoded pcm;
    pcm.channels = channels;
    pcm.sampleRate = rate;
    pcm.sampleFormat = kSampleFormatS16;
    pcm.codecId = kCodecIdPcmS16le;
    // One frame holds a two-byte sample for each channel, so stereo gives 4.
    pcm.blockAlign = 2 * channels;
    pcm.bitsPerCodedSample = 16;
    return pcm;
}

CVideoParametersCoded Mjpeg(int aspectNum = 1, int aspectDen = 1)
{
    CVideoParametersCoded video;
    video.width = 64;
    video.height = 48;
    video.pixelFormat = AV_PIX_FMT_YUVJ420P;
    video.aspectNum = aspectNum;
    video.aspectDen = aspectDen;
    video.codecId = kCodecIdMjpeg;
    return video;
}

// Sends `bytes` as a single packet. The packet only points into the vector, which lives until
// WriteFrame returns even when the caller passes a temporary.
void Write(IMux& mux, const std::vector<std::uint8_t>& bytes, double seconds, std::int32_t stream, bool key = true)
{
    SPacketInfo packet;
    packet.pts = CTime(seconds);
    packet.data = bytes.data();
    packet.size = static_cast<std::int32_t>(bytes.size());
    packet.key = key;
    mux.WriteFrame(packet, stream);
}

CMemoryStream ReadBack(const CMemoryWriteStream& written)
{
    return CMemoryStream(written.bytes);
}

// The pts column of the stream's packets in FFmpeg's frame checksum listing.
std::vector<long long> ListedPts(const std::vector<std::uint8_t>& listing)
{
    std::istringstream lines(std::string(listing.begin(), listing.end()));
    std::vector<long long> pts;
    for (std::string line; std::getline(lines, line);) {
        // Header lines of the listing begin with '#' and carry no packet.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        long long stream = 0, dts = 0, value = 0;
        char comma = 0;
        // A packet line starts with stream, dts and pts, separated by commas. The char takes each
        // comma and the rest of the line stays unread, so "0, 0, 44100, ..." gives 44100.
        fields >> stream >> comma >> dts >> comma >> value;
        pts.push_back(value);
    }
    return pts;
}

} // namespace

TEST(CMuxTest, WavOfOnePcmStreamWritesAPacketAtOneSecondAt44100AndReadsBack)
{
    const CAudioParametersCoded pcm = Pcm16(1, 44100);
    // 88200 bytes are 44100 two-byte mono samples, exactly one second, so the packet written at
    // 1.0 s adjoins them. The 882 bytes of the tail are another 10 ms.
    const std::vector<std::uint8_t> second(88200, 0x11);
    const std::vector<std::uint8_t> tail(882, 0x22);

    CMemoryWriteStream wav;
    CMemoryWriteStream listing;
    // The same packets go through both formats, since the listing shows times and the WAV file
    // shows samples. Each mux is destroyed at the end of its pass, before its output is examined.
    for (auto [output, format] : {std::pair{&wav, L"wav"}, std::pair{&listing, L"framecrc"}}) {
        CMux mux(*output, {{false, &pcm}}, format);
        Write(mux, second, 0.0, 0);
        Write(mux, tail, 1.0, 0);
        mux.WriteTrailer();
    }
    // The frame listing shows the times as the muxer got them, in the 1/44100
    // time base that the WAV muxer uses too.
    EXPECT_EQ(ListedPts(listing.bytes), (std::vector<long long>{0, 44100}));

    CMemoryStream stream = ReadBack(wav);
    CDemux demux(stream, L"narration.wav");
    EXPECT_EQ(demux.GetFormatName(), L"wav");
    ASSERT_EQ(demux.GetStreamCount(), 1u);
    ASSERT_FALSE(demux.IsVideoStream(0));
    EXPECT_EQ(demux.GetAudioParameters(0).sampleRate, 44100);
    EXPECT_EQ(demux.GetAudioParameters(0).channels, 1);
    EXPECT_EQ(demux.GetAudioParameters(0).codecId, kCodecIdPcmS16le);
    std::vector<std::uint8_t> samples;
    SPacketInfo packet;
    std::int32_t index = -1;
    // The demuxer may cut the sound into other packets than were written, so the bytes are joined
    // and only the whole is compared.
    while (demux.ReadPacket(packet, &index))
        samples.insert(samples.end(), packet.data, packet.data + packet.size);
    ASSERT_EQ(samples.size(), second.size() + tail.size());
    // The last byte comes from the tail, so the second packet landed behind the first.
    EXPECT_EQ(samples.back(), 0x22);
}

TEST(CMuxTest, MatroskaTakesItsStreamsInTheGivenOrderWithTheirAspect)
{
    // As a camera that sends its own Motion-JPEG describes it: no pixel format.
    CVideoParametersCoded pictures = Mjpeg(4, 3);
    pictures.pixelFormat = kPixelFormatNone;
    const CAudioParametersCoded sound = Pcm16(2, 48000);
    CMemoryWriteStream output;
    {
        // The flag in each entry says whether its pointer leads to video or audio parameters, and
        // the entry's place becomes the stream index.
        CMux mux(output, {{true, &pictures}, {false, &sound}}, L"matroska");
        // Only the sound gets a packet: 1920 bytes are 480 stereo frames, 10 ms at 48000 Hz. The
        // video stream must be found from its description in the file alone.
        Write(mux, std::vector<std::uint8_t>(1920, 0), 0.0, 1);
        mux.WriteTrailer();
    }
    CMemoryStream stream = ReadBack(output);
    CDemux demux(stream, L"talk.mkv");
    ASSERT_EQ(demux.GetStreamCount(), 2u);
    ASSERT_TRUE(demux.IsVideoStream(0));
    EXPECT_EQ(demux.GetVideoParameters(0).codecId, kCodecIdMjpeg);
    EXPECT_EQ(demux.GetVideoParameters(0).aspectNum, 4);
    EXPECT_EQ(demux.GetVideoParameters(0).aspectDen, 3);
    ASSERT_FALSE(demux.IsVideoStream(1));
    EXPECT_EQ(demux.GetAudioParameters(1).codecId, kCodecIdPcmS16le);
    EXPECT_EQ(demux.GetAudioParameters(1).sampleRate, 48000);
}

TEST(CMuxTest, UnknownFormatFailsAndWritesNothing)
{
    const CAudioParametersCoded pcm = Pcm16(1, 44100);
    CMemoryWriteStream output;
    fixtures::ExpectMediaError([&] { CMux(output, {{false, &pcm}}, L"no such container"); }, "find output format");
    // `written` also counts rewritten bytes, so zero means that not even a provisional header
    // reached the stream.
    EXPECT_EQ(output.written, 0u);
}

TEST(CMuxTest, WritesOutsideTheFileOrAfterItsEndAreRefused)
{
    const CAudioParametersCoded pcm = Pcm16(1, 44100);
    CMemoryWriteStream output;
    CMux mux(output, {{false, &pcm}}, L"wav");
    const std::vector<std::uint8_t> bytes(100, 0);
    // The file has stream 0 only, so 1 and -1 lie just outside the valid range on either side.
    fixtures::ExpectMediaError([&] { Write(mux, bytes, 0.0, 1); }, "write frame");
    fixtures::ExpectMediaError([&] { Write(mux, bytes, 0.0, -1); }, "write frame");
    // The refused packets leave the mux usable, so the trailer can still be written.
    mux.WriteTrailer();
    fixtures::ExpectMediaError([&] { Write(mux, bytes, 1.0, 0); }, "write frame");
    fixtures::ExpectMediaError([&] { mux.WriteTrailer(); }, "write trailer");
}

TEST(CMuxTest, DestroyingWithoutTrailerStillFlushesWhatWasWritten)
{
    const CAudioParametersCoded pcm = Pcm16(1, 44100);
    CMemoryWriteStream output;
    {
        // Leaving the scope destroys the mux without a trailer, and that must hand on whatever it
        // still buffers.
        CMux mux(output, {{false, &pcm}}, L"wav");
        Write(mux, std::vector<std::uint8_t>(1000, 0x33), 0.0, 0);
    }
    // The file is longer than its 1000 sample bytes because a WAV header stands before them.
    ASSERT_GT(output.bytes.size(), 1000u);
    EXPECT_EQ(output.bytes.back(), 0x33);
}
