/*
 * Checks the video and audio encoders by feeding them generated frames and looking at the packets
 * a recorder collects as their listener. The listener is set before the first Encode call, and
 * Flush brings out what the codec or the encoder still holds and then reports the end. The video
 * tests follow packet times through codecs that answer at once and codecs that reorder pictures.
 * The audio tests follow how blocks of samples are cut into packets and how the times of those
 * packets are counted. For both, a failing constructor has to name the step that failed.
 */
#include "EncoderAudio.h"
#include "EncoderVideo.h"

#include <libmedia/EncoderOptions.h>

#include "MediaFixtures.h"
#include "OutputFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

using namespace libmedia;
using fixtures::CPacketRecorder;

namespace {

CVideoParameters Pictures(int format, int width = 64, int height = 48)
{
    CVideoParameters parameters;
    parameters.width = width;
    parameters.height = height;
    parameters.pixelFormat = format;
    return parameters;
}

SVideoEncoderOptions RecorderVideoOptions()
{
    // The values are matched to fields by position: the first is the number of B-frames and the
    // last the codec. Inserting or moving a field in the struct would change their meaning,
    // possibly without a compile error.
    return {0, 1, 0, true, kCodecIdMjpeg};
}

// Encodes `count` pictures, picture i at time i / 25 s.
void EncodePictures(CEncoderVideo& encoder, const CVideoParameters& input, int count,
                    CPacketRecorder* recorder = nullptr, std::vector<std::size_t>* packetsAfterEach = nullptr)
{
    for (int i = 0; i < count; ++i) {
        const auto picture = fixtures::Picture420(input.width, input.height, fixtures::PictureLuma(i));
        SFrameInfo frame;
        frame.time = CTime(i, 1, 25);
        // The frame only borrows the picture, which is destroyed at the end of this turn of the
        // loop.
        frame.data = picture.data();
        frame.size = static_cast<std::int32_t>(picture.size());
        encoder.Encode(frame);
        // A caller that passes packetsAfterEach has to pass a recorder as well, because it is used
        // here without a check. The counts show after which picture each packet came out.
        if (packetsAfterEach)
            packetsAfterEach->push_back(recorder->packets.size());
    }
}

CAudioParameters Samples(int channels, int rate, int format)
{
    CAudioParameters parameters;
    parameters.channels = channels;
    parameters.sampleRate = rate;
    parameters.sampleFormat = format;
    return parameters;
}

SAudioEncoderOptions AudioOptions(std::int32_t codecId)
{
    // Filled by position as well; the first value is the bit rate and the last the codec.
    return {0, true, -1, codecId};
}

// The frame points into the caller's block, which in several tests is a temporary that is gone
// once the call returns.
void EncodeBlock(CEncoderAudio& encoder, const std::vector<std::uint8_t>& block, const CTime& time)
{
    SFrameInfo frame;
    frame.time = time;
    frame.data = block.data();
    frame.size = static_cast<std::int32_t>(block.size());
    encoder.Encode(frame);
}

} // namespace

TEST(CEncoderVideoTest, MotionJpegGivesEveryPictureAtOnceAsAKeyPacketWithItsTime)
{
    const CVideoParameters input = Pictures(AV_PIX_FMT_YUVJ420P);
    CEncoderVideo encoder(input, RecorderVideoOptions());
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    std::vector<std::size_t> packetsAfterEach;
    EncodePictures(encoder, input, 5, &recorder, &packetsAfterEach);
    encoder.Flush();

    // One more packet after each picture means that nothing is held back, so Flush has no picture
    // left to deliver and only reports the end.
    EXPECT_EQ(packetsAfterEach, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(recorder.packets.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(recorder.packets[i].key) << i;
        EXPECT_DOUBLE_EQ(recorder.packets[i].pts.ToSeconds(), i * 0.04) << i;
        // Every packet is a whole JPEG picture.
        ASSERT_GE(recorder.packets[i].data.size(), 4u);
        // FF D8 is the marker that begins every JPEG image.
        EXPECT_EQ(recorder.packets[i].data[0], 0xFF);
        EXPECT_EQ(recorder.packets[i].data[1], 0xD8);
    }
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(encoder.GetMaxBFrames(), 0);
}

TEST(CEncoderVideoTest, PictureWithoutTimeGivesAnUnsetTimeAndShortFramesAreDropped)
{
    const CVideoParameters input = Pictures(AV_PIX_FMT_YUVJ420P);
    CEncoderVideo encoder(input, RecorderVideoOptions());
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    const auto picture = fixtures::Picture420(64, 48, 100);
    SFrameInfo frame;
    frame.data = picture.data();
    // One byte short of a full picture. The frame is dropped without an exception and without a
    // packet, and the encoder must still accept the next one.
    frame.size = static_cast<std::int32_t>(picture.size()) - 1;
    encoder.Encode(frame);
    EXPECT_TRUE(recorder.packets.empty());
    frame.size += 1;
    encoder.Encode(frame);
    ASSERT_EQ(recorder.packets.size(), 1u);
    // No time was set on the frame, and the packet has to say so rather than carry a made-up zero.
    EXPECT_FALSE(recorder.packets[0].pts.IsSet());
}

TEST(CEncoderVideoTest, ReorderingCodecGivesEachPacketItsPicturesTime)
{
    const CVideoParameters input = Pictures(AV_PIX_FMT_YUV420P);
    SVideoEncoderOptions options{2, -1, 400000, false, AV_CODEC_ID_MPEG4};
    CEncoderVideo encoder(input, options);
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    EncodePictures(encoder, input, 12);
    encoder.Flush();

    ASSERT_EQ(recorder.packets.size(), 12u);
    std::set<std::int64_t> numbers;
    bool reordered = false;
    for (std::size_t i = 0; i < recorder.packets.size(); ++i) {
        numbers.insert(recorder.packets[i].pts.ToCount(1, 25));
        // Packets come out in coding order, so a time that goes back marks a B-frame sent after
        // the later picture it depends on.
        if (i > 0 && recorder.packets[i].pts < recorder.packets[i - 1].pts)
            reordered = true;
    }
    // Twelve different numbers from 0 to 11 in twelve packets mean that each picture's time is
    // used exactly once, whatever the order.
    EXPECT_EQ(numbers.size(), 12u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 11);
    EXPECT_TRUE(reordered) << "B-frames come after the picture that follows them";
    EXPECT_EQ(encoder.GetMaxBFrames(), 2);
}

TEST(CEncoderVideoTest, CodecHoldingBackMoreThanSixteenPicturesGivesTheOldestTheLastInputTime)
{
    // Sixteen B-frames: the encoder holds seventeen pictures before the first packet.
    const CVideoParameters input = Pictures(AV_PIX_FMT_YUV420P);
    CEncoderVideo encoder(input, {16, -1, 400000, false, AV_CODEC_ID_MPEG4});
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    std::vector<std::size_t> packetsAfterEach;
    EncodePictures(encoder, input, 20, &recorder, &packetsAfterEach);
    // Index 15 is the state after the sixteenth picture: all sixteen are still held.
    ASSERT_EQ(packetsAfterEach[15], 0u);
    ASSERT_EQ(packetsAfterEach[16], 1u) << "the first packet comes with the seventeenth picture";
    encoder.Flush();

    // Seventeen pictures waited while only sixteen times are kept: picture 0's
    // packet took the last input time, and so did those of 1 and 2, whose times
    // went while later pictures waited.
    ASSERT_EQ(recorder.packets.size(), 20u);
    // A multiset, because several packets carry the same time here and a set would hide that.
    std::multiset<std::int64_t> numbers;
    for (const auto& packet : recorder.packets)
        numbers.insert(packet.pts.ToCount(1, 25));
    // The first packet appears while picture 16 is being encoded, so the last input time at that
    // moment is 16 and not the packet's own 0.
    EXPECT_EQ(recorder.packets[0].pts.ToCount(1, 25), 16);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(numbers.count(i), 0u) << i;
    // The 17 times from 3 to 19 each occur at least once. The other three of the 20 packets carry
    // substitute times, so a count above one is allowed.
    for (int i = 3; i < 20; ++i)
        EXPECT_GE(numbers.count(i), 1u) << i;
}

TEST(CEncoderVideoTest, ConstructionFailuresNameTheirStep)
{
    // Codec id 0 is FFmpeg's value for no codec, so the search fails before anything is opened.
    fixtures::ExpectMediaError(
        [] {
            CEncoderVideo(Pictures(AV_PIX_FMT_YUVJ420P), {0, 1, 0, true, 0});
        },
        "find encoder");
    // Motion-JPEG refuses limited-range pictures; the recorder converts them first.
    fixtures::ExpectMediaError([] { CEncoderVideo(Pictures(AV_PIX_FMT_YUV420P), RecorderVideoOptions()); },
                               "open codec");
    // The codec and the format are valid here; the size of 0 x 0 alone is what must be refused.
    fixtures::ExpectMediaError([] { CEncoderVideo(Pictures(AV_PIX_FMT_YUVJ420P, 0, 0), RecorderVideoOptions()); },
                               "invalid video parameters");
}

TEST(CEncoderAudioTest, PcmBlocksBecomePacketsOfTheirWholeSampleFramesCountedFromTheFirstTime)
{
    struct SCase {
        int channels;
        int format;
        std::int32_t codec;
        // Bytes handed over in each Encode call, and below them the bytes expected in each packet.
        // In the case 882, 1, 3 the single byte holds no whole 16-bit sample and gives no packet,
        // and the 3 bytes give 2. A remainder is not carried over: 1 + 3 joined would have given
        // 4.
        std::vector<int> blockBytes;
        std::vector<int> packetBytes;
    };
    const SCase cases[] = {
        // 4410 bytes of 16-bit stereo are 1102 sample frames; 2 bytes are left out.
        {2, AV_SAMPLE_FMT_S16, kCodecIdPcmS16le, {4410, 4410}, {4408, 4408}},
        {1, AV_SAMPLE_FMT_S16, kCodecIdPcmS16le, {882, 1, 3}, {882, 2}},
        {1, AV_SAMPLE_FMT_U8, kCodecIdPcmU8, {441, 100}, {441, 100}},
        // Far more than any fixed output buffer of channels x 192000 bytes.
        {2, AV_SAMPLE_FMT_S16, kCodecIdPcmS16le, {4 * 441000}, {4 * 441000}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.blockBytes.front());
        const CAudioParameters input = Samples(c.channels, 44100, c.format);
        CEncoderAudio encoder(input, AudioOptions(c.codec));
        CPacketRecorder recorder;
        encoder.SetListener(&recorder);
        // A frame size of 0 means that the codec takes blocks of any length, so each block can
        // become one packet.
        EXPECT_EQ(encoder.GetFrameSize(), 0);
        EXPECT_EQ(encoder.GetBlockAlign(), c.channels * av_get_bytes_per_sample(static_cast<AVSampleFormat>(c.format)));

        std::vector<std::vector<std::uint8_t>> blocks;
        for (std::size_t i = 0; i < c.blockBytes.size(); ++i) {
            std::vector<std::uint8_t> block(static_cast<std::size_t>(c.blockBytes[i]));
            // The pattern depends on the position and on the block, so data that is shifted or
            // taken from another block would not match the comparison below.
            for (std::size_t b = 0; b < block.size(); ++b)
                block[b] = static_cast<std::uint8_t>(b * 7 + i);
            // Only the first block's time counts.
            EncodeBlock(encoder, block, i == 0 ? CTime(2.5) : CTime(100.0));
            blocks.push_back(block);
        }
        encoder.Flush();

        ASSERT_EQ(recorder.packets.size(), c.packetBytes.size());
        const int bytesPerFrame = encoder.GetBlockAlign();
        CTime expected(2.5);
        for (std::size_t i = 0; i < c.packetBytes.size(); ++i) {
            const auto& packet = recorder.packets[i];
            EXPECT_TRUE(packet.key);
            ASSERT_EQ(packet.data.size(), static_cast<std::size_t>(c.packetBytes[i])) << i;
            EXPECT_DOUBLE_EQ(packet.pts.ToSeconds(), expected.ToSeconds()) << i;
            // Later times are counted in sample frames, not taken from the blocks: 4408 bytes / 4
            // = 1102 frames, so the second packet lies at 2.5 + 1102 / 44100 s. The 100.0 passed
            // with that block must not show up.
            expected += CTime(c.packetBytes[i] / bytesPerFrame, 44100);
        }
        // PCM in the stored order is the samples themselves.
        EXPECT_TRUE(std::equal(recorder.packets[0].data.begin(), recorder.packets[0].data.end(), blocks[0].begin()));
        EXPECT_EQ(recorder.ends, 1);
    }
}

TEST(CEncoderAudioTest, FramedCodecEncodesWholeFramesAndPadsTheRestAtFlush)
{
    // MPEG audio layer 2: frames of 1152 sample frames, no short last frame.
    const CAudioParameters input = Samples(2, 44100, AV_SAMPLE_FMT_S16);
    CEncoderAudio encoder(input, {128000, false, -1, AV_CODEC_ID_MP2});
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    ASSERT_EQ(encoder.GetFrameSize(), 1152);

    // 1000 sample frames of 4 bytes are fewer than the 1152 the codec needs, so they wait inside
    // the encoder.
    EncodeBlock(encoder, std::vector<std::uint8_t>(1000 * 4, 0), CTime(1.0));
    EXPECT_TRUE(recorder.packets.empty());
    // Now 1300 sample frames are there: one full frame goes out and 1300 - 1152 = 148 remain. The
    // time of 50.0 is ignored because counting began with the first block.
    EncodeBlock(encoder, std::vector<std::uint8_t>(300 * 4, 0), CTime(50.0));
    ASSERT_EQ(recorder.packets.size(), 1u);
    EXPECT_TRUE(recorder.packets[0].key);
    encoder.Flush();

    // The 148 sample frames left are padded to a frame of their own. The codec's
    // own times are earlier than the samples by its delay.
    ASSERT_EQ(recorder.packets.size(), 2u);
    const double first = recorder.packets[0].pts.ToSeconds();
    EXPECT_LT(first, 1.0);
    // The exact delay belongs to the codec, so the test only bounds it: the first time is early by
    // less than one frame, about 0.026 s.
    EXPECT_GT(first, 1.0 - 1152.0 / 44100);
    // The padded packet follows exactly one frame after the first, which shows that the delay
    // shifts all times alike.
    EXPECT_DOUBLE_EQ(recorder.packets[1].pts.ToSeconds(), first + 1152.0 / 44100);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(encoder.GetBitRate(), 128000);
}

TEST(CEncoderAudioTest, CodecTakingShortFramesGetsTheRestAsItIs)
{
    const CAudioParameters input = Samples(1, 44100, AV_SAMPLE_FMT_S16);
    CEncoderAudio encoder(input, AudioOptions(AV_CODEC_ID_FLAC));
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    const int frameSize = encoder.GetFrameSize();
    // The 148 extra samples have to be less than one frame, or the input would not split into one
    // full frame and a short one.
    ASSERT_GT(frameSize, 148);

    std::vector<std::uint8_t> samples(static_cast<std::size_t>(frameSize + 148) * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const std::int16_t value = fixtures::SampleValue16(static_cast<std::int64_t>(i), 0);
        // Copies the bytes because the buffer is a byte array; writing through a cast pointer
        // would break the language's aliasing rules.
        std::memcpy(&samples[i * 2], &value, 2);
    }
    EncodeBlock(encoder, samples, CTime(0, 1));
    encoder.Flush();

    std::vector<double> times;
    for (const auto& packet : recorder.packets) {
        // FFmpeg's FLAC encoder can finish with a packet that has no data, only side information.
        // It is no frame of sound and must not be counted.
        if (!packet.data.empty())
            times.push_back(packet.pts.ToSeconds());
    }
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[0], 0.0);
    // The short frame starts right after the full one. Its time depends on the samples before it
    // and not on its own length of 148.
    EXPECT_DOUBLE_EQ(times[1], static_cast<double>(frameSize) / 44100);
}

TEST(CEncoderAudioTest, FlushWithNothingLeftOnlyEndsTheStream)
{
    CEncoderAudio encoder(Samples(2, 44100, AV_SAMPLE_FMT_S16), {128000, false, -1, AV_CODEC_ID_MP2});
    CPacketRecorder recorder;
    encoder.SetListener(&recorder);
    // Exactly one codec frame, so nothing is left over and Flush must not add a packet of pure
    // padding.
    EncodeBlock(encoder, std::vector<std::uint8_t>(1152 * 4, 0), CTime(0, 1));
    ASSERT_EQ(recorder.packets.size(), 1u);
    encoder.Flush();
    EXPECT_EQ(recorder.packets.size(), 1u);
    EXPECT_EQ(recorder.ends, 1);
}

TEST(CEncoderAudioTest, ConstructionFailuresNameTheirStep)
{
    fixtures::ExpectMediaError([] { CEncoderAudio(Samples(2, 44100, AV_SAMPLE_FMT_S16), AudioOptions(0)); },
                               "find encoder");
    // The 16-bit PCM encoder does not take floating-point samples. The codec is found, so the
    // failure comes one step later, when it is opened.
    fixtures::ExpectMediaError(
        [] { CEncoderAudio(Samples(2, 44100, AV_SAMPLE_FMT_FLT), AudioOptions(kCodecIdPcmS16le)); }, "open codec");
    // With no channels the parameters are refused as such, although the codec and the sample
    // format fit each other.
    fixtures::ExpectMediaError(
        [] { CEncoderAudio(Samples(0, 44100, AV_SAMPLE_FMT_S16), AudioOptions(kCodecIdPcmS16le)); },
        "invalid audio parameters");
}
