#include <libribbon/ButtonImage.h>

#include "PreparedBitmap.h"

#include <libribbon/MFCRibbonBarEx.h>

#include <mfc/ribbon_button.h>
#include <mfc/ribbon_category.h>

namespace libribbon {

namespace {

CSize ImageSize(bool large)
{
    return large ? CSize(32, 32) : CSize(16, 16);
}

/// Owns a prepared bitmap for the length of one call.
struct BitmapHolder {
    HBITMAP bitmap;
    ~BitmapHolder()
    {
        if (bitmap)
            ::DeleteObject(bitmap);
    }
};

} // namespace

BOOL SetElementImage(CMFCRibbonButton& element, HBITMAP bitmap, bool large)
{
    CMFCRibbonPanel* panel = element.GetParentPanel();
    CMFCRibbonCategory* category = panel ? panel->GetParentCategory() : nullptr;
    if (!category || !bitmap)
        return FALSE;
    CMFCToolBarImages& images = large ? category->GetLargeImages() : category->GetSmallImages();
    const int index = element.GetImageIndex(large);
    if (index < 0) {
        int added = images.AddImage(bitmap, TRUE);
        if (added == 0)
            added = images.AddImage(bitmap, TRUE);
        if (added < 0)
            return FALSE;
        element.SetImageIndex(added, large);
    } else if (!images.UpdateImage(index, bitmap)) {
        return FALSE;
    } else {
        element.Redraw();
    }
    if (auto* bar = dynamic_cast<CMFCRibbonBarEx*>(category->GetParentRibbonBar()))
        bar->PostRecalcLayout();
    return TRUE;
}

bool SetButtonImage(CMFCRibbonButton& element, HBITMAP bitmap, bool large)
{
    BitmapHolder prepared{PrepareBitmap(bitmap, ImageSize(large))};
    return prepared.bitmap && SetElementImage(element, prepared.bitmap, large);
}

bool SetButtonImage(CMFCRibbonButton& element, const std::wstring& path, bool large)
{
    BitmapHolder prepared{PreparePictureFile(path, ImageSize(large))};
    return prepared.bitmap && SetElementImage(element, prepared.bitmap, large);
}

void AddToQuickAccess(CMFCRibbonBar& bar, unsigned commandId)
{
    CList<UINT, UINT> commands(10);
    bar.GetQuickAccessCommands(commands);
    commands.AddTail(commandId);
    bar.SetQuickAccessCommands(commands, TRUE);
}

} // namespace libribbon
