#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonLabel.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <mfc/ribbon_label.h>

namespace libribbon {

/// A label: registered under "_LABEL_NONEED_AN_ID_", without a command id;
/// empty until SetText.
class CRibbonLabel : public IRibbonElementControlImpl<IControlEx<IRibbonLabel>, CMFCRibbonLabel> {
public:
    static constexpr const wchar_t* kId = L"_LABEL_NONEED_AN_ID_";

    CRibbonLabel(IRibbonEx& ribbon, bool multiLine);

    std::wstring GetText() const override { return GetElement()->GetText(); }
    void SetText(const std::wstring& text) override { GetElement()->SetText(text.c_str()); }
    void ReleaseMfcElement() override { ReleaseElement(); }

    /// A label has no command event.
    void FireCommand() override;
};

} // namespace libribbon
