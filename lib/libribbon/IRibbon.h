#pragma once

#include <libribbon/ControlEvents.h>
#include <libribbon/IRibbonTabs.h>

#include <string>
#include <vector>

class CMFCRibbonBar;
class CWnd;

namespace libribbon {

class CMFCRibbonBarEx;
class IControlsIdentifierManager;
class IRibbonApplicationButton;
class IRibbonApplicationButtonEx;
class IRibbonApplicationMenu;
class IRibbonApplicationMenuEx;
class IRibbonQuickAccessPanel;

/// The application's ribbon, described in code.
class IRibbon {
public:
    virtual ~IRibbon() = default;
    /// Makes the bar window on the owner; whether it was made.
    virtual bool Create(CWnd* owner) = 0;
    virtual IRibbonApplicationMenu* GetApplicationMenu() = 0;
    virtual IRibbonApplicationButton* GetApplicationButton() = 0;
    /// Made on the first call.
    virtual IRibbonQuickAccessPanel* GetQuickAccessPanel() = 0;
    virtual IRibbonTabs* GetTabs() = 0;
    /// Throws std::runtime_error "no control with the same id" when none.
    virtual IRibbonControl* GetControl(const std::wstring& id) = 0;
    /// Appends every control under the id.
    virtual std::vector<IRibbonControl*>& GetControls(const std::wstring& id, std::vector<IRibbonControl*>& out) = 0;
};

class IRibbonEx : public IRibbon {
public:
    virtual CMFCRibbonBar* GetMfcRibbonBar() = 0;
    virtual CMFCRibbonBarEx* GetMfcRibbonBarEx() = 0;
    virtual IRibbonApplicationMenuEx* GetApplicationMenuEx() = 0;
    virtual IRibbonApplicationButtonEx* GetApplicationButtonEx() = 0;
    virtual void RecalcLayout() = 0;
    virtual void ForceRecalcLayout() = 0;
    virtual IRibbonControlsCollection& GetControlsCollection() = 0;
    /// Null until set.
    virtual IControlsIdentifierManager* GetIdentifierManager() const = 0;
    /// Accepts only the library's own identifier manager (std::logic_error otherwise).
    virtual void SetIdentifierManager(IControlsIdentifierManager* manager) = 0;
    /// The command of the control named id arrived; false when anything failed.
    virtual bool FireControlEvent(const std::wstring& id) = 0;
    virtual void ShowTab(IRibbonTab* tab, bool show) = 0;
    virtual void SetActiveTab(IRibbonTab* tab, bool forceRestore) = 0;
    /// Shows only the tab row, or the active tab's panels again; nothing
    /// without an active tab.
    virtual void ToggleMinimized() = 0;
    virtual bool IsMinimized() const = 0;
};

} // namespace libribbon
