#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButtonsGroup.h>
#include <libribbon/MFCRibbonButtonsGroupEx.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <memory>
#include <vector>

namespace libribbon {

class CRibbonButton;

/// A buttons group: Enable acts on the buttons added so far, and IsEnabled
/// reports the group's last order, not the buttons' own states.
class CRibbonButtonsGroup
    : public IRibbonElementControlImpl<IControlEx<IRibbonButtonsGroup>, CMFCRibbonButtonsGroupEx> {
public:
    CRibbonButtonsGroup(IRibbonEx& ribbon, const std::wstring& id);
    ~CRibbonButtonsGroup() override;

    IRibbonButton* GetButton(unsigned index) const override;
    IRibbonButton* AddButton(const std::wstring& id) override;
    unsigned GetCount() const override;
    void DisableMfcControl(bool disable) override;
    bool IsMfcControlDisabled() const override { return disabled_; }

    void FireCommand() override;

private:
    bool disabled_ = false;
    std::vector<std::unique_ptr<CRibbonButton>> buttons_;
};

} // namespace libribbon
