/*
 * Tests the reading side of the media graph, in which a demuxer pushes packets into decoders,
 * decoders push frames into converters, and the last node pushes into a sink. Connect also hands a
 * description of the output to the next node's Configure, so a chain is linked from the demuxer
 * downwards. Descriptions, pushes and ends carry a number, and the number for one connection can
 * differ between these calls. Recording sinks note the calls, and the tests compare the notes.
 */
#include <libmedia/GraphDecoderAudio.h>
#include <libmedia/GraphDecoderVideo.h>
#include <libmedia/GraphDemux.h>
#include <libmedia/GraphFilterAudio.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/GraphParameters.h>

#include <libmedia/Exception.h>
#include <libmedia/IDemux.h>

#include "Ffmpeg.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

// A sink that writes every call into a shared log, as "name:call:number".
class CRecordingNode : public IGraphFilter {
public:
    CRecordingNode(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // Pushes are counted by number and kept out of the log, so that the log shows only
    // descriptions and ends in their order.
    void Push(const void*, std::int32_t number) override { ++pushes[number]; }
    void End(std::int32_t number) override { log_.push_back(name_ + ":end:" + std::to_string(number)); }
    void Connect(IGraphFilter*, std::int32_t, std::int32_t) override {}
    // A pointer cast that does not match gives null, so the kinds are tried in turn and an unknown
    // one is logged as "other" instead of throwing. The contents of decoded descriptions are kept
    // for later checks; of coded ones only the kind is noted.
    void Configure(const IParameters& parameters, std::int32_t number) override
    {
        std::string kind = "other";
        if (auto* video = dynamic_cast<const CGraphParameters<CVideoParameters>*>(&parameters)) {
            kind = "video";
            this->video = video->Get();
        } else if (auto* audio = dynamic_cast<const CGraphParameters<CAudioParameters>*>(&parameters)) {
            kind = "audio";
            this->audio = audio->Get();
        } else if (dynamic_cast<const CGraphParameters<CVideoParametersCoded>*>(&parameters)) {
            kind = "coded video";
        } else if (dynamic_cast<const CGraphParameters<CAudioParametersCoded>*>(&parameters)) {
            kind = "coded audio";
        }
        log_.push_back(name_ + ":" + kind + ":" + std::to_string(number));
    }

    std::map<std::int32_t, int> pushes;
    CVideoParameters video;
    CAudioParameters audio;

private:
    std::string name_;
    // Held by reference so that several sinks can write into one log and the order between them
    // shows. The vector must outlive the node.
    std::vector<std::string>& log_;
};

// Gives each test a Matroska file with ten pictures as stream 0 and 0.4 s of sound as stream 1,
// loaded into memory.
class CGraphDemuxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::SMatroskaSpec spec;
        spec.pictures = 10;
        spec.sound.seconds = 0.4;
        fixtures::WriteMatroska(folder_.Path("talk.mkv"), spec);
        stream_ = std::make_unique<CMemoryStream>(CMemoryStream::FromFile(folder_.Path("talk.mkv")));
    }

    fixtures::CTempFolder folder_;
    std::unique_ptr<CMemoryStream> stream_;
};

} // namespace

TEST_F(CGraphDemuxTest, PushesUnderTheStreamIndexAndEndsUnderTheConnectionNumber)
{
    CGraphDemux demux(*stream_, L"talk.mkv");
    std::vector<std::string> log;
    CRecordingNode sound("sound", log);
    demux.Connect(&sound, 1, 0);
    // Connecting describes the stream at once, under connection number 0 and not under stream
    // index 1.
    EXPECT_EQ(log, std::vector<std::string>{"sound:coded audio:0"});

    int packets = 0;
    // Both values start outside the range accepted below, so a call that left them untouched would
    // fail.
    std::int64_t position = -2;
    double time = -1.0;
    while (demux.ReadNextPacket(&position, &time)) {
        ++packets;
        EXPECT_GE(position, 0);
        EXPECT_GE(time, 0.0);
    }
    // Pictures are read too, though nothing takes them.
    EXPECT_EQ(sound.pushes.size(), 1u);
    EXPECT_EQ(packets, 10 + sound.pushes[1]);
    EXPECT_GT(sound.pushes[1], 0);

    CRecordingNode pictures("pictures", log);
    demux.Connect(&pictures, 0, 5);
    log.clear();
    demux.EndStreams();
    // The sound was connected first, but the ends follow the order of the streams in the file:
    // index 0, then index 1. Each end carries the number given to Connect, 5 and 0.
    EXPECT_EQ(log, (std::vector<std::string>{"pictures:end:5", "sound:end:0"}));
}

TEST_F(CGraphDemuxTest, ChainDecodesAndConvertsDownToTheSink)
{
    CGraphDemux demux(*stream_, L"talk.mkv");
    std::vector<std::string> log;
    CRecordingNode sink("sink", log);
    CGraphDecoderVideo decoder{CTime(0, 1)};
    CGraphFilterVideo scaler(32, 24, kPixelFormatBgr24);
    // Linked in this order, each node knows its input before it has to describe its output to the
    // next one.
    demux.Connect(&decoder, 0, 0);
    decoder.Connect(&scaler, 0, 0);
    scaler.Connect(&sink, 0, 7);
    EXPECT_EQ(sink.video.width, 32);
    EXPECT_EQ(sink.video.pixelFormat, kPixelFormatBgr24);
    // Position and time are optional results; null is passed because only the pushes matter here.
    while (demux.ReadNextPacket(nullptr, nullptr)) {
    }
    demux.EndStreams();
    EXPECT_EQ(sink.pushes[0], 10);
    // The 7 given to the scaler's Connect appears only in the description. The pushes and the end
    // keep the 0 under which they entered the chain, unlike the ends sent by the demuxer itself.
    EXPECT_EQ(log, (std::vector<std::string>{"sink:video:7", "sink:end:0"}));
}

TEST(CGraphNodeTest, ConfigureRefusesOtherKindsOfDescription)
{
    const CAudioParametersCoded codedAudio;
    const CVideoParametersCoded codedVideo;
    const CVideoParameters video;
    CGraphDecoderVideo videoDecoder{CTime()};
    CGraphDecoderAudio audioDecoder{CTime()};
    CGraphFilterVideo videoFilter(16, 16, kPixelFormatBgr24);
    CGraphFilterAudio audioFilter(kSampleFormatS16, 2, 48000);
    // The descriptions are left at their defaults, as the type alone has to cause the refusal.
    // Decoders take the coded description of their own medium, converters the decoded one.
    EXPECT_THROW(videoDecoder.Configure(CGraphParameters<CAudioParametersCoded>(codedAudio), 0), std::bad_cast);
    EXPECT_THROW(audioDecoder.Configure(CGraphParameters<CVideoParametersCoded>(codedVideo), 0), std::bad_cast);
    EXPECT_THROW(videoFilter.Configure(CGraphParameters<CVideoParametersCoded>(codedVideo), 0), std::bad_cast);
    EXPECT_THROW(audioFilter.Configure(CGraphParameters<CVideoParameters>(video), 0), std::bad_cast);
}

TEST(CGraphNodeTest, StreamsWithoutChannelsOrRateAreRefusedWhenTheNodeIsBuilt)
{
    CAudioParametersCoded coded;
    coded.codecId = AV_CODEC_ID_PCM_S16LE;
    coded.sampleFormat = kSampleFormatS16;
    CAudioParameters plain;
    plain.sampleFormat = kSampleFormatS16;
    const struct {
        int channels, rate;
    } cases[] = {{0, 48000}, {2, 0}};
    for (const auto& c : cases) {
        coded.channels = plain.channels = c.channels;
        coded.sampleRate = plain.sampleRate = c.rate;
        // Neither constructor knows the stream yet, so both succeed; the bad channel count or rate
        // is refused in Configure, where the description arrives.
        CGraphDecoderAudio decoder{CTime()};
        CGraphFilterAudio filter(kSampleFormatS16, 2, 48000);
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
        fixtures::ExpectMediaError([&] { decoder.Configure(CGraphParameters<CAudioParametersCoded>(coded), 0); },
                                   "invalid audio parameters");
        fixtures::ExpectMediaError([&] { filter.Configure(CGraphParameters<CAudioParameters>(plain), 0); },
                                   "invalid audio parameters");
    }
}

TEST(CGraphNodeTest, VideoConverterKeepsTheAspectOnlyAtTheSameSize)
{
    CVideoParameters input;
    input.width = 64;
    input.height = 48;
    input.pixelFormat = kPixelFormatYuv420p;
    input.aspectNum = 4;
    input.aspectDen = 3;
    input.frameRateNum = 30000;
    input.frameRateDen = 1001;
    const struct {
        int width, height, aspectNum, aspectDen;
    } cases[] = {{64, 48, 4, 3}, {32, 48, 1, 1}, {64, 24, 1, 1}};
    // The pixel aspect of 4:3 survives only at 64 x 48. Changing either the width or the height
    // alone resets it to 1:1, while the frame rate is kept in each case.
    for (const auto& c : cases) {
        std::vector<std::string> log;
        CRecordingNode sink("sink", log);
        CGraphFilterVideo filter(c.width, c.height, kPixelFormatBgr24);
        // Configure comes first, because Connect passes on a description that is derived from the
        // input.
        filter.Configure(CGraphParameters<CVideoParameters>(input), 0);
        filter.Connect(&sink, 0, 0);
        EXPECT_EQ(sink.video.width, c.width);
        EXPECT_EQ(sink.video.height, c.height);
        EXPECT_EQ(sink.video.pixelFormat, kPixelFormatBgr24);
        EXPECT_EQ(sink.video.aspectNum, c.aspectNum);
        EXPECT_EQ(sink.video.aspectDen, c.aspectDen);
        EXPECT_EQ(sink.video.frameRateNum, 30000);
    }
}
