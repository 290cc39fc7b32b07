/*
 * Checks that the list of microphone modes, the media types made from them and the options read
 * back from those types agree. Each mode goes through AudioType and then MicrophoneOpenOptions;
 * types that the options cannot express must be refused.
 */
#include "capture_device.h"
#include "microphone_modes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dshow::testing::SAudioFormat;

TEST(MicrophoneModesTest, EachModeIsA16BitPcmTypeThatOpensTheMicrophoneInIt)
{
    const auto modes = dshow::ListMicrophoneModes();
    const DWORD rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
    // Each rate comes twice, mono and then stereo, so mode 5 is rates[2] = 16000 with two
    // channels.
    ASSERT_EQ(modes.size(), std::size(rates) * 2);
    for (size_t i = 0; i < modes.size(); ++i) {
        const SAudioFormat& mode = modes[i];
        EXPECT_EQ(mode.rate, rates[i / 2]);
        EXPECT_EQ(mode.channels, i % 2 == 0 ? 1 : 2);
        EXPECT_EQ(mode.bits, 16);

        const CMediaType type = dshow::AudioType(mode);
        EXPECT_TRUE(IsEqualGUID(type.majortype, MEDIATYPE_Audio));
        EXPECT_TRUE(IsEqualGUID(type.subtype, MEDIASUBTYPE_PCM));
        ASSERT_TRUE(IsEqualGUID(type.formattype, FORMAT_WaveFormatEx));
        // The format block is read through a cast below, so a wrong kind or a short block has to
        // end the test here.
        ASSERT_GE(type.cbFormat, sizeof(WAVEFORMATEX));
        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(type.pbFormat);
        EXPECT_EQ(wave->wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(wave->nChannels, mode.channels);
        EXPECT_EQ(wave->nSamplesPerSec, mode.rate);
        EXPECT_EQ(wave->wBitsPerSample, 16);
        // Two bytes a sample: a stereo block is 4 bytes, which makes 176400 bytes a second at
        // 44100.
        EXPECT_EQ(wave->nBlockAlign, 2 * mode.channels);
        EXPECT_EQ(wave->nAvgBytesPerSec, 2 * mode.channels * mode.rate);

        // The stale entry must be gone afterwards: success replaces the map and does not add to
        // it.
        std::map<std::string, std::string> options{{"stale", "1"}};
        ASSERT_TRUE(dshow::MicrophoneOpenOptions(type, options)) << mode.rate;
        const std::map<std::string, std::string> expected{{"sample_rate", std::to_string(mode.rate)},
                                                          {"channels", std::to_string(mode.channels)}};
        EXPECT_EQ(options, expected);
    }
}

TEST(MicrophoneModesTest, NoOptionsForWhatTheDevicesCannotBeAskedFor)
{
    std::map<std::string, std::string> options;
    EXPECT_FALSE(dshow::MicrophoneOpenOptions(dshow::AudioType(SAudioFormat{2, 48000, 8}), options));
    EXPECT_FALSE(dshow::MicrophoneOpenOptions(dshow::AudioType(SAudioFormat{2, 48000, 16}, false), options));
    EXPECT_FALSE(dshow::MicrophoneOpenOptions(dshow::VideoType({}), options));
    // Has the right type identifiers but no format block, so there is no rate or channel count to
    // read.
    CMediaType bare(&MEDIATYPE_Audio);
    bare.SetSubtype(&MEDIASUBTYPE_PCM);
    bare.SetFormatType(&FORMAT_WaveFormatEx);
    EXPECT_FALSE(dshow::MicrophoneOpenOptions(bare, options));
    // A refusal leaves the map as it was.
    EXPECT_TRUE(options.empty());
}

} // namespace
