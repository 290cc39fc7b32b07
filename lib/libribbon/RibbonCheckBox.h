#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonCheckBox.h>
#include <libribbon/MFCRibbonCheckBoxEx.h>
#include <libribbon/RibbonElementControlImpl.h>

namespace libribbon {

/// A check box; its text is its id until SetText; its command fires event 2.
class CRibbonCheckBox : public IRibbonElementControlImpl<IControlEx<IRibbonCheckBox>, CMFCRibbonCheckBoxEx> {
public:
    CRibbonCheckBox(IRibbonEx& ribbon, const std::wstring& id);

    std::wstring GetText() const override { return GetElement()->GetText(); }
    void SetText(const std::wstring& text) override { GetElement()->SetText(text.c_str()); }
    bool IsChecked() const override { return GetElement()->IsChecked() == 1; }
    void SetCheck(bool check) override { GetElement()->SetChecked(check); }

    void FireCommand() override { Fire(RibbonControlEventCheckBox); }
};

} // namespace libribbon
