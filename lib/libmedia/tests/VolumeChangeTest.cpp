/*
 * Checks the volume filter on three levels: the static Scale on plain buffers, the choice of input
 * types, and a filter connected between a test source and a recording sink. Scaled runs a typed
 * vector through Scale, and PcmType builds the stereo 48000 Hz media types that the other tests
 * offer. In the connected test the factor is set through IVolumeChangeDirectShow before a sample
 * is pushed.
 */
#include "VolumeChangeDirectShow.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/IVolumeChangeDirectShow.h>

#include <dshow/testing/filters.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using dshow::testing::CConnection;
using dshow::testing::CPushSource;
using dshow::testing::CRecordingSink;
using libmedia::CVolumeChangeDirectShow;

namespace {

// Works on its own copy of the samples. sizeof(T) is what tells Scale the sample width, so the
// element type chooses the case under test.
template <class T>
std::vector<T> Scaled(std::vector<T> samples, double factor)
{
    CVolumeChangeDirectShow::Scale(reinterpret_cast<std::uint8_t*>(samples.data()),
                                   static_cast<std::int32_t>(samples.size() * sizeof(T)), sizeof(T), factor);
    return samples;
}

// Builds a plain or an extensible wave format. `subFormat` has an effect only with `extensible`,
// since the plain form is cut off before that field.
CMediaType PcmType(WORD bits, bool extensible = false, const GUID& subFormat = KSDATAFORMAT_SUBTYPE_PCM)
{
    CMediaType type(&MEDIATYPE_Audio);
    type.SetSubtype(&MEDIASUBTYPE_PCM);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    WAVEFORMATEXTENSIBLE format{};
    format.Format.wFormatTag = extensible ? WAVE_FORMAT_EXTENSIBLE : WAVE_FORMAT_PCM;
    format.Format.nChannels = 2;
    format.Format.nSamplesPerSec = 48000;
    format.Format.wBitsPerSample = bits;
    // Bytes per frame for two channels: 16 bits give 16 * 2 / 8 = 4.
    format.Format.nBlockAlign = static_cast<WORD>(bits * 2 / 8);
    format.Format.nAvgBytesPerSec = format.Format.nBlockAlign * 48000u;
    // 22 is the number of bytes that WAVEFORMATEXTENSIBLE adds to WAVEFORMATEX.
    format.Format.cbSize = extensible ? 22 : 0;
    format.Samples.wValidBitsPerSample = bits;
    format.dwChannelMask = 3;
    format.SubFormat = subFormat;
    type.SetFormat(reinterpret_cast<BYTE*>(&format), extensible ? sizeof(WAVEFORMATEXTENSIBLE) : sizeof(WAVEFORMATEX));
    return type;
}

TEST(VolumeChangeTest, ScalesSixteenBitSamplesTruncatingAndSaturating)
{
    using V = std::vector<std::int16_t>;
    EXPECT_EQ(Scaled(V{1000, -3, 32767}, 1.0), (V{1000, -3, 32767}));
    // -3 * 0.5 is -1.5 and becomes -1, because the fraction is cut off towards zero.
    EXPECT_EQ(Scaled(V{1000, -3, 3}, 0.5), (V{500, -1, 1}));
    EXPECT_EQ(Scaled(V{20000, -20000}, 2.0), (V{32767, -32768}));
    // 32768 does not fit into 16 bits, so negating the lowest sample stops at 32767.
    EXPECT_EQ(Scaled(V{-32768, 100}, -1.0), (V{32767, -100}));
}

TEST(VolumeChangeTest, ScalesEightBitSamplesAroundTheirMiddle)
{
    using V = std::vector<std::uint8_t>;
    // Eight-bit samples are unsigned with silence at 128, so factor 0 gives 128 and not 0.
    EXPECT_EQ(Scaled(V{0, 100, 255}, 0.0), (V{128, 128, 128}));
    // 138 lies 10 above the middle and becomes 128 + 20 = 148; the two extremes are already at the
    // ends and stay there.
    EXPECT_EQ(Scaled(V{255, 0, 138}, 2.0), (V{255, 0, 148}));
}

TEST(VolumeChangeTest, ScalesThirtyTwoBitSamplesSaturating)
{
    using V = std::vector<std::int32_t>;
    const std::int32_t high = std::numeric_limits<std::int32_t>::max();
    const std::int32_t low = std::numeric_limits<std::int32_t>::min();
    // Doubled, the first two values pass the 32-bit range by 19 and 20, so they stop at its ends
    // instead of wrapping around.
    EXPECT_EQ(Scaled(V{high / 2 + 10, low / 2 - 10, 7}, 2.0), (V{high, low, 14}));
    // Three bytes are no known width: left alone; so is a trailing partial sample.
    std::vector<std::uint8_t> odd{1, 2, 3, 4, 5};
    CVolumeChangeDirectShow::Scale(odd.data(), 5, 3, 0.0);
    EXPECT_EQ(odd, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    std::vector<std::int16_t> partial{1000, 0};
    // Three bytes hold one whole 16-bit sample and half of another; the whole one is doubled.
    CVolumeChangeDirectShow::Scale(reinterpret_cast<std::uint8_t*>(partial.data()), 3, 2, 2.0);
    EXPECT_EQ(partial[0], 2000);
    EXPECT_EQ(partial[1], 0);
}

TEST(VolumeChangeTest, AcceptsIntegerPcmOnly)
{
    HRESULT hr = S_OK;
    // The smart pointer holds the reference that keeps the filter alive; `filter` is a plain
    // pointer for reaching the class's own methods.
    CComPtr<IBaseFilter> hold(new CVolumeChangeDirectShow(&hr));
    auto* filter = static_cast<CVolumeChangeDirectShow*>(hold.p);
    for (WORD bits : {8, 16, 32}) {
        CMediaType plain = PcmType(bits), extensible = PcmType(bits, true);
        EXPECT_EQ(filter->CheckInputType(&plain), S_OK) << bits;
        EXPECT_EQ(filter->CheckInputType(&extensible), S_OK) << bits;
    }
    // The float type has the same 32 bits as an accepted one, so only its subformat can give it
    // away.
    CMediaType twentyFour = PcmType(24), floating = PcmType(32, true, KSDATAFORMAT_SUBTYPE_IEEE_FLOAT);
    EXPECT_EQ(filter->CheckInputType(&twentyFour), VFW_E_TYPE_NOT_ACCEPTED);
    EXPECT_EQ(filter->CheckInputType(&floating), VFW_E_TYPE_NOT_ACCEPTED);
}

TEST(VolumeChangeTest, ScalesSamplesPassingThroughWithTheFactorSet)
{
    CComPtr<IBaseFilter> volume = libmedia::CreateVolumeChangeDirectShow();
    CComPtr<libmedia::IVolumeChangeDirectShow> control;
    ASSERT_EQ(volume->QueryInterface(&control), S_OK);
    // Starts at a value other than the expected 1.0, so the check also shows that GetVolume wrote
    // its result.
    double factor = 0.0;
    ASSERT_EQ(control->GetVolume(&factor), S_OK);
    EXPECT_EQ(factor, 1.0);
    // Not-a-number is stored as 0, which means silence.
    control->SetVolume(std::nan(""));
    control->GetVolume(&factor);
    EXPECT_EQ(factor, 0.0);
    control->SetVolume(0.5);

    auto* filter = static_cast<CVolumeChangeDirectShow*>(volume.p);
    CPushSource* source = nullptr;
    CComPtr<IBaseFilter> holdSource = CPushSource::Make(&source, PcmType(16));
    CRecordingSink* sink = nullptr;
    CComPtr<IBaseFilter> holdSink = CRecordingSink::Make(&sink);
    CConnection in(holdSource, source->Pin(), volume, filter->InputPin());
    CConnection out(volume, filter->OutputPin(), holdSink, sink->Pin());
    ASSERT_EQ(in.result, S_OK);
    ASSERT_EQ(out.result, S_OK);
    // The receiving side is started first, so the sink is running before the source can deliver
    // anything.
    out.Run();
    in.Run();
    const std::int16_t samples[] = {1000, -1000};
    const REFERENCE_TIME start = 0;
    ASSERT_EQ(source->Push(samples, sizeof(samples), &start), S_OK);
    ASSERT_EQ(sink->samples.size(), 1u);
    std::int16_t received[2];
    // The sink keeps raw bytes, so they are copied into 16-bit variables instead of being read
    // through a cast pointer.
    std::memcpy(received, sink->samples[0].data.data(), sizeof(received));
    EXPECT_EQ(received[0], 500);
    EXPECT_EQ(received[1], -500);
}

} // namespace
