#pragma once

#include <libtamberly/IControlStateListener.h>

#include <functional>
#include <utility>

namespace libribbon {
class IRibbonControl;
}

namespace libtamberly {

/// Makes a ribbon control follow the enabled state that a control-state
/// dispatcher gives for its control id. Ribbon controls have no check or show
/// state of this kind: those throw std::logic_error.
class CRibbonControlStateListener : public IControlStateListener {
public:
    /// The control is not owned. While `allowed` (when given) is false the
    /// control stays disabled whatever the dispatcher says.
    CRibbonControlStateListener(libribbon::IRibbonControl* control, unsigned int controlId,
                                std::function<bool()> allowed = {})
        : control_(control), controlId_(controlId), allowed_(std::move(allowed))
    {
    }

    unsigned int GetControlId() const override { return controlId_; }
    void Enable(bool enable) override;
    void SetChecked(bool checked) override;
    void Show(bool show) override;

private:
    libribbon::IRibbonControl* control_;
    unsigned int controlId_;
    std::function<bool()> allowed_;
};

} // namespace libtamberly
