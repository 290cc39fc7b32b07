#pragma once

#include <libribbon/IRibbonGallery.h>
#include <libribbon/MFCRibbonGalleryEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// A gallery of 32 x 32 items (until SetItemSize) with command buttons below
/// its palette; its command fires event 4.
class CRibbonGallery : public IRibbonButtonImpl<IControlEx<IRibbonGallery>, CMFCRibbonGalleryEx> {
public:
    CRibbonGallery(IRibbonEx& ribbon, const std::wstring& id);

    bool AddItem(const std::wstring& itemId, const std::wstring& group) override;
    bool SetItemImage(const std::wstring& itemId, HBITMAP bitmap) override;
    bool SetItemImage(const std::wstring& itemId, const std::wstring& path) override;
    bool SetItemToolTip(const std::wstring& itemId, const std::wstring& text) override;
    bool RemoveItem(const std::wstring& itemId) override;
    std::wstring GetSelectedItemId() override;
    bool SelectItem(const std::wstring& itemId) override;
    void SetButtonMode(bool buttonMode) override;
    void SetItemSize(int width, int height) override;

    /// A command button below the palette; index out of range appends.
    IRibbonButton* AddMenuButton(const std::wstring& id, const std::wstring& text, int index);

    void SetAlwaysShowDescription(bool show) override { GetMfcButton()->SetAlwaysShowDescription(show); }

    void FireCommand() override { Fire(RibbonControlEventGallery); }

private:
    /// Gives the item a picture already fitted to the item size, then deletes it.
    bool SetFittedImage(const std::wstring& itemId, HBITMAP fitted);
};

} // namespace libribbon
