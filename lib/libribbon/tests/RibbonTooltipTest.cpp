#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/MFCRibbonTooltip.h>

#include <win32/clock.h>
#include <win32/surface.h>

#include <memory>

namespace libribbon {
namespace {

using testing::MakeDisc;

class RibbonTooltipTest : public testing::RibbonFixture {
protected:
    /// Rests the pointer on the control's element until its tip would show.
    CMFCRibbonTooltip* Hover(IRibbonControl* control)
    {
        win32::PumpUntilIdle();
        CMFCRibbonBar& bar = *frame->ribbon.GetMfcRibbonBar();
        CPoint at = dynamic_cast<IRibbonButtonEx*>(control)->GetMfcElement()->GetRect().CenterPoint();
        CPoint screen = at;
        bar.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageW(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        win32::AdvanceAndPump(clock, 1000);
        return dynamic_cast<CMFCRibbonTooltip*>(bar.GetToolTip());
    }

    win32::ManualClock clock;
    win32::ScopedClock scopedClock{clock};
};

TEST_F(RibbonTooltipTest, PlacementsAreStoredShiftedByOne)
{
    IRibbonButton* button = panel->GetControls()->AddButton(L"record");
    auto* extras = dynamic_cast<CMFCTooltipControl*>(dynamic_cast<IRibbonButtonEx*>(button)->GetMfcElement());
    ASSERT_NE(nullptr, extras);
    struct Case {
        int given, stored, read;
    } cases[] = {{0, 1, 0}, {1, 2, 1}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        button->SetToolTipImagePlacement(c.given);
        EXPECT_EQ(c.stored, extras->GetPlacement()) << c.given;
        EXPECT_EQ(c.read, button->GetToolTipImagePlacement()) << c.given;
    }
}

TEST_F(RibbonTooltipTest, TheControlKeepsItsOwnCopyOfThePicture)
{
    IRibbonButton* button = panel->GetControls()->AddButton(L"record");
    EXPECT_EQ(nullptr, button->GetToolTipImage());
    HBITMAP picture = MakeDisc(48, RGB(200, 40, 40));
    button->SetToolTipImage(picture);
    HBITMAP copy = button->GetToolTipImage();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(picture, copy);
    EXPECT_TRUE(::DeleteObject(picture)) << "the caller's bitmap stays the caller's";
    EXPECT_EQ(testing::ReadPixels(copy, 48, 48)[24 * 48 + 24], 0xFFC82828u);
    button->ResetToolTipImage();
    EXPECT_EQ(nullptr, button->GetToolTipImage());
}

TEST_F(RibbonTooltipTest, TheTipShowsTheElementsTextDescriptionAndPicture)
{
    IRibbonButton* record = panel->GetControls()->AddButton(L"record");
    record->SetText(L"Record");
    record->SetToolTipText(L"Record narration");
    record->SetDescription(L"Records audio for the current slide while the slide show runs.");
    HBITMAP picture = MakeDisc(120, RGB(200, 40, 40));
    record->SetToolTipImage(picture);
    ::DeleteObject(picture);
    record->SetToolTipImagePlacement(1);
    IRibbonButton* plain = panel->GetControls()->AddButton(L"plain");

    CMFCRibbonTooltip* tip = Hover(record);
    ASSERT_NE(nullptr, tip) << "the ribbon made its tips of its own class";
    EXPECT_TRUE(tip->IsWindowVisible());
    CString text;
    tip->GetWindowText(text);
    EXPECT_STREQ(L"Record narration", text);
    EXPECT_EQ(CSize(120, 120), tip->GetIconSize());
    CRect window;
    tip->GetWindowRect(&window);
    EXPECT_GT(window.Height(), 120 + 3 * 14) << "the picture on top, the label and a description below";
    EXPECT_LE(window.Width(), 120 + 2 * 6 + 2) << "a picture wider than 32 on top: the description wraps at its width";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-tooltip.png"));

    tip = Hover(plain);
    tip->GetWindowText(text);
    EXPECT_STREQ(L"plain", text) << "an element without a tooltip text shows its own text";
    EXPECT_EQ(CSize(0, 0), tip->GetIconSize());
}

} // namespace
} // namespace libribbon
