#pragma once

// What the standard controls share: their state object in the window's extra
// bytes, notifying the parent, fonts, the parent's colours, painting into the
// DC a subclass hands in, and the few shapes of their look.

#include <win32/common_controls.h>
#include <win32/gdi.h>
#include <win32/message.h>
#include <win32/window.h>

#include <memory>
#include <string>

namespace win32::controls {

/// Every control class keeps one pointer to its state in its extra bytes.
constexpr int kStateIndex = 0;
constexpr int kExtraBytes = static_cast<int>(sizeof(LONG_PTR));

template <class T>
T* StateOf(HWND window)
{
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, kStateIndex));
}

/// Made in WM_NCCREATE, deleted in WM_NCDESTROY by the class procedures.
template <class T>
T* MakeState(HWND window)
{
    auto* state = new T;
    SetWindowLongPtrW(window, kStateIndex, reinterpret_cast<LONG_PTR>(state));
    return state;
}

template <class T>
void DropState(HWND window)
{
    delete StateOf<T>(window);
    SetWindowLongPtrW(window, kStateIndex, 0);
}

/// A class procedure over a state object: made in WM_NCCREATE, deleted in
/// WM_NCDESTROY, every message between handed to `Handle` with it.
template <class T, LRESULT (*Handle)(HWND, T&, UINT, WPARAM, LPARAM)>
LRESULT StateProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    T* state = message == WM_NCCREATE ? MakeState<T>(window) : StateOf<T>(window);
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        DropState<T>(window);
        return 0;
    }
    return Handle(window, *state, message, wParam, lParam);
}

/// WM_COMMAND with the control's id and `code` to its parent.
void Notify(HWND control, WORD code);
/// The font a control draws with: the one set by WM_SETFONT, else the dialog font.
HFONT FontOr(HFONT font);
/// Asks the parent for the background brush (WM_CTLCOLOR...); without an
/// answer sets the system's colours on the DC and gives the system's brush.
HBRUSH ParentBrush(HWND control, HDC dc, UINT message);
/// The height of a line of text in the DC's font.
int LineHeight(HDC dc);
int TextWidth(HDC dc, const std::wstring& text);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
void FrameSolid(HDC dc, const RECT& rect, COLORREF color);
void DottedFrame(HDC dc, const RECT& rect);
/// A downward triangle centred in `rect`.
void DownArrow(HDC dc, const RECT& rect, COLORREF color);

/// A vertical scroll bar over `rect`: `first` of `total` rows with `visible` shown.
void DrawVerticalBar(HDC dc, const RECT& rect, int first, int visible, int total);
/// The scroll bar's width.
int BarWidth();

/// Runs `paint` for WM_PAINT (into the DC in wParam when a subclass gives one,
/// else between BeginPaint and EndPaint) and WM_PRINTCLIENT, with the client
/// rectangle; the DC's state is restored afterwards.
template <class F>
LRESULT Paint(HWND window, UINT message, WPARAM wParam, F&& paint)
{
    RECT client{};
    GetClientRect(window, &client);
    if (wParam) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const int saved = SaveDC(dc);
        paint(dc, client);
        RestoreDC(dc, saved);
        return 0;
    }
    if (message == WM_PRINTCLIENT)
        return 0;
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window, &ps);
    if (dc) {
        const int saved = SaveDC(dc);
        paint(dc, client);
        RestoreDC(dc, saved);
    }
    EndPaint(window, &ps);
    return 0;
}

// The look.
constexpr COLORREF kBorder = RGB(122, 122, 122);
constexpr COLORREF kFaceBorder = RGB(173, 173, 173);
constexpr COLORREF kButtonFace = RGB(225, 225, 225);
constexpr COLORREF kPressedFace = RGB(204, 228, 247);
constexpr COLORREF kAccent = RGB(0, 120, 215);
constexpr COLORREF kDisabledText = RGB(109, 109, 109);

} // namespace win32::controls
