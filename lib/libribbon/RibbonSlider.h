#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonSlider.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <mfc/ribbon_slider.h>

namespace libribbon {

/// A slider without a command id; Enable has no effect on it.
class CRibbonSlider : public IRibbonElementControlImpl<IControlEx<IRibbonSlider>, CMFCRibbonSlider> {
public:
    CRibbonSlider(IRibbonEx& ribbon, const std::wstring& id);

    void FireCommand() override;
};

} // namespace libribbon
