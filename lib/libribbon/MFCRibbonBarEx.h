#pragma once

#include <mfc/ribbon_bar.h>

namespace libribbon {

/// The window message of a deferred relayout (registered once per process).
UINT RelayoutMessage();

/// The ribbon bar of the main window: relayouts asked for in a row run once,
/// the mouse wheel never switches tabs, and hiding a category keeps a visible
/// one active.
class CMFCRibbonBarEx : public CMFCRibbonBar {
    DECLARE_DYNAMIC(CMFCRibbonBarEx)
public:
    CMFCRibbonBarEx();

    /// Posts one relayout message unless one is pending.
    virtual void PostRecalcLayout();
    /// Lays the bar's frame and its docked panes out at once.
    virtual void RecalcLayoutNow();
    virtual bool IsMinimizedState() const;
    virtual LRESULT OnPostRecalcLayout(WPARAM wParam, LPARAM lParam);

    void ShowCategory(int index, BOOL show = TRUE) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool relayoutPending_ = false;
};

} // namespace libribbon
