#pragma once

// An application object for the class library's tests: constructed per test,
// with the thread filter that Run would install, so that PumpUntilIdle offers
// messages to PreTranslateMessage as the real loop does.

#include <mfc/win_app.h>

#include <win32/message_loop.h>

namespace mfc_testing {

class ScopedFilter {
public:
    explicit ScopedFilter(CWinThread& thread)
        : previous_(win32::SetMessageFilter(
              [&thread](MSG& message) { return thread.PreTranslateMessage(&message) != FALSE; }))
    {
    }
    ~ScopedFilter() { win32::SetMessageFilter(previous_); }
    ScopedFilter(const ScopedFilter&) = delete;
    ScopedFilter& operator=(const ScopedFilter&) = delete;

private:
    win32::MessageFilter previous_;
};

/// Drops the quit message a destroyed main window leaves behind.
inline bool TakeQuit()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (message.message == WM_QUIT)
            return true;
    return false;
}

} // namespace mfc_testing
