/*
 * Unpacks the raw wParam and lParam of window messages into typed handler arguments, one table
 * entry per macro. Each entry goes through AFX_WM_ENTRY, which hands its call expression to
 * AFX_MSG_THUNK; the mouse and keyboard entries share the two argument macros below. Entries for
 * messages whose answer matters store the handler's return value in c.result, while the others
 * call the handler and leave c.result untouched. The macros take no arguments, so the handler's
 * name and parameter list must match exactly what the entry calls.
 */
#pragma once

// The window-message entries of message maps (see <mfc/cmd_target.h>): each
// ON_WM_ entry calls the handler of the usual name and signature in the class
// whose map it is in (CWnd declares them all; a class redeclares those it
// handles and calls the base's version to get the default behaviour).

#include <mfc/cmd_target.h>

// The trailing comma lets entries follow one another in an initialiser list. A comma in `body`
// must stay inside parentheses, or the preprocessor would split it into further macro arguments.
#define AFX_WM_ENTRY(message, body) {(message), 0, 0, 0, AFX_MSG_THUNK(body), nullptr},
// The words are read as signed, because a captured mouse can lie left of or above the client area:
// a low word of 0xFFFB gives x = -5, not 65531.
#define AFX_MOUSE_POINT CPoint(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam))
// Expands to three arguments: the key or character code, the repeat count and the key flags. An
// lParam of 0x001E0001 gives count 1 and flags 0x001E.
#define AFX_KEY_ARGS                                                                                                   \
    static_cast<UINT>(c.wParam), static_cast<UINT>(LOWORD(static_cast<DWORD>(c.lParam))),                              \
        static_cast<UINT>(HIWORD(static_cast<DWORD>(c.lParam)))

// The result decides whether the window comes to exist: -1 makes its creation fail, 0 lets it
// continue.
#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, c.result = t->OnCreate(reinterpret_cast<LPCREATESTRUCTW>(c.lParam)))
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, t->OnDestroy())
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, t->OnNcDestroy())
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, t->OnClose())
#define ON_WM_SIZE()                                                                                                   \
    AFX_WM_ENTRY(WM_SIZE, t->OnSize(static_cast<UINT>(c.wParam), static_cast<SHORT>(LOWORD(c.lParam)),                 \
                                    static_cast<SHORT>(HIWORD(c.lParam))))
// The SHORT casts keep the sign, so a position word of 0xFFF6 arrives as -10, as happens on a
// monitor left of the primary one.
#define ON_WM_MOVE()                                                                                                   \
    AFX_WM_ENTRY(WM_MOVE, t->OnMove(static_cast<SHORT>(LOWORD(c.lParam)), static_cast<SHORT>(HIWORD(c.lParam))))
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, t->OnPaint())
// A nonzero result tells Windows the background is done; zero leaves it marked for erasing when
// WM_PAINT comes.
#define ON_WM_ERASEBKGND()                                                                                             \
    AFX_WM_ENTRY(WM_ERASEBKGND, c.result = t->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, t->OnTimer(static_cast<UINT_PTR>(c.wParam)))
#define ON_WM_SHOWWINDOW()                                                                                             \
    AFX_WM_ENTRY(WM_SHOWWINDOW, t->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)))
// Nothing is returned: the handler answers by changing the structure in place.
#define ON_WM_GETMINMAXINFO()                                                                                          \
    AFX_WM_ENTRY(WM_GETMINMAXINFO, t->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(c.lParam)))
// The handle is that of the window losing the focus and may be null.
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, t->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, t->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, t->OnEnable(static_cast<BOOL>(c.wParam)))
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, t->OnMouseMove(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, t->OnLButtonDown(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, t->OnLButtonUp(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONDBLCLK()                                                                                          \
    AFX_WM_ENTRY(WM_LBUTTONDBLCLK, t->OnLButtonDblClk(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, t->OnRButtonDown(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, t->OnRButtonUp(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
#define ON_WM_MBUTTONDOWN() AFX_WM_ENTRY(WM_MBUTTONDOWN, t->OnMButtonDown(static_cast<UINT>(c.wParam), AFX_MOUSE_POINT))
/// The wheel's point is in screen coordinates, as the message carries it.
#define ON_WM_MOUSEWHEEL()                                                                                             \
    AFX_WM_ENTRY(WM_MOUSEWHEEL, c.result = t->OnMouseWheel(static_cast<UINT>(LOWORD(c.wParam)),                        \
                                                           static_cast<short>(HIWORD(c.wParam)), AFX_MOUSE_POINT))
// Windows sends this only after a TrackMouseEvent request, which is used up by the message and
// must be made again.
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY(WM_MOUSELEAVE, t->OnMouseLeave())
#define ON_WM_SETCURSOR()                                                                                              \
    AFX_WM_ENTRY(WM_SETCURSOR, c.result = t->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)),           \
                                                         LOWORD(c.lParam), HIWORD(c.lParam)))
// The window gaining the capture comes in lParam, unlike the focus messages, which use wParam.
#define ON_WM_CAPTURECHANGED()                                                                                         \
    AFX_WM_ENTRY(WM_CAPTURECHANGED, t->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))))
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, t->OnKeyDown(AFX_KEY_ARGS))
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, t->OnKeyUp(AFX_KEY_ARGS))
#define ON_WM_SYSKEYDOWN() AFX_WM_ENTRY(WM_SYSKEYDOWN, t->OnSysKeyDown(AFX_KEY_ARGS))
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, t->OnChar(AFX_KEY_ARGS))
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, c.result = t->OnGetDlgCode())
// lParam is null for the window's own scroll bar, so the handler then gets a null pointer; the
// dynamic_cast also gives null for a control that is not a CScrollBar. The position is only 16
// bits wide.
#define ON_WM_HSCROLL()                                                                                                \
    AFX_WM_ENTRY(WM_HSCROLL,                                                                                           \
                 t->OnHScroll(LOWORD(c.wParam), HIWORD(c.wParam),                                                      \
                              dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(c.lParam)))))
#define ON_WM_VSCROLL()                                                                                                \
    AFX_WM_ENTRY(WM_VSCROLL,                                                                                           \
                 t->OnVScroll(LOWORD(c.wParam), HIWORD(c.wParam),                                                      \
                              dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(c.lParam)))))
// lParam is passed on uncast because its meaning depends on the event in wParam.
#define ON_WM_POWERBROADCAST()                                                                                         \
    AFX_WM_ENTRY(WM_POWERBROADCAST, c.result = t->OnPowerBroadcast(static_cast<UINT>(c.wParam), c.lParam))
