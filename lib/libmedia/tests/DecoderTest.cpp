#include "DecoderAudio.h"
#include "DecoderVideo.h"
#include "Demux.h"

#include <libmedia/IFrameListener.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

class CFrameRecorder : public IFrameListener {
public:
    void OnFrame(const SFrameInfo& frame) override
    {
        times.push_back(frame.time.ToSeconds());
        frames.emplace_back(frame.data, frame.data + frame.size);
    }
    void OnEnd() override { ++ends; }

    std::vector<double> times;
    std::vector<std::vector<std::uint8_t>> frames;
    int ends = 0;
};

struct SStoredPacket {
    CTime pts;
    std::vector<std::uint8_t> data;
};

// The Motion-JPEG pictures of a ten-picture fixture at 25 per second.
class CDecoderVideoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::SMatroskaSpec spec;
        spec.pictures = 10;
        spec.audio = false;
        fixtures::WriteMatroska(folder_.Path("pictures.mkv"), spec);
        auto stream = CMemoryStream::FromFile(folder_.Path("pictures.mkv"));
        CDemux demux(stream, L"pictures.mkv");
        parameters_ = demux.GetVideoParameters(0);
        SPacketInfo packet;
        std::int32_t index = 0;
        while (demux.ReadPacket(packet, &index))
            packets_.push_back({packet.pts, std::vector<std::uint8_t>(packet.data, packet.data + packet.size)});
    }

    // Decodes every picture with its packet time replaced by `pts`.
    void DecodeAll(CDecoderVideo& decoder, const CTime& pts)
    {
        decoder.SetListener(&recorder_);
        for (const SStoredPacket& stored : packets_) {
            SPacketInfo packet;
            packet.pts = pts;
            packet.data = stored.data.data();
            packet.size = static_cast<std::int32_t>(stored.data.size());
            decoder.Decode(packet);
        }
        decoder.Flush();
    }

    void ExpectTimes(double first)
    {
        ASSERT_EQ(recorder_.times.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(recorder_.times[i], first + i * 0.04, 1e-9) << i;
        EXPECT_EQ(recorder_.ends, 1);
    }

    fixtures::CTempFolder folder_;
    CVideoParametersCoded parameters_;
    std::vector<SStoredPacket> packets_;
    CFrameRecorder recorder_;
};

} // namespace

TEST_F(CDecoderVideoTest, PicturesTakeTheirPacketsTimes)
{
    CDecoderVideo decoder(parameters_, CTime());
    decoder.SetListener(&recorder_);
    for (const SStoredPacket& stored : packets_) {
        SPacketInfo packet;
        packet.pts = stored.pts;
        packet.data = stored.data.data();
        packet.size = static_cast<std::int32_t>(stored.data.size());
        decoder.Decode(packet);
    }
    decoder.Flush();
    ExpectTimes(0.0);
    const std::size_t size = 64 * 48 * 3 / 2;
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(recorder_.frames[i].size(), size);
        EXPECT_LE(std::abs(recorder_.frames[i][64 * 24 + 32] - fixtures::PictureLuma(i)), 3) << i;
    }
}

TEST_F(CDecoderVideoTest, EqualPacketTimesAreSpreadByTheFramePeriod)
{
    CDecoderVideo decoder(parameters_, CTime());
    DecodeAll(decoder, CTime(1.0));
    ExpectTimes(1.0);
}

TEST_F(CDecoderVideoTest, PacketsWithoutTimesStartAtTheStartTime)
{
    CDecoderVideo decoder(parameters_, CTime(5.0));
    DecodeAll(decoder, CTime());
    ExpectTimes(5.0);
}

TEST_F(CDecoderVideoTest, PacketsWithoutTimesAndNoStartTimeStartAtZero)
{
    CDecoderVideo decoder(parameters_, CTime());
    DecodeAll(decoder, CTime());
    ExpectTimes(0.0);
}

TEST_F(CDecoderVideoTest, PicturesAreLaidOutAsDescribedEvenWhenTheStreamDiffers)
{
    // The stream claims a smaller picture than it holds.
    CVideoParametersCoded described = parameters_;
    described.width = 32;
    described.height = 24;
    CDecoderVideo decoder(described, CTime());
    DecodeAll(decoder, CTime());
    ASSERT_EQ(recorder_.frames.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(recorder_.frames[i].size(), 32u * 24 * 3 / 2);
        EXPECT_LE(std::abs(recorder_.frames[i][32 * 12 + 16] - fixtures::PictureLuma(i)), 3) << i;
    }
}

TEST(CDecoderAudioTest, PlanarSamplesAreInterleaved)
{
    CAudioParametersCoded parameters;
    parameters.channels = 2;
    parameters.sampleRate = 8000;
    parameters.codecId = AV_CODEC_ID_PCM_S16BE_PLANAR;
    CDecoderAudio decoder(parameters, CTime());
    EXPECT_EQ(decoder.GetSampleFormat(), kSampleFormatS16);
    CFrameRecorder recorder;
    decoder.SetListener(&recorder);

    // Big-endian planes: the left channel 1..4, the right 101..104.
    std::vector<std::uint8_t> data;
    for (int c = 0; c < 2; ++c) {
        for (int i = 1; i <= 4; ++i) {
            data.push_back(0);
            data.push_back(static_cast<std::uint8_t>(c * 100 + i));
        }
    }
    SPacketInfo packet;
    packet.data = data.data();
    packet.size = static_cast<std::int32_t>(data.size());
    // Packets without times follow each other.
    decoder.Decode(packet);
    decoder.Decode(packet);
    decoder.Flush();

    ASSERT_EQ(recorder.frames.size(), 2u);
    std::int16_t samples[8];
    ASSERT_EQ(recorder.frames[0].size(), sizeof(samples));
    std::memcpy(samples, recorder.frames[0].data(), sizeof(samples));
    const std::int16_t expected[8] = {1, 101, 2, 102, 3, 103, 4, 104};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(samples[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(recorder.times[0], 0.0);
    EXPECT_DOUBLE_EQ(recorder.times[1], 4.0 / 8000);
    EXPECT_EQ(recorder.ends, 1);
}

TEST(CDecoderAudioTest, HolesBetweenPacketsBecomeSilence)
{
    CAudioParametersCoded parameters;
    parameters.channels = 1;
    parameters.sampleRate = 1000;
    parameters.sampleFormat = kSampleFormatS16;
    parameters.codecId = AV_CODEC_ID_PCM_S16LE;
    CDecoderAudio decoder(parameters, CTime(0, 1));
    CFrameRecorder recorder;
    decoder.SetListener(&recorder);

    const std::vector<std::uint8_t> data(200, 1);
    SPacketInfo packet;
    packet.data = data.data();
    packet.size = 200;
    packet.pts = CTime(0, 1);
    decoder.Decode(packet);
    packet.pts = CTime(0.5);
    decoder.Decode(packet);

    ASSERT_EQ(recorder.times.size(), 3u);
    EXPECT_DOUBLE_EQ(recorder.times[1], 0.1);
    EXPECT_EQ(recorder.frames[1].size(), 800u);
    EXPECT_EQ(recorder.frames[1][0], 0);
    EXPECT_DOUBLE_EQ(recorder.times[2], 0.5);
}
