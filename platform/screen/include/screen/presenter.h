#pragma once

// Showing the layer's top-level windows on the user's desktop. Once started,
// every visible top-level window of the process appears as a desktop window,
// what the layer paints is copied to it, and the user's mouse, keyboard, text,
// focus, moving, resizing and closing arrive as the messages the windows expect.
// Without a display (or when the environment asks for headless running) nothing
// starts and the windows stay off-screen, as in every test.

#include <win32/user_types.h>

namespace screen {

/// Starts the presenter on the calling thread, which must be the one that runs
/// the message loop, when `DISPLAY` or `WAYLAND_DISPLAY` names a display and
/// `WIN32_HEADLESS` is not set to a non-empty value. False when it does not run.
bool StartPresenter();
/// Starts it over SDL's off-screen video driver whatever the environment says:
/// for tests, which inject the desktop's events and read its windows back.
bool StartOffscreenPresenter();
/// Hides every desktop window and stops; the layer's windows stay as they are.
void StopPresenter();
bool IsPresenterRunning();

/// Turns the desktop's events that have arrived into messages now, without
/// waiting (message waits on the presenter's thread do it by themselves). It
/// stops after the first input event, whose messages the thread should handle
/// before the next one is aimed; false when no event had arrived.
bool PumpDesktopEvents();

/// SDL's id of the desktop window that shows `window` (0 when none shows it),
/// so that tests can reach the desktop window. Brings the desktop up to date first.
unsigned DesktopWindowId(HWND window);

/// Starts the presenter for a scope (off-screen when `offscreen`) and stops it at the end.
class ScopedPresenter {
public:
    explicit ScopedPresenter(bool offscreen) : running_(offscreen ? StartOffscreenPresenter() : StartPresenter()) {}
    ~ScopedPresenter()
    {
        if (running_)
            StopPresenter();
    }
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;
    bool Running() const { return running_; }

private:
    bool running_;
};

} // namespace screen
