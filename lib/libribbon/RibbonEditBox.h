#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonEditBox.h>
#include <libribbon/MFCRibbonEditEx.h>
#include <libribbon/RibbonElementControlImpl.h>

namespace libribbon {

/// An edit box of 120 pixels labelled with its id until the application
/// changes the element; its command raises no event.
class CRibbonEditBox : public IRibbonElementControlImpl<IControlEx<IRibbonEditBox>, CMFCRibbonEditEx> {
public:
    static constexpr int kWidth = 120;

    CRibbonEditBox(IRibbonEx& ribbon, const std::wstring& id);

    void FireCommand() override;
};

} // namespace libribbon
