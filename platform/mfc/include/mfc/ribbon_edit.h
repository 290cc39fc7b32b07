#pragma once

// A labelled text field of a panel: the label (and a small image) on the left,
// then an edit window of the given width. The edit window is a child of the
// bar, made when the bar first places the element; until then, and for
// derived elements without one, the element keeps and draws the text itself.

#include <mfc/ribbon_button.h>

class CMFCRibbonEdit : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonEdit)
public:
    static constexpr int kDefaultWidth = 100;

    CMFCRibbonEdit();
    /// width -1 takes the default width.
    CMFCRibbonEdit(UINT id, int width, LPCWSTR label = nullptr, int imageIndex = -1);
    ~CMFCRibbonEdit() override;

    int GetWidth() const { return m_nWidth; }
    CString GetEditText() const;
    virtual void SetEditText(CString text);
    /// The edit window; null before the bar placed the element or without one.
    HWND GetEditWnd() const { return m_hWndEdit; }
    BOOL HasEditBox() const { return m_bHasEditBox; }

    /// The update pass enables or disables the edit window through it.
    virtual void OnEnable(BOOL enable);

    CSize GetRegularSize(CDC* dc) override;
    void SetRect(const CRect& rect) override;
    void OnDraw(CDC* dc) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;
    /// Clicks go to the edit window.
    void OnClick(CPoint) override {}

protected:
    /// The field's rectangle: the element less its label.
    CRect GetFieldRect() const;
    /// The label's width in this DC (0 without a label).
    int GetLabelWidth(CDC* dc) const;

    int m_nWidth = kDefaultWidth;
    BOOL m_bHasEditBox = TRUE;
    CString m_strEdit;
    HWND m_hWndEdit = nullptr;
    int m_nLabelWidth = 0;
};
