#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonMainPanelButton.h>
#include <libribbon/MFCRibbonMainPanelButtonEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// A command button of the application menu's main panel; its command fires
/// event 1. It has no drop-down items and is always enabled.
class CRibbonMainPanelButton
    : public IRibbonButtonImpl<IControlEx<IRibbonMainPanelButton>, CMFCRibbonMainPanelButtonEx> {
public:
    /// released: the application menu hands the element to its panel at once.
    CRibbonMainPanelButton(IRibbonEx& ribbon, const std::wstring& id, bool released);

    bool IsChecked() const override { return GetMfcButton()->GetChecked() == 1; }
    void SetCheck(bool check) override { GetMfcButton()->OnCheck(check); }
    bool IsCheckable() const override { return GetMfcButton()->GetCheckable() == 1; }
    void SetCheckable(bool checkable) override { GetMfcButton()->SetCheckable(checkable); }
    void SetSmallImageIndex(int index) override { GetMfcButton()->SetImageIndex(index, FALSE); }

    void SetAlwaysShowDescription(bool show) override { GetMfcButton()->SetAlwaysShowDescription(show); }

    void FireCommand() override { Fire(RibbonControlEventButton); }
};

} // namespace libribbon
