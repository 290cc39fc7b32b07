#include "AudioResample.h"

#include <libmedia/MediaTypes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace libmedia;

namespace {

// Converts one value from `in` to `out` and returns the result widened to double.
template <class TIn>
double Convert(int inFormat, TIn value, int outFormat)
{
    CAudioResample resample(outFormat, inFormat, 1);
    std::uint8_t input[8] = {};
    std::memcpy(input, &value, sizeof(value));
    std::uint8_t output[8] = {};
    EXPECT_EQ(resample.Resample(output, 1, input, 1), 1);
    switch (outFormat) {
    case kSampleFormatU8:
        return output[0];
    case kSampleFormatS16: {
        std::int16_t v;
        std::memcpy(&v, output, sizeof(v));
        return v;
    }
    case kSampleFormatS32: {
        std::int32_t v;
        std::memcpy(&v, output, sizeof(v));
        return v;
    }
    case kSampleFormatFloat: {
        float v;
        std::memcpy(&v, output, sizeof(v));
        return v;
    }
    default: {
        double v;
        std::memcpy(&v, output, sizeof(v));
        return v;
    }
    }
}

} // namespace

TEST(CAudioResampleTest, FullScaleMapsToFullScale)
{
    EXPECT_EQ(Convert<std::int16_t>(kSampleFormatS16, 32767, kSampleFormatU8), 254);
    EXPECT_EQ(Convert<std::int16_t>(kSampleFormatS16, -32768, kSampleFormatU8), 0);
    EXPECT_EQ(Convert<std::uint8_t>(kSampleFormatU8, 0, kSampleFormatFloat), -1.0);
    EXPECT_EQ(Convert<std::uint8_t>(kSampleFormatU8, 127, kSampleFormatS16), 0);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, 0.0f, kSampleFormatU8), 127);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, 0.5f, kSampleFormatS16), 16383);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, -1.0f, kSampleFormatS16), -32767);
    EXPECT_EQ(Convert<std::int32_t>(kSampleFormatS32, 2147483647, kSampleFormatS16), 32767);
    EXPECT_EQ(Convert<std::int16_t>(kSampleFormatS16, -32767, kSampleFormatS32), -2147483647);
    EXPECT_EQ(Convert<double>(kSampleFormatDouble, 0.25, kSampleFormatFloat), 0.25);
}

TEST(CAudioResampleTest, ValuesBeyondFullScaleSaturate)
{
    EXPECT_EQ(Convert<std::uint8_t>(kSampleFormatU8, 255, kSampleFormatS16), 32767);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, 2.0f, kSampleFormatS16), 32767);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, -2.0f, kSampleFormatS16), -32768);
    EXPECT_EQ(Convert<double>(kSampleFormatDouble, 1.5, kSampleFormatU8), 255);
    EXPECT_EQ(Convert<double>(kSampleFormatDouble, -1.5, kSampleFormatU8), 0);
    EXPECT_EQ(Convert<double>(kSampleFormatDouble, 3.0, kSampleFormatS32), 2147483647);
    EXPECT_EQ(Convert<float>(kSampleFormatFloat, std::numeric_limits<float>::quiet_NaN(), kSampleFormatS16), 0);
}

TEST(CAudioResampleTest, SixChannelsKeepTheirOrder)
{
    CAudioResample resample(kSampleFormatS16, kSampleFormatFloat, 6);
    const float input[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, -0.0f, -0.1f, -0.2f, -0.3f, -0.4f, -0.5f};
    std::int16_t output[12] = {};
    EXPECT_EQ(
        resample.Resample(reinterpret_cast<std::uint8_t*>(output), 2, reinterpret_cast<const std::uint8_t*>(input), 2),
        2);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(output[i], static_cast<std::int16_t>(input[i] * 32767.0)) << i;
}
