#pragma once

#include <libribbon/IRibbonTabs.h>

#include <memory>
#include <vector>

namespace libribbon {

/// The controls made through one panel, held for the panel's life.
class CRibbonPanelControls : public IRibbonPanelControls {
public:
    explicit CRibbonPanelControls(IRibbonTabPanelEx& panel);
    CRibbonPanelControls(const CRibbonPanelControls&) = delete;
    CRibbonPanelControls& operator=(const CRibbonPanelControls&) = delete;

    IRibbonButton* AddButton(const std::wstring& id) override;
    IRibbonControl* GetControl(unsigned index) const override;
    unsigned GetCount() const override;
    void RemoveControls(const std::wstring& id) override;

private:
    /// Keeps the control when it attached to the panel; null otherwise.
    template <class Control>
    Control* Attach(std::shared_ptr<Control> control);

    IRibbonTabPanelEx& panel_;
    std::vector<std::shared_ptr<IRibbonControl>> controls_;
};

} // namespace libribbon
