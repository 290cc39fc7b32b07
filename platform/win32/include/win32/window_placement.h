#pragma once

// A window's placement: how it is shown and the rectangle it has when restored.

#include <win32/window.h>

constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;

/// showCmd is SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, SW_SHOWNORMAL or SW_HIDE; the
/// normal rectangle is the one a maximised or minimised window goes back to.
/// FALSE unless `length` is the structure's size.
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
/// Gives the window the normal rectangle and then shows it as showCmd says (a
/// maximised window keeps the normal rectangle for its restoring).
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
