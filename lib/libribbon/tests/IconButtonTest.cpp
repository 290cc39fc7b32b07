/*
 * Puts CIconButton over stock push buttons and checks how it takes their text and paints its
 * image. The host window holds the buttons, and RowsOf repaints it and lists the rows in which one
 * column of a window has a given colour. As the image is a plain red square, the count of rows
 * gives its drawn height and the first row its top edge.
 */
#include "GdiplusSession.h"

#include <libribbon/DisabledImage.h>
#include <libribbon/IconButton.h>

#include <gdiplus/gdiplus.h>

#include <win32/button.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <memory>
#include <vector>

namespace {

class CHost : public ATL::CWindowImpl<CHost, ATL::CWindow, ATL::CWinTraits<WS_POPUP | WS_VISIBLE>> {
public:
    DECLARE_WND_CLASS(L"IconButtonTestHost")
    BEGIN_MSG_MAP(CHost)
    END_MSG_MAP()
};

class IconButtonTest : public libribbon::testing::GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, RECT{0, 0, 300, 120}, L"dialog"));
        image = std::make_shared<Gdiplus::Bitmap>(32, 32);
        for (INT y = 0; y < 32; ++y)
            for (INT x = 0; x < 32; ++x)
                image->SetPixel(x, y, Gdiplus::Color(200, 30, 30));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        win32::PumpUntilIdle();
        GdiplusTest::TearDown();
    }
    HWND PushButton(const wchar_t* text, RECT place)
    {
        // The rectangle holds corners, while CreateWindowExW wants a width and height; the host
        // destroys the button along with itself.
        return ::CreateWindowExW(0, WC_BUTTONW, text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, host, nullptr, nullptr, nullptr);
    }
    /// The rows of the window's surface where the column x shows the colour.
    std::vector<int> RowsOf(HWND window, int x, COLORREF colour)
    {
        win32::PumpUntilIdle();
        ::RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const win32::SurfaceView surface = win32::GetWindowSurface(window);
        std::vector<int> rows;
        for (int y = 0; y < surface.height; ++y) {
            const BYTE* pixel = surface.pixels + y * surface.stride + 4 * x;
            if (RGB(pixel[2], pixel[1], pixel[0]) == colour)
                rows.push_back(y);
        }
        return rows;
    }

    CHost host;
    std::shared_ptr<Gdiplus::Bitmap> image;
};

TEST_F(IconButtonTest, TakesTheWindowsTextOverAndDrawsTheImageAboveIt)
{
    HWND start = PushButton(L"Start recording", RECT{10, 10, 110, 80});
    CIconButton big(CIconButton::ImageAbove);
    big.SetHorizontalMargin(5);
    big.SetMultiLine(true);
    ASSERT_TRUE(big.SubclassWindow(start));
    // Subclassing moves the window's text into the caption and empties the window text.
    EXPECT_EQ(L"Start recording", big.GetCaption());
    EXPECT_EQ(0, ::GetWindowTextLengthW(start)) << "the stock painting draws no text";
    big.SetImage(image);
    const std::vector<int> rows = RowsOf(start, 50, RGB(200, 30, 30));
    // 32 matching rows mean that the image is drawn at full height and that no caption covers it
    // in this column.
    ASSERT_EQ(32u, rows.size());
    EXPECT_LT(rows.front(), 20) << "the image sits above the caption";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(host, "icon-button-big.png"));
}

TEST_F(IconButtonTest, ACaptionSetBeforeSubclassingKeepsTheTemplatesTextOut)
{
    HWND play = PushButton(L"Play", RECT{120, 10, 170, 60});
    CIconButton centred(CIconButton::ImageLeft);
    // An empty caption counts as set, so subclassing does not replace it with Play.
    centred.SetText(L"");
    ASSERT_TRUE(centred.SubclassWindow(play));
    EXPECT_EQ(L"", centred.GetCaption());
    centred.SetImage(image);
    // The greyed copy has no pixel of the searched red: by the ramp in ImageColorEffectTest, (200,
    // 30, 30) becomes about 171 in each channel.
    centred.SetDisabledImage(CreateDisabledImage(image));
    const std::vector<int> rows = RowsOf(play, 25, RGB(200, 30, 30));
    ASSERT_EQ(32u, rows.size());
    EXPECT_EQ(9, rows.front()) << "centred alone: (50 - 32) / 2";
    ::EnableWindow(play, FALSE);
    EXPECT_TRUE(RowsOf(play, 25, RGB(200, 30, 30)).empty()) << "disabled, it shows the greyed image";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(host, "icon-button-disabled.png"));
}

TEST_F(IconButtonTest, SubclassingFailsOnAWindowThatIsNone)
{
    CIconButton button(CIconButton::ImageLeft);
    // A null window is reported by the result, without an exception.
    EXPECT_FALSE(button.SubclassWindow(nullptr));
}

} // namespace
