/*
 * Scales flat pictures between small, odd sizes and several pixel formats, and checks that the
 * scaler fills its output picture and nothing behind it. Both buffers take their sizes from the
 * scaler itself, and the output gets a guard area of known bytes at its end.
 */
#include "PictureScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// swscale's SIMD code writes up to 14 bytes past an exactly sized picture of
// these small, odd sizes; those bytes belong to whatever lies behind it.
TEST(CPictureScalerTest, WritesNothingPastTheOutputPicture)
{
    const struct {
        int inWidth, inHeight, inFormat, outWidth, outHeight, outFormat;
    } cases[] = {
        {1, 6, AV_PIX_FMT_YUV420P, 1, 7, AV_PIX_FMT_YUV420P}, {4, 11, AV_PIX_FMT_YUV420P, 8, 12, AV_PIX_FMT_YUV420P},
        {7, 6, AV_PIX_FMT_YUV444P, 1, 7, AV_PIX_FMT_YUV422P}, {13, 6, AV_PIX_FMT_YUV420P, 50, 7, AV_PIX_FMT_YUVJ420P},
        {17, 9, AV_PIX_FMT_YUV420P, 5, 3, AV_PIX_FMT_BGR24},
    };
    // Larger than the 14 bytes that swscale may write too far, so an overrun stays inside the
    // vector and shows up as a changed guard byte.
    constexpr std::size_t kGuard = 64;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inWidth << "x" << c.inHeight << " -> " << c.outWidth << "x"
                                        << c.outHeight);
        libmedia::CPictureScaler scaler(c.inWidth, c.inHeight, c.inFormat, c.outWidth, c.outHeight, c.outFormat);
        // A flat 0x80 picture stays near middle grey in these output formats, which keeps it apart
        // from the 0xAB fill.
        const std::vector<std::uint8_t> input(static_cast<std::size_t>(scaler.GetInputSize()), 0x80);
        std::vector<std::uint8_t> output(static_cast<std::size_t>(scaler.GetOutputSize()) + kGuard, 0xAB);
        scaler.Scale(input.data(), output.data());
        EXPECT_TRUE(std::all_of(output.end() - kGuard, output.end(), [](std::uint8_t b) { return b == 0xAB; }));
        // Without this check a scaler that wrote nothing at all would pass.
        EXPECT_FALSE(std::all_of(output.begin(), output.end() - kGuard, [](std::uint8_t b) { return b == 0xAB; }))
            << "the picture was written";
    }
}

} // namespace
