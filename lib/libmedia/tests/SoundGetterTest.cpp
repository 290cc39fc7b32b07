/*
 * Checks that sound getters deliver interleaved 16-bit samples from generated WAV and Matroska
 * files at the right positions. SFile writes a file and opens a getter on it, Get asks for a range
 * and returns what was delivered, and ExpectSamples compares that with the value the fixture
 * computes for each position. Positions and counts are in frames, while `bytes` covers the samples
 * of all channels. A getter keeps its place between calls, so their order matters.
 */
#include <libmedia/ISoundGetter.h>

#include <libmedia/IGraphFilter.h>

#include <libmedia/Exception.h>
#include <libmedia/MediaTypes.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;

namespace {

// The result of one GetSound call. `position` is the frame at which the delivered sound starts;
// the number of frames is bytes / (2 * channels).
struct SRun {
    bool ok = false;
    std::uint64_t position = 0;
    std::uint32_t bytes = 0;
    std::vector<std::int16_t> samples;
};

SRun Get(ISoundGetter& getter, std::uint64_t start, std::uint64_t count, bool seek, int channels)
{
    SRun run;
    // The buffer must hold the whole request before the call. Afterwards it is cut to the
    // delivered bytes, so that the unfilled rest is never compared.
    run.samples.resize(static_cast<std::size_t>(count) * channels);
    run.ok = getter.GetSound(start, count, seek, reinterpret_cast<std::uint8_t*>(run.samples.data()), &run.bytes,
                             &run.position);
    run.samples.resize(run.bytes / 2);
    return run;
}

// Every sample of the run is the fixture's sample at its position, within `tolerance`.
void ExpectSamples(const SRun& run, int channels, int tolerance)
{
    // An empty run passes without a single comparison, so a test has to check `ok` or the size
    // itself.
    for (std::size_t i = 0; i < run.samples.size(); ++i) {
        // The index runs over interleaved samples: with two channels, i = 5 in a run from position
        // 1000 is channel 1 of frame 1002.
        const auto frame = static_cast<std::int64_t>(run.position + i / channels);
        const int channel = static_cast<int>(i % channels);
        ASSERT_LE(std::abs(run.samples[i] - fixtures::SampleValue16(frame, channel)), tolerance)
            << "frame " << frame << " channel " << channel;
    }
}

struct SFile {
    // Members are destroyed in reverse order, so the getter goes before the stream it was created
    // on, and the folder goes last.
    fixtures::CTempFolder folder;
    std::unique_ptr<CMemoryStream> stream;
    boost::shared_ptr<ISoundGetter> getter;

    SFile(const fixtures::SAudioSpec& spec, std::uint32_t index = 0, bool matroska = false, double startTime = 0.0)
    {
        const std::string path = folder.Path(matroska ? "sound.mkv" : "sound.wav");
        if (matroska) {
            fixtures::SMatroskaSpec file;
            file.sound = spec;
            file.startTime = startTime;
            fixtures::WriteMatroska(path, file);
        } else {
            fixtures::WriteWav(path, spec);
        }
        stream = std::make_unique<CMemoryStream>(CMemoryStream::FromFile(path));
        getter = CreateSoundGetter(*stream, matroska ? L"sound.mkv" : L"sound.wav", index);
    }
};

} // namespace

TEST(CSoundGetterTest, RunsFromPositionZeroAdjoin)
{
    SFile file({2, 48000, kSampleFormatS16, 1.0});
    std::uint64_t expected = 0;
    for (;;) {
        // Each call passes position 0 without a seek, which here means going on where the last run
        // ended.
        const SRun run = Get(*file.getter, 0, 5000, false, 2);
        if (!run.ok)
            break;
        EXPECT_EQ(run.position, expected);
        ExpectSamples(run, 2, 0);
        // A stereo frame takes four bytes. The 48000 frames come as nine full runs and one of
        // 3000, and that short run ends the loop.
        expected += run.bytes / 4;
        if (run.bytes < 5000 * 4)
            break;
    }
    EXPECT_EQ(expected, 48000u);
    EXPECT_FALSE(Get(*file.getter, 0, 5000, false, 2).ok);
}

TEST(CSoundGetterTest, ConsecutiveRangesAndTheEnd)
{
    SFile file({1, 44100, kSampleFormatS16, 1.0});
    const SRun first = Get(*file.getter, 1000, 2000, false, 1);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.position, 1000u);
    // 3000 is 1000 + 2000, exactly where the first run ended, so no frame may be lost or repeated
    // between the two.
    const SRun second = Get(*file.getter, 3000, 2000, false, 1);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.position, 3000u);
    ExpectSamples(second, 1, 0);
    // 1,000 frames from 500 before the end give the 500 that are left.
    const SRun last = Get(*file.getter, 43600, 1000, false, 1);
    ASSERT_TRUE(last.ok);
    EXPECT_EQ(last.position, 43600u);
    EXPECT_EQ(last.bytes, 500u * 2);
    ExpectSamples(last, 1, 0);
}

TEST(CSoundGetterTest, SeekingDeliversFromTheAskedPosition)
{
    SFile file({2, 48000, kSampleFormatS16, 2.0});
    // Going to 1.25 s first makes the next call a seek backwards, to 0.5 s.
    ASSERT_TRUE(Get(*file.getter, 60000, 100, true, 2).ok);
    const SRun run = Get(*file.getter, 24000, 1000, true, 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.position, 24000u);
    ExpectSamples(run, 2, 0);
}

TEST(CSoundGetterTest, OtherFormatsAreDeliveredAsSigned16Bit)
{
    const struct {
        fixtures::SAudioSpec spec;
        bool matroska;
    } cases[] = {
        {{2, 44100, kSampleFormatFloat, 0.5}, false},
        {{6, 48000, kSampleFormatFloat, 0.5}, false},
        {{1, 22050, kSampleFormatFloat, 0.5}, true},
    };
    for (const auto& c : cases) {
        // In the Matroska file stream 0 is the video, so the sound has index 1; a WAV file has its
        // sound at 0.
        SFile file(c.spec, c.matroska ? 1 : 0, c.matroska);
        const SRun run = Get(*file.getter, 0, 4000, false, c.spec.channels);
        ASSERT_TRUE(run.ok) << c.spec.channels;
        EXPECT_EQ(run.position, 0u);
        EXPECT_EQ(run.bytes, 4000u * 2 * c.spec.channels);
        // Turning float samples into 16-bit ones may round differently from the fixture, so a
        // difference of 2 is allowed.
        ExpectSamples(run, c.spec.channels, 2);
    }
}

TEST(CSoundGetterTest, PositionsCountFromTheFilesStartTime)
{
    // The sound starts at 1.4 s by the file's own clock. Counted from time zero it would begin at
    // frame 67200, but position 0 must give its first frame.
    SFile file({2, 48000, kSampleFormatS16, 1.0}, 1, true, 1.4);
    const SRun run = Get(*file.getter, 0, 4800, false, 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.position, 0u);
    ExpectSamples(run, 2, 0);
}

TEST(CSoundGetterTest, SoundBeforeTheStartOfTheFileIsLeftOut)
{
    SFile file({1, 8000, kSampleFormatS16, 0.1});
    // Sound timed 10 ms before zero, as a decoder's priming may give it.
    std::vector<std::int16_t> samples(200);
    for (int i = 0; i < 200; ++i)
        samples[i] = static_cast<std::int16_t>(i);
    SFrameInfo frame;
    // Minus 80 frames at 8000 Hz is -10 ms, so samples 0 to 79 lie before zero and sample 80 falls
    // on position 0.
    frame.time = CTime(-80, 8000);
    frame.data = reinterpret_cast<const std::uint8_t*>(samples.data());
    frame.size = 400;
    // Pushing by hand puts this sound into the getter ahead of anything read from the file. The
    // cast to a reference throws if the getter is not a graph filter.
    dynamic_cast<IGraphFilter&>(*file.getter).Push(&frame, 0);

    // Of the 200 pushed samples 120 remain, with values 80 to 199. Asking for exactly that many
    // keeps the file's own sound out of the run.
    const SRun run = Get(*file.getter, 0, 120, false, 1);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.position, 0u);
    ASSERT_EQ(run.samples.size(), 120u);
    EXPECT_EQ(run.samples.front(), 80);
    EXPECT_EQ(run.samples.back(), 199);
}

TEST(CSoundGetterTest, PlanarSoundOfACompressedStreamIsInterleaved)
{
    fixtures::SAudioSpec spec{2, 44100, kSampleFormatFloat, 1.0};
    spec.aac = true;
    SFile file(spec, 1, true);
    const SRun run = Get(*file.getter, 0, 20000, false, 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.position, 0u);
    ASSERT_EQ(run.samples.size(), 40000u);

    // The sound is lossy and starts after the encoder's priming, so each channel
    // is compared with its own signal where the left one fits best.
    const auto error = [&](int channel, std::int64_t lag, double* signal) {
        // Sums the squared differences between one channel and its expected signal delayed by
        // `lag` frames. Starting at frame 4000 skips the beginning and keeps frame - lag positive
        // for lags up to 2048. If `signal` is given, the energy of the expected signal is added to
        // it as a yardstick.
        double sum = 0.0;
        for (std::int64_t frame = 4000; frame < 20000; ++frame) {
            const double expected = fixtures::SampleValue16(frame - lag, channel);
            const double difference = run.samples[static_cast<std::size_t>(frame) * 2 + channel] - expected;
            sum += difference * difference;
            if (signal)
                *signal += expected * expected;
        }
        return sum;
    };
    std::int64_t lag = 0;
    // Tries each delay on the left channel and keeps the one with the smallest error; on a tie the
    // shorter delay stays.
    for (std::int64_t candidate = 1; candidate <= 2048; ++candidate) {
        if (error(0, candidate, nullptr) < error(0, lag, nullptr))
            lag = candidate;
    }
    for (int channel = 0; channel < 2; ++channel) {
        double signal = 0.0;
        // The right channel is measured at the delay found for the left one, so a shift between
        // the channels would show as an error too.
        const double channelError = error(channel, lag, &signal);
        // Swapped or mixed channels would be off by about as much as the signal.
        EXPECT_LT(channelError, signal * 0.05) << "channel " << channel << ", lag " << lag;
    }
}
