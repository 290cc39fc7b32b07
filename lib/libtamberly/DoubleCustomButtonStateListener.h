#pragma once

#include <libtamberly/IControlStateListener.h>

namespace libtamberly {

class CDoubleCustomButtonEx;

/// Makes a button pair follow a control's check state: checked shows the
/// second button, unchecked the first. The pair must outlive the registration.
class CDoubleCustomButtonStateListener : public IControlStateListener {
public:
    CDoubleCustomButtonStateListener(CDoubleCustomButtonEx& pair, unsigned int controlId)
        : pair_(pair), controlId_(controlId)
    {
    }

    unsigned int GetControlId() const override { return controlId_; }
    void Enable(bool) override {}
    void SetChecked(bool checked) override;
    void Show(bool show) override;

private:
    CDoubleCustomButtonEx& pair_;
    unsigned int controlId_;
};

} // namespace libtamberly
