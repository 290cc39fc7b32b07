#pragma once

#include <libribbon/ControlsCollectionImpl.h>
#include <libribbon/IRibbon.h>
#include <libribbon/MFCRibbonBarEx.h>
#include <libribbon/RibbonApplicationButton.h>
#include <libribbon/RibbonApplicationMenu.h>
#include <libribbon/RibbonQuickAccessPanel.h>
#include <libribbon/RibbonTabs.h>

#include <memory>

namespace libribbon {

/// The application's ribbon: the controls by name, the bar window, the tabs,
/// the application button and menu and the quick access panel. The
/// identifier manager is the application's; set it before adding controls.
class CRibbon : public IRibbonEx {
public:
    /// Resource ids of the small (16 x 16) and large (32 x 32) image strips.
    CRibbon(UINT smallImagesId, UINT largeImagesId);
    ~CRibbon() override;
    CRibbon(const CRibbon&) = delete;
    CRibbon& operator=(const CRibbon&) = delete;

    bool Create(CWnd* owner) override;
    IRibbonApplicationMenu* GetApplicationMenu() override { return GetApplicationMenuEx(); }
    IRibbonApplicationButton* GetApplicationButton() override { return GetApplicationButtonEx(); }
    IRibbonQuickAccessPanel* GetQuickAccessPanel() override;
    IRibbonTabs* GetTabs() override { return &tabs_; }
    IRibbonControl* GetControl(const std::wstring& id) override;
    std::vector<IRibbonControl*>& GetControls(const std::wstring& id, std::vector<IRibbonControl*>& out) override;

    CMFCRibbonBar* GetMfcRibbonBar() override { return GetMfcRibbonBarEx(); }
    CMFCRibbonBarEx* GetMfcRibbonBarEx() override { return &bar_; }
    IRibbonApplicationMenuEx* GetApplicationMenuEx() override { return applicationMenu_.get(); }
    IRibbonApplicationButtonEx* GetApplicationButtonEx() override { return applicationButton_.get(); }
    void RecalcLayout() override;
    void ForceRecalcLayout() override;
    IRibbonControlsCollection& GetControlsCollection() override { return controls_; }
    IControlsIdentifierManager* GetIdentifierManager() const override { return identifierManager_; }
    void SetIdentifierManager(IControlsIdentifierManager* manager) override;
    bool FireControlEvent(const std::wstring& id) override;
    void ShowTab(IRibbonTab* tab, bool show) override;
    void SetActiveTab(IRibbonTab* tab, bool forceRestore) override;
    void ToggleMinimized() override;
    bool IsMinimized() const override;

private:
    CControlsCollectionImpl<IRibbonControlsCollection, IRibbonEventDispatcher, IRibbonControl> controls_;
    CMFCRibbonBarEx bar_;
    CRibbonTabs tabs_;
    // Destroyed before the tabs and the bar, in this order from the bottom.
    std::unique_ptr<CRibbonQuickAccessPanel> quickAccess_;
    std::unique_ptr<CRibbonApplicationButton> applicationButton_;
    std::unique_ptr<CRibbonApplicationMenu> applicationMenu_;
    IControlsIdentifierManager* identifierManager_ = nullptr;
    UINT smallImagesId_;
};

} // namespace libribbon
