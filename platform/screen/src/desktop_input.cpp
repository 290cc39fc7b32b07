/*
 * Turns SDL input events into posted window messages. Handle picks the method by event type; each
 * one finds the top-level window through windowOf_, chooses a target with MouseTarget or
 * KeyTarget, and posts to it, dropping the input when there is none. Button and modifier states
 * are remembered between events, because mouse messages carry them and text input depends on them.
 * Events therefore have to be handled in the order they arrive.
 */
#include "desktop_input.h"

#include "key_map.h"

#include <win32/input.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/presenter.h>
#include <win32/text.h>
#include <win32/window.h>

#include <cmath>
#include <cstdlib>

namespace screen {
namespace {

constexpr int kWheelDelta = 120;

// Double-click messages go just to windows whose class asks for them; for other windows the second
// press stays an ordinary button-down.
bool HasDoubleClicks(HWND window)
{
    WCHAR name[256] = {};
    if (!GetClassNameW(window, name, 256))
        return false;
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    return GetClassInfoExW(nullptr, name, &info) && (info.style & CS_DBLCLKS);
}

bool Enabled(HWND window, HWND topLevel)
{
    return IsWindowEnabled(window) && IsWindowEnabled(topLevel);
}

struct ButtonMessages {
    UINT down, up, doubleClick;
    WPARAM flag;
};

bool MessagesOf(Uint8 button, ButtonMessages* messages)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        *messages = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
        return true;
    case SDL_BUTTON_RIGHT:
        *messages = {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
        return true;
    case SDL_BUTTON_MIDDLE:
        *messages = {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
        return true;
    default:
        return false;
    }
}

// The casts keep the low 16 bits, so a point left of or above the window survives: -5 is packed as
// 0xFFFB and reads as -5 again through GET_X_LPARAM. Such points occur during a captured drag.
LPARAM ClientPoint(HWND window, POINT screen)
{
    ScreenToClient(window, &screen);
    return MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
}

} // namespace

bool DesktopInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        Button(event.button);
        return true;
    case SDL_MOUSEMOTION:
        Motion(event.motion);
        return true;
    case SDL_MOUSEWHEEL:
        Wheel(event.wheel);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(event.key);
        return true;
    case SDL_TEXTINPUT:
        Text(event.text);
        return true;
    default:
        return false;
    }
}

POINT DesktopInput::ToScreen(HWND topLevel, int x, int y) const
{
    POINT point{x, y};
    ClientToScreen(topLevel, &point);
    return point;
}

WPARAM DesktopInput::MouseKeys() const
{
    return buttons_ | (shift_ ? MK_SHIFT : 0) | (control_ ? MK_CONTROL : 0);
}

HWND DesktopInput::MouseTarget(HWND topLevel, POINT screen) const
{
    // A drag goes on reaching the window that captured the mouse, wherever the pointer is.
    if (HWND capture = GetCapture())
        return capture;
    // Goes down one level at a time, taking the first visible child that contains the point, until
    // no child does. Disabled children are found as well, and the input is then dropped instead of
    // falling through to the parent.
    HWND current = topLevel;
    for (;;) {
        HWND found = nullptr;
        for (HWND child = GetWindow(current, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT rect{};
            if (IsWindowVisible(child) && GetWindowRect(child, &rect) && PtInRect(&rect, screen)) {
                found = child;
                break;
            }
        }
        if (!found)
            break;
        current = found;
    }
    return Enabled(current, topLevel) ? current : nullptr;
}

HWND DesktopInput::KeyTarget(HWND topLevel) const
{
    if (!IsWindowEnabled(topLevel))
        return nullptr;
    // A focus window that belongs to another top-level window is passed over in favour of this
    // one.
    HWND focus = GetFocus();
    if (focus && (focus == topLevel || IsChild(topLevel, focus)))
        return focus;
    return topLevel;
}

void DesktopInput::Button(const SDL_MouseButtonEvent& event)
{
    ButtonMessages messages;
    HWND topLevel = windowOf_(event.windowID);
    if (!topLevel || !MessagesOf(event.button, &messages))
        return;
    const POINT screen = ToScreen(topLevel, event.x, event.y);
    lastPointer_ = screen;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Updated before the message is built, so a press includes its own flag and a release does
    // not. It also comes before the target check, so a release that reaches no window still clears
    // the button.
    if (down)
        buttons_ |= messages.flag;
    else
        buttons_ &= ~messages.flag;
    HWND target = MouseTarget(topLevel, screen);
    if (!target)
        return;
    UINT message = down ? messages.down : messages.up;
    if (down) {
        // The metrics give the full width and height of an area centred on the first click, so
        // half of each is allowed to either side.
        const bool near = std::abs(screen.x - lastClick_.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                          std::abs(screen.y - lastClick_.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // Unsigned subtraction stays right when the timestamp wraps: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        const bool soon = event.timestamp - lastClick_.time <= GetDoubleClickTime();
        if (lastClick_.window == target && lastClick_.button == event.button && near && soon &&
            HasDoubleClicks(target)) {
            message = messages.doubleClick;
            lastClick_ = Click{}; // a third click starts a new pair
        } else {
            lastClick_ = Click{target, event.button, event.timestamp, screen};
        }
    }
    PostMessageW(target, message, MouseKeys(), ClientPoint(target, screen));
}

void DesktopInput::Motion(const SDL_MouseMotionEvent& event)
{
    HWND topLevel = windowOf_(event.windowID);
    if (!topLevel)
        return;
    const POINT screen = ToScreen(topLevel, event.x, event.y);
    lastPointer_ = screen;
    if (HWND target = MouseTarget(topLevel, screen))
        PostMessageW(target, WM_MOUSEMOVE, MouseKeys(), ClientPoint(target, screen));
}

void DesktopInput::Wheel(const SDL_MouseWheelEvent& event)
{
    HWND topLevel = windowOf_(event.windowID);
    if (!topLevel)
        return;
    // One notch is 120 units, so a smooth wheel's quarter notch becomes 30. A flipped direction
    // has its sign turned back first.
    float notches = event.preciseY;
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED)
        notches = -notches;
    wheelRemainder_ += static_cast<int>(std::lround(notches * kWheelDelta));
    if (wheelRemainder_ == 0)
        return;
    const int delta = wheelRemainder_;
    wheelRemainder_ = 0;
    const POINT screen = ToScreen(topLevel, event.mouseX, event.mouseY);
    // The wheel goes to the focus, as the classic desktop does; it climbs to the parents from there.
    HWND target = KeyTarget(topLevel);
    // No child has the focus here, so the window under the pointer gets the wheel instead.
    if (target == topLevel)
        target = MouseTarget(topLevel, screen);
    if (!target)
        return;
    // Unlike the other mouse messages, WM_MOUSEWHEEL carries screen coordinates. The distance
    // passes through short so that its sign stays in the high word.
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(static_cast<short>(delta)));
    PostMessageW(target, WM_MOUSEWHEEL, wParam, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void DesktopInput::Key(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    // The modifiers are tracked before the checks below, so a release is noticed even when no
    // window receives the key.
    switch (event.keysym.sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        shift_ = down;
        break;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        control_ = down;
        break;
    case SDLK_LALT:
        alt_ = down;
        break;
    default:
        break;
    }
    HWND topLevel = windowOf_(event.windowID);
    const int virtualKey = VirtualKeyOf(event.keysym);
    if (!topLevel || !virtualKey)
        return;
    HWND target = KeyTarget(topLevel);
    if (!target)
        return;
    // With Alt (or F10) keys are system keys, which menus and accelerators look for.
    const bool system = alt_ || virtualKey == VK_F10 || (virtualKey == VK_MENU && event.keysym.sym == SDLK_LALT);
    // When the left Alt is released alt_ is already false; the separate VK_MENU test above still
    // makes that a WM_SYSKEYUP.
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is a repeat count of 1 and bits 16 to 23 hold the scancode's low byte. Below,
    // bit 29 says that Alt is held, bit 30 that the key was already down, and bit 31 that it is
    // being released.
    LPARAM lParam = 1 | (static_cast<LPARAM>(event.keysym.scancode & 0xFF) << 16) | win32::kDesktopKeyFlag;
    if (alt_)
        lParam |= LPARAM{1} << 29;
    if (!down || event.repeat)
        lParam |= LPARAM{1} << 30;
    if (!down)
        lParam |= LPARAM{1} << 31;
    PostMessageW(target, message, static_cast<WPARAM>(virtualKey), lParam);
}

void DesktopInput::Text(const SDL_TextInputEvent& event)
{
    // Ctrl and Alt combinations are commands, not text; their keys carry them.
    if (control_ || alt_)
        return;
    HWND topLevel = windowOf_(event.windowID);
    HWND target = topLevel ? KeyTarget(topLevel) : nullptr;
    if (!target)
        return;
    for (wchar_t character : win32::Utf8ToWide(event.text))
        PostMessageW(target, WM_CHAR, static_cast<WPARAM>(character), 1);
}

void DesktopInput::PointerLeft(HWND topLevel)
{
    // During a captured drag the pointer may leave the window without ending anything.
    if (GetCapture())
        return;
    // The pointer is somewhere else on the desktop: outside this window, at least.
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    POINT outside{x, y};
    RECT rect{};
    GetWindowRect(topLevel, &rect);
    // The reported position can still lie inside the rectangle. The point just beyond the top left
    // corner is outside for certain: a window at 200, 150 gives 199, 149.
    if (PtInRect(&rect, outside))
        outside = POINT{rect.left - 1, rect.top - 1};
    SetCursorPos(outside.x, outside.y);
}

} // namespace screen
