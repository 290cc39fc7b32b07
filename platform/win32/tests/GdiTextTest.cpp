/*
 * Checks text measuring and drawing, and saving a bitmap as PNG. Extents depend on the fonts, so
 * most tests measure a string first and then compare the ink found on a Canvas, or the rectangle
 * from DrawTextW, with that measurement and a little slack. Fonts made by Font belong to the test,
 * which puts a stock font back into the DC before deleting them.
 */
#include <win32/gdi.h>
#include <win32/gdi_surface.h>

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A DC over its own white 32-bit pixels, where whatever is no longer white counts as ink.
struct Canvas {
    Canvas(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFF),
          dc(win32::CreatePixelsDC(pixels.data(), width, height, width * 4))
    {
    }
    ~Canvas() { DeleteDC(dc); }
    /// The box of pixels that are not white; empty when all are.
    RECT Inked() const
    {
        // Starts inside out, so the first inked pixel sets all four edges. With no ink it stays
        // that way, with right less than left. Right and bottom end one past the last inked pixel.
        RECT box{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] != 0xFFFFFFFF) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    int width;
    int height;
    // Must come before dc, which is created over this memory.
    std::vector<std::uint32_t> pixels;
    HDC dc;
};

// Measures with the font selected just for the call and then puts the former one back, so the
// caller may delete the font.
SIZE Extent(HDC dc, HFONT font, const std::wstring& text)
{
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    return size;
}

// A negative height asks for the size of the characters without internal leading, a positive one
// for the whole cell. Returns null when the face name is too long.
HFONT Font(int height, int weight, const wchar_t* face)
{
    return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

TEST(GdiTextTest, EveryFaceMeasuresTheSame)
{
    Canvas canvas(1, 1);
    HFONT tahoma = Font(-13, FW_NORMAL, L"Tahoma");
    // An unknown face must still give a usable font, with the same measurements as a known one.
    HFONT unknown = Font(-13, FW_NORMAL, L"No Such Face");
    HFONT bold = Font(-13, FW_BOLD, L"Tahoma");
    const SIZE a = Extent(canvas.dc, tahoma, L"Slide 12: Results");
    EXPECT_GT(a.cx, 60);
    EXPECT_GE(a.cy, 13);
    EXPECT_LE(a.cy, 17);
    const SIZE b = Extent(canvas.dc, unknown, L"Slide 12: Results");
    EXPECT_EQ(a.cx, b.cx);
    EXPECT_EQ(a.cy, b.cy);
    EXPECT_GT(Extent(canvas.dc, bold, L"Slide 12: Results").cx, a.cx);
    EXPECT_EQ(Extent(canvas.dc, tahoma, L"").cx, 0);
    HFONT cell = Font(16, FW_NORMAL, L"Tahoma"); // positive: the cell height
    EXPECT_EQ(Extent(canvas.dc, cell, L"x").cy, 16);
    for (HFONT f : {tahoma, unknown, bold, cell})
        DeleteObject(f);
}

TEST(GdiTextTest, CreateFontFailsForAFaceNameThatDoesNotFit)
{
    // LOGFONT holds 32 characters with the terminator, so 31 is the longest name that fits.
    EXPECT_EQ(Font(-12, FW_NORMAL, L"A face name of thirty-two chars!"), nullptr);
    HFONT fits = Font(-12, FW_NORMAL, L"A face name of thirty-one chars");
    ASSERT_NE(fits, nullptr);
    LOGFONTW logFont{};
    // GetObject returns the number of bytes it stored, here the whole structure.
    ASSERT_EQ(GetObject(fits, sizeof(logFont), &logFont), static_cast<int>(sizeof(logFont)));
    EXPECT_EQ(logFont.lfHeight, -12);
    EXPECT_EQ(std::wstring(logFont.lfFaceName), L"A face name of thirty-one chars");
    DeleteObject(fits);
}

TEST(GdiTextTest, TextOutDrawsInTheTextColourWithinItsExtent)
{
    Canvas canvas(200, 40);
    HFONT font = Font(-16, FW_NORMAL, L"Arial");
    SelectObject(canvas.dc, font);
    SetTextColor(canvas.dc, RGB(0, 0, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    ASSERT_TRUE(TextOutW(canvas.dc, 10, 5, L"Hello", 5));
    SIZE size{};
    GetTextExtentPoint32W(canvas.dc, L"Hello", 5, &size);
    const RECT inked = canvas.Inked();
    EXPECT_GE(inked.left, 10);
    EXPECT_GE(inked.top, 5);
    EXPECT_LE(inked.right, 10 + size.cx);
    EXPECT_LE(inked.bottom, 5 + size.cy);
    // Guards against a stray dot passing the bounds above: the ink must span more than half the
    // measured width.
    EXPECT_GT(inked.right - inked.left, size.cx / 2);
    bool blue = false;
    // Glyph edges are blended with white, so one fully covered pixel in pure blue is enough.
    for (std::uint32_t p : canvas.pixels)
        blue = blue || p == 0xFF0000FF;
    EXPECT_TRUE(blue);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiTextTest, TextOutHonoursTheTextAlignment)
{
    HFONT font = Font(-16, FW_NORMAL, L"Arial");
    struct Case {
        UINT align;
        int left, right; // where the ink may lie around x = 100
        bool above; // the text stands on y = 30, else hangs from it
    };
    SIZE size{};
    {
        // A throwaway canvas, needed because measuring takes a DC and the table below is built
        // from the result.
        Canvas probe(10, 10);
        size = Extent(probe.dc, font, L"Time");
    }
    // The centred case allows one more pixel on each side because halving an odd width rounds
    // down.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 100, 100 + size.cx, false},
        {TA_RIGHT | TA_TOP, 100 - size.cx, 100, false},
        {TA_CENTER | TA_TOP, 100 - size.cx / 2 - 1, 100 + size.cx / 2 + 1, false},
        {TA_RIGHT | TA_BOTTOM, 100 - size.cx, 100, true},
        {TA_LEFT | TA_BASELINE, 100, 100 + size.cx, true},
    };
    for (const Case& c : cases) {
        Canvas canvas(200, 60);
        SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        // SetTextAlign returns the former setting, which is 0, left and top, because each case has
        // a fresh DC.
        EXPECT_EQ(SetTextAlign(canvas.dc, c.align), 0u);
        EXPECT_EQ(GetTextAlign(canvas.dc), c.align);
        TextOutW(canvas.dc, 100, 30, L"Time", 4);
        const RECT inked = canvas.Inked();
        // Anti-aliasing may touch one pixel beyond the extent.
        EXPECT_GE(inked.left, c.left - 1) << c.align;
        EXPECT_LE(inked.right, c.right + 1) << c.align;
        EXPECT_GT(inked.right - inked.left, size.cx / 2) << c.align;
        // None of the letters in the word goes below the baseline, so one limit serves for both
        // bottom and baseline alignment.
        if (c.above)
            EXPECT_LE(inked.bottom, 32) << c.align; // the baseline or the bottom is at y, give or take the edges
        else
            EXPECT_GE(inked.top, 30) << c.align;
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    }
    // With TA_UPDATECP the text starts at the current position, which moves on.
    Canvas canvas(200, 60);
    SelectObject(canvas.dc, font);
    SetTextAlign(canvas.dc, TA_UPDATECP);
    MoveToEx(canvas.dc, 20, 5, nullptr);
    // The coordinates passed here are ignored in favour of the current position.
    TextOutW(canvas.dc, 0, 0, L"Time", 4);
    POINT position{};
    // Moving once more is a way to read the position: the call hands back the one it replaces, now
    // 20 plus the text width.
    MoveToEx(canvas.dc, 0, 0, &position);
    EXPECT_EQ(position.x, 20 + size.cx);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiTextTest, TextMetricsAgreeWithTheLinesDrawn)
{
    Canvas canvas(10, 10);
    HFONT font = Font(-11, FW_BOLD, L"MS Shell Dlg");
    SelectObject(canvas.dc, font);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(canvas.dc, &metrics));
    RECT line{0, 0, 100, 100};
    DrawTextW(canvas.dc, L"x", 1, &line, DT_CALCRECT | DT_SINGLELINE);
    // The rectangle starts at 0, so its bottom after DT_CALCRECT is the height of one line.
    EXPECT_EQ(metrics.tmHeight, line.bottom);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    EXPECT_GT(metrics.tmAscent, metrics.tmDescent);
    // The font was asked for with -11, a character height without the leading, so what the cell
    // has beyond 11 is the internal leading.
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 11);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    EXPECT_GT(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiTextTest, DrawTextMeasuresWrapsAndAligns)
{
    Canvas canvas(300, 100);
    HFONT font = Font(-12, FW_NORMAL, L"Tahoma");
    SelectObject(canvas.dc, font);
    SIZE line{};
    GetTextExtentPoint32W(canvas.dc, L"one two three four", 18, &line);

    RECT single{0, 0, 300, 0};
    // DT_CALCRECT draws nothing; it changes the rectangle to fit the text and returns the height.
    const int singleHeight = DrawTextW(canvas.dc, L"one two three four", -1, &single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.right, line.cx);
    EXPECT_EQ(singleHeight, line.cy);

    // Half the width of the full line forces at least one break, and the words are short enough to
    // keep within it.
    RECT wrapped{0, 0, line.cx / 2, 0};
    const int wrappedHeight = DrawTextW(canvas.dc, L"one two three four", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(wrappedHeight, 2 * line.cy);
    EXPECT_LE(wrapped.right, line.cx / 2);
    EXPECT_EQ(wrapped.bottom, wrappedHeight);

    RECT prefix{0, 0, 300, 0};
    DrawTextW(canvas.dc, L"&Save", -1, &prefix, DT_CALCRECT | DT_SINGLELINE);
    RECT plain{0, 0, 300, 0};
    // DT_NOPREFIX takes the string literally, giving the width of the bare word to compare with.
    DrawTextW(canvas.dc, L"Save", -1, &plain, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(prefix.right, plain.right) << "the mnemonic prefix is not drawn";

    SetBkMode(canvas.dc, TRANSPARENT);
    RECT box{0, 0, 300, 100};
    DrawTextW(canvas.dc, L"Save", -1, &box, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    const RECT inked = canvas.Inked();
    // Right and bottom alignment must put the ink in the corner, within the text's own size plus
    // two pixels of slack.
    EXPECT_GT(inked.left, 300 - plain.right - 2);
    EXPECT_LE(inked.right, 300);
    EXPECT_GT(inked.top, 100 - line.cy - 2);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiPngTest, SavesABitmapAPersonCanOpen)
{
    HBITMAP bitmap = CreateBitmap(120, 40, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 120, 40};
    // Created without initial bits, the bitmap has no defined content until it is filled.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HFONT font = Font(-14, FW_BOLD, L"Tahoma");
    SelectObject(dc, font);
    SetTextColor(dc, RGB(200, 0, 0));
    DrawTextW(dc, L"GDI text", -1, &all, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // The bitmap leaves the DC before it is saved, and the font before both are deleted.
    SelectObject(dc, old);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp ? tmp : "/tmp") + "/gdi-text.png";
    ASSERT_TRUE(win32::SaveBitmapAsPng(bitmap, path));
    std::printf("drawn picture: %s\n", path.c_str());
    // Loading the file again shows that it is a readable PNG of the right size; the colours are
    // not compared.
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(loaded), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(loaded), 120);
    EXPECT_EQ(cairo_image_surface_get_height(loaded), 40);
    cairo_surface_destroy(loaded);
    // A path that cannot be written must be reported as false.
    EXPECT_FALSE(win32::SaveBitmapAsPng(bitmap, "/no/such/folder/x.png"));
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(font);
}

} // namespace
