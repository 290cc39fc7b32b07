#pragma once

// A ribbon button: a large look (32 x 32 image, text below) or a small one
// (16 x 16 image, text beside), an optional list of sub-items that it owns
// (shown with a drop-down arrow), and the looks its bar gives it.

#include <mfc/ribbon_base_element.h>

class CMFCToolBarImages;

#include <memory>
#include <vector>

class CMFCRibbonButton : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonButton)
public:
    static constexpr int kLargeImage = 32;
    static constexpr int kSmallImage = 16;

    CMFCRibbonButton();
    /// Image indexes of the category's strips; -1 for none.
    CMFCRibbonButton(UINT id, LPCWSTR text, int smallImageIndex = -1, int largeImageIndex = -1,
                     BOOL alwaysShowDescription = FALSE);
    ~CMFCRibbonButton() override;

    int GetImageIndex(BOOL large) const { return large ? m_nLargeImageIndex : m_nSmallImageIndex; }
    void SetImageIndex(int index, BOOL large);
    BOOL HasLargeMode() const override { return m_nLargeImageIndex >= 0; }
    BOOL HasCompactMode() const override { return FALSE; }
    /// The size of the image of that look (0 x 0 without one).
    virtual CSize GetImageSize(BOOL large) const;

    /// The button takes ownership of the sub-item.
    void AddSubItem(CMFCRibbonBaseElement* item, int index = -1);
    int GetSubItemCount() const { return static_cast<int>(m_arSubItems.size()); }
    CMFCRibbonBaseElement* GetSubItem(int index) const;
    void RemoveAllSubItems() { m_arSubItems.clear(); }
    BOOL HasMenu() const { return !m_arSubItems.empty(); }

    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    /// Draws the picture of the image index from its category's list (for a
    /// copy, the original's); nothing when the list has no such picture.
    virtual void DrawImage(CDC* dc, const CRect& rect, BOOL large);
    /// The category list its pictures come from, null outside a category.
    CMFCToolBarImages* GetImageList(BOOL large) const;
    void CopyFrom(const CMFCRibbonBaseElement& source) override;

protected:
    /// The drop-down arrow, its tip centred below (x, y + 2); grey when disabled.
    void DrawArrow(CDC* dc, int x, int y) const;

    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    BOOL m_bAlwaysShowDescription = FALSE;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arSubItems;
};
