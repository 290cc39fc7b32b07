#pragma once

// The press, drag and click of the element under the mouse, for the windows
// that hold ribbon elements (the ribbon bar, the status bar): a press goes to
// an enabled element and holds the mouse for its window, so that a drag may
// leave the window; letting go over the same element clicks it, letting go
// anywhere else or losing the mouse to another window ends the press without
// a click.

#include <mfc/ribbon_base_element.h>

class CWnd;

class CMFCRibbonElementTracker {
public:
    /// Presses the element and captures the mouse for `owner`; FALSE for none
    /// or a disabled one.
    BOOL Press(CWnd* owner, CMFCRibbonBaseElement* element, CPoint point);
    /// The pressed element follows the mouse.
    void Move(CPoint point);
    /// Lets go of the pressed element and the mouse, and clicks the element
    /// when `under` is still it.
    void Release(CMFCRibbonBaseElement* under, CPoint point);
    /// Ends the press without a click (the window cancels, the element goes away).
    void Cancel() { Release(nullptr, CPoint()); }
    /// The owner's WM_CAPTURECHANGED: another window took the mouse.
    void OnCaptureChanged(CWnd* window);
    CMFCRibbonBaseElement* GetPressed() const { return m_pPressed; }

private:
    CMFCRibbonBaseElement* m_pPressed = nullptr;
    HWND m_hOwner = nullptr;
};
