/*
 * Checks ribbon combo boxes and font combo boxes: previews and picks in the open list, item
 * editing, the enabled state, font filtering and copying. Most tests change the combo through its
 * public interface and compare with the MFC element that ElementOf returns. The mouse tests send
 * messages to the window that holds the capture while the list is open. The font source is static
 * and shared by all font combos, so TearDown resets it.
 */
#include "RibbonFrame.h"

#include <libribbon/IRibbonComboBox.h>
#include <libribbon/MFCRibbonComboBoxEx.h>
#include <libribbon/MFCRibbonFontComboBoxEx.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>
#include <mfc/wnd_dc.h>

#include <win32/surface.h>

#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::ElementOf;

class ComboBoxTest : public testing::RibbonFixture {
protected:
    // Runs after a failed assertion too, so test fonts never leak into a later test. The test of
    // the installed fonts depends on that.
    void TearDown() override
    {
        CMFCRibbonFontComboBox::SetFontSource(nullptr);
        RibbonFixture::TearDown();
    }
    std::vector<std::wstring> Items(IRibbonComboBox* combo)
    {
        std::vector<std::wstring> items;
        std::wstring text;
        // GetItem returns false past the last index, which ends the walk without asking for a
        // count.
        for (int i = 0; combo->GetItem(i, text); ++i)
            items.push_back(text);
        return items;
    }
};

TEST_F(ComboBoxTest, HoveringPreviewsEachNewItemOnceAndAPickChoosesIt)
{
    IRibbonComboBox* combo = panel->GetControls()->AddComboBox(L"zoom", L"Zoom", false, 80);
    ASSERT_NE(nullptr, combo);
    for (const wchar_t* item : {L"50%", L"100%", L"200%"})
        combo->AddItem(item);
    EXPECT_EQ(L"", combo->GetHighlightedItemText());
    std::vector<std::wstring> seen;
    combo->Subscribe(
        [&](IRibbonControl&, RibbonControlEvent event) {
            // Writes the item text during a preview and the selected index otherwise: "8:50%" is a
            // preview, "3:1" the pick of item 1.
            seen.push_back(std::to_wstring(event) + L":" +
                           (combo->IsHighlightNotification() ? combo->GetHighlightedItemText()
                                                             : std::to_wstring(combo->GetCurSel())));
        },
        0);
    auto* element = ElementOf<CMFCRibbonComboBoxEx>(combo);
    win32::PumpUntilIdle();
    ClickAt(element->GetRect().CenterPoint());
    ASSERT_TRUE(element->IsPopupShown());
    // The open list holds the mouse; its rows are 20 pixels high from y = 2.
    HWND list = GetCapture();
    ASSERT_NE(nullptr, list);
    // Row 0 covers y = 2 to 21, so the moves to y = 8 and y = 10 give a single event. Row 1 covers
    // 22 to 41, so y = 30 previews and then picks "100%".
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(10, 8));
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(12, 10));
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(10, 30));
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 30));
    SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, 30));
    win32::PumpUntilIdle();
    EXPECT_FALSE(element->IsPopupShown());
    EXPECT_EQ((std::vector<std::wstring>{L"8:50%", L"8:100%", L"3:1"}), seen);
    EXPECT_EQ(L"100%", combo->GetEditText());
    EXPECT_EQ(L"100%", combo->GetHighlightedItemText()) << "the last reported item stays";
}

TEST_F(ComboBoxTest, InsertingKeepsTheDataValuesWithTheirItems)
{
    IRibbonComboBox* combo = panel->GetControls()->AddComboBox(L"zoom", L"Zoom", true, -1);
    auto* element = ElementOf<CMFCRibbonComboBoxEx>(combo);
    element->AddItem(L"a", 10);
    element->AddItem(L"b", 20);
    element->AddItem(L"c", 30);
    // An index of -1 stands for the current selection. There is none yet, so nothing is inserted.
    EXPECT_FALSE(combo->InsertItem(L"none", -1)) << "no selection";
    // The new item goes behind the given index: 0 puts x after a. Index 7 is past the end of the
    // four items and appends.
    EXPECT_TRUE(combo->InsertItem(L"x", 0));
    EXPECT_TRUE(combo->InsertItem(L"end", 7));
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"x", L"b", L"c", L"end"}), Items(combo));
    // The item b moved from index 1 to 2 and took its 20 along; x, now at 1, starts with 0.
    EXPECT_EQ(20u, element->GetItemData(2));
    EXPECT_EQ(0u, element->GetItemData(1));

    EXPECT_TRUE(combo->SelectItem(3));
    // Here -1 resolves to the selected index 3. Only the list entry changes, so code that needs
    // the new text in the edit field must set it separately.
    combo->SetItemText(-1, L"C");
    EXPECT_EQ(L"c", combo->GetEditText()) << "the edit text is not refreshed";
    std::wstring text;
    EXPECT_TRUE(combo->GetItem(3, text));
    EXPECT_EQ(L"C", text);
    EXPECT_FALSE(combo->GetItem(9, text));
    EXPECT_EQ(L"", text);
    EXPECT_FALSE(combo->DeleteItem(9));
    EXPECT_TRUE(combo->DeleteItem(0));
    combo->RemoveAllItems();
    EXPECT_EQ(0, combo->GetCount());
    EXPECT_EQ(-1, combo->GetCurSel());
    EXPECT_EQ(L"", combo->GetEditText());
}

TEST_F(ComboBoxTest, TheApplicationAloneEnablesTheComboAndItsEditWindow)
{
    IRibbonComboBox* combo = panel->GetControls()->AddComboBox(L"zoom", L"Zoom", true, -1);
    auto* element = ElementOf<CMFCRibbonComboBoxEx>(combo);
    win32::PumpUntilIdle();
    // The edit window is looked up only after the pump, and must exist before its enabled state
    // can be compared.
    ASSERT_NE(nullptr, element->GetEditWnd());
    combo->Enable(false);
    // The pass hands the combo's state on to the edit window. The second pass below makes sure
    // that repeating it does not enable the combo again.
    UpdatePass();
    EXPECT_FALSE(IsWindowEnabled(element->GetEditWnd()));
    UpdatePass();
    EXPECT_FALSE(combo->IsEnabled());
    combo->Enable(true);
    UpdatePass();
    EXPECT_TRUE(combo->IsEnabled()) << "no update handler greys it";
    EXPECT_TRUE(IsWindowEnabled(element->GetEditWnd()));
}

// The order of the entries matters. Names with @ are dropped only while they lead the list, so the
// first two go and "@Later", behind "Sans", stays. "Fixed Bitmap" is the one entry that is not
// TrueType. Two of the five remain.
std::vector<CMFCFontInfo> TestFonts()
{
    return {
        CMFCFontInfo(L"@Vertical", L"", DEFAULT_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE),
        CMFCFontInfo(L"@Vertical Two", L"", DEFAULT_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE),
        CMFCFontInfo(L"Fixed Bitmap", L"", DEFAULT_CHARSET, FIXED_PITCH, RASTER_FONTTYPE),
        CMFCFontInfo(L"Sans", L"Cyrillic", DEFAULT_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE),
        CMFCFontInfo(L"@Later", L"", DEFAULT_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE),
    };
}

TEST_F(ComboBoxTest, TheFontListHoldsTrueTypeFontsWithoutTheVerticalOnesInFront)
{
    // Set before the combo is added, so that its list is built from the test fonts.
    CMFCRibbonFontComboBox::SetFontSource(&TestFonts);
    IRibbonComboBox* fonts = panel->GetControls()->AddFontComboBox(L"font");
    ASSERT_NE(nullptr, fonts);
    EXPECT_EQ((std::vector<std::wstring>{L"Sans (Cyrillic)", L"@Later"}), Items(fonts));
    auto* element = ElementOf<CMFCRibbonFontComboBoxEx>(fonts);
    EXPECT_EQ(CString(L"Sans"), element->GetFontDesc(0)->m_strName);
    EXPECT_TRUE(CMFCRibbonFontComboBox::m_bDrawUsingFont);

    // The plain combo operations work on the font list too.
    EXPECT_TRUE(fonts->InsertItem(L"Own", 0));
    // A plainly inserted item has no font description, so code that walks the list must expect
    // null here.
    EXPECT_EQ(nullptr, element->GetFontDesc(1));
    win32::PumpUntilIdle();
    ClickAt(element->GetRect().CenterPoint());
    ASSERT_TRUE(element->IsPopupShown());
    // At y = 30 the pointer is on row 1, the inserted item.
    SendMessageW(GetCapture(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 30));
    win32::PumpUntilIdle();
    EXPECT_EQ(L"Own", fonts->GetHighlightedItemText()) << "the item without a description";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-font-list.png"));
    SendMessageW(GetCapture(), WM_KEYDOWN, VK_ESCAPE, 0);
    win32::PumpUntilIdle();
    EXPECT_FALSE(element->IsPopupShown());

    fonts->Enable(false);
    EXPECT_FALSE(fonts->IsEnabled());

    // An item without a font description is drawn in the default font.
    CClientDC screen(frame);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 120, 60);
    CBitmap* old = dc.SelectObject(&bitmap);
    // Draws every item once, with row 1, the one without a description, in the selected state.
    for (int i = 0; i < fonts->GetCount(); ++i)
        element->OnDrawDropListItem(&dc, i, CRect(0, i * 20, 120, i * 20 + 20), i == 1);
    // The bitmap is declared after the DC and destroyed before it, so it has to be selected out
    // first: GDI does not delete a bitmap that a DC still holds.
    dc.SelectObject(old);
}

TEST_F(ComboBoxTest, ACopyShowsTheItemsAndTheEnabledStateOfItsSource)
{
    IRibbonComboBox* combo = panel->GetControls()->AddComboBox(L"zoom", L"Zoom", false, 60);
    combo->AddItem(L"50%");
    combo->AddItem(L"100%");
    combo->SelectItem(1);
    combo->Enable(false);
    CMFCRibbonComboBoxEx copy;
    copy.CopyFrom(*ElementOf<CMFCRibbonComboBoxEx>(combo));
    EXPECT_EQ(2, copy.GetCount());
    EXPECT_EQ(1, copy.GetCurSel());
    EXPECT_EQ(CString(L"100%"), copy.GetEditText());
    EXPECT_TRUE(copy.IsDisabled());

    CMFCRibbonFontComboBox::SetFontSource(&TestFonts);
    IRibbonComboBox* fonts = panel->GetControls()->AddFontComboBox(L"font");
    {
        // The inner scope destroys the copy before the source's description is read again below.
        // With shared descriptions that read would hit freed memory.
        CMFCRibbonFontComboBoxEx fontCopy;
        fontCopy.CopyFrom(*ElementOf<CMFCRibbonFontComboBoxEx>(fonts));
        ASSERT_NE(nullptr, fontCopy.GetFontDesc(0));
        EXPECT_NE(ElementOf<CMFCRibbonFontComboBoxEx>(fonts)->GetFontDesc(0), fontCopy.GetFontDesc(0))
            << "each list owns its descriptions";
    }
    EXPECT_EQ(CString(L"Sans"), ElementOf<CMFCRibbonFontComboBoxEx>(fonts)->GetFontDesc(0)->m_strName);
}

TEST_F(ComboBoxTest, TheInstalledFontsComeFromFontconfig)
{
    IRibbonComboBox* fonts = panel->GetControls()->AddFontComboBox(L"font");
    // The result depends on the machine, so the test asks only for a list that is not empty.
    EXPECT_GT(fonts->GetCount(), 0) << "the project installs at least one TrueType font";
}

} // namespace
} // namespace libribbon
