#pragma once

// A ribbon button: a large look (32 x 32 image, text below) or a small one
// (16 x 16 image, text beside), an optional list of sub-items that it owns
// (shown with a drop-down arrow), and the looks its bar gives it.

#include <mfc/ribbon_base_element.h>

#include <win32/icon.h>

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
    /// Icons in place of the category's strips: `icon` is the large picture
    /// when it is 32 pixels wide or more, and the small one unless
    /// `smallIcon` is given. With `autoDestroyIcon` the button destroys them.
    CMFCRibbonButton(UINT id, LPCWSTR text, HICON icon, BOOL alwaysShowDescription = FALSE, HICON smallIcon = nullptr,
                     BOOL autoDestroyIcon = FALSE, BOOL alphaBlendIcon = FALSE);
    ~CMFCRibbonButton() override;

    int GetImageIndex(BOOL large) const { return large ? m_nLargeImageIndex : m_nSmallImageIndex; }
    void SetImageIndex(int index, BOOL large);
    BOOL HasLargeMode() const override { return m_nLargeImageIndex >= 0 || LargeIcon(); }
    BOOL HasCompactMode() const override { return FALSE; }
    BOOL HasIntermediateMode() const override { return !m_strText.IsEmpty(); }
    CSize GetImageSize(BOOL large) const override;
    /// The description shows beside a large button's text too.
    void SetAlwaysShowDescription(BOOL show = TRUE) { m_bAlwaysShowDescription = show; }
    BOOL IsAlwaysShowDescription() const { return m_bAlwaysShowDescription; }

    /// The button takes ownership of the sub-item.
    void AddSubItem(CMFCRibbonBaseElement* item, int index = -1);
    int GetSubItemCount() const { return static_cast<int>(m_arSubItems.size()); }
    CMFCRibbonBaseElement* GetSubItem(int index) const;
    void RemoveAllSubItems() { m_arSubItems.clear(); }
    /// Whether the button drops a list down (an arrow is drawn).
    virtual BOOL HasMenu() const { return !m_arSubItems.empty(); }
    /// The button part runs the command; without it the whole button drops
    /// its list down.
    BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }
    void SetDefaultCommand(BOOL defaultCommand) { m_bIsDefaultCommand = defaultCommand; }
    /// Whether the point lies on the part that drops the list down.
    BOOL IsMenuAreaHit(CPoint point) const;
    /// A click on the drop-down part (or anywhere, without a default command)
    /// opens the list; elsewhere it sends the command.
    void OnClick(CPoint point) override;

    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    /// Draws the button's icon, or else the picture of the image index from its
    /// category's list (for a copy, the original's); nothing when the list has
    /// no such picture.
    virtual void DrawImage(CDC* dc, const CRect& rect, BOOL large);
    /// The category list its pictures come from, null outside a category.
    CMFCToolBarImages* GetImageList(BOOL large) const;
    void CopyFrom(const CMFCRibbonBaseElement& source) override;

protected:
    HICON LargeIcon() const;
    HICON SmallIcon() const { return m_hIconSmall ? m_hIconSmall : m_hIcon; }
    /// The drop-down arrow, its tip centred below (x, y + 2); grey when disabled.
    void DrawArrow(CDC* dc, int x, int y) const;

    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    BOOL m_bAlwaysShowDescription = FALSE;
    BOOL m_bIsDefaultCommand = TRUE;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arSubItems;
    HICON m_hIcon = nullptr;
    HICON m_hIconSmall = nullptr;
    BOOL m_bAutoDestroyIcon = FALSE;
};
