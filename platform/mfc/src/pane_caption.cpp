#include "pane_caption.h"

#include <mfc/dc.h>
#include <mfc/dockable_pane.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/cursor.h>

namespace {
constexpr int kButtonSize = 14;
constexpr COLORREF kCaptionFill = RGB(214, 219, 233);
constexpr COLORREF kCaptionText = RGB(30, 57, 91);
constexpr COLORREF kButtonGlyph = RGB(70, 70, 70);
} // namespace

BEGIN_MESSAGE_MAP(CPaneCaption, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CPaneCaption::Create(CWnd* parent)
{
    return CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"",
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), parent, 0);
}

CRect CPaneCaption::CloseButtonRect() const
{
    if (!(pane_.GetControlBarStyle() & AFX_CBRS_CLOSE))
        return CRect();
    CRect client;
    GetClientRect(&client);
    const int top = (client.Height() - kButtonSize) / 2;
    return CRect(client.right - kButtonSize - 3, top, client.right - 3, top + kButtonSize);
}

BOOL CPaneCaption::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CPaneCaption::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kCaptionFill);
    CString caption;
    pane_.GetWindowText(caption);
    CRect text = client;
    text.left += 6;
    const CRect button = CloseButtonRect();
    if (!button.IsRectEmpty())
        text.right = button.left - 2;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kCaptionText);
    dc.DrawText(caption.GetString(), caption.GetLength(), &text,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    if (button.IsRectEmpty())
        return;
    CPen pen(PS_SOLID, 1, kButtonGlyph);
    CPen* old = dc.SelectObject(&pen);
    for (int i = 0; i < 2; ++i) {
        dc.MoveTo(button.left + 3 + i, button.top + 3);
        dc.LineTo(button.right - 3 + i, button.bottom - 3);
        dc.MoveTo(button.right - 4 + i, button.top + 3);
        dc.LineTo(button.left + 2 + i, button.bottom - 3);
    }
    dc.SelectObject(old);
}

void CPaneCaption::OnLButtonDown(UINT, CPoint point)
{
    const CRect button = CloseButtonRect();
    pressed_ = ::PtInRect(&button, point) != FALSE;
    if (pressed_)
        SetCapture();
}

void CPaneCaption::OnLButtonUp(UINT, CPoint point)
{
    if (!pressed_)
        return;
    pressed_ = false;
    ::ReleaseCapture();
    const CRect button = CloseButtonRect();
    if (::PtInRect(&button, point))
        pane_.OnPressCloseButton();
}
