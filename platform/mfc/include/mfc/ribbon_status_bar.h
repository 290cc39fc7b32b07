#pragma once

// The ribbon status bar at the bottom of a frame: ordinary elements from the
// left, extended elements from the right, each with its regular size. The bar
// owns the elements it is given. Text panes (CMFCRibbonStatusBarPane) show a
// text; other elements (the zoom slider) come from the ribbon.

#include <mfc/base_pane.h>
#include <mfc/ribbon_base_element.h>
#include <mfc/ribbon_element_tracker.h>

#include <memory>
#include <vector>

/// The size grip's style bit (this bar draws none).
constexpr DWORD SBARS_SIZEGRIP = 0x0100;

class CMFCRibbonStatusBarPane : public CMFCRibbonBaseElement {
    DECLARE_DYNAMIC(CMFCRibbonStatusBarPane)
public:
    CMFCRibbonStatusBarPane();
    /// `almostLargeText` sets the width the pane keeps whatever its text.
    CMFCRibbonStatusBarPane(UINT id, LPCWSTR text, BOOL isStatic = FALSE, HICON icon = nullptr,
                            LPCWSTR almostLargeText = nullptr);

    void SetAlmostLargeText(LPCWSTR text) { m_strAlmostLargeText = text; }
    BOOL IsStatic() const { return m_bIsStatic; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    /// A static pane only shows its text.
    void OnClick(CPoint point) override;

protected:
    CString m_strAlmostLargeText;
    BOOL m_bIsStatic = FALSE;
};

class CMFCRibbonStatusBar : public CBasePane {
    DECLARE_DYNAMIC(CMFCRibbonStatusBar)
public:
    static constexpr int kHeight = 23;

    CMFCRibbonStatusBar();
    ~CMFCRibbonStatusBar() override;

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR_ID);
    /// The bar takes ownership.
    void AddElement(CMFCRibbonBaseElement* element, LPCWSTR label, BOOL visible = TRUE);
    void AddExtendedElement(CMFCRibbonBaseElement* element, LPCWSTR label, BOOL visible = TRUE);
    void AddSeparator();
    void RemoveAll();
    int GetCount() const { return static_cast<int>(elements_.size()); }
    int GetExCount() const { return static_cast<int>(extended_.size()); }
    CMFCRibbonBaseElement* GetElement(int index) const;
    CMFCRibbonBaseElement* GetExElement(int index) const;
    /// The first element (ordinary or extended) with the id, or null.
    CMFCRibbonBaseElement* FindByID(UINT id) const;
    /// Places the elements; call it after changing texts that change sizes.
    void RecalcLayout();
    int CalcFixedExtent() override { return kHeight; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);

    static constexpr UINT AFX_IDW_STATUS_BAR_ID = 0xE801;

private:
    /// The visible element under the point, or null.
    CMFCRibbonBaseElement* HitTest(CPoint point) const;

    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> elements_;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> extended_;
    CMFCRibbonElementTracker tracker_;

    DECLARE_MESSAGE_MAP()
};
