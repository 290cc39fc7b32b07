/*
 * Checks that GDI drawing on a window reaches the pixels of its surface. The first test
 * invalidates a small part, pumps the loop so that the window procedure paints it, and reads the
 * surface back; it then draws through GetDC and removes the DC maker while a DC is open. The
 * second leaves erasing to the default procedure and the class brush.
 */
#include <win32/gdi.h>
#include <win32/message_loop.h>
#include <win32/surface.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

LRESULT CALLBACK PaintRed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{};
    GetClientRect(window, &all);
    FillRect(dc, &all, red); // clipped to what was invalidated
    DeleteObject(red);
    EndPaint(window, &paint);
    return 0;
}

// Gives 0xRRGGBB, the reverse of COLORREF order. The mask drops the top byte, so alpha plays no
// part in a comparison.
uint32_t PixelAt(const win32::SurfaceView& surface, int x, int y)
{
    uint32_t value;
    std::memcpy(&value, surface.pixels + y * surface.stride + x * 4, 4);
    return value & 0x00FFFFFF;
}

TEST(GdiWindowTest, PaintDrawsWithGdiIntoTheWindowSurfaceWithinThePaintRectangle)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PaintRed;
    windowClass.lpszClassName = L"GdiWindowTest";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, L"GdiWindowTest", L"", WS_VISIBLE, 0, 0, 20, 10, nullptr, nullptr, nullptr, nullptr);
    // A new visible window starts out invalid, so it is validated first; otherwise the paint would
    // cover more than the part set next.
    ValidateRect(window, nullptr);
    const RECT part{5, 2, 10, 6};
    InvalidateRect(window, &part, FALSE);
    win32::PumpUntilIdle();
    const win32::SurfaceView surface = win32::GetWindowSurface(window);
    ASSERT_EQ(surface.width, 20);
    EXPECT_EQ(PixelAt(surface, 5, 2), 0xFF0000u); // BGRA: red in the third byte
    EXPECT_EQ(PixelAt(surface, 9, 5), 0xFF0000u);
    // Right and bottom are exclusive: the part covers x 5 to 9 and y 2 to 5, so (9, 5) is its last
    // pixel and (10, 5) the first one outside.
    EXPECT_EQ(PixelAt(surface, 10, 5), 0u);
    EXPECT_EQ(PixelAt(surface, 4, 2), 0u);

    // GetDC draws over the whole client area.
    HDC dc = GetDC(window);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT corner{0, 0, 1, 1};
    EXPECT_TRUE(FillRect(dc, &corner, red));
    DeleteObject(red);
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(PixelAt(surface, 0, 0), 0xFF0000u);

    // A DC open while the maker is taken away is still released by the one that made it.
    const win32::WindowDCMaker* maker = win32::GetWindowDCMaker();
    dc = GetDC(window);
    win32::SetWindowDCMaker(nullptr);
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(GetObjectType(dc), 0u) << "deleted by GDI";
    win32::SetWindowDCMaker(maker);
    DestroyWindow(window);
}

TEST(GdiWindowTest, DefWindowProcErasesWithTheClassBackground)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    // A system colour stands in for a brush as its index plus one, which keeps index 0 distinct
    // from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = L"GdiErasedWindow";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, L"GdiErasedWindow", L"", WS_VISIBLE, 0, 0, 4, 4, nullptr, nullptr, nullptr, nullptr);
    win32::PumpUntilIdle(); // the first paint erases
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(win32::GetWindowSurface(window), 3, 3), 0xFFFFFFu);
    DestroyWindow(window);
}

} // namespace
