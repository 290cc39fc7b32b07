#pragma once

// The base of every element of ribbon bars and ribbon status bars: an id, a
// text, a place in its bar and a way to draw itself there. The ribbon's own
// elements (buttons, sliders, labels...) derive from it.

#include <mfc/cmd_target.h>
#include <mfc/geometry.h>
#include <mfc/string.h>

class CDC;
class CWnd;

class CMFCRibbonBaseElement : public CCmdTarget {
    DECLARE_DYNAMIC(CMFCRibbonBaseElement)
public:
    CMFCRibbonBaseElement();
    ~CMFCRibbonBaseElement() override;

    UINT GetID() const { return m_nID; }
    void SetID(UINT id) { m_nID = id; }
    LPCWSTR GetText() const { return m_strText; }
    virtual void SetText(LPCWSTR text);
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL visible) { m_bIsVisible = visible; }
    const CRect& GetRect() const { return m_rect; }
    virtual void SetRect(const CRect& rect) { m_rect = rect; }
    /// The window the element is drawn in (set by its bar).
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    void SetParentWnd(CWnd* window) { m_pParentWnd = window; }

    /// The size the element wants in its bar.
    virtual CSize GetRegularSize(CDC* dc);
    virtual void OnDraw(CDC* dc);
    /// Repaints the element's rectangle in its window.
    virtual void Redraw();

protected:
    UINT m_nID = 0;
    CString m_strText;
    CRect m_rect;
    BOOL m_bIsVisible = TRUE;
    CWnd* m_pParentWnd = nullptr;
};
