#pragma once

#include <libtamberly/IControlStateListener.h>

#include <mfc/wnd.h>

namespace libtamberly {

/// Makes one button follow the states given for a control id. The button
/// must outlive the listener's registration.
template <class TButton>
class CATLControlStateListener : public IControlStateListener {
public:
    CATLControlStateListener(TButton& button, unsigned int controlId) : button_(button), controlId_(controlId) {}

    unsigned int GetControlId() const override { return controlId_; }

    void Enable(bool enable) override
    {
        if (!button_.GetSafeHwnd() || static_cast<bool>(button_.IsWindowEnabled()) == enable)
            return;
        // A disabled button must not keep the keyboard focus.
        if (!enable && CWnd::GetFocus() == &button_ && button_.GetParent())
            button_.GetParent()->SetFocus();
        button_.EnableWindow(enable);
        button_.Invalidate();
    }

    void SetChecked(bool checked) override
    {
        if (button_.GetSafeHwnd())
            button_.SetPressed(checked);
    }

    void Show(bool show) override
    {
        if (!button_.GetSafeHwnd())
            return;
        button_.ShowWindow(show ? SW_SHOW : SW_HIDE);
        button_.Invalidate();
    }

private:
    TButton& button_;
    unsigned int controlId_;
};

} // namespace libtamberly
