#pragma once

// A popup window that shows a ribbon panel's elements as a menu (the
// application menu, a collapsed panel's menu). It holds the mouse while it is
// open: the element under the pointer is highlighted, a click on an enabled
// element closes the popup and then runs the element's click, a click outside
// or Escape closes it without one. Up and Down move the highlight through
// the enabled elements, Return picks the highlighted one. The popup deletes
// itself when its window goes; its bar learns of that.
//
// User-interface thread only.

#include <mfc/wnd.h>

class CMFCRibbonBar;
class CMFCRibbonBaseElement;
class CMFCRibbonPanel;

class CMFCRibbonPanelMenu : public CWnd {
public:
    CMFCRibbonPanelMenu(CMFCRibbonPanel* panel, CMFCRibbonBar* bar);
    ~CMFCRibbonPanelMenu() override;

    /// Opens the popup with its top left at the screen point.
    BOOL Open(CPoint screenTopLeft);
    CMFCRibbonPanel* GetPanel() const { return m_pPanel; }
    CMFCRibbonBaseElement* GetHighlighted() const { return m_pHighlighted; }
    /// Closes without a pick.
    void Close();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnCaptureChanged(CWnd* window);

protected:
    void PostNcDestroy() override;

private:
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    void SetHighlighted(CMFCRibbonBaseElement* element);
    /// Gives the elements back to the bar and destroys the window.
    void Finish();
    /// Closes, then runs the element's click.
    void Pick(CMFCRibbonBaseElement* element);

    CMFCRibbonPanel* m_pPanel;
    CMFCRibbonBar* m_pBar;
    CMFCRibbonBaseElement* m_pHighlighted = nullptr;
    HWND m_hWndFocusBefore = nullptr;
    BOOL m_bClosing = FALSE;

    DECLARE_MESSAGE_MAP()
};
