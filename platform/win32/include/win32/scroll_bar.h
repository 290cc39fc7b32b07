#pragma once

// The scroll bars of a window with WS_HSCROLL or WS_VSCROLL: strips along the
// bottom and the right edge of the window's rectangle, outside its client
// area (GetClientRect is smaller by SM_CYHSCROLL and SM_CXVSCROLL). The layer
// draws them into the window's surface after each paint, and turns mouse
// input on them into WM_HSCROLL / WM_VSCROLL (with a null control handle): the
// arrows scroll by a line, the track by a page, dragging the thumb sends
// SB_THUMBTRACK while it moves and SB_THUMBPOSITION at release, and every
// action ends with SB_ENDSCROLL. The window's procedure never sees mouse
// messages over its bars.

#include <win32/scroll.h>
#include <win32/user_types.h>

/// A class style of this layer's own: windows of the class draw the scroll bars
/// their style asks for themselves, inside their client area (the standard
/// controls do), so the layer adds no strips to them.
constexpr UINT CS_OWNSCROLLBARS = 0x00800000;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_LEFT = 0x0001;
constexpr UINT ESB_DISABLE_UP = 0x0001;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_RIGHT = 0x0002;
constexpr UINT ESB_DISABLE_DOWN = 0x0002;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;

struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

/// Keeps the page within the range (nMax - nMin + 1) and the position within
/// [nMin, nMax - max(nPage - 1, 0)]; returns the new position.
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
/// nTrackPos is the thumb's place during a drag, else the position.
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
/// Returns the previous position.
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND window, int bar);
BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND window, int bar, int* minPos, int* maxPos);
/// A disabled arrow (or both) sends nothing when clicked; FALSE when nothing changed.
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);
/// Sets or clears WS_HSCROLL / WS_VSCROLL, which resizes the client area.
BOOL ShowScrollBar(HWND window, int bar, BOOL show);
