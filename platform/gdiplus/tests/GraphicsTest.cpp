/*
 * Checks drawing onto the two kinds of target used here, a GDI device context over a plain pixel
 * array and another Bitmap. Each test fills the target with a known background, draws, and reads
 * pixels back, from the array directly or through GetPixel. Text is drawn on the device context
 * only; on an image it is expected to be refused.
 */
#include "GdiplusTestSupport.h"

#include <win32/gdi_surface.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Gdiplus;

namespace {

TEST(GdiplusGraphicsTest, DrawImageOnADCBlendsAndScales)
{
    GdiplusSession session;
    std::vector<std::uint32_t> pixels(4 * 2, 0xFF0000FF); // blue
    // The context draws straight into the vector, which must therefore outlive it and not be
    // resized. 16 is the row length in bytes, 4 pixels of 4 bytes.
    HDC dc = win32::CreatePixelsDC(pixels.data(), 4, 2, 16);
    Bitmap image(2, 1);
    // The second pixel is never set, as a new bitmap starts out transparent.
    image.SetPixel(0, 0, Color(255, 255, 0, 0)); // red, then transparent
    Graphics graphics(dc);
    // Gives a hard edge: source pixel 0 fills columns 0 and 1, and pixel 1 fills columns 2 and 3.
    // A smoothing mode could mix the two and spoil the exact comparisons.
    graphics.SetInterpolationMode(InterpolationModeNearestNeighbor);
    ASSERT_EQ(graphics.DrawImage(&image, 0, 0, 4, 2), Ok);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[1], 0xFFFF0000u);
    EXPECT_EQ(pixels[2], 0xFF0000FFu) << "the transparent half keeps the background";
    EXPECT_EQ(pixels[4 + 1], 0xFFFF0000u);
    DeleteDC(dc);
}

TEST(GdiplusGraphicsTest, DrawsIntoAnotherImage)
{
    GdiplusSession session;
    Bitmap canvas(3, 3);
    Graphics graphics(&canvas);
    graphics.Clear(Color(255, 0, 255, 0));
    Bitmap dot(1, 1);
    dot.SetPixel(0, 0, Color(255, 0, 0, 0));
    ASSERT_EQ(graphics.DrawImage(&dot, 1, 1), Ok);
    Color color;
    canvas.GetPixel(1, 1, &color);
    EXPECT_EQ(color.GetValue(), 0xFF000000u);
    canvas.GetPixel(0, 0, &color);
    EXPECT_EQ(color.GetValue(), 0xFF00FF00u);
    // The cast picks the constructor that takes an image.
    EXPECT_EQ(Graphics(static_cast<Image*>(nullptr)).GetLastStatus(), InvalidParameter);
}

// Cairo silently draws nothing of a 32767-pixel picture scaled to 2 pixels;
// the widest picture there is still draws.
TEST(GdiplusGraphicsTest, TheWidestPictureDrawsScaledDown)
{
    GdiplusSession session;
    Bitmap wide(16384, 1);
    Graphics(&wide).Clear(Color(255, 255, 0, 0));
    Bitmap canvas(2, 1);
    Graphics graphics(&canvas);
    ASSERT_EQ(graphics.DrawImage(&wide, 0, 0, 2, 1), Ok);
    Color color;
    canvas.GetPixel(1, 0, &color);
    EXPECT_EQ(color.GetValue(), 0xFFFF0000u);
}

} // namespace

namespace {

TEST(GdiplusTextTest, StringsAreMeasuredAndDrawnWithTheBrushOnADC)
{
    GdiplusSession session;
    std::vector<std::uint32_t> pixels(120 * 30, 0xFFFFFFFF);
    HDC dc = win32::CreatePixelsDC(pixels.data(), 120, 30, 120 * 4);
    FontFamily family(L"Arial");
    ASSERT_TRUE(family.IsAvailable());
    EXPECT_FALSE(FontFamily(L"").IsAvailable());
    EXPECT_TRUE(FontFamily::GenericSansSerif()->IsAvailable());
    Font font(&family, 16, FontStyleRegular, UnitPixel);
    EXPECT_EQ(16.0f, font.GetPixelSize());
    EXPECT_EQ(Font(&family, 12, FontStyleRegular, UnitPoint).GetPixelSize(), 16.0f) << "96 pixels an inch";
    Graphics graphics(dc);
    RectF bounds;
    // The -1 measures up to the null, while the drawing below passes the length 6 itself, so both
    // ways of giving a length are used.
    ASSERT_EQ(Ok, graphics.MeasureString(L"Record", -1, &font, PointF(2, 3), &bounds));
    EXPECT_EQ(2.0f, bounds.X);
    EXPECT_GT(bounds.Width, 20.0f);
    EXPECT_GT(bounds.Height, 10.0f);
    SolidBrush red(Color(255, 200, 0, 0));
    ASSERT_EQ(Ok, graphics.DrawString(L"Record", 6, &font, PointF(2, 3), &red));
    // Antialiased edges blend the brush with the white background, so it is enough that some pixel
    // has the pure colour; 200 is 0xC8.
    const bool drawn = std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0xFFC80000u; });
    EXPECT_TRUE(drawn);
    DeleteDC(dc);

    Bitmap canvas(10, 10);
    Graphics onImage(&canvas);
    EXPECT_EQ(NotImplemented, onImage.DrawString(L"x", 1, &font, PointF(), &red));
}

} // namespace
