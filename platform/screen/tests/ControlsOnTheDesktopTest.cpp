/*
 * Drives a real button and a real edit control with events pushed into SDL's queue, on the
 * off-screen presenter. It covers the whole path from a desktop event through the message loop to
 * the WM_COMMAND and the text that a program would see.
 */
#include <screen/presenter.h>

#include "Recorder.h"

#include <win32/button.h>
#include <win32/edit.h>
#include <win32/message_loop.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using screen::testing::Recorder;

// Alternates the two pumps because the desktop pump stops after each input event, whose messages
// must be handled before the next event is aimed. It ends once no desktop event had arrived.
void Settle()
{
    do
        win32::PumpUntilIdle();
    while (screen::PumpDesktopEvents());
}

void Push(SDL_Event event)
{
    SDL_PushEvent(&event);
}

SDL_Event Button(Uint32 desktop, Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.windowID = desktop;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST(ControlsOnTheDesktopTest, AButtonIsClickedAndAnEditTakesTypedTextFromTheDesktop)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    HWND frame =
        recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{50, 50, 350, 200}, nullptr, RGB(240, 240, 240));
    HWND button = CreateWindowExW(0, L"Button", L"Record", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 100, 30,
                                  frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), nullptr, nullptr);
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 200, 24, frame,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(8)), nullptr, nullptr);
    ASSERT_TRUE(button && edit);
    const Uint32 desktop = screen::DesktopWindowId(frame);
    ASSERT_NE(desktop, 0u);
    Settle();
    recorder.Clear();

    // Inside the button, which covers 10 to 110 across and 10 to 40 down.
    Push(Button(desktop, SDL_MOUSEBUTTONDOWN, 50, 25));
    Push(Button(desktop, SDL_MOUSEBUTTONUP, 50, 25));
    Settle();
    const auto commands = recorder.Of({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    // WM_COMMAND carries the control's id, given above as the menu handle, in the low word and the
    // notification in the high word.
    EXPECT_EQ(LOWORD(commands[0].wParam), 7);
    EXPECT_EQ(HIWORD(commands[0].wParam), BN_CLICKED);

    Push(Button(desktop, SDL_MOUSEBUTTONDOWN, 20, 70)); // the edit takes the focus
    Push(Button(desktop, SDL_MOUSEBUTTONUP, 20, 70));
    Settle();
    EXPECT_EQ(GetFocus(), edit);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = desktop;
    // The literal is split because the final "e" would otherwise be read as part of the
    // hexadecimal escape before it.
    SDL_strlcpy(text.text.text,
                "Gr\xc3\xbc\xc3\x9f"
                "e",
                sizeof(text.text.text));
    Push(text);
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.windowID = desktop;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    Push(backspace);
    Settle();
    wchar_t typed[32] = {};
    GetWindowTextW(edit, typed, 32);
    // Five characters were typed and the backspace took the last one.
    EXPECT_EQ(std::wstring(typed), L"Gr\u00fc\u00df");
}

} // namespace
