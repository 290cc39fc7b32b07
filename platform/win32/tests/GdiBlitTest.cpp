/*
 * Runs BitBlt, StretchBlt and AlphaBlend between small in-memory bitmaps and compares the results
 * pixel by pixel. Section ties a bitmap, its raw bits and a memory DC together, so a test can set
 * pixels directly, let GDI work through the DC, and then read the bits back. The table-driven test
 * works out each expected pixel from snapshots taken before the copy, which lets one loop cover
 * clipping, viewport origins, both row orders and copies within one bitmap. Bitmaps of other
 * shapes are built by hand and must be selected out of their DC before they are deleted.
 */
#include <win32/gdi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// A DIB section of 32 or 24 bits, top-down unless asked, selected into its own memory DC.
struct Section {
    // DIB rows are padded to whole 32-bit units, hence the rounding in the stride: 10 pixels of 24
    // bits are 240 bits, (240 + 31) / 32 is 8 units, so 32 bytes.
    Section(int width, int height, std::uint32_t fill, int depth = 32, bool topDown = true)
        : width(width), height(height), depth(depth), topDown(topDown), stride((width * depth + 31) / 32 * 4)
    {
        BITMAPINFO info{};
        // The sign of the height sets the row order: negative puts the top row first in memory,
        // positive the bottom row.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER),
                          width,
                          topDown ? -height : height,
                          1,
                          static_cast<WORD>(depth),
                          BI_RGB,
                          0,
                          0,
                          0,
                          0,
                          0};
        void* memory = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<std::uint32_t*>(memory);
        // Filling goes through Write, which needs bits, depth and stride in place, so that it
        // works for both depths and both row orders.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Write(x, y, fill);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    ~Section()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the DC gets its first
        // bitmap back before anything is freed.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    /// For a top-down 32-bit section.
    std::uint32_t& At(int x, int y) { return bits[y * width + x]; }
    // Turns a picture position, with y counted from the top, into an address. In a bottom-up
    // 24-bit section of 8 by 6 the stride is 24, so pixel (2, 0) lies in the last row in memory,
    // at 5 * 24 + 2 * 24 / 8 = 126 bytes.
    BYTE* Pixel(int x, int y) const
    {
        return reinterpret_cast<BYTE*>(bits) + (topDown ? y : height - 1 - y) * stride + x * depth / 8;
    }
    /// 0xAARRGGBB; 24-bit pixels read with alpha 255.
    std::uint32_t Read(int x, int y) const
    {
        // At 24 bits memcpy replaces just the three low bytes, blue first, and the preset 0xFF
        // stays as the alpha. At 32 bits all four bytes are replaced.
        std::uint32_t value = 0xFF000000u;
        std::memcpy(&value, Pixel(x, y), static_cast<std::size_t>(depth / 8));
        return value;
    }
    // At 24 bits the three low bytes are stored and the top byte of the value is dropped.
    void Write(int x, int y, std::uint32_t value) { std::memcpy(Pixel(x, y), &value, depth / 8); }
    int width;
    int height;
    int depth;
    bool topDown;
    // Bytes from one row in memory to the next, padding included.
    int stride;
    HBITMAP bitmap;
    // Points into memory that belongs to the bitmap and goes away with it.
    std::uint32_t* bits;
    HDC dc;
    // What the DC held when it was created, kept for the destructor.
    HGDIOBJ old;
};

TEST(GdiBlitTest, BitBltCopiesBytesWithTheirAlpha)
{
    Section source(2, 2, 0x80102030);
    // An all-zero pixel has to arrive like any other; a plain copy gives alpha no meaning.
    source.At(1, 1) = 0x00000000;
    Section dest(4, 4, 0xFFFFFFFF);
    // The copy covers x and y from 1 to 2, so source (1, 1) lands on (2, 2) and the corners (0, 0)
    // and (3, 3) stay white.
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
    // The row 1 2 3 4 must become 1 1 2 3. A copy running left to right without regard for the
    // overlap would read pixels it had just written and give 1 1 1 1.
    BitBlt(section.dc, 1, 0, 3, 1, section.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(section.At(1, 0), 1u);
    EXPECT_EQ(section.At(2, 0), 2u);
    EXPECT_EQ(section.At(3, 0), 3u);
}

// Every pixel after a plain copy: the source where the copied rectangle reads
// inside the source bitmap, white where it reads outside, the old pixel
// outside the rectangle or the clipping; within one bitmap, the pixels as they
// were before the copy.
TEST(GdiBlitTest, BitBltCopiesClippedRectanglesPixelForPixel)
{
    struct Case {
        const char* name;
        int depth;
        bool topDown;
        // When set, one section is both source and destination, so the rectangles may overlap.
        bool sameBitmap;
        RECT clip; // device units; empty for none
        POINT origin; // the destination's viewport origin
        // The destination position is in logical units, which the viewport origin shifts; the
        // source position counts from the source bitmap's top left and may lie outside it.
        int x, y, width, height, sourceX, sourceY;
    };
    // Sources are 8 by 6 and separate destinations 10 by 7. For the copy past the right and
    // bottom, 5 by 4 from (6, 4), source columns 6 and 7 and rows 4 and 5 exist, so destination x
    // 1..2 and y 1..2 get pixels and the rest of the rectangle turns white.
    const Case cases[] = {
        {"inside both", 32, true, false, {}, {0, 0}, 3, 2, 4, 3, 1, 1},
        {"past the source's right and bottom", 32, true, false, {}, {0, 0}, 1, 1, 5, 4, 6, 4},
        {"before the source's left and top", 32, true, false, {}, {0, 0}, 2, 1, 5, 4, -2, -1},
        {"source wholly outside", 32, true, false, {}, {0, 0}, 1, 1, 3, 3, 20, 2},
        {"before the destination's left and top", 32, true, false, {}, {0, 0}, -3, -2, 6, 5, 0, 0},
        {"past the destination's right and bottom", 32, true, false, {}, {0, 0}, 7, 5, 6, 4, 1, 0},
        {"clipped", 32, true, false, {2, 1, 6, 5}, {0, 0}, 0, 0, 8, 6, 0, 0},
        {"clipped with a viewport origin", 32, true, false, {3, 2, 9, 6}, {-2, 1}, 1, 0, 8, 6, -1, 0},
        {"clipping outside the rectangle", 32, true, false, {8, 5, 10, 7}, {0, 0}, 0, 0, 4, 4, 0, 0},
        {"24 bits, bottom-up, at the edges", 24, false, false, {}, {0, 0}, -1, 4, 6, 5, 5, -1},
        {"one bitmap, down and right", 32, true, true, {}, {0, 0}, 2, 1, 6, 5, 0, 0},
        {"one bitmap, up and left", 32, true, true, {}, {0, 0}, 0, 0, 6, 5, 2, 1},
        {"one bitmap, along its rows past the edge", 32, true, true, {}, {0, 0}, 1, 0, 8, 6, 0, 0},
        {"one bitmap, back along its rows past the edge", 32, true, true, {1, 0, 8, 6}, {0, 0}, 0, 0, 8, 6, 1, 0},
        {"one bottom-up bitmap, down", 32, false, true, {}, {0, 0}, 0, 2, 8, 5, 0, 0},
        {"one bottom-up 24-bit bitmap, up", 24, false, true, {1, 0, 7, 6}, {0, 0}, 0, 0, 8, 5, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The red byte, x + 48 * y modulo 256 before the salt, differs for each position in a 10
        // by 7 picture, so a misplaced pixel shows even at 24 bits, where the alpha is lost. The
        // salt makes the two bitmaps differ at equal positions.
        auto pattern = [](int x, int y, std::uint32_t salt) {
            return (static_cast<std::uint32_t>(x * 7 + y * 13) << 24) ^ (x * 0x010203u + y * 0x300501u) ^ salt;
        };
        Section source(8, 6, 0, c.depth, c.topDown);
        Section other(10, 7, 0, c.depth, c.topDown);
        Section& dest = c.sameBitmap ? source : other;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x)
                source.Write(x, y, pattern(x, y, 0));
        for (int y = 0; y < other.height; ++y)
            for (int x = 0; x < other.width; ++x)
                other.Write(x, y, pattern(x, y, 0x5A5A5A5A));
        // The expected pixels come from these snapshots because a copy within one bitmap
        // overwrites its own source. Size, depth and row order match the originals, so the strides
        // do too and the bits can be copied as one block.
        const Section before(dest.width, dest.height, 0, c.depth, c.topDown);
        const Section sourceBefore(source.width, source.height, 0, c.depth, c.topDown);
        std::memcpy(before.bits, dest.bits, static_cast<std::size_t>(dest.stride * dest.height));
        std::memcpy(sourceBefore.bits, source.bits, static_cast<std::size_t>(source.stride * source.height));
        // An empty initializer leaves all four edges 0, which counts as no clipping.
        const bool clipped = c.clip.right > c.clip.left;
        if (clipped) {
            HRGN region = CreateRectRgnIndirect(&c.clip);
            SelectClipRgn(dest.dc, region);
            // SelectClipRgn works with a copy of the region, so the handle can go at once.
            DeleteObject(region);
        }
        // The clip region is in device units, so setting the origin afterwards does not move it.
        SetViewportOrgEx(dest.dc, c.origin.x, c.origin.y, nullptr);
        ASSERT_TRUE(BitBlt(dest.dc, c.x, c.y, c.width, c.height, source.dc, c.sourceX, c.sourceY, SRCCOPY));
        for (int y = 0; y < dest.height; ++y)
            for (int x = 0; x < dest.width; ++x) {
                // Walks back from a device pixel to logical and then source coordinates. With
                // origin (-2, 1) and a copy to (1, 0) from (-1, 0), device (3, 2) is logical (5,
                // 1) and reads source (3, 1).
                const int lx = x - c.origin.x;
                const int ly = y - c.origin.y;
                const bool inClip =
                    !clipped || (x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom);
                std::uint32_t expected = before.Read(x, y);
                if (inClip && lx >= c.x && lx < c.x + c.width && ly >= c.y && ly < c.y + c.height) {
                    const int sx = c.sourceX + lx - c.x;
                    const int sy = c.sourceY + ly - c.y;
                    const bool inSource = sx >= 0 && sy >= 0 && sx < source.width && sy < source.height;
                    expected = inSource ? sourceBefore.Read(sx, sy) : 0xFFFFFFFFu;
                }
                // Stops the whole test at the first wrong pixel; the scoped trace names the case
                // it belongs to.
                ASSERT_EQ(dest.Read(x, y), expected) << x << "," << y;
            }
    }
}

// Copies that must convert or reorder pixels rather than copy their bytes.
TEST(GdiBlitTest, BitBltConvertsBetweenFormats)
{
    Section wide(2, 1, 0x80102030);
    Section narrow(2, 1, 0x00405060, 24);
    ASSERT_TRUE(BitBlt(narrow.dc, 0, 0, 1, 1, wide.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(narrow.Read(0, 0), 0xFF102030u) << "32 to 24 bits drops the alpha";
    ASSERT_TRUE(BitBlt(wide.dc, 1, 0, 1, 1, narrow.dc, 1, 0, SRCCOPY));
    EXPECT_EQ(wide.Read(1, 0), 0xFF405060u) << "24 to 32 bits reads as opaque";

    // Two monochrome bitmaps with opposite palettes: the colours carry over, not the bits.
    struct {
        // BITMAPINFO has room for a single colour, while a 1-bit DIB needs two, so this struct
        // places the second entry right behind and is cast when the bitmap is created.
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } mono{{sizeof(BITMAPINFOHEADER), 8, -1, 1, 1, BI_RGB, 0, 0, 0, 0, 0}, {{255, 255, 255, 0}, {0, 0, 0, 0}}};
    void* bits = nullptr;
    HBITMAP inverted =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&mono), DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC invertedDC = CreateCompatibleDC(nullptr);
    HGDIOBJ oldInverted = SelectObject(invertedDC, inverted);
    // Set bits are white in a plain monochrome bitmap, so the four left pixels are white and the
    // four right ones black.
    const BYTE whiteOnLeft = 0xF0;
    HBITMAP plain = CreateBitmap(8, 1, 1, 1, &whiteOnLeft);
    HDC plainDC = CreateCompatibleDC(nullptr);
    HGDIOBJ oldPlain = SelectObject(plainDC, plain);
    ASSERT_TRUE(BitBlt(invertedDC, 0, 0, 8, 1, plainDC, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(invertedDC, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(invertedDC, 7, 0), RGB(0, 0, 0));
    // White is entry 0 in this palette, so the white left half is stored as clear bits: 0xF0
    // arrives as 0x0F.
    EXPECT_EQ(*static_cast<BYTE*>(bits), 0x0F);
    SelectObject(plainDC, oldPlain);
    DeleteDC(plainDC);
    DeleteObject(plain);
    SelectObject(invertedDC, oldInverted);
    DeleteDC(invertedDC);
    DeleteObject(inverted);
}

TEST(GdiBlitTest, StretchBltRepeatsPixelsAndConvertsFormats)
{
    Section source(2, 1, 0);
    source.At(0, 0) = 0xFF0000FF;
    source.At(1, 0) = 0xFFFF0000;
    // Into a 24-bit bottom-up section: the format converts, the rows stay the right way up.
    BITMAPINFO info{};
    // The positive height makes the section bottom-up, unlike the top-down source.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dest = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, dest);
    // This mode repeats or drops pixels without mixing them, so exact colours can be expected:
    // going from 2 to 4 pixels, each source pixel fills two.
    SetStretchBltMode(dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(dc, 0, 0, 4, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 0), RGB(255, 0, 0));
    // Four 24-bit pixels take 12 bytes and need no padding, and the top row is the second in
    // memory. Byte 0 is the blue of its first pixel, byte 11 the red of its last.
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
    // A constant alpha of 255 leaves the strength to each pixel's own alpha, and AC_SRC_ALPHA says
    // the colours are already multiplied by it.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(AlphaBlend(background.dc, 0, 0, 4, 1, image.dc, 0, 0, 4, 1, blend));
    EXPECT_EQ(background.At(0, 0), 0xFF204060u);
    EXPECT_EQ(background.At(1, 0), 0xFF0000FFu);
    // The products round to nearest: red 0x20 * 127 / 255 is 15.9 and gives 0x10, green 31.9 gives
    // 0x20, and blue 128 + 47.8 gives 0xB0.
    EXPECT_EQ(background.At(2, 0), 0xFF1020B0u); // 0x80 + 0x60 * 127 / 255 in blue
    EXPECT_EQ(background.At(3, 0), 0xFF204060u);
    // Four columns starting at x 1 end at 5, past the 4-pixel source. AlphaBlend must refuse this,
    // where BitBlt fills with white.
    EXPECT_FALSE(AlphaBlend(background.dc, 0, 0, 4, 1, image.dc, 1, 0, 4, 1, blend)) << "source outside its bitmap";
}

TEST(GdiBlitTest, AlphaBlendStretchesAndKeepsTheBackgroundWhereAlphaIsZero)
{
    Section image(2, 2, 0);
    image.At(0, 0) = 0xFFFF0000; // opaque red top left, everything else transparent
    Section background(6, 6, 0xFF00FF00);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Each source pixel grows to a 3 by 3 block. The edges must stay hard, as smoothing would mix
    // red and green along x 3 and y 3.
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
