#pragma once

// The ribbon bar at the top of a frame: a row of tabs, one per visible
// category, and the active category's panels below them. The pointer
// highlights the panel and the element under it; a click on a tab activates
// its category, a click on an element sends its command to the frame. The
// bar owns its categories.

#include <mfc/base_pane.h>
#include <mfc/doc_view_types.h>
#include <mfc/ribbon_category.h>

#include <memory>
#include <vector>

constexpr UINT AFX_IDW_RIBBON_BAR = 0xE806;

class CMFCRibbonBar : public CBasePane {
    DECLARE_DYNAMIC(CMFCRibbonBar)
public:
    static constexpr int kTabHeight = 24;
    static constexpr int kCategoryHeight = 94;
    /// Hide state of a minimised bar that shows only its tabs.
    static constexpr int AFX_RIBBONBAR_HIDE_ELEMENTS = 1;

    explicit CMFCRibbonBar(BOOL replaceFrameCaption = TRUE);
    ~CMFCRibbonBar() override;

    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_RIBBON_BAR);

    /// The category is made from the class (CMFCRibbonCategory when null) and
    /// inserted at `insertAt` (appended when negative or past the end).
    CMFCRibbonCategory* AddCategory(LPCWSTR name, UINT smallImagesId, UINT largeImagesId,
                                    CSize smallImageSize = CSize(16, 16), CSize largeImageSize = CSize(32, 32),
                                    int insertAt = -1, CRuntimeClass* categoryClass = nullptr);
    int GetCategoryCount() const { return static_cast<int>(m_arCategories.size()); }
    int GetVisibleCategoryCount() const;
    CMFCRibbonCategory* GetCategory(int index) const;
    int GetCategoryIndex(const CMFCRibbonCategory* category) const;
    virtual void ShowCategory(int index, BOOL show = TRUE);
    CMFCRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    /// `forceRestore` opens the category of a minimised bar.
    virtual BOOL SetActiveCategory(CMFCRibbonCategory* category, BOOL forceRestore = FALSE);

    /// 0 shown, AFX_RIBBONBAR_HIDE_ELEMENTS while minimised.
    int GetHideFlags() const { return m_dwHideFlags; }
    void SetHideFlags(int flags) { m_dwHideFlags = flags; }

    /// Places tabs, panels and elements anew and repaints.
    virtual void RecalcLayout();
    /// Lays the bar out again and has its frame place its panes anew.
    virtual void ForceRecalcLayout();
    int CalcFixedExtent() override;
    /// The update pass over every element of every category.
    virtual void UpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    /// The element under the point, or null (of the active category).
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    /// The pointer entered or left an element (null for none).
    void SetHighlightedElement(CMFCRibbonBaseElement* element);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseLeave();
    /// Nothing stays pressed or highlighted (the pointer left, a popup opened).
    void OnCancelMode();

protected:
    std::vector<std::unique_ptr<CMFCRibbonCategory>> m_arCategories;
    CMFCRibbonCategory* m_pActiveCategory = nullptr;
    CMFCRibbonBaseElement* m_pPressed = nullptr;
    CMFCRibbonCategory* m_pHighlightedTab = nullptr;
    BOOL m_bReplaceFrameCaption = TRUE;
    int m_dwHideFlags = 0;
    BOOL m_bTracking = FALSE;

    DECLARE_MESSAGE_MAP()
};
