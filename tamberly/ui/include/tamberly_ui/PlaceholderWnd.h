#pragma once

// A window that stands where a part of the main window that is not built yet
// goes (the preview area, the timeline header): it fills itself and names the part.

#include <mfc/wnd.h>

#include <win32/gdi.h>

#include <string>

namespace libtamberly {

class CPlaceholderWnd : public CWnd {
public:
    CPlaceholderWnd(std::wstring label, COLORREF background) : label_(std::move(label)), background_(background) {}

    BOOL Create(CWnd* parent, UINT id, DWORD style);
    const std::wstring& GetLabel() const { return label_; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    std::wstring label_;
    COLORREF background_;
};

} // namespace libtamberly
