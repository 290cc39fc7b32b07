#include "control_base.h"

#include <algorithm>

namespace win32::controls {

void Notify(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (!parent)
        return;
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                 reinterpret_cast<LPARAM>(control));
}

HFONT FontOr(HFONT font)
{
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HBRUSH ParentBrush(HWND control, HDC dc, UINT message)
{
    const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    if (HWND parent = GetParent(control))
        if (auto brush = reinterpret_cast<HBRUSH>(
                SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))))
            return brush;
    return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

int LineHeight(HDC dc)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, L"Ay", 2, &size);
    return std::max<int>(1, size.cy);
}

int TextWidth(HDC dc, const std::wstring& text)
{
    if (text.empty())
        return 0;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void FrameSolid(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void DottedFrame(HDC dc, const RECT& rect)
{
    for (LONG x = rect.left; x < rect.right; x += 2) {
        SetPixel(dc, x, rect.top, RGB(0, 0, 0));
        SetPixel(dc, x, rect.bottom - 1, RGB(0, 0, 0));
    }
    for (LONG y = rect.top; y < rect.bottom; y += 2) {
        SetPixel(dc, rect.left, y, RGB(0, 0, 0));
        SetPixel(dc, rect.right - 1, y, RGB(0, 0, 0));
    }
}

void DownArrow(HDC dc, const RECT& rect, COLORREF color)
{
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const POINT points[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

int BarWidth()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

void DrawVerticalBar(HDC dc, const RECT& rect, int first, int visible, int total)
{
    FillSolid(dc, rect, RGB(240, 240, 240));
    const int width = rect.right - rect.left;
    RECT up{rect.left, rect.top, rect.right, rect.top + width};
    RECT down{rect.left, rect.bottom - width, rect.right, rect.bottom};
    DownArrow(dc, down, RGB(96, 96, 96));
    // The up arrow: the down arrow's shape mirrored.
    const int cx = (up.left + up.right) / 2;
    const int cy = (up.top + up.bottom) / 2;
    const POINT points[] = {{cx - 4, cy + 2}, {cx + 4, cy + 2}, {cx, cy - 2}};
    HBRUSH brush = CreateSolidBrush(RGB(96, 96, 96));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(96, 96, 96));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    const int track = (rect.bottom - rect.top) - 2 * width;
    if (total <= 0 || visible >= total || track <= 8)
        return;
    const int thumb = std::max(8, track * visible / total);
    const int top = rect.top + width + (track - thumb) * first / std::max(1, total - visible);
    const RECT thumbRect{rect.left + 2, top, rect.right - 2, top + thumb};
    FillSolid(dc, thumbRect, RGB(192, 192, 192));
}

} // namespace win32::controls
