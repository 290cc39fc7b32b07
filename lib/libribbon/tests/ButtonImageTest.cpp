/*
 * Checks how a picture given to a ribbon button reaches the image list of its category, and how it
 * is drawn. The button tests add a button to the fixture's panel and call SetImage. They then read
 * back the element's image index and the pixels the list holds there, or sample the painted
 * window. The last test uses no ribbon: it switches the static visual manager and its style and
 * reads the grey of the menu glyphs.
 */
#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/MFCVisualManagerOffice2007Ex.h>

#include <mfc/menu_images.h>

#include <win32/surface.h>

#include <cstdlib>
#include <vector>

namespace libribbon {
namespace {

using testing::MakeDisc;
using testing::ReadPixels;

class ButtonImageTest : public testing::RibbonFixture {
protected:
    // Both helpers step from the public interface to the MFC object behind it. They dereference
    // the cast result directly, so they need a tab and a button that implement the Ex interfaces.
    CMFCRibbonCategory& Category() { return *dynamic_cast<IRibbonTabEx*>(home)->GetMfcCategory(); }
    CMFCRibbonButton& Element(IRibbonButton* button)
    {
        return *static_cast<CMFCRibbonButton*>(dynamic_cast<IRibbonButtonEx*>(button)->GetMfcElement());
    }
};

TEST_F(ButtonImageTest, AFirstPictureIsAppendedAndALaterOneReplacesIt)
{
    IRibbonButton* play = panel->GetControls()->AddButton(L"play");
    HBITMAP red = MakeDisc(16, RGB(255, 0, 0));
    HBITMAP blue = MakeDisc(16, RGB(0, 0, 255));
    const std::vector<std::uint32_t> redBefore = ReadPixels(red, 16, 16);

    ASSERT_TRUE(play->SetImage(red, false));
    EXPECT_EQ(1, Element(play).GetImageIndex(FALSE)) << "an empty list takes the first picture twice";
    EXPECT_EQ(2, Category().GetSmallImages().GetCount());
    // Row 8, column 8 of a 16 x 16 picture is index 136, in the middle of the disc. List pixels
    // read as 0xAARRGGBB, so opaque red is 0xFFFF0000.
    EXPECT_EQ(0xFFFF0000u, Category().GetSmallImages().GetPixels(1)[8 * 16 + 8]);
    EXPECT_EQ(redBefore, ReadPixels(red, 16, 16)) << "the caller's bitmap is only read";

    ASSERT_TRUE(play->SetImage(blue, false));
    EXPECT_EQ(1, Element(play).GetImageIndex(FALSE));
    EXPECT_EQ(2, Category().GetSmallImages().GetCount()) << "replaced, not appended";
    EXPECT_EQ(0xFF0000FFu, Category().GetSmallImages().GetPixels(1)[8 * 16 + 8]);

    // Another button gets a slot of its own behind the two entries, even for a bitmap that was
    // used before.
    IRibbonButton* stop = panel->GetControls()->AddButton(L"stop");
    ASSERT_TRUE(stop->SetImage(red, false));
    EXPECT_EQ(2, Element(stop).GetImageIndex(FALSE));
    for (HBITMAP bitmap : {red, blue})
        EXPECT_TRUE(::DeleteObject(bitmap)) << "the caller still owns its bitmaps";
}

TEST_F(ButtonImageTest, PicturesAreFittedNotScaledAndFailuresChangeNothing)
{
    IRibbonButton* record = panel->GetControls()->AddButton(L"record");
    HBITMAP wide = MakeDisc(40, RGB(0, 200, 0));
    ASSERT_TRUE(record->SetImage(wide, true));
    ::DeleteObject(wide);
    const std::vector<std::uint32_t> pixels =
        Category().GetLargeImages().GetPixels(Element(record).GetImageIndex(TRUE));
    ASSERT_EQ(32u * 32u, pixels.size());
    // Row 16 comes from row 20 of the 40 pixel source, where the disc is widest, so columns 0 and
    // 31 both show its colour.
    EXPECT_EQ(0xFF00C800u, pixels[16 * 32]) << "cropped by 4 on each side, so the left edge is inside the disc";
    EXPECT_EQ(0xFF00C800u, pixels[16 * 32 + 31]);

    const int count = Category().GetLargeImages().GetCount();
    EXPECT_FALSE(record->SetImage(std::wstring(L"/nonexistent/record.png"), true));
    EXPECT_FALSE(record->SetImage(static_cast<HBITMAP>(nullptr), true));
    EXPECT_EQ(count, Category().GetLargeImages().GetCount());
}

TEST_F(ButtonImageTest, DisabledPicturesAreDrawnGrey)
{
    IRibbonButton* play = panel->GetControls()->AddButton(L"play");
    HBITMAP red = MakeDisc(32, RGB(255, 0, 0));
    play->SetImage(red, true);
    ::DeleteObject(red);
    win32::PumpUntilIdle();
    // Samples the middle of the 32 pixel picture, which starts 3 pixels below the top of the
    // element. A pixel takes 4 bytes with blue first, hence the reversed indexes. Pump before
    // calling it, so that the surface shows the current state.
    auto centre = [&] {
        const CRect& rect = Element(play).GetRect();
        const win32::SurfaceView surface = win32::GetWindowSurface(frame->ribbon.GetMfcRibbonBar()->m_hWnd);
        const BYTE* pixel = surface.pixels + (rect.top + 3 + 16) * surface.stride + rect.CenterPoint().x * 4;
        return RGB(pixel[2], pixel[1], pixel[0]);
    };
    const COLORREF enabled = centre();
    play->Enable(false);
    win32::PumpUntilIdle();
    const COLORREF disabled = centre();
    EXPECT_EQ(255, GetRValue(enabled));
    EXPECT_EQ(0, GetGValue(enabled));
    EXPECT_LT(std::abs(GetRValue(disabled) - GetGValue(disabled)), 16) << "grey, faint over the panel";
}

TEST(VisualManagerTest, DisabledMenuGlyphsTakeTheStylesLightGrey)
{
    struct Case {
        const char* what;
        UINT style;
        COLORREF grey;
    } cases[] = {
        {"the style's menu colour", 1, RGB(120, 130, 140)},
        {"a style without it: the fixed grey", 2, RGB(183, 183, 183)},
        {"no style resource at all", 99, RGB(183, 183, 183)},
    };
    for (const Case& c : cases) {
        // Starts each case from reset colours; the last two cases expect the same grey, so a
        // leftover could hide a failure.
        CMFCMenuImages::ResetColors();
        CMFCVisualManager::SetStyleResourceID(c.style);
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007Ex));
        EXPECT_EQ(c.grey, CMFCMenuImages::GetColor(CMFCMenuImages::ImageGray)) << c.what;
    }
    // Style and manager are static, so they would otherwise carry over into later tests of the
    // process.
    CMFCVisualManager::SetStyleResourceID(0);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager));
    CMFCMenuImages::ResetColors();
}

} // namespace
} // namespace libribbon
