/*
 * Checks icons from loading or building to drawing and attaching them to a window. The first two
 * tests draw each icon into a white pixel buffer through a DC and read back one opaque and one
 * transparent pixel. The last sends icon handles through WM_SETICON and WM_GETICON and compares
 * what comes back.
 */
#include <win32/gdi_surface.h>
#include <win32/icon.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    int width;
    UINT flags;
    int size; // of the icon made
    COLORREF inner; // the colour of the entry chosen
};

TEST(IconTest, LoadsTheNearestSizeOfTheGroupAndDrawsItWithAlpha)
{
    const COLORREF red = RGB(220, 40, 40);
    const COLORREF blue = RGB(40, 80, 220);
    // A nonzero width gives an icon of just that size. With zero, LR_DEFAULTSIZE takes the system
    // icon size, here 32, while no flag takes the size of the resource itself, here 16.
    const Case cases[] = {
        {16, 0, 16, red}, {20, 0, 20, blue}, {32, 0, 32, blue}, {48, 0, 48, blue}, {0, LR_DEFAULTSIZE, 32, blue},
        {0, 0, 16, red},
    };
    for (const Case& c : cases) {
        auto icon =
            static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(128), IMAGE_ICON, c.width, c.width, c.flags));
        ASSERT_NE(icon, nullptr) << c.width;
        SIZE size{};
        ASSERT_TRUE(win32::GetIconSize(icon, &size));
        EXPECT_EQ(size.cx, c.size) << c.width;
        // At 64 x 64 the buffer has room for the largest icon of the cases, 48, drawn unscaled.
        std::vector<BYTE> pixels(64 * 64 * 4, 0xFF); // white
        HDC dc = win32::CreatePixelsDC(pixels.data(), 64, 64, 64 * 4);
        // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size, so the
        // middle lies at half of c.size: (8, 8) for 16, (24, 24) for 48.
        EXPECT_TRUE(DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(GetPixel(dc, c.size / 2, c.size / 2), c.inner) << c.width;
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << "the transparent corner leaves the background";
        DeleteDC(dc);
        EXPECT_TRUE(DestroyIcon(icon));
    }
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(999)), nullptr);
}

TEST(IconTest, AnIconMadeFromBitmapsTakesTheColoursAlphaOrElseTheMask)
{
    // A 4 x 4 colour bitmap, all red; its left column transparent by alpha or by mask.
    const DWORD red = 0x00DC2828u;
    std::vector<DWORD> colour(16, red);
    std::vector<BYTE> mask(4 * 2, 0); // monochrome rows are word-aligned: 2 bytes each
    for (int y = 0; y < 4; ++y)
        mask[static_cast<size_t>(y * 2)] = 0x80; // the leftmost pixel set: transparent
    struct {
        const char* what;
        bool withAlpha;
    } cases[] = {{"alpha", true}, {"mask", false}};
    for (const auto& c : cases) {
        std::vector<DWORD> pixels = colour;
        // Index i % 4 == 0 is the left column, which keeps alpha 0 while the rest becomes opaque.
        // In the mask case every alpha byte stays 0; taken as real alpha, that would hide the
        // whole icon, so the mask has to decide.
        if (c.withAlpha)
            for (int i = 0; i < 16; ++i)
                pixels[static_cast<size_t>(i)] |= i % 4 == 0 ? 0u : 0xFF000000u;
        HBITMAP colourBitmap = CreateBitmap(4, 4, 1, 32, pixels.data());
        HBITMAP maskBitmap = CreateBitmap(4, 4, 1, 1, mask.data());
        // The mask comes before the colour bitmap. Both are HBITMAP, so the compiler would not
        // notice a swap.
        ICONINFO info{TRUE, 0, 0, maskBitmap, colourBitmap};
        HICON icon = CreateIconIndirect(&info);
        ASSERT_NE(nullptr, icon) << c.what;
        EXPECT_TRUE(DeleteObject(colourBitmap)) << c.what << ": the icon keeps copies";
        EXPECT_TRUE(DeleteObject(maskBitmap));
        std::vector<BYTE> surface(8 * 8 * 4, 0xFF);
        HDC dc = win32::CreatePixelsDC(surface.data(), 8, 8, 8 * 4);
        EXPECT_TRUE(DrawIconEx(dc, 0, 0, icon, 8, 8, 0, nullptr, DI_NORMAL)) << "stretched to 8 x 8";
        // Stretching 4 to 8 turns each source pixel into a 2 x 2 block: (0, 3) comes from the
        // transparent left column, (5, 5) from the red pixel (2, 2).
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 0, 3)) << c.what;
        EXPECT_EQ(RGB(220, 40, 40), GetPixel(dc, 5, 5)) << c.what;
        DeleteDC(dc);
        EXPECT_TRUE(DestroyIcon(icon));
    }
    EXPECT_EQ(nullptr, CreateIconIndirect(nullptr));
}

TEST(IconTest, AWindowKeepsItsBigAndSmallIcon)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"IconTestWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"IconTestWindow", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HICON big = LoadIconW(nullptr, MAKEINTRESOURCEW(128));
    auto small = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(128), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    // WM_SETICON returns the icon it replaces, and 0 here because the window had none.
    EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(big))
        << "without a small icon the big one stands in";
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(small));
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
    // The window goes first, so that it never holds the handle of a destroyed icon.
    DestroyWindow(window);
    DestroyIcon(big);
    DestroyIcon(small);
}

} // namespace
