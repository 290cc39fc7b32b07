#pragma once

// The state of a window's own scroll bars, kept in its record (window_state.h).

#include <win32/message.h>
#include <win32/user_types.h>

namespace win32::detail {

struct ScrollBarState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabled = 0; // ESB_DISABLE_ flags
};

struct WindowScrollBars {
    ScrollBarState bars[2]; // SB_HORZ, SB_VERT
    // The press in progress: the bar (-1 none) and what was pressed.
    int pressedBar = -1;
    UINT pressedCode = 0; // SB_LINE*, SB_PAGE* or SB_THUMBTRACK for the thumb
    int dragOffset = 0; // from the thumb's start to the pointer
};

class Window;

/// Takes the strips of the window's scroll bars off `client`.
void ExcludeScrollBars(const Window& window, RECT& client);
/// Needs the lock. Draws the scroll bars into the window's surface when it has one of the window's size.
void PaintScrollBars(Window& window);
/// Takes the lock itself. A mouse message over a scroll bar, or during a press on one, is the bar's:
/// it sends the scroll messages and returns true; the window's procedure does not get it.
bool HandleScrollBarMouse(const MSG& message);
/// Takes the lock itself. Before a mouse message is dispatched: WM_SETCURSOR
/// to the window unless the thread holds the capture, then the scroll bars'
/// share (true: the message was the bars', not the window's).
bool PreDispatchMouse(const MSG& message);
/// Needs the lock. HTHSCROLL, HTVSCROLL or HTCLIENT for a point in client coordinates.
WORD ScrollBarHitTest(const Window& window, POINT point);

} // namespace win32::detail
