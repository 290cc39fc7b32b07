/*
 * Checks a ribbon gallery from both sides: calls go through the IRibbonGallery interface, and
 * their effect is read back from the MFC element that holds the icons. Callers name items by
 * string id, while the element numbers icons from 0 across its groups, so many checks are about
 * the two staying in step when items are added, removed, selected or given pictures and tooltips.
 */
#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/IRibbonGallery.h>
#include <libribbon/MFCRibbonGalleryEx.h>
#include <libribbon/RibbonGallery.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::ElementOf;

class GalleryTest : public testing::RibbonFixture {
protected:
    void SetUp() override
    {
        RibbonFixture::SetUp();
        gallery = panel->GetControls()->AddGallery(L"styles");
        // A fatal failure in SetUp skips the test body, so no test runs with a null gallery.
        ASSERT_NE(nullptr, gallery);
        element = ElementOf<CMFCRibbonGalleryEx>(gallery);
    }
    IRibbonGallery* gallery = nullptr;
    CMFCRibbonGalleryEx* element = nullptr;
};

TEST_F(GalleryTest, ItemsAreFoundByNameAcrossGroups)
{
    EXPECT_TRUE(gallery->AddItem(L"a", L"G"));
    EXPECT_TRUE(gallery->AddItem(L"b", L"G"));
    EXPECT_TRUE(gallery->AddItem(L"c", L"H"));
    EXPECT_FALSE(gallery->AddItem(L"a", L"H")) << "an id lives in one group only";
    ASSERT_EQ(2, element->GetGroupCount());
    EXPECT_EQ(CString(L"G"), element->GetGroupName(0));
    EXPECT_EQ(3, element->GetIconCount());
    // The index runs on across groups: a and b take 0 and 1 in G, so c in H is 2.
    EXPECT_EQ(2, element->GetGlobalIndex(L"c"));

    EXPECT_EQ(L"", gallery->GetSelectedItemId());
    EXPECT_FALSE(gallery->SelectItem(L"none"));
    EXPECT_TRUE(gallery->SelectItem(L"c"));
    EXPECT_EQ(2, element->GetSelectedItem());
    EXPECT_EQ(L"c", gallery->GetSelectedItemId());

    std::vector<std::wstring> fired;
    gallery->Subscribe(
        [&](IRibbonControl&, RibbonControlEvent event) {
            // The selection is read inside the callback, so 4:b also proves that it has changed by
            // the time subscribers are told.
            fired.push_back(std::to_wstring(event) + L":" + gallery->GetSelectedItemId());
        },
        0);
    element->OnShowPopupMenu();
    element->OnClickPaletteIcon(1);
    EXPECT_EQ(std::vector<std::wstring>{L"4:b"}, fired);
}

TEST_F(GalleryTest, RemovingAnItemKeepsTheOthersTooltipsAndALastItemTakesItsGroup)
{
    gallery->AddItem(L"a", L"G");
    gallery->AddItem(L"b", L"G");
    gallery->AddItem(L"c", L"H");
    EXPECT_TRUE(gallery->SetItemToolTip(L"b", L"Bold"));
    EXPECT_FALSE(gallery->SetItemToolTip(L"x", L"None"));
    EXPECT_EQ(CString(L"Bold"), element->GetItemToolTip(1));
    EXPECT_EQ(CString(), element->GetItemToolTip(0)) << "items without a tooltip show none";

    EXPECT_TRUE(gallery->RemoveItem(L"a"));
    // b moves from index 1 to 0, and its tooltip has to move with it.
    EXPECT_EQ(0, element->GetGlobalIndex(L"b"));
    EXPECT_EQ(CString(L"Bold"), element->GetItemToolTip(0));
    EXPECT_TRUE(gallery->SelectItem(L"b"));
    EXPECT_EQ(0, element->GetSelectedItem());

    EXPECT_TRUE(gallery->RemoveItem(L"b"));
    ASSERT_EQ(1, element->GetGroupCount()) << "G went with its last item";
    EXPECT_EQ(CString(L"H"), element->GetGroupName(0));
    EXPECT_EQ(0, element->GetGlobalIndex(L"c"));
    EXPECT_FALSE(gallery->RemoveItem(L"b"));
}

TEST_F(GalleryTest, PicturesOfOtherSizesAreCroppedOrCentredNotScaled)
{
    gallery->AddItem(L"big", L"G");
    gallery->AddItem(L"small", L"G");
    HBITMAP big = testing::MakeCoordinates24(48);
    HBITMAP small = testing::MakeDisc(16, RGB(255, 0, 0));
    EXPECT_TRUE(gallery->SetItemImage(L"big", big));
    EXPECT_TRUE(gallery->SetItemImage(L"small", small));
    EXPECT_FALSE(gallery->SetItemImage(L"none", small));
    ::DeleteObject(big);
    ::DeleteObject(small);

    const std::vector<std::uint32_t> cropped = element->GetImages().GetPixels(0);
    ASSERT_EQ(32u * 32u, cropped.size());
    // Half of the surplus, (48 - 32) / 2 = 8, is cut from each side.
    EXPECT_EQ(0xFF800808u, cropped[0]) << "the central 32 x 32 of 48 x 48 starts at (8, 8)";
    const std::vector<std::uint32_t> centred = element->GetImages().GetPixels(1);
    EXPECT_EQ(0u, centred[0]) << "transparent around the 16 x 16 picture";
    // Rows follow each other, so 16 * 32 + 16 is the pixel (16, 16); the small picture covers 8 to
    // 23 both ways.
    EXPECT_EQ(0xFFFF0000u, centred[16 * 32 + 16]);

    EXPECT_FALSE(gallery->SetItemImage(L"big", std::wstring(L"Z:\\no\\such\\picture.png")));
    EXPECT_EQ(0xFF800808u, element->GetImages().GetPixels(0)[0]) << "a failed load changes nothing";
}

TEST_F(GalleryTest, ACopyShowsThePaletteButHasNoModel)
{
    gallery->AddItem(L"a", L"G");
    gallery->SetItemToolTip(L"a", L"Plain");
    gallery->Enable(false);
    CMFCRibbonGalleryEx copy;
    copy.CopyFrom(*element);
    EXPECT_EQ(1, copy.GetIconCount());
    EXPECT_EQ(CString(L"Plain"), copy.GetItemToolTip(0));
    EXPECT_TRUE(copy.IsDisabled());
    // The copy takes icons, tooltips and the disabled flag, but ids stay with the original's
    // model, so a lookup by id finds nothing.
    EXPECT_EQ(-1, copy.GetGlobalIndex(L"a"));
}

TEST_F(GalleryTest, ABlankItemHasTheCurrentItemSize)
{
    // The blank picture is made at the size in force when the item is added: 48 * 48 = 2304 pixels
    // here instead of the usual 32 * 32 = 1024.
    gallery->SetItemSize(48, 48);
    EXPECT_TRUE(gallery->AddItem(L"a", L"G"));
    EXPECT_EQ(48u * 48u, element->GetImages().GetPixels(0).size());
}

TEST_F(GalleryTest, TheDisabledFlagSurvivesUpdatePassesAndOtherOperationsThrow)
{
    gallery->Enable(false);
    EXPECT_FALSE(gallery->IsEnabled());
    UpdatePass();
    EXPECT_FALSE(gallery->IsEnabled());
    EXPECT_THROW(gallery->IsChecked(), std::logic_error);
    EXPECT_THROW(gallery->AddSubButton(L"x", L"X", 0), std::logic_error);

    auto* control = dynamic_cast<CRibbonGallery*>(gallery);
    control->AddMenuButton(L"more", L"More styles", -1);
    // Positions -1 and -5 both append: First ends up behind more, at index 1.
    control->AddMenuButton(L"first", L"First", -5);
    ASSERT_EQ(2, element->GetSubItemCount());
    EXPECT_STREQ(L"First", element->GetSubItem(1)->GetText());
    EXPECT_EQ(L"more", gallery->GetSubControl(0)->GetId());
}

} // namespace
} // namespace libribbon
