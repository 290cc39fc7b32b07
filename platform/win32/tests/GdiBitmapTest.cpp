/*
 * Checks how bitmaps lay out their pixels and which rules hold while they are selected into device
 * contexts. Most tests draw through a memory DC and read the bytes back, or write bytes and read
 * the pixels, which pins down row order, row padding and colour order. A bitmap can be in one DC
 * at a time, so the tests put the old object back before they delete the bitmap, convert it or use
 * it elsewhere.
 */
#include <win32/gdi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A positive height makes a bottom-up bitmap, whose last row comes first in memory, and a negative
// one a top-down bitmap. The pixel memory belongs to the bitmap and is gone once that is deleted.
HBITMAP MakeSection(int width, int height, int bits, void** pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

TEST(GdiBitmapTest, DibSectionRowsFollowTheSignOfTheHeight)
{
    for (int height : {3, -3}) {
        void* bits = nullptr;
        HBITMAP bitmap = MakeSection(2, height, 24, &bits);
        ASSERT_NE(bitmap, nullptr);
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, bitmap);
        SetPixel(dc, 1, 0, RGB(10, 20, 30)); // the top row
        // Rows are padded to a multiple of 4 bytes, so 2 pixels of 3 bytes take 8, not 6. With
        // height 3 the top row is the third in memory, at byte 16; with -3 it is at byte 0.
        const BYTE* topRow = static_cast<BYTE*>(bits) + (height > 0 ? 2 * 8 : 0); // stride 8
        // The second pixel starts at byte 3 and is stored blue, green, red, so RGB(10, 20, 30)
        // reads as 30, 20, 10.
        EXPECT_EQ(topRow[3], 30) << height;
        EXPECT_EQ(topRow[4], 20) << height;
        EXPECT_EQ(topRow[5], 10) << height;
        DIBSECTION section{};
        ASSERT_EQ(GetObject(bitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
        EXPECT_EQ(section.dsBm.bmBits, bits);
        EXPECT_EQ(section.dsBm.bmWidthBytes, 8);
        EXPECT_EQ(section.dsBmih.biHeight, height);
        // The bitmap is still selected here, so the DC has to go first; otherwise the delete that
        // follows would be refused.
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST(GdiBitmapTest, DrawingOnA32BitBottomUpSectionLandsOnTheRightRows)
{
    void* bits = nullptr;
    HBITMAP bitmap = MakeSection(2, 3, 32, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are exclusive, so this covers the two pixels of row 0 and no more.
    const RECT topRow{0, 0, 2, 1};
    FillRect(dc, &topRow, red);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Each row holds 2 pixels, so the third row in memory starts at index 4. The fill also sets
    // the alpha byte to FF, while untouched pixels stay 0.
    EXPECT_EQ(pixels[4], 0xFFFF0000u) << "the top row is last in memory";
    EXPECT_EQ(pixels[5], 0xFFFF0000u);
    EXPECT_EQ(pixels[0], 0u);
    EXPECT_EQ(pixels[2], 0u);
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(GdiBitmapTest, SelectObjectReturnsThePreviousObjectAndGuardsSelectedBitmaps)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
    HGDIOBJ original = SelectObject(first, bitmap);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr) << "a bitmap is selected into one DC at a time";
    EXPECT_FALSE(DeleteObject(bitmap)) << "still selected";
    // Putting the original back returns the bitmap and releases it, which is why the same delete
    // that failed above now succeeds.
    EXPECT_EQ(SelectObject(first, original), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap)) << "already deleted";

    HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
    HGDIOBJ stockPen = SelectObject(first, pen);
    // A new DC starts with this stock pen. It is selected again before the created pen is deleted.
    EXPECT_EQ(stockPen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(first, stockPen), pen);
    DeleteObject(pen);
    DeleteDC(first);
    DeleteDC(second);
}

TEST(GdiBitmapTest, CompatibleBitmapTakesTheFormatOfTheSelectedBitmap)
{
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAP info{};
    HBITMAP mono = CreateCompatibleBitmap(dc, 8, 2);
    GetObject(mono, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1) << "a fresh memory DC holds a monochrome bitmap";

    void* bits = nullptr;
    HBITMAP section = MakeSection(5, 5, 24, &bits);
    HGDIOBJ old = SelectObject(dc, section);
    // Only the pixel format comes from the selected section; the size is the one asked for.
    HBITMAP compatible = CreateCompatibleBitmap(dc, 7, 3);
    GetObject(compatible, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 24);
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBits, nullptr) << "not a DIB section";

    HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP screenCompatible = CreateCompatibleBitmap(screen, 2, 2);
    GetObject(screenCompatible, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 32);
    // Takes the section out of the DC so that the loop below can delete it.
    SelectObject(dc, old);
    for (HBITMAP b : {mono, section, compatible, screenCompatible})
        DeleteObject(b);
    DeleteDC(dc);
    DeleteDC(screen);
}

TEST(GdiBitmapTest, GetDIBitsReportsTheOwnFormatThenConvertsRows)
{
    HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    SetPixel(dc, 2, 1, RGB(0, 0, 255));
    // GetDIBits and SetDIBits need a bitmap that is not selected into a DC.
    SelectObject(dc, old);

    // BITMAPINFO has room for a single colour entry. Three are kept here because a format given as
    // BI_BITFIELDS puts three masks behind the header.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[3];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    // With a bit count of 0 and no buffer the call copies no pixels and just describes the bitmap
    // in the header. The image size is 3 pixels of 4 bytes in 2 rows, 24 bytes.
    ASSERT_NE(GetDIBits(dc, bitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 3);
    EXPECT_EQ(info.header.biHeight, 2) << "a device-dependent bitmap reports a positive height";
    EXPECT_EQ(info.header.biBitCount, 32);
    EXPECT_EQ(info.header.biSizeImage, 24u);

    info.header.biBitCount = 24;
    info.header.biHeight = 2; // bottom-up: line 0 is the bottom row
    // At 24 bits a row of 3 pixels takes 9 bytes, padded to 12. The filler differs from 255, so
    // the values checked below must come from the call.
    std::vector<BYTE> rows(2 * 12, 0xEE);
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    // The pixel at x 2 starts at byte 6 of its row, and blue is its first byte. Red is the third,
    // hence the 2 in the next check.
    EXPECT_EQ(rows[6], 255) << "blue of the bottom right pixel, first in memory";
    EXPECT_EQ(rows[12 + 2], 255) << "red of the top left pixel";

    rows.assign(rows.size(), 0);
    rows[0] = 9; // blue 9 at the bottom left
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    SelectObject(dc, bitmap);
    // The first byte in memory belongs to the bottom row, which is y 1 for the DC. The top left
    // pixel was red before and is black now, so both rows were replaced.
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 9));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
}

TEST(GdiBitmapTest, DimensionIsStoredWithTheBitmap)
{
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    // Starts at -1 so that the 0 below must have been written by the call.
    SIZE size{-1, -1};
    ASSERT_TRUE(GetBitmapDimensionEx(bitmap, &size));
    EXPECT_EQ(size.cx, 0);
    SIZE previous{};
    // The dimension is a value the caller attaches to the bitmap; 40 by 30 has nothing to do with
    // its 4 by 4 pixels.
    EXPECT_TRUE(SetBitmapDimensionEx(bitmap, 40, 30, &previous));
    GetBitmapDimensionEx(bitmap, &size);
    EXPECT_EQ(size.cx, 40);
    EXPECT_EQ(size.cy, 30);
    DeleteObject(bitmap);
    EXPECT_FALSE(GetBitmapDimensionEx(bitmap, &size));
}

TEST(GdiBitmapTest, BitmapsAndDCsWorkOnAnyThread)
{
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    COLORREF seen = CLR_INVALID;
    // The thread takes the bitmap out of its DC before it ends, and the join makes sure that has
    // happened. Otherwise the bitmap could not be selected again below.
    std::thread([&] {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        SetPixel(dc, 1, 1, RGB(7, 8, 9));
        SelectObject(dc, old);
        DeleteDC(dc);
    }).join();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    seen = GetPixel(dc, 1, 1);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EXPECT_EQ(seen, RGB(7, 8, 9));
}

} // namespace

namespace {

TEST(GdiBitmapTest, LoadBitmapMakesA32BitBitmapFromTheResource)
{
    HBITMAP colours = LoadBitmapW(nullptr, MAKEINTRESOURCEW(201));
    ASSERT_NE(colours, nullptr);
    BITMAP info{};
    GetObject(colours, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 32);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, colours);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0)) << "the top row comes first";
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(128, 128, 128));

    HBITMAP marker = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(202));
    SelectObject(dc, marker);
    std::uint32_t pixels[4] = {};
    BITMAPINFO header{};
    // The negative height asks for top-down rows, so the first element is the top left pixel.
    header.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Takes the marker out of the DC before its bits are read.
    SelectObject(dc, old);
    ASSERT_EQ(GetDIBits(dc, marker, 0, 2, pixels, &header, DIB_RGB_COLORS), 2);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    // The first pixel has alpha FF and this one 00, so the conversion must neither fill in nor
    // drop that byte.
    EXPECT_EQ(pixels[1], 0x00000000u) << "the alpha byte is kept";
    DeleteDC(dc);
    DeleteObject(colours);
    DeleteObject(marker);
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(299)), nullptr);
}

} // namespace
