#pragma once

#include <libtamberly/IControlStateListener.h>

#include <win32/window.h>

namespace libtamberly {

/// Makes one window button (m_hWnd, EnableWindow, SetPressed, ShowWindow)
/// follow the states given for a control id. The button must outlive the
/// listener's registration.
template <class TButton>
class CATLControlStateListener : public IControlStateListener {
public:
    CATLControlStateListener(TButton& button, unsigned int controlId) : button_(button), controlId_(controlId) {}

    unsigned int GetControlId() const override { return controlId_; }

    void Enable(bool enable) override
    {
        if (!button_.m_hWnd || (button_.IsWindowEnabled() != FALSE) == enable)
            return;
        // A disabled button must not keep the keyboard focus.
        if (!enable && ::GetFocus() == button_.m_hWnd)
            if (HWND parent = button_.GetParent())
                ::SetFocus(parent);
        button_.EnableWindow(enable ? TRUE : FALSE);
        button_.Invalidate();
    }

    void SetChecked(bool checked) override
    {
        if (button_.m_hWnd)
            button_.SetPressed(checked);
    }

    void Show(bool show) override
    {
        if (!button_.m_hWnd)
            return;
        button_.ShowWindow(show ? SW_SHOW : SW_HIDE);
        button_.Invalidate();
    }

private:
    TButton& button_;
    unsigned int controlId_;
};

} // namespace libtamberly
