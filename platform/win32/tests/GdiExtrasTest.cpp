/*
 * Covers user-styled pens, exact one-pixel lines and fills, and ScrollDC, all drawn on a Surface.
 * Lines are checked by turning a row of pixels into text, so that a failure shows the drawn
 * pattern, while scrolling is checked by numbering the columns by colour.
 */
#include "GdiSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gdi_testing::Surface;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kMarker = 0xFFB4B1E0; // RGB(0xB4, 0xB1, 0xE0) read as 0xAARRGGBB

// Covers x from up to but not including to. A pixel that is neither ink nor white becomes a
// question mark, so a blended edge fails the comparison too.
std::string Row(const Surface& surface, int y, int from, int to, std::uint32_t ink)
{
    std::string row;
    for (int x = from; x < to; ++x)
        row += surface.At(x, y) == ink ? '#' : surface.At(x, y) == kWhite ? '.' : '?';
    return row;
}

TEST(GdiExtrasTest, AGeometricUserStyledPenDrawsItsDashes)
{
    Surface surface(40, 4);
    const LOGBRUSH brush{BS_SOLID, RGB(0xB4, 0xB1, 0xE0), 0};
    const DWORD dashes[] = {6, 4};
    // Flat caps keep each dash at its given length: 6 on and 4 off repeat three times over the 30
    // pixels. Caps that stick out would eat into the gaps.
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 1, &brush, 2, dashes);
    ASSERT_NE(pen, nullptr);
    HGDIOBJ old = SelectObject(surface.dc, pen);
    MoveToEx(surface.dc, 0, 1, nullptr);
    LineTo(surface.dc, 30, 1);
    SelectObject(surface.dc, old);
    DeleteObject(pen);
    EXPECT_EQ(Row(surface, 1, 0, 32, kMarker), "######....######....######......");
    // A user style without any dash lengths is refused.
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 1, &brush, 0, nullptr), nullptr);
}

TEST(GdiExtrasTest, StraightOnePixelLinesAndFillsLandExactlyAndClipped)
{
    Surface surface(20, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xB4, 0xB1, 0xE0));
    HGDIOBJ old = SelectObject(surface.dc, pen);
    SetViewportOrgEx(surface.dc, 2, 0, nullptr);
    // From right to left: the end point is left out, the start point drawn.
    MoveToEx(surface.dc, 10, 2, nullptr);
    // With the origin at 2 this runs from device x 12 down to 6; the end point, device x 5, stays
    // white.
    LineTo(surface.dc, 3, 2);
    MoveToEx(surface.dc, 0, 4, nullptr);
    LineTo(surface.dc, 0, 8);
    // Set after the first two lines, so that it limits just the long one, which starts and ends
    // outside it.
    IntersectClipRect(surface.dc, 0, 0, 8, 10); // device x 2..9
    MoveToEx(surface.dc, -5, 9, nullptr);
    LineTo(surface.dc, 30, 9);
    SelectObject(surface.dc, old);
    DeleteObject(pen);
    EXPECT_EQ(Row(surface, 2, 0, 14, kMarker), "......#######.");
    EXPECT_EQ(surface.At(2, 3), kWhite);
    EXPECT_EQ(surface.At(2, 4), kMarker);
    EXPECT_EQ(surface.At(2, 7), kMarker);
    EXPECT_EQ(surface.At(2, 8), kWhite);
    EXPECT_EQ(Row(surface, 9, 0, 12, kMarker), "..########..");

    HBRUSH brush = CreateSolidBrush(RGB(0xB4, 0xB1, 0xE0));
    const RECT fill{5, 0, 30, 1}; // clipped to device x 7..9
    FillRect(surface.dc, &fill, brush);
    DeleteObject(brush);
    EXPECT_EQ(Row(surface, 0, 0, 12, kMarker), ".......###..");
}

TEST(GdiExtrasTest, ScrollDCMovesThePixelsAndReportsWhatWasUncovered)
{
    Surface surface(10, 2);
    // Both rows get a colour that carries the column number, so a pixel tells where it came from.
    for (int x = 0; x < 10; ++x)
        surface.pixels[static_cast<size_t>(x)] = surface.pixels[static_cast<size_t>(10 + x)] = 0xFF000000u + x;
    RECT update{};
    // Moving left by 3 leaves columns 7 to 9 without a source, and those make up the update
    // rectangle.
    ASSERT_TRUE(ScrollDC(surface.dc, -3, 0, nullptr, nullptr, nullptr, &update));
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(surface.At(x, 1), 0xFF000000u + x + 3) << x;
    EXPECT_EQ(update.left, 7);
    EXPECT_EQ(update.right, 10);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.bottom, 2);

    // Scrolling a part within a clip changes only the clip; pixels scrolled in from outside
    // the scrolled part do not come, so its first two columns are to be repainted.
    const RECT clip{2, 0, 6, 2};
    ASSERT_TRUE(ScrollDC(surface.dc, 2, 0, &clip, &clip, nullptr, &update));
    EXPECT_EQ(surface.At(0, 0), 0xFF000003u);
    // After the first scroll column x holds the number x + 3, so column 2 holds 5 and moves on to
    // column 4.
    EXPECT_EQ(surface.At(4, 0), 0xFF000005u); // from x 2
    EXPECT_EQ(surface.At(6, 0), 0xFF000009u);
    EXPECT_EQ(update.left, 2);
    EXPECT_EQ(update.right, 4);
}

} // namespace
