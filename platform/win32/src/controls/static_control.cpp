// The "Static" class: text, filled rectangles and frames.

#include "control_base.h"
#include "standard_classes.h"

#include <win32/dialog.h>
#include <win32/static_control.h>

namespace win32::controls {
namespace {

struct StaticState {
    HFONT font = nullptr;
    HICON icon = nullptr;
};

void PaintStatic(HWND window, HDC dc, RECT client)
{
    StaticState* state = StateOf<StaticState>(window);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const DWORD type = style & SS_TYPEMASK;
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        FillSolid(dc, client,
                  type == SS_BLACKRECT  ? RGB(0, 0, 0)
                  : type == SS_GRAYRECT ? RGB(160, 160, 160)
                                        : RGB(255, 255, 255));
        return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: {
        HBRUSH background = ParentBrush(window, dc, WM_CTLCOLORSTATIC);
        FillRect(dc, &client, background);
        FrameSolid(dc, client,
                   type == SS_BLACKFRAME    ? RGB(0, 0, 0)
                   : type == SS_GRAYFRAME   ? RGB(160, 160, 160)
                   : type == SS_ETCHEDFRAME ? RGB(220, 220, 220)
                                            : RGB(255, 255, 255));
        return;
    }
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT: {
        RECT line = client;
        if (type == SS_ETCHEDHORZ)
            line.bottom = line.top + 1;
        else
            line.right = line.left + 1;
        FillSolid(dc, line, RGB(220, 220, 220));
        return;
    }
    case SS_OWNERDRAW: {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (style & WS_DISABLED) ? ODS_DISABLED : 0;
        item.hwndItem = window;
        item.hDC = dc;
        item.rcItem = client;
        if (HWND parent = GetParent(window))
            SendMessageW(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        return;
    }
    default:
        break;
    }
    HBRUSH background = ParentBrush(window, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, background);
    if (type == SS_ICON)
        return;
    wchar_t text[4096];
    const int length = GetWindowTextW(window, text, 4096);
    if (length <= 0)
        return;
    SelectObject(dc, FontOr(state->font));
    SetBkMode(dc, TRANSPARENT);
    if (style & WS_DISABLED)
        SetTextColor(dc, kDisabledText);
    UINT format = 0;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP || (style & SS_CENTERIMAGE))
        format |= DT_SINGLELINE;
    else
        format |= DT_WORDBREAK;
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if (style & SS_ENDELLIPSIS)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
    DrawTextW(dc, text, length, &client, format);
}

} // namespace

LRESULT CALLBACK StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    StaticState* state = StateOf<StaticState>(window);
    if (!state && message != WM_NCCREATE)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_NCCREATE:
        MakeState<StaticState>(window);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_NCDESTROY:
        DropState<StaticState>(window);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (lParam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case STM_SETICON: {
        HICON previous = state->icon;
        state->icon = reinterpret_cast<HICON>(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(state->icon);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & SS_NOTIFY)
            Notify(window, message == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return Paint(window, message, wParam, [&](HDC dc, RECT client) { PaintStatic(window, dc, client); });
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace win32::controls
