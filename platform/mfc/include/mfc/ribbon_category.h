#pragma once

// A category of a ribbon bar: one tab and its panels side by side. When the
// bar is too narrow the panels collapse to single buttons from the right. The
// category owns its panels; the bar owns the category.

#include <mfc/ribbon_panel.h>
#include <mfc/toolbar_images.h>

#include <win32/types.h>

#include <memory>
#include <vector>

class CMFCRibbonBar;

class CMFCRibbonCategory : public CObject {
    DECLARE_DYNCREATE(CMFCRibbonCategory)
public:
    CMFCRibbonCategory();
    ~CMFCRibbonCategory() override;

    CString GetName() const { return m_strName; }
    /// The text before a line feed is the tab's name, the text after it its key tip.
    virtual void SetName(LPCWSTR name);
    CString GetKeys() const { return m_strKeys; }
    CMFCRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    void SetParentRibbonBar(CMFCRibbonBar* bar) { m_pParentRibbonBar = bar; }
    CWnd* GetParentWnd() const;
    CSize GetImageSize(BOOL large) const { return large ? m_sizeLarge : m_sizeSmall; }
    void SetImageSizes(CSize small, CSize large);
    /// The pictures its elements name by their small and large image index.
    CMFCToolBarImages& GetSmallImages() { return m_SmallImages; }
    CMFCToolBarImages& GetLargeImages() { return m_LargeImages; }

    /// Appends a panel made from the class (CMFCRibbonPanel when null); null
    /// when the class makes no panel.
    CMFCRibbonPanel* AddPanel(LPCWSTR name, HICON icon = nullptr, CRuntimeClass* panelClass = nullptr);
    int GetPanelCount() const { return static_cast<int>(m_arPanels.size()); }
    CMFCRibbonPanel* GetPanel(int index) const;
    int GetPanelIndex(const CMFCRibbonPanel* panel) const;
    BOOL RemovePanel(int index, BOOL destroy = TRUE);

    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL visible) { m_bIsVisible = visible; }
    /// Shown elements; a minimised bar hides them and keeps the tab.
    BOOL IsElementsHidden() const { return m_bElementsHidden; }
    void ShowElements(BOOL show = TRUE) { m_bElementsHidden = !show; }

    const CRect& GetTabRect() const { return m_rectTab; }
    void SetTabRect(const CRect& rect) { m_rectTab = rect; }
    const CRect& GetRect() const { return m_rect; }
    /// Places the panels in `rect`, collapsing from the right as needed.
    virtual void RecalcLayout(CDC* dc, const CRect& rect);
    /// Keeps the tab in step after the panel list changed (the bar lays it out).
    virtual void UpdateTabElement();

    CMFCRibbonPanel* HitTestPanel(CPoint point) const;
    CMFCRibbonBaseElement* HitTestElement(CPoint point) const;
    CMFCRibbonBaseElement* GetHighlighted() const { return m_pHighlighted; }
    void SetHighlighted(CMFCRibbonBaseElement* element) { m_pHighlighted = element; }
    /// The mouse left the bar or a popup took over: nothing stays highlighted.
    virtual void OnCancelMode();
    virtual void OnDraw(CDC* dc);

protected:
    CString m_strName;
    CString m_strKeys;
    CMFCRibbonBar* m_pParentRibbonBar = nullptr;
    std::vector<std::unique_ptr<CMFCRibbonPanel>> m_arPanels;
    CMFCRibbonBaseElement* m_pHighlighted = nullptr;
    CSize m_sizeSmall{16, 16};
    CSize m_sizeLarge{32, 32};
    CMFCToolBarImages m_SmallImages;
    CMFCToolBarImages m_LargeImages;
    CRect m_rectTab;
    CRect m_rect;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bElementsHidden = FALSE;
};
