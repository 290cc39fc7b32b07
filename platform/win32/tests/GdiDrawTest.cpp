/*
 * Draws fills, outlines and lines into a Surface and checks the pixels in the memory behind it,
 * either one by one or by counting a colour. Each test builds its own Surface, so pens, clipping
 * and origins set in one do not reach the next. Objects a test creates are selected out, or
 * dropped by RestoreDC, before they are deleted.
 */
#include "GdiSurface.h"

#include <win32/gdi.h>
#include <win32/gdi_surface.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using gdi_testing::Surface;

// These are in the picture's 0xAARRGGBB order, whereas RGB() puts red in the low byte, so the two
// forms cannot be compared directly.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

TEST(GdiDrawTest, PixelsDCDrawsIntoTheCallersMemoryAndRefusesBitmaps)
{
    Surface surface(4, 3);
    ASSERT_NE(surface.dc, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are excluded, so this covers just (1, 1) and (2, 1).
    RECT rect{1, 1, 3, 2};
    FillRect(surface.dc, &rect, red);
    EXPECT_EQ(surface.Count(kRed), 2);
    EXPECT_EQ(surface.At(1, 1), kRed);
    EXPECT_EQ(surface.At(2, 1), kRed);
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
    // The DC stays bound to the caller's pixels, so selecting a bitmap must fail and return null.
    EXPECT_EQ(SelectObject(surface.dc, bitmap), nullptr);
    DeleteObject(bitmap);
    DeleteObject(red);
    // A row of four 32-bit pixels needs 16 bytes.
    EXPECT_EQ(win32::CreatePixelsDC(surface.pixels.data(), 4, 3, 8), nullptr) << "stride shorter than a row";
}

TEST(GdiDrawTest, RectangleFillsInsideAndOutlinesWithThePen)
{
    Surface surface(10, 10);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(surface.dc, red);
    Rectangle(surface.dc, 2, 2, 7, 6); // 5 x 4, right and bottom excluded
    EXPECT_EQ(surface.At(2, 2), kBlack);
    EXPECT_EQ(surface.At(6, 5), kBlack);
    EXPECT_EQ(surface.At(7, 6), kWhite);
    EXPECT_EQ(surface.At(3, 3), kRed);
    EXPECT_EQ(surface.Count(kRed), 3 * 2);
    EXPECT_EQ(surface.Count(kBlack), 5 * 4 - 3 * 2);
    SelectObject(surface.dc, oldBrush);
    DeleteObject(red);
}

TEST(GdiDrawTest, LineToLeavesOutTheEndPointAndDashesHaveGaps)
{
    Surface surface(40, 3);
    MoveToEx(surface.dc, 0, 0, nullptr);
    LineTo(surface.dc, 5, 0);
    EXPECT_EQ(surface.At(4, 0), kBlack);
    EXPECT_EQ(surface.At(5, 0), kWhite);
    EXPECT_EQ(surface.Count(kBlack), 5);

    HPEN dash = CreatePen(PS_DASH, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(surface.dc, dash);
    MoveToEx(surface.dc, 0, 2, nullptr);
    LineTo(surface.dc, 40, 2);
    EXPECT_EQ(surface.At(0, 2), kRed);
    EXPECT_EQ(surface.At(20, 2), kWhite) << "the gap after the first 18-pixel dash";
    // The bounds are loose on purpose: the line has to show both dashes and gaps, whatever their
    // exact lengths.
    EXPECT_GT(surface.Count(kRed), 20);
    EXPECT_LT(surface.Count(kRed), 40);
    SelectObject(surface.dc, old);
    DeleteObject(dash);
}

TEST(GdiDrawTest, ViewportOriginAndClippingApplyToDrawing)
{
    Surface surface(10, 10);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SetViewportOrgEx(surface.dc, 3, 3, nullptr);
    // Clip coordinates are logical, so the origin must be set first for 0..2 to mean device x 3
    // and 4.
    IntersectClipRect(surface.dc, 0, 0, 2, 10); // device x 3..4
    RECT rect{0, 0, 5, 1};
    FillRect(surface.dc, &rect, red);
    EXPECT_EQ(surface.Count(kRed), 2);
    EXPECT_EQ(surface.At(3, 3), kRed);
    EXPECT_EQ(surface.At(4, 3), kRed);
    RECT box{};
    // The box comes back in logical units too, hence left is 0 and not 3.
    EXPECT_EQ(GetClipBox(surface.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 2);
    SelectClipRgn(surface.dc, nullptr);
    FillRect(surface.dc, &rect, red);
    // Without the clip the whole rectangle shows, device x 3 to 7; two of its five pixels were red
    // already.
    EXPECT_EQ(surface.Count(kRed), 5);
    DeleteObject(red);
}

TEST(GdiDrawTest, SaveDCRestoresObjectsAndState)
{
    Surface surface(2, 2);
    const int saved = SaveDC(surface.dc);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    SelectObject(surface.dc, pen);
    SetTextColor(surface.dc, RGB(9, 9, 9));
    SetViewportOrgEx(surface.dc, 5, 5, nullptr);
    EXPECT_TRUE(RestoreDC(surface.dc, saved));
    EXPECT_EQ(GetCurrentObject(surface.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetTextColor(surface.dc), RGB(0, 0, 0));
    POINT origin{};
    GetViewportOrgEx(surface.dc, &origin);
    EXPECT_EQ(origin.x, 0);
    // RestoreDC has removed the one saved state, so -1, the most recent, finds none.
    EXPECT_FALSE(RestoreDC(surface.dc, -1)) << "nothing saved any more";
    // Restoring put the black stock pen back, which leaves this pen free to be deleted.
    EXPECT_TRUE(DeleteObject(pen));
}

} // namespace
