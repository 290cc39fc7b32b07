#pragma once

// The press, drag and click of the element under the mouse, for the windows
// that hold ribbon elements (the ribbon bar, the status bar): a press goes to
// an enabled element, a drag follows it while it is held, and letting go over
// the same element clicks it.

#include <mfc/ribbon_base_element.h>

class CMFCRibbonElementTracker {
public:
    /// Presses the element; FALSE for none or a disabled one.
    BOOL Press(CMFCRibbonBaseElement* element, CPoint point);
    /// The pressed element follows the mouse.
    void Move(CPoint point);
    /// Lets go of the pressed element and clicks it when `under` is still it.
    void Release(CMFCRibbonBaseElement* under, CPoint point);
    /// Forgets the press (the mouse left, the element goes away).
    void Cancel() { m_pPressed = nullptr; }
    CMFCRibbonBaseElement* GetPressed() const { return m_pPressed; }

private:
    CMFCRibbonBaseElement* m_pPressed = nullptr;
};
