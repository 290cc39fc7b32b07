#pragma once

#include <win32/user_types.h>

#include <SDL.h>

#include <functional>

namespace screen {

/// Turns the desktop's mouse, keyboard and text events into the messages a
/// user's actions make, posted to the window that would get them: the window
/// holding the capture, else the deepest visible child under the pointer
/// (mouse); the focus window, else the top-level one (keys and text). Input for
/// a disabled window is dropped, as for the owner of a modal dialog.
/// Used on the presenter's thread only.
class DesktopInput {
public:
    /// Which top-level window a desktop window shows (null for none).
    using WindowOf = std::function<HWND(Uint32 desktopWindowId)>;
    explicit DesktopInput(WindowOf windowOf) : windowOf_(std::move(windowOf)) {}

    /// True when the event was input and has been handled.
    bool Handle(const SDL_Event& event);
    /// The pointer left a desktop window.
    void PointerLeft(HWND topLevel);

private:
    void Button(const SDL_MouseButtonEvent& event);
    void Motion(const SDL_MouseMotionEvent& event);
    void Wheel(const SDL_MouseWheelEvent& event);
    void Key(const SDL_KeyboardEvent& event);
    void Text(const SDL_TextInputEvent& event);
    /// Where mouse input at `screen` over `topLevel` goes; null when nowhere.
    HWND MouseTarget(HWND topLevel, POINT screen) const;
    HWND KeyTarget(HWND topLevel) const;
    WPARAM MouseKeys() const;
    POINT ToScreen(HWND topLevel, int x, int y) const;

    WindowOf windowOf_;
    WPARAM buttons_ = 0; // MK_ flags of the buttons held
    bool shift_ = false;
    bool control_ = false;
    bool alt_ = false; // the left Alt: the right one is AltGr on many layouts
    POINT lastPointer_{};
    struct Click {
        HWND window = nullptr;
        UINT button = 0;
        Uint32 time = 0;
        POINT point{};
    } lastClick_;
    int wheelRemainder_ = 0; // in 1/120 of a notch: smooth wheels send parts of one
};

} // namespace screen
