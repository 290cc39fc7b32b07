#pragma once

#include <atl/controls.h>
#include <atl/window_impl.h>

#include <string>

namespace libtamberly {

/// An edit control that lets through digits, one decimal point and Backspace.
class CNubmberEditBox : public ATL::CWindowImpl<CNubmberEditBox, WTL::CEdit> {
public:
    explicit CNubmberEditBox(std::wstring tooltipText) : tooltipText_(std::move(tooltipText)) {}

    BEGIN_MSG_MAP(CNubmberEditBox)
    MESSAGE_HANDLER(WM_CHAR, OnChar)
    MESSAGE_HANDLER(WM_CREATE, OnCreate)
    DEFAULT_REFLECTION_HANDLER()
    END_MSG_MAP()

    void SetText(const std::wstring& text) { SetWindowText(text.c_str()); }
    /// At most 80 characters of the window text.
    std::wstring GetText() const;
    const std::wstring& GetTooltipText() const { return tooltipText_; }

private:
    LRESULT OnChar(UINT, WPARAM wParam, LPARAM, BOOL& handled);
    LRESULT OnCreate(UINT, WPARAM, LPARAM, BOOL& handled);

    std::wstring tooltipText_;
};

} // namespace libtamberly
