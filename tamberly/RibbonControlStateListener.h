#pragma once

#include <libtamberly/IControlStateListener.h>

namespace libribbon {
class IRibbonControl;
}

namespace libtamberly {

/// Makes a ribbon control follow the enabled state that a control-state
/// dispatcher gives for its control id. Ribbon controls have no check or show
/// state of this kind: those throw std::logic_error.
class CRibbonControlStateListener : public IControlStateListener {
public:
    /// The control is not owned.
    CRibbonControlStateListener(libribbon::IRibbonControl* control, unsigned int controlId)
        : control_(control), controlId_(controlId)
    {
    }

    unsigned int GetControlId() const override { return controlId_; }
    void Enable(bool enable) override;
    void SetChecked(bool checked) override;
    void Show(bool show) override;

private:
    libribbon::IRibbonControl* control_;
    unsigned int controlId_;
};

} // namespace libtamberly
