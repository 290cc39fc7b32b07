/*
 * Checks small GDI and text helpers, each test standing alone without a shared fixture. The bitmap
 * and guard tests work in a memory device context and read the result back from it, so no window
 * is needed.
 */
#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/TextHelpers.h>
#include <libtamberly/TransparentBitmap.h>

#include <mfc/dc.h>

#include <gtest/gtest.h>

namespace {

TEST(TransparentBitmapTest, StretchedOverABackgroundLeavesItWhereAlphaIsZero)
{
    libtamberly::CTransparentBitmap marker;
    ASSERT_TRUE(marker.LoadBitmap(9336)); // 2 x 2: opaque red top left, the rest transparent
    EXPECT_EQ(marker.GetBitmapDimension(), CSize(2, 2));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    canvas.CreateBitmap(8, 8, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 8, 8, RGB(0, 128, 0));
    // The 2 x 2 source is stretched to 6 x 6, so each of its pixels covers 3 x 3 and the red one
    // fills x and y from 1 to 3.
    DrawBitmapAlphaBlended(marker, dc, RECT{1, 1, 7, 7});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool red = x >= 1 && x < 4 && y >= 1 && y < 4;
            EXPECT_EQ(dc.GetPixel(x, y), red ? RGB(255, 0, 0) : RGB(0, 128, 0)) << x << "," << y;
        }
    // Takes the canvas out before its destructor runs, since GDI does not delete a bitmap that is
    // selected into a device context.
    dc.SelectObject(old);
    libtamberly::CTransparentBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4242));
}

TEST(AutoSelectObjectTest, RestoresThePreviousObjectAndIgnoresEmptyOnes)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ stockPen = GetCurrentObject(dc, OBJ_PEN);
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    {
        CAutoSelectObject guard(dc, pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.GetSafeHandle());
        CPen empty;
        {
            // An object without a handle is not selected, and the end of this guard must leave the
            // outer guard's pen in place.
            CAutoSelectObject nothing(dc, empty);
            EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.GetSafeHandle());
        }
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.GetSafeHandle()) << "nothing to restore";
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), stockPen);
}

TEST(CreateFontWithFallbackTest, FallsBackToTahomaWithTheSameHeightAndWeight)
{
    CFont named;
    ASSERT_TRUE(CreateFontWithFallback(named, -12, L"Microsoft Sans Serif", FW_NORMAL));
    LOGFONTW font{};
    named.GetLogFont(&font);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Microsoft Sans Serif");

    CFont fallback;
    // A LOGFONT face name holds 31 characters plus the terminator, so 40 cannot fit.
    ASSERT_TRUE(CreateFontWithFallback(fallback, 13, std::wstring(40, L'x'), FW_BOLD)); // too long a face name
    fallback.GetLogFont(&font);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Tahoma");
    EXPECT_EQ(font.lfHeight, 13);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_FALSE(CreateFontWithFallback(fallback, 13, L"Tahoma", FW_BOLD)) << "already holds a font";
}

TEST(TruncateWithEllipsisTest, ShortensToTheCountWithTheEllipsisLast)
{
    const std::wstring text = L"0123456789";
    // The limit counts the ellipsis: 4 keeps three digits and adds it. A limit of 1 gives a plain
    // character, and 10 already fits the whole text.
    const struct {
        std::size_t maxChars;
        std::wstring expected;
    } cases[] = {
        {0, L""}, {1, L"0"}, {2, L"0\u2026"}, {4, L"012\u2026"}, {9, L"01234567\u2026"}, {10, text}, {11, text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateWithEllipsis(text, c.maxChars), c.expected) << c.maxChars;
    EXPECT_EQ(TruncateWithEllipsis(L"", 0), L"");
}

} // namespace
