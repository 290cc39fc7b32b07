/*
 * Drives CCustomButton and CCustomButtonEx with sent key and mouse messages and checks the state
 * they report, the clicks their parent counts and the colours they paint. The fixture starts GDI+,
 * opens a parent window at the screen's origin and makes three plain bitmaps, red, green and blue,
 * so that a single pixel tells which image was drawn. ShownAt repaints the parent with its
 * children and then reads that pixel from the button's surface.
 */
#include "GdiplusSession.h"

#include <libribbon/CustomButtonEx.h>

#include <gdiplus/gdiplus.h>

#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <memory>
#include <vector>

namespace {

// The parent's message map counts clicks for this id alone; buttons made with kButtonId + 1 and up
// do not change the count.
constexpr UINT kButtonId = 100;
constexpr UINT kNormal = 601;
constexpr UINT kHover = 602;
constexpr UINT kPressed = 603;
constexpr UINT kMissing = 699;

/// A top-level window that counts its buttons' clicks.
class CParent : public ATL::CWindowImpl<CParent, ATL::CWindow, ATL::CWinTraits<WS_POPUP | WS_VISIBLE>> {
public:
    DECLARE_WND_CLASS(L"CustomButtonTestParent")
    BEGIN_MSG_MAP(CParent)
    COMMAND_HANDLER(kButtonId, BN_CLICKED, OnClicked)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnErase)
    END_MSG_MAP()

    int clicks = 0;

private:
    LRESULT OnClicked(WORD, WORD, HWND, BOOL&)
    {
        ++clicks;
        return 0;
    }
    LRESULT OnErase(UINT, WPARAM wParam, LPARAM, BOOL&)
    {
        RECT client{};
        GetClientRect(&client);
        HBRUSH brush = ::CreateSolidBrush(RGB(230, 236, 245));
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        ::DeleteObject(brush);
        // A nonzero result tells Windows that the background is already erased.
        return 1;
    }
};

class CustomButtonTest : public libribbon::testing::GdiplusTest {
protected:
    void SetUp() override
    {
        // GDI+ has to run before the bitmaps below are made.
        GdiplusTest::SetUp();
        ASSERT_TRUE(parent.Create(nullptr, RECT{0, 0, 320, 80}, L"buttons"));
        for (COLORREF colour : {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}) {
            images.push_back(std::make_unique<Gdiplus::Bitmap>(16, 16));
            for (INT y = 0; y < 16; ++y)
                for (INT x = 0; x < 16; ++x)
                    images.back()->SetPixel(x, y,
                                            Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        }
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        win32::PumpUntilIdle();
        GdiplusTest::TearDown();
    }
    /// The colour the button shows at the point of its client area, after painting.
    COLORREF ShownAt(HWND button, int x, int y)
    {
        win32::PumpUntilIdle();
        ::RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const win32::SurfaceView surface = win32::GetWindowSurface(button);
        // CLR_INVALID equals no RGB value, so an expected colour cannot match when the surface is
        // absent or the point lies beyond its right or bottom edge.
        if (!surface.pixels || x >= surface.width || y >= surface.height)
            return CLR_INVALID;
        // A pixel takes four bytes and starts with blue, green, red, so (16, 16) begins 64 bytes
        // into row 16 and the channels are swapped for RGB.
        const BYTE* pixel = surface.pixels + y * surface.stride + 4 * x;
        return RGB(pixel[2], pixel[1], pixel[0]);
    }
    LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

    CParent parent;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> images;
};

TEST_F(CustomButtonTest, TheSpaceKeyPushesAndReleasingItClicks)
{
    CCustomButton button(true);
    ASSERT_TRUE(button.Create(parent, kButtonId, RECT{10, 10, 42, 42}));
    // After the size come the normal, hover, pressed and disabled images; null means that the
    // button has none for that state.
    button.SetImages(16, 16, images[0].get(), images[1].get(), images[2].get(), nullptr);
    button.SetFocus();
    button.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(button.IsPushed());
    EXPECT_EQ(RGB(0, 0, 200), ShownAt(button, 16, 16)) << "the pressed image";
    button.SendMessage(WM_KEYUP, VK_SPACE, 0);
    EXPECT_FALSE(button.IsPushed());
    EXPECT_EQ(1, parent.clicks);
}

TEST_F(CustomButtonTest, DraggingOutsideShowsItUnpushedAndOnlyAReleaseInsideClicks)
{
    CCustomButton button(false);
    ASSERT_TRUE(button.Create(parent, kButtonId, RECT{10, 10, 42, 42}));
    button.SetImages(16, 16, images[0].get(), images[1].get(), nullptr, nullptr);
    ::SetCursorPos(15, 15); // over the button, so that no leave follows at once
    // The parent sits at (0, 0) and the button at (10, 10), so the cursor's screen point (15, 15)
    // is (5, 5) in the button.
    button.SendMessage(WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_TRUE(button.IsHover());
    EXPECT_EQ(RGB(0, 200, 0), ShownAt(button, 16, 16)) << "the hover image";
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_TRUE(button.IsPushed());
    // Centred in 32 x 32, the 16 x 16 image covers 8 to 23 both ways. Moved by one pixel it covers
    // 9 to 24, so (24, 24) turns red and (8, 8) no longer is.
    EXPECT_EQ(RGB(200, 0, 0), ShownAt(button, 24, 24)) << "no pressed image: the normal one, a pixel down and right";
    EXPECT_NE(RGB(200, 0, 0), ShownAt(button, 8, 8));
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 5));
    EXPECT_FALSE(button.IsPushed());
    // The press outlives the excursion: coming back with the mouse button held pushes it again
    // without a new button-down message.
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(6, 6));
    EXPECT_TRUE(button.IsPushed());
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 5));
    button.SendMessage(WM_LBUTTONUP, 0, At(100, 5));
    EXPECT_EQ(0, parent.clicks) << "released outside";
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(1, parent.clicks);
    EXPECT_FALSE(button.IsPushed());
    button.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.IsHover());
}

TEST_F(CustomButtonTest, ADisabledButtonWithoutADisabledImageDrawsItsNormalImage)
{
    CCustomButton button(true);
    ASSERT_TRUE(button.Create(parent, kButtonId, RECT{10, 10, 42, 42}));
    button.SetImages(16, 16, images[0].get(), nullptr, nullptr, nullptr);
    button.EnableWindow(FALSE);
    EXPECT_EQ(RGB(200, 0, 0), ShownAt(button, 16, 16));
    button.SetImages(16, 16, images[0].get(), nullptr, nullptr, images[1].get());
    EXPECT_EQ(RGB(0, 200, 0), ShownAt(button, 16, 16));
    // Set while disabled, the pressed state shows once the button is enabled; (24, 24) is red only
    // for the shifted image.
    button.SetPressed(true);
    button.EnableWindow(TRUE);
    EXPECT_EQ(RGB(200, 0, 0), ShownAt(button, 24, 24)) << "a toggle shown pressed";
}

TEST_F(CustomButtonTest, ImagesComeFromResourcesAndAMissingOneIsEmpty)
{
    CCustomButtonEx record(kNormal, kHover, kPressed);
    EXPECT_EQ(24, record.GetImageSize().cx);
    EXPECT_EQ(24, record.GetImageSize().cy);
    ASSERT_TRUE(record.Create(parent, kButtonId, RECT{10, 10, 50, 50}));
    record.EnableWindow(FALSE);
    const COLORREF greyed = ShownAt(record, 20, 20);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed)) << "the disabled image is grey";
    EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));

    CCustomButtonEx missing(kMissing, CCustomButtonEx::kNoImage, CCustomButtonEx::kNoImage);
    EXPECT_EQ(0, missing.GetImageSize().cx);
    ASSERT_TRUE(missing.Create(parent, kButtonId + 1, RECT{60, 10, 100, 50}));
    missing.EnableWindow(FALSE);
    ShownAt(missing, 20, 20); // drawn as nothing, without failing
}

TEST_F(CustomButtonTest, LeavesAPictureOfCaptionedAndIconButtons)
{
    CCustomButtonEx plain(kNormal, kHover, kPressed);
    plain.Create(parent, kButtonId, RECT{10, 10, 50, 50});
    CCustomButtonEx captioned(kNormal, kHover, kPressed);
    captioned.Create(parent, kButtonId + 1, RECT{60, 10, 180, 50});
    captioned.SetFont(14, RGB(20, 40, 120), L"No Such Family");
    captioned.SetText(L"Record");
    // The deleter does nothing because images already owns the bitmap; a default one would delete
    // it twice.
    auto icon = std::shared_ptr<Gdiplus::Bitmap>(images[1].get(), [](Gdiplus::Bitmap*) {});
    CCustomButtonEx iconOnly(kNormal, kHover, kPressed);
    iconOnly.Create(parent, kButtonId + 2, RECT{190, 10, 230, 50});
    iconOnly.SetIcon(icon);
    CCustomButtonEx disabled(kNormal, kHover, kPressed);
    disabled.Create(parent, kButtonId + 3, RECT{240, 10, 280, 50});
    disabled.EnableWindow(FALSE);
    // (40 - 16) / 2 puts the icon at 12 to 27, so (20, 20) lies inside it.
    EXPECT_EQ(RGB(0, 200, 0), ShownAt(iconOnly, 20, 20)) << "an icon without a caption is centred alone";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(parent, "custom-buttons.png"));
}

} // namespace
