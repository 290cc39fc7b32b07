/*
 * Checks how desktop events become window messages: which window gets them, in which coordinates,
 * and with which key, focus and capture state. The fixture shows a recorded frame and child on the
 * off-screen presenter; each test pushes SDL events carrying the frame's desktop id, lets Settle
 * run both queues dry, and then compares the recorded messages. Event positions are relative to
 * the frame, so the child's messages differ by (20, 30) and screen points by (100, 50).
 */
#include <screen/presenter.h>

#include "Recorder.h"

#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/presenter.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using screen::testing::Received;
using screen::testing::Recorder;

// A frame at (100, 50) with a child at (20, 30) in it, shown on the off-screen desktop.
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        presenter_ = std::make_unique<screen::ScopedPresenter>(true);
        ASSERT_TRUE(presenter_->Running());
        frame_ =
            recorder_.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{100, 50, 400, 250}, nullptr, RGB(0, 0, 255));
        child_ = recorder_.Create(WS_CHILD | WS_VISIBLE, 0, RECT{20, 30, 120, 60}, frame_, RGB(255, 0, 0));
        // The call also updates the desktop, so the frame gets its SDL window here.
        desktopId_ = screen::DesktopWindowId(frame_);
        ASSERT_NE(desktopId_, 0u);
        Settle();
        // Drops the messages of creation and first display, so that each test counts only what it
        // caused.
        recorder_.Clear();
    }
    void TearDown() override { presenter_.reset(); }

    // One round handles at most one input event, so the loop goes on until the desktop has nothing
    // more to deliver.
    void Settle()
    {
        do
            win32::PumpUntilIdle();
        while (screen::PumpDesktopEvents());
    }
    void Button(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = desktopId_;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void Click(int x, int y)
    {
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
        Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
    }
    void Motion(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = desktopId_;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // Fills in the key symbol but no scan code or modifiers, so a modifier has to be pressed as a
    // key of its own.
    void Key(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = desktopId_;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // The event holds a fixed array; SDL_strlcpy cuts longer text to fit and terminates it.
    void Text(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = desktopId_;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }

    Recorder recorder_;
    std::unique_ptr<screen::ScopedPresenter> presenter_;
    HWND frame_ = nullptr;
    HWND child_ = nullptr;
    Uint32 desktopId_ = 0;
};

TEST_F(DesktopInputTest, AClickReachesTheChildUnderThePointerInItsClientCoordinates)
{
    Click(25, 35); // 5, 5 inside the child
    // Outside the child, which covers 20 to 120 across and 30 to 60 down, so the frame itself is
    // hit.
    Click(200, 150);
    Settle();
    const auto clicks = recorder_.Of({WM_LBUTTONDOWN, WM_LBUTTONUP});
    // A press and a release for each click: entries 0 and 1 are the child's, 2 and 3 the frame's.
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].window, child_);
    EXPECT_EQ(clicks[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(clicks[0].wParam, MK_LBUTTON);
    EXPECT_EQ(clicks[0].lParam, MAKELPARAM(5, 5));
    EXPECT_EQ(clicks[1].wParam, 0u); // no button held after the release
    EXPECT_EQ(clicks[2].window, frame_);
    EXPECT_EQ(clicks[2].lParam, MAKELPARAM(200, 150));
    POINT cursor{};
    GetCursorPos(&cursor);
    // The last click in screen coordinates: 100 + 200 across and 50 + 150 down.
    EXPECT_EQ(cursor.x, 300);
    EXPECT_EQ(cursor.y, 200);
}

TEST_F(DesktopInputTest, ADragThatLeavesTheWindowKeepsReachingTheCapturingWindow)
{
    // The window that is pressed takes the capture, as a control does for a drag, and gives it up
    // on release.
    recorder_.handler = [&](HWND window, UINT message, WPARAM, LPARAM) {
        if (message == WM_LBUTTONDOWN)
            SetCapture(window);
        if (message == WM_LBUTTONUP)
            ReleaseCapture();
        return false;
    };
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
    // The press has to be handled before the pointer moves, because the capture is set in its
    // handler.
    Settle();
    Motion(-30, 400); // far outside the frame
    Settle();
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -30, 400);
    Motion(200, 150);
    Settle();
    const auto moves = recorder_.Of({WM_MOUSEMOVE, WM_LBUTTONUP});
    // The move during the drag, the release, and the move after it.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].window, child_);
    EXPECT_EQ(moves[0].wParam, MK_LBUTTON);
    // Captured positions stay relative to the child: -30 - 20 = -50 across and 400 - 30 = 370
    // down. They must be read as signed, since LOWORD would turn -50 into 65486.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -50);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 370);
    EXPECT_EQ(moves[1].window, child_);
    EXPECT_EQ(moves[1].message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(moves[2].window, frame_); // released: the pointer's window again
}

TEST_F(DesktopInputTest, TwoQuickClicksAtOnePlaceAreADoubleClickAndAFarOneIsNot)
{
    Click(30, 40);
    // One pixel away from the first click, which still counts as the same place.
    Click(31, 41);
    Click(31, 41); // a third click starts a new pair
    Click(80, 45); // same window, too far from the last click
    Settle();
    const auto downs = recorder_.Of({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    ASSERT_EQ(downs.size(), 4u);
    EXPECT_EQ(downs[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The second press of a pair arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN. The
    // fourth click follows a single one but lies 49 pixels further right, so it stays a plain
    // press.
    EXPECT_EQ(downs[1].message, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(downs[2].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(downs[3].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(DesktopInputTest, TheWheelSendsWheelDeltasWithTheScreenPointToTheFocus)
{
    // The wheel goes to the focus and not to the window under the pointer: the point below lies on
    // the frame, outside the child.
    SetFocus(child_);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = desktopId_;
    event.wheel.y = -1;
    event.wheel.preciseY = -1.0f;
    event.wheel.mouseX = 200;
    event.wheel.mouseY = 100;
    SDL_PushEvent(&event);
    Settle();
    const auto wheels = recorder_.Of({WM_MOUSEWHEEL});
    ASSERT_FALSE(wheels.empty()); // then it climbs to the parent
    EXPECT_EQ(wheels[0].window, child_);
    // One notch is 120, negative when turned towards the user. The cast is needed because HIWORD
    // is unsigned and would give 65416.
    EXPECT_EQ(static_cast<short>(HIWORD(wheels[0].wParam)), -120);
    // Unlike button messages, the wheel carries a screen point: 100 + 200 and 50 + 100.
    EXPECT_EQ(wheels[0].lParam, MAKELPARAM(300, 150));
}

TEST_F(DesktopInputTest, TypedTextArrivesOnceAsCharactersNonAsciiIncluded)
{
    SetFocus(child_);
    Key(SDL_KEYDOWN, SDLK_e);
    // Two UTF-8 bytes that must arrive as the single UTF-16 unit U+00E9.
    Text("\xc3\xa9"); // é, from a dead key
    Key(SDL_KEYUP, SDLK_e);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Settle();
    const auto keys = recorder_.Of({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
    // Down, character and up for the first key, then down and character for Return. The press of E
    // adds no 'e' of its own, as the text event supplies the character; Return has no text event
    // here and still yields '\r'.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].window, child_);
    EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>('E'));
    EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>(L'\u00e9'));
    EXPECT_EQ(keys[2].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(keys[3].wParam, static_cast<WPARAM>(VK_RETURN));
    EXPECT_EQ(keys[4].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(keys[4].wParam, static_cast<WPARAM>('\r'));
}

TEST_F(DesktopInputTest, AltMakesSystemKeysAndTheKeyStateFollows)
{
    Key(SDL_KEYDOWN, SDLK_LALT);
    Key(SDL_KEYDOWN, SDLK_f);
    Text("f"); // Alt combinations are commands, never text
    Settle();
    // The high bit of the key state is set while the key is held.
    EXPECT_TRUE(GetKeyState(VK_MENU) & 0x8000);
    const auto keys = recorder_.Of({WM_SYSKEYDOWN, WM_SYSCHAR, WM_CHAR, WM_KEYDOWN});
    // Two system key presses and one WM_SYSCHAR; the pushed text must not add a WM_CHAR.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_SYSKEYDOWN));
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_MENU));
    EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_SYSKEYDOWN));
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>('F'));
    // Bit 29 of lParam is the context code, set when Alt is down during the key press.
    EXPECT_TRUE(keys[1].lParam & (LPARAM{1} << 29));
    EXPECT_EQ(keys[2].message, static_cast<UINT>(WM_SYSCHAR));
    Key(SDL_KEYUP, SDLK_f);
    Key(SDL_KEYUP, SDLK_LALT);
    Settle();
    EXPECT_FALSE(GetKeyState(VK_MENU) & 0x8000);
}

TEST_F(DesktopInputTest, ADisabledWindowGetsNoInput)
{
    EnableWindow(frame_, FALSE);
    // The point lies on the child, which is itself enabled; disabling its frame must be enough to
    // keep the click from both.
    Click(25, 35);
    Key(SDL_KEYDOWN, SDLK_a);
    Text("a");
    Settle();
    EXPECT_TRUE(recorder_.Of({WM_LBUTTONDOWN, WM_KEYDOWN, WM_CHAR}).empty());
}

TEST_F(DesktopInputTest, FocusFollowsTheDesktopsActivation)
{
    SetFocus(child_);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = desktopId_;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    // Settled before the second event, so that the loss of focus can be seen by itself.
    Settle();
    EXPECT_EQ(GetFocus(), nullptr);
    // The same event can be changed and pushed again because SDL_PushEvent copies it into the
    // queue.
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    Settle();
    EXPECT_EQ(GetFocus(), child_); // where it was when the window went inactive
    const auto activations = recorder_.Of({WM_ACTIVATE});
    // One message for each change of activation, with the new state in the low word of wParam.
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
    EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
}

} // namespace
