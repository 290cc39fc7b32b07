#include <win32/gdi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// A top-down 32-bit DIB section selected into its own memory DC.
struct Section {
    Section(int width, int height, std::uint32_t fill) : width(width), height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* memory = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<std::uint32_t*>(memory);
        for (int i = 0; i < width * height; ++i)
            bits[i] = fill;
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    ~Section()
    {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    std::uint32_t& At(int x, int y) { return bits[y * width + x]; }
    int width;
    int height;
    HBITMAP bitmap;
    std::uint32_t* bits;
    HDC dc;
    HGDIOBJ old;
};

TEST(GdiBlitTest, BitBltCopiesBytesWithTheirAlpha)
{
    Section source(2, 2, 0x80102030);
    source.At(1, 1) = 0x00000000;
    Section dest(4, 4, 0xFFFFFFFF);
    ASSERT_TRUE(BitBlt(dest.dc, 1, 1, 2, 2, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dest.At(1, 1), 0x80102030u);
    EXPECT_EQ(dest.At(2, 2), 0x00000000u);
    EXPECT_EQ(dest.At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dest.At(3, 3), 0xFFFFFFFFu);
}

TEST(GdiBlitTest, BitBltWithinOneBitmapReadsTheOldPixels)
{
    Section section(4, 1, 0);
    for (int x = 0; x < 4; ++x)
        section.At(x, 0) = static_cast<std::uint32_t>(x + 1);
    BitBlt(section.dc, 1, 0, 3, 1, section.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(section.At(1, 0), 1u);
    EXPECT_EQ(section.At(2, 0), 2u);
    EXPECT_EQ(section.At(3, 0), 3u);
}

TEST(GdiBlitTest, StretchBltRepeatsPixelsAndConvertsFormats)
{
    Section source(2, 1, 0);
    source.At(0, 0) = 0xFF0000FF;
    source.At(1, 0) = 0xFFFF0000;
    // Into a 24-bit bottom-up section: the format converts, the rows stay the right way up.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dest = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, dest);
    SetStretchBltMode(dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(dc, 0, 0, 4, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 0), RGB(255, 0, 0));
    const BYTE* topRow = static_cast<BYTE*>(bits) + 12; // stride 12, bottom-up
    EXPECT_EQ(topRow[0], 255);
    EXPECT_EQ(topRow[11], 255);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(dest);
}

TEST(GdiBlitTest, AlphaBlendIsPremultipliedSourceOver)
{
    Section background(4, 1, 0xFF204060);
    Section image(4, 1, 0);
    image.At(0, 0) = 0x00000000; // transparent
    image.At(1, 0) = 0xFF0000FF; // opaque blue
    image.At(2, 0) = 0x80000080; // half blue, premultiplied
    image.At(3, 0) = 0x00FFFFFF; // not premultiplied, alpha 0: still leaves the background
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(AlphaBlend(background.dc, 0, 0, 4, 1, image.dc, 0, 0, 4, 1, blend));
    EXPECT_EQ(background.At(0, 0), 0xFF204060u);
    EXPECT_EQ(background.At(1, 0), 0xFF0000FFu);
    EXPECT_EQ(background.At(2, 0), 0xFF1020B0u); // 0x80 + 0x60 * 127 / 255 in blue
    EXPECT_EQ(background.At(3, 0), 0xFF204060u);
    EXPECT_FALSE(AlphaBlend(background.dc, 0, 0, 4, 1, image.dc, 1, 0, 4, 1, blend)) << "source outside its bitmap";
}

TEST(GdiBlitTest, AlphaBlendStretchesAndKeepsTheBackgroundWhereAlphaIsZero)
{
    Section image(2, 2, 0);
    image.At(0, 0) = 0xFFFF0000; // opaque red top left, everything else transparent
    Section background(6, 6, 0xFF00FF00);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(AlphaBlend(background.dc, 0, 0, 6, 6, image.dc, 0, 0, 2, 2, blend));
    int red = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inTopLeft = x < 3 && y < 3;
            EXPECT_EQ(background.At(x, y), inTopLeft ? 0xFFFF0000u : 0xFF00FF00u) << x << "," << y;
            red += inTopLeft;
        }
    EXPECT_EQ(red, 9);
}

} // namespace
