/*
 * Drives the picture and sound converters directly, without a graph, using frames made in memory.
 * A test builds a filter from the input's parameters and the wanted output, sets a recorder as its
 * listener and calls Process. The recorder is read right afterwards, and its sizes, sample values
 * and times are compared with numbers that follow from the input.
 */
#include "FilterAudio.h"
#include "FilterVideo.h"

#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace libmedia;

namespace {

// Copies the bytes of a frame, because SFrameInfo only points at data that belongs to the sender.
// times and frames grow together, so the same index in both means the same frame.
class CFrameRecorder : public IFrameListener {
public:
    void OnFrame(const SFrameInfo& frame) override
    {
        times.push_back(frame.time);
        frames.emplace_back(frame.data, frame.data + frame.size);
    }
    void OnEnd() override { ++ends; }

    std::vector<CTime> times;
    std::vector<std::vector<std::uint8_t>> frames;
    int ends = 0;
};

CVideoParameters Picture(int width, int height, int format)
{
    CVideoParameters parameters;
    parameters.width = width;
    parameters.height = height;
    parameters.pixelFormat = format;
    return parameters;
}

CAudioParameters Sound(int channels, int rate, int format)
{
    CAudioParameters parameters;
    parameters.channels = channels;
    parameters.sampleRate = rate;
    parameters.sampleFormat = format;
    return parameters;
}

} // namespace

TEST(CFilterVideoTest, ScalesAndCopiesPictures)
{
    const CVideoParameters input = Picture(8, 8, kPixelFormatBgr24);
    std::vector<std::uint8_t> picture(8 * 8 * 3);
    // With one colour throughout, blending neighbouring pixels cannot change the picture, so the
    // scaled result can be predicted.
    for (std::size_t i = 0; i < picture.size(); i += 3) {
        picture[i] = 10;
        picture[i + 1] = 120;
        picture[i + 2] = 230;
    }
    SFrameInfo frame;
    frame.time = CTime(2, 5);
    frame.data = picture.data();
    frame.size = static_cast<std::int32_t>(picture.size());

    CFrameRecorder recorder;
    CFilterVideo copy(input, 8, 8, kPixelFormatBgr24);
    copy.SetListener(&recorder);
    copy.Process(frame);
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], picture);
    // CTime(2, 5) is two fifths of a second, and the filter hands it on unchanged.
    EXPECT_DOUBLE_EQ(recorder.times[0].ToSeconds(), 0.4);

    CFilterVideo larger(input, 16, 12, kPixelFormatBgr24);
    larger.SetListener(&recorder);
    larger.Process(frame);
    // The recorder is shared by the filters of this test, so index 1 is the first output of this
    // one: 16 * 12 pixels of 3 bytes are 576 bytes, with no padding between rows.
    ASSERT_EQ(recorder.frames[1].size(), 16u * 12 * 3);
    // i % 3 selects the colour byte of the first source pixel, which stands for all of them. The
    // tolerance of 2 leaves room for rounding in the scaler.
    for (std::size_t i = 0; i < recorder.frames[1].size(); ++i)
        ASSERT_LE(std::abs(recorder.frames[1][i] - picture[i % 3]), 2) << i;

    CFilterVideo planar(input, 16, 16, kPixelFormatYuv420p);
    planar.SetListener(&recorder);
    planar.Process(frame);
    // A full luma plane and two chroma planes of a quarter each make 256 + 64 + 64 = 384 bytes.
    EXPECT_EQ(recorder.frames[2].size(), 16u * 16 * 3 / 2);

    // A frame shorter than a picture is not read past its end.
    frame.size -= 1;
    // With 191 of the 192 bytes the frame is dropped without an exception, so the count stays at
    // three.
    copy.Process(frame);
    EXPECT_EQ(recorder.frames.size(), 3u);
    copy.Flush();
    EXPECT_EQ(recorder.ends, 1);
}

TEST(CFilterAudioTest, ResamplesAndTimesByCounting)
{
    const CAudioParameters input = Sound(1, 44100, kSampleFormatS16);
    CFilterAudio filter(input, kSampleFormatS16, 2, 48000);
    EXPECT_EQ(filter.GetChannels(), 2);
    EXPECT_EQ(filter.GetSampleRate(), 48000);
    CFrameRecorder recorder;
    filter.SetListener(&recorder);

    const std::vector<std::int16_t> samples(441, 8000);
    SFrameInfo frame;
    frame.data = reinterpret_cast<const std::uint8_t*>(samples.data());
    frame.size = 441 * 2;
    // The input times jump by half a second while a block lasts only 10 ms, so output times copied
    // from the input would fail the check below.
    for (int i = 0; i < 20; ++i) {
        // Only the first frame's time counts.
        frame.time = CTime(1.0 + i * 0.5);
        filter.Process(frame);
    }
    ASSERT_FALSE(recorder.frames.empty());
    CTime expected(1.0);
    std::size_t total = 0;
    for (std::size_t i = 0; i < recorder.frames.size(); ++i) {
        EXPECT_DOUBLE_EQ(recorder.times[i].ToSeconds(), expected.ToSeconds());
        // Four bytes are one 16-bit sample for each of two channels. The expected time moves on by
        // what was delivered before: 480 samples per channel at 48000 Hz add 0.01 s.
        const std::size_t frames = recorder.frames[i].size() / 4;
        expected += CTime(static_cast<std::int32_t>(frames), 48000);
        total += frames;
    }
    // Twenty blocks of 10 ms, less what the resampler's filter holds back.
    EXPECT_LE(total, 9600u);
    // The filter is not flushed, so up to 100 of the 9600 samples per channel may still be inside
    // it.
    EXPECT_GE(total, 9500u);
    std::int16_t last[2];
    std::memcpy(last, recorder.frames.back().data() + recorder.frames.back().size() - 4, 4);
    EXPECT_EQ(last[0], last[1]);
    EXPECT_GT(last[0], 4000);
}

TEST(CFilterAudioTest, SixChannelsChangeOnlyTheirFormatAtTheSameRate)
{
    const CAudioParameters input = Sound(6, 48000, kSampleFormatFloat);
    CFrameRecorder recorder;
    const float samples[12] = {0.5f, -1.0f, 0.25f, 0.0f, 1.0f, -0.5f, 0.5f, -1.0f, 0.25f, 0.0f, 1.0f, -0.5f};
    SFrameInfo frame;
    frame.time = CTime(0, 1);
    frame.data = reinterpret_cast<const std::uint8_t*>(samples);
    frame.size = sizeof(samples);

    CFilterAudio same(input, kSampleFormatS16, 6, 48000);
    same.SetListener(&recorder);
    same.Process(frame);
    ASSERT_EQ(recorder.frames.size(), 1u);
    std::int16_t converted[12];
    ASSERT_EQ(recorder.frames[0].size(), sizeof(converted));
    std::memcpy(converted, recorder.frames[0].data(), sizeof(converted));
    // 0.5 * 32767 is 16383.5 and loses its fraction, and -0.5 is cut towards zero in the same way.
    // Full scale is symmetric: -1.0 gives -32767, not -32768.
    EXPECT_EQ(converted[0], 16383);
    EXPECT_EQ(converted[1], -32767);
    EXPECT_EQ(converted[4], 32767);
    EXPECT_EQ(converted[11], -16383);

    // Down to two channels FFmpeg mixes them.
    CFilterAudio stereo(input, kSampleFormatS16, 2, 48000);
    EXPECT_EQ(stereo.GetChannels(), 2);
}

TEST(CFilterAudioTest, RefusesSoundItCannotCount)
{
    const struct {
        CAudioParameters input;
        int format, channels, rate;
    } cases[] = {
        {Sound(2, 0, kSampleFormatS16), kSampleFormatS16, 2, 48000},
        {Sound(0, 48000, kSampleFormatS16), kSampleFormatS16, 2, 48000},
        {Sound(2, 48000, kSampleFormatNone), kSampleFormatS16, 2, 48000},
        {Sound(2, 48000, kSampleFormatS16), kSampleFormatS16, 2, 0},
        {Sound(2, 48000, kSampleFormatS16), 5, 2, 48000},
    };
    // Each row spoils one value of the input or the output. The constructor itself has to refuse
    // it, before there is a filter that could take a frame.
    for (const auto& c : cases) {
        fixtures::ExpectMediaError([&] { CFilterAudio filter(c.input, c.format, c.channels, c.rate); },
                                   "invalid audio parameters");
    }
}
