#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonControlImpl.h>

#include <mfc/ribbon_gallery.h>
#include <mfc/toolbar_images.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace libribbon {

/// The gallery's element: items named by string ids in named groups, each
/// group with its own picture strip. The model is the master: every change
/// rebuilds the class library's palette from it (groups in creation order,
/// then the tooltips). Model operations return false and change nothing when
/// no group holds the id (for AddItem: when one does).
class CMFCRibbonGalleryEx : public CMFCRibbonControlImpl<CMFCRibbonGallery>, public IDisableMfcControl {
    DECLARE_DYNCREATE(CMFCRibbonGalleryEx)
public:
    class CGroupImages {
    public:
        std::map<std::wstring, int> indexById;
        std::map<int, std::wstring> toolTipByIndex;
        std::wstring name;
        CMFCToolBarImages images;
    };

    CMFCRibbonGalleryEx();
    CMFCRibbonGalleryEx(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex);

    /// A new item with a blank picture of the item size.
    bool AddItem(const std::wstring& id, const std::wstring& group);
    /// A new item with the given picture; the palette is not rebuilt.
    bool AddItem(const std::wstring& id, const std::wstring& group, HBITMAP image);
    /// The picture is of the item size (the wrapper fits it).
    bool SetItemImage(const std::wstring& id, HBITMAP image);
    bool SetItemToolTip(const std::wstring& id, const std::wstring& text);
    /// Removing a group's last item removes the group.
    bool RemoveItem(const std::wstring& id);
    bool SelectItem(const std::wstring& id);
    /// Empty when nothing is selected.
    std::wstring GetSelectedItemId() const;
    void SetButtonMode(bool buttonMode);
    /// Takes effect for the pictures added afterwards.
    void SetItemSize(int width, int height) { itemSize_ = CSize(width, height); }
    const CSize& GetItemSize() const { return itemSize_; }
    int GetModelGroupCount() const { return static_cast<int>(groups_.size()); }
    /// The item's place in the palette; -1 when no group holds it.
    int GetGlobalIndex(const std::wstring& id) const;
    /// No repaint: the flag shows at the next paint.
    void SetDisabled(bool disabled) { m_bIsDisabled = disabled; }
    void Disable(bool disable) override { SetDisabled(disable); }
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }

    void SetText(LPCWSTR text) override;
    /// The gallery never shows a small picture with its text.
    BOOL HasIntermediateMode() const override { return FALSE; }
    /// A copy takes the disabled flag, the saved text and the palette, not the model.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    struct Group {
        std::wstring name;
        std::shared_ptr<CGroupImages> images;
    };
    struct Found {
        Group* group = nullptr;
        size_t groupIndex = 0;
        int localIndex = -1;
    };
    Found Find(const std::wstring& id) const;
    void Rebuild();

    std::vector<Group> groups_;
    std::wstring savedText_;
    CSize itemSize_{32, 32};
};

} // namespace libribbon
