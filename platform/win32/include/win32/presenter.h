#pragma once

// The seam between the windowing core and a presenter that shows top-level
// windows on a desktop. The core knows nothing of the desktop: it tells an
// installed presenter what was painted, lets it wait for the desktop's events
// where a thread of its would wait for messages, and wakes it when a message
// or a change arrives. Without a presenter nothing of this runs.

#include <win32/user_types.h>

namespace win32 {

class Presenter {
public:
    virtual ~Presenter() = default;
    /// The thread whose message waits go through WaitForEvents.
    virtual DWORD Thread() const = 0;
    /// Any thread, maybe under the kernel lock (so it must not call the layer):
    /// `area` of the top-level window `window`, in its client coordinates, shows new pixels.
    virtual void WindowPainted(HWND window, const RECT& area) = 0;
    /// Any thread, maybe under the kernel lock: the presenter's thread should
    /// stop waiting. Called only between BeginWait and the end of WaitForEvents.
    virtual void Wake() = 0;
    /// On the presenter's thread under the kernel lock, just before it is released for WaitForEvents.
    virtual void BeginWait() = 0;
    /// On the presenter's thread without the lock: brings the desktop up to
    /// date, waits up to `milliseconds` (INFINITE: no limit) for the desktop's
    /// events or a Wake, and turns what arrived into messages.
    virtual void WaitForEvents(DWORD milliseconds) = 0;
};

/// Installs the presenter for the process (null removes it). The presenter must
/// outlive its installation.
void SetPresenter(Presenter* presenter);
Presenter* GetPresenter();

/// Composes `area` (client coordinates of the top-level window `window`) of the
/// window and its visible children, in z-order, into `target`, whose first row
/// is the area's top row, `stride` bytes apart, 32-bit BGRA. False for a bad handle.
bool ComposeWindowArea(HWND window, const RECT& area, BYTE* target, int stride);

/// Marks key messages that come from the desktop: their printable characters
/// arrive as WM_CHAR of their own (from the desktop's text input, which knows
/// the keyboard layout), so TranslateMessage makes only the control characters.
constexpr LPARAM kDesktopKeyFlag = LPARAM{1} << 25;

} // namespace win32
