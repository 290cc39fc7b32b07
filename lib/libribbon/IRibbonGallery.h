#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButton.h>

#include <win32/gdi.h>

#include <string>

namespace libribbon {

/// A palette of pictures in named groups, its items named by string ids; a
/// click on an item fires event 4 (GetSelectedItemId tells which).
class IRibbonGallery : public IRibbonButton {
public:
    /// A new item with a blank picture; false when the id exists.
    virtual bool AddItem(const std::wstring& itemId, const std::wstring& group) = 0;
    /// The picture is centred on the item size, cropped when larger, never
    /// scaled; the caller keeps its bitmap.
    virtual bool SetItemImage(const std::wstring& itemId, HBITMAP bitmap) = 0;
    /// False when the file cannot be loaded.
    virtual bool SetItemImage(const std::wstring& itemId, const std::wstring& path) = 0;
    virtual bool SetItemToolTip(const std::wstring& itemId, const std::wstring& text) = 0;
    virtual bool RemoveItem(const std::wstring& itemId) = 0;
    /// Empty when nothing is selected.
    virtual std::wstring GetSelectedItemId() = 0;
    virtual bool SelectItem(const std::wstring& itemId) = 0;
    /// The palette opens from a button instead of showing in the panel.
    virtual void SetButtonMode(bool buttonMode) = 0;
    /// Set it before adding items.
    virtual void SetItemSize(int width, int height) = 0;
};

} // namespace libribbon
