#pragma once

// A popup window that shows ribbon elements as a menu: a panel's (the
// application menu, a collapsed panel's menu) or, in the derived menus, a
// button's drop-down items or the undo list. It holds the mouse while it is
// open: the element under the pointer is highlighted, a click on an enabled
// element closes the popup and then picks the element (by default runs its
// click), a click outside or Escape closes it without a pick. Up and Down move
// the highlight through the enabled elements, Return picks the highlighted
// one. The popup deletes itself when its window goes; its bar learns of that.
//
// User-interface thread only.

#include <mfc/wnd.h>

#include <vector>

class CMFCRibbonBar;
class CMFCRibbonBaseElement;
class CMFCRibbonPanel;

class CMFCRibbonPanelMenu : public CWnd {
public:
    /// A null panel for the derived menus, which bring their own elements.
    CMFCRibbonPanelMenu(CMFCRibbonPanel* panel, CMFCRibbonBar* bar);
    ~CMFCRibbonPanelMenu() override;

    /// Opens the popup with its top left at the screen point.
    BOOL Open(CPoint screenTopLeft);
    CMFCRibbonPanel* GetPanel() const { return m_pPanel; }
    CMFCRibbonBaseElement* GetHighlighted() const { return m_pHighlighted; }
    /// The elements shown, in keyboard order, placed in the client area.
    std::vector<CMFCRibbonBaseElement*> GetMenuItems() const { return GetItems(); }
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

    // What a derived menu changes: its elements in keyboard order, their
    // places (the client size they need), the painting, and what a highlight,
    // a pick and a close without a pick do.
    virtual std::vector<CMFCRibbonBaseElement*> GetItems() const;
    virtual CSize RepositionItems(CDC* dc);
    virtual void DrawItems(CDC* dc, const CRect& client);
    virtual void OnHighlightItem(CMFCRibbonBaseElement*) {}
    /// Runs after the window is gone; `this` is no more.
    virtual void OnPickItem(CMFCRibbonBaseElement* element, CPoint point);
    virtual void OnDismissed() {}
    CMFCRibbonBar* GetBar() const { return m_pBar; }

private:
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    void SetHighlighted(CMFCRibbonBaseElement* element);
    /// Gives the elements back to the bar and destroys the window; `picked`
    /// says whether a pick follows.
    void Finish(BOOL picked = FALSE);
    /// Closes, then runs the element's click.
    void Pick(CMFCRibbonBaseElement* element);

    CMFCRibbonPanel* m_pPanel;
    CMFCRibbonBar* m_pBar;
    CMFCRibbonBaseElement* m_pHighlighted = nullptr;
    HWND m_hWndFocusBefore = nullptr;
    BOOL m_bClosing = FALSE;
    BOOL m_bKeepForPick = FALSE;

    DECLARE_MESSAGE_MAP()
};
