// A small window to try the presenter by hand on a desktop: a button that
// counts its clicks, an edit to type, select, cut and paste in (through the
// desktop's clipboard), a check box, and a line that reports the pointer, the
// wheel, the keys and the size. Close the window to end.

#include <screen/presenter.h>

#include <win32/button.h>
#include <win32/edit.h>
#include <win32/gdi.h>
#include <win32/icon.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/window.h>

#include <cstdio>
#include <string>

namespace {

// Control identifiers, which come back in the low word of WM_COMMAND's wParam.
constexpr int kCountButton = 1;
constexpr int kTextEdit = 2;
constexpr int kCheckBox = 3;

// Kept outside the window procedure's calls because WM_PAINT may come at any time and has to draw
// the latest text again.
std::wstring status = L"Move the pointer, scroll, press keys.";
int clicks = 0;

void Report(HWND frame, const std::wstring& text)
{
    status = text;
    // The strip encloses the line that WM_PAINT draws at y = 155, so the rest of the window need
    // not be repainted for a new text.
    RECT line{0, 150, 2000, 180};
    InvalidateRect(frame, &line, TRUE);
}

// The rectangle gives edges, not a size: 20, 20, 180, 52 becomes a control 160 wide and 32 high.
// For a child window the menu parameter carries the control's identifier.
HWND Control(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect, int id)
{
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The high word tells what happened, and lParam is the control's handle, so the button can
        // be relabelled without looking it up.
        if (LOWORD(wParam) == kCountButton && HIWORD(wParam) == BN_CLICKED) {
            SetWindowTextW(reinterpret_cast<HWND>(lParam), (L"Clicked " + std::to_wstring(++clicks)).c_str());
            return 0;
        }
        if (LOWORD(wParam) == kTextEdit && HIWORD(wParam) == EN_CHANGE)
            Report(window, L"The text changed");
        return 0;
    case WM_MOUSEMOVE:
        Report(window,
               L"Pointer at " + std::to_wstring(GET_X_LPARAM(lParam)) + L", " + std::to_wstring(GET_Y_LPARAM(lParam)));
        return 0;
    // The distance is signed: a high word of 0xFF88 must be read as -120, not 65416.
    case WM_MOUSEWHEEL:
        Report(window, L"Wheel " + std::to_wstring(static_cast<short>(HIWORD(wParam))));
        return 0;
    // Reports keys that are sent to the frame itself; those typed into a focused control go to
    // that control.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Report(window, std::wstring(message == WM_SYSKEYDOWN ? L"System key " : L"Key ") +
                           std::to_wstring(static_cast<int>(wParam)));
        return 0;
    case WM_SIZE:
        Report(window, L"Size " + std::to_wstring(LOWORD(lParam)) + L" x " + std::to_wstring(HIWORD(lParam)));
        return 0;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming. The window
    // class has no background brush, so the fill here is what removes the previous text.
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(RGB(245, 240, 230));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 20, 155, status.c_str(), static_cast<int>(status.size()));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    // Ends the message loop in main, which then returns 0.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    // Without a presenter there would be no visible window to close, and the loop would not end.
    if (!screen::StartPresenter()) {
        std::fprintf(stderr, "screen_demo: no display (DISPLAY or WAYLAND_DISPLAY), or WIN32_HEADLESS is set\n");
        return 1;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FrameProcedure;
    windowClass.lpszClassName = L"DemoFrame";
    RegisterClassW(&windowClass);
    HWND frame = CreateWindowExW(0, L"DemoFrame", L"Screen demo \u00e9", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150,
                                 480, 200, nullptr, nullptr, nullptr, nullptr);
    SendMessageW(frame, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))));
    Control(frame, L"Button", L"Count clicks", BS_PUSHBUTTON, RECT{20, 20, 180, 52}, kCountButton);
    Control(frame, L"Button", L"A check box", BS_AUTOCHECKBOX, RECT{200, 20, 360, 52}, kCheckBox);
    HWND edit = Control(frame, L"Edit", L"Type here", WS_BORDER | ES_AUTOHSCROLL, RECT{20, 80, 460, 108}, kTextEdit);
    // Typing goes to the edit from the start.
    SetFocus(edit);
    const int code = win32::RunMessageLoop();
    screen::StopPresenter();
    return code;
}
