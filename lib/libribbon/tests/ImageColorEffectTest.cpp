/*
 * Checks the recolouring that turns an image grey. CImageColorEffect changes a bitmap in place,
 * mapping each pixel's luminance onto a ramp between two colours, and CreateDisabledImage greys a
 * copy in the same way. Colours are compared as whole ARGB values, so a change in alpha fails a
 * test as well.
 */
#include "GdiplusSession.h"

#include <libribbon/DisabledImage.h>
#include <libribbon/ImageColorEffect.h>

#include <gdiplus/gdiplus.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Gdiplus::Bitmap;
using Gdiplus::Color;

using libribbon::testing::GdiplusTest;
using CImageColorEffectTest = GdiplusTest;
using CreateDisabledImageTest = GdiplusTest;

Color PixelAt(const Bitmap& bitmap, int x, int y)
{
    Color color;
    bitmap.GetPixel(x, y, &color);
    return color;
}

struct Recolouring {
    const char* name;
    Color in;
    BYTE grey; // trunc(136 + 119 x (0.27 r + 0.67 g + 0.06 b) / 255)
};

TEST_F(CImageColorEffectTest, TheButtonsRampGreysByLuminanceAndKeepsAlpha)
{
    // Green gives 136 + 119 x 0.67 = 215.73 and so 215: the value is cut off, not rounded. Blue,
    // with 0.06, gives 143.14 and so 143.
    const Recolouring rows[] = {
        {"black", Color(255, 0, 0, 0), 136},
        {"white", Color(255, 255, 255, 255), 255},
        {"red", Color(255, 255, 0, 0), 168},
        {"green", Color(255, 0, 255, 0), 215},
        {"blue", Color(255, 0, 0, 255), 143},
        {"grey 128", Color(255, 128, 128, 128), 195},
        {"half transparent red", Color(128, 255, 0, 0), 168},
        {"transparent white", Color(0, 255, 255, 255), 255},
    };
    Bitmap bitmap(static_cast<INT>(std::size(rows)), 1);
    for (size_t i = 0; i < std::size(rows); ++i)
        bitmap.SetPixel(static_cast<INT>(i), 0, rows[i].in);
    CImageColorEffect effect;
    // The first colour stands for luminance 0 and the second for luminance 1; the span of 255 -
    // 136 = 119 is the factor in the formula above.
    effect.SetColorRange(RGB(136, 136, 136), RGB(255, 255, 255));
    effect.Apply(bitmap);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Color out = PixelAt(bitmap, static_cast<INT>(i), 0);
        // Alpha is expected from the input, so even a fully transparent pixel has its colour
        // channels recoloured.
        EXPECT_EQ(Color(rows[i].in.GetA(), rows[i].grey, rows[i].grey, rows[i].grey).GetValue(), out.GetValue())
            << rows[i].name;
    }
}

TEST_F(CImageColorEffectTest, WithoutARampTheBitmapStaysAsItWas)
{
    Bitmap bitmap(2, 1);
    bitmap.SetPixel(0, 0, Color(200, 10, 20, 30));
    bitmap.SetPixel(1, 0, Color(255, 250, 128, 0));
    // A new effect has no ramp until SetColorRange is called, and Apply then changes nothing.
    CImageColorEffect().Apply(bitmap);
    EXPECT_EQ(Color(200, 10, 20, 30).GetValue(), PixelAt(bitmap, 0, 0).GetValue());
    EXPECT_EQ(Color(255, 250, 128, 0).GetValue(), PixelAt(bitmap, 1, 0).GetValue());
}

TEST_F(CImageColorEffectTest, ABitmapOfAnotherFormatIsGreyedInItsOwnFormat)
{
    Bitmap bitmap(1, 1, Gdiplus::PixelFormat24bppRGB);
    bitmap.SetPixel(0, 0, Color(255, 0, 0));
    CImageColorEffect effect;
    effect.SetColorRange(RGB(136, 136, 136), RGB(255, 255, 255));
    effect.Apply(bitmap);
    EXPECT_EQ(Gdiplus::PixelFormat24bppRGB, bitmap.GetPixelFormat());
    // This format stores no alpha, so pixels read back as opaque, as the three-value Color is.
    EXPECT_EQ(Color(168, 168, 168).GetValue(), PixelAt(bitmap, 0, 0).GetValue());
}

TEST_F(CreateDisabledImageTest, GreysACopyAndLeavesTheSourceAsItWas)
{
    EXPECT_EQ(nullptr, CreateDisabledImage(nullptr));
    auto source = std::make_shared<Bitmap>(2, 2);
    for (INT y = 0; y < 2; ++y)
        for (INT x = 0; x < 2; ++x)
            source->SetPixel(x, y, Color(255, 255, 0, 0));
    const std::shared_ptr<Bitmap> disabled = CreateDisabledImage(source);
    ASSERT_NE(nullptr, disabled);
    EXPECT_EQ(2u, disabled->GetWidth());
    EXPECT_EQ(source->GetPixelFormat(), disabled->GetPixelFormat());
    EXPECT_EQ(Color(255, 255, 0, 0).GetValue(), PixelAt(*source, 0, 0).GetValue()) << "the source is untouched";
    EXPECT_EQ(0, PixelAt(*disabled, 0, 0).GetA()) << "the copy's top-left pixel is transparent";
    // The grey is checked at (1, 1) because (0, 0) is cleared in the copy.
    EXPECT_EQ(Color(255, 168, 168, 168).GetValue(), PixelAt(*disabled, 1, 1).GetValue());
}

} // namespace
