/*
 * Posts key messages to a window that records what it receives, and pumps them through an
 * accelerator table to see which become commands and which stay keys. Press queues the presses and
 * releases, and Pump offers each message to TranslateAcceleratorW before it translates and
 * dispatches it. The results collect in the vectors of a KeyWindow, which a test clears before it
 * uses the same window again.
 */
#include "TestWindows.h"

#include <win32/accelerator.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/resource.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vectors are declared before the window because the window's handler writes to them through
// the captured this, possibly while the window is still being created. For the same reason an
// instance must stay where it was built.
struct KeyWindow {
    std::vector<WPARAM> commands;
    std::vector<UINT> keys; // key messages that reached the window
    HWND window = testing_windows::Create([this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND)
            commands.push_back(wParam);
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR)
            keys.push_back(message);
        return std::nullopt;
    });
    ~KeyWindow() { DestroyWindow(window); }
};

/// A loop as a main window's: the accelerators first, then translation and dispatch.
void Pump(HWND window, HACCEL table)
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A key taken as a command must skip TranslateMessage, or it would also yield a WM_CHAR.
        if (TranslateAcceleratorW(window, table, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Press(HWND window, UINT message, int key, LPARAM flags = 0)
{
    // The 1 is the repeat count in the low word of lParam; flags adds bits such as 29, set while
    // Alt is held.
    PostMessageW(window, message, static_cast<WPARAM>(key), 1 | flags);
}

TEST(AcceleratorTest, CtrlSBecomesTheCommandAndTheKeyIsEaten)
{
    KeyWindow target;
    HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(128));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 9);
    Press(target.window, WM_KEYDOWN, VK_CONTROL);
    Press(target.window, WM_KEYDOWN, 'S');
    Press(target.window, WM_KEYUP, 'S');
    Press(target.window, WM_KEYUP, VK_CONTROL);
    Pump(target.window, table);
    // The high word 1 tells an accelerator's command from a menu's, which carries 0.
    EXPECT_EQ(target.commands, (std::vector<WPARAM>{MAKEWPARAM(32797, 1)}));
    EXPECT_EQ(target.keys, (std::vector<UINT>{WM_KEYDOWN})) << "only the Ctrl key itself arrived";
    // S alone is no command and types its character.
    target.commands.clear();
    target.keys.clear();
    Press(target.window, WM_KEYDOWN, 'S');
    Pump(target.window, table);
    EXPECT_TRUE(target.commands.empty());
    EXPECT_EQ(target.keys, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
    DestroyAcceleratorTable(table);
}

TEST(AcceleratorTest, ModifiersMustMatchExactly)
{
    KeyWindow target;
    HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(128));
    struct Case {
        std::vector<int> held;
        UINT message;
        int key;
        LPARAM flags;
        WPARAM command; // 0: none
    };
    // Each key appears with the wrong modifiers as well as the right ones: F6 gives 57680,
    // Shift+F6 57681 and Ctrl+F6 nothing. The '?' entry matches the character message, not a key
    // with the same code.
    const Case cases[] = {
        {{}, WM_KEYDOWN, VK_F6, 0, 57680},
        {{VK_SHIFT}, WM_KEYDOWN, VK_F6, 0, 57681},
        {{VK_CONTROL}, WM_KEYDOWN, VK_F6, 0, 0},
        {{VK_CONTROL, VK_SHIFT}, WM_KEYDOWN, 'S', 0, 0},
        {{VK_MENU}, WM_SYSKEYDOWN, VK_BACK, 1 << 29, 57643},
        {{}, WM_KEYDOWN, VK_BACK, 0, 0},
        {{}, WM_KEYDOWN, VK_MEDIA_PLAY_PAUSE, 0, 32796},
        {{VK_CONTROL}, WM_KEYDOWN, VK_PRIOR, 0, 32790},
        {{}, WM_CHAR, '?', 0, 100},
        {{}, WM_KEYDOWN, '?', 0, 0},
    };
    for (const Case& c : cases) {
        target.commands.clear();
        for (int key : c.held)
            Press(target.window, key == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, key, key == VK_MENU ? 1 << 29 : 0);
        Press(target.window, c.message, c.key, c.flags);
        // The releases are queued before anything is pumped, so the match depends on the key state
        // following each message as it leaves the queue.
        for (int key : c.held)
            Press(target.window, key == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, key);
        Pump(target.window, table);
        // LOWORD drops the accelerator mark, so 57681 compares equal to the plain id.
        EXPECT_EQ(target.commands.empty() ? 0 : LOWORD(target.commands.back()), c.command) << "key " << c.key;
    }
    DestroyAcceleratorTable(table);
}

TEST(AcceleratorTest, ATableMadeInCodeAndOneThatDoesNotParse)
{
    ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', 32773}};
    HACCEL table = CreateAcceleratorTableW(entries, 1);
    ACCEL copy{};
    EXPECT_EQ(CopyAcceleratorTableW(table, &copy, 1), 1);
    EXPECT_EQ(copy.cmd, 32773);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(129)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown modifier CTRL"), std::string::npos);
    EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(999)), nullptr);
}

} // namespace
