#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonSeparator.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <mfc/ribbon_separator.h>

namespace libribbon {

/// A separator: registered under "separator", without a command id; a
/// command for that id does nothing.
class CRibbonSeparator : public IRibbonElementControlImpl<IControlEx<IRibbonSeparator>, CMFCRibbonSeparator> {
public:
    static constexpr const wchar_t* kId = L"separator";

    CRibbonSeparator(IRibbonEx& ribbon, bool horizontal, bool released);

    void FireCommand() override {}
};

} // namespace libribbon
