/*
 * Wraps an MFC gallery button whose items are addressed by string ids. Most calls go straight to
 * the MFC element; pictures are first fitted to the current item size, and menu buttons are kept
 * as wrappers beside their elements.
 */
#include <libribbon/RibbonGallery.h>

#include <libribbon/RibbonButton.h>

#include "PreparedBitmap.h"

#include <memory>

namespace libribbon {

CRibbonGallery::CRibbonGallery(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonButtonImpl(ribbon, id, false,
                        [&] { return new CMFCRibbonGalleryEx(CommandIdOf(ribbon, id), id.c_str(), -1, -1); })
{
    GetMfcButton()->SetItemSize(32, 32);
}

bool CRibbonGallery::AddItem(const std::wstring& itemId, const std::wstring& group)
{
    return GetMfcButton()->AddItem(itemId, group);
}

bool CRibbonGallery::SetItemImage(const std::wstring& itemId, HBITMAP bitmap)
{
    // The fitted size is the one in force at this call, 32 x 32 unless SetItemSize changed it.
    return SetFittedImage(itemId, PrepareBitmap(bitmap, GetMfcButton()->GetItemSize()));
}

bool CRibbonGallery::SetItemImage(const std::wstring& itemId, const std::wstring& path)
{
    return SetFittedImage(itemId, PreparePictureFile(path, GetMfcButton()->GetItemSize()));
}

// Takes ownership of fitted and deletes it whether or not the item accepted it, so callers must
// not use the handle again. A null handle, from a picture that could not be prepared, returns
// false before the gallery is touched.
bool CRibbonGallery::SetFittedImage(const std::wstring& itemId, HBITMAP fitted)
{
    if (!fitted)
        return false;
    const bool set = GetMfcButton()->SetItemImage(itemId, fitted);
    ::DeleteObject(fitted);
    return set;
}

bool CRibbonGallery::SetItemToolTip(const std::wstring& itemId, const std::wstring& text)
{
    return GetMfcButton()->SetItemToolTip(itemId, text);
}

bool CRibbonGallery::RemoveItem(const std::wstring& itemId)
{
    return GetMfcButton()->RemoveItem(itemId);
}

std::wstring CRibbonGallery::GetSelectedItemId()
{
    return GetMfcButton()->GetSelectedItemId();
}

bool CRibbonGallery::SelectItem(const std::wstring& itemId)
{
    return GetMfcButton()->SelectItem(itemId);
}

void CRibbonGallery::SetButtonMode(bool buttonMode)
{
    GetMfcButton()->SetButtonMode(buttonMode);
}

void CRibbonGallery::SetItemSize(int width, int height)
{
    GetMfcButton()->SetItemSize(width, height);
}

IRibbonButton* CRibbonGallery::AddMenuButton(const std::wstring& id, const std::wstring& text, int index)
{
    auto button = std::make_unique<CRibbonButton>(GetRibbon(), id, false);
    button->SetText(text);
    CMFCRibbonButtonEx* element = button->GetMfcButton();
    const int at = SubItemIndex(index);
    // The wrapper was built with released false, so it gives up the element before the gallery
    // receives it.
    button->ReleaseElement();
    IRibbonButton* added = KeepSubControl(std::move(button));
    GetMfcButton()->AddSubItem(element, at, FALSE);
    return added;
}

} // namespace libribbon
