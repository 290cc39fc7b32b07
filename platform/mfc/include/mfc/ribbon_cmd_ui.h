#pragma once

// The update pass's item for one ribbon element: what the frame's update
// handler sets goes to the element being updated.

#include <mfc/cmd_ui.h>

class CMFCRibbonBaseElement;

class CMFCRibbonCmdUI : public CCmdUI {
public:
    /// The element being updated; null between elements.
    CMFCRibbonBaseElement* m_pUpdated = nullptr;

    void Enable(BOOL on = TRUE) override;
    /// A changed check reaches the element's OnCheck and repaints it.
    void SetCheck(int check = 1) override;
};
