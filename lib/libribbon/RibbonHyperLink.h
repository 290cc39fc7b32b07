#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonHyperLink.h>
#include <libribbon/MFCRibbonLinkCtrlEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// A hyperlink without a command id, text or target. Its element is no
/// button element: the button operations that need one throw
/// std::logic_error "Not implemented"; enabling, the panel operations and the
/// (always empty) sub-control list work.
class CRibbonHyperLink : public IRibbonButtonImpl<IControlEx<IRibbonHyperLink>, CMFCRibbonLinkCtrlEx> {
public:
    CRibbonHyperLink(IRibbonEx& ribbon, const std::wstring& id);

    CMFCRibbonLinkCtrlEx* GetMfcButton() const override;
    IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) override;
    void SetAlwaysShowDescription(bool show) override;

    void FireCommand() override;
};

} // namespace libribbon
