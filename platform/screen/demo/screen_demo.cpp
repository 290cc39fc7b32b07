// A small window to try the presenter by hand: a button that counts its
// clicks, a field that takes typed text, and a line that reports the pointer,
// the wheel and the last key. Close the window to end.

#include <screen/presenter.h>

#include <win32/gdi.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/window.h>

#include <cstdio>
#include <string>

namespace {

std::wstring typed = L"Type here: ";
std::wstring status = L"Move the pointer, scroll, press keys.";
int clicks = 0;
bool pressed = false;
HWND field = nullptr;

void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Write(HDC dc, int x, int y, const std::wstring& text)
{
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        pressed = true;
        SetCapture(window);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        if (!pressed)
            return 0;
        pressed = false;
        ReleaseCapture();
        RECT client{};
        GetClientRect(window, &client);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&client, point))
            ++clicks;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        Fill(dc, client, pressed ? RGB(90, 120, 200) : RGB(140, 170, 240));
        Write(dc, 10, 8, L"Clicked " + std::to_wstring(clicks) + L" times");
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FieldProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_CHAR:
        if (wParam == VK_BACK) {
            if (typed.size() > 11)
                typed.pop_back();
        } else if (wParam >= L' ') {
            typed.push_back(static_cast<wchar_t>(wParam));
        }
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        Fill(dc, client, GetFocus() == window ? RGB(255, 255, 255) : RGB(235, 235, 235));
        Write(dc, 6, 6, typed + (GetFocus() == window ? L"|" : L""));
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Report(HWND frame, const std::wstring& text)
{
    status = text;
    RECT line{0, 150, 480, 180};
    InvalidateRect(frame, &line, FALSE);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
        Report(window,
               L"Pointer at " + std::to_wstring(GET_X_LPARAM(lParam)) + L", " + std::to_wstring(GET_Y_LPARAM(lParam)));
        return 0;
    case WM_MOUSEWHEEL:
        Report(window, L"Wheel " + std::to_wstring(static_cast<short>(HIWORD(wParam))));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Report(window, std::wstring(message == WM_SYSKEYDOWN ? L"System key " : L"Key ") +
                           std::to_wstring(static_cast<int>(wParam)));
        return 0;
    case WM_SIZE:
        Report(window, L"Size " + std::to_wstring(LOWORD(lParam)) + L" x " + std::to_wstring(HIWORD(lParam)));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        Fill(dc, client, RGB(245, 240, 230));
        Write(dc, 20, 155, status);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Register(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

} // namespace

int main()
{
    if (!screen::StartPresenter()) {
        std::fprintf(stderr, "screen_demo: no display (DISPLAY or WAYLAND_DISPLAY), or WIN32_HEADLESS is set\n");
        return 1;
    }
    Register(L"DemoFrame", FrameProcedure);
    Register(L"DemoButton", ButtonProcedure);
    Register(L"DemoField", FieldProcedure);
    HWND frame = CreateWindowExW(0, L"DemoFrame", L"Screen demo \u00e9", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150,
                                 480, 200, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExW(0, L"DemoButton", L"", WS_CHILD | WS_VISIBLE, 20, 20, 200, 36, frame, nullptr, nullptr, nullptr);
    field =
        CreateWindowExW(0, L"DemoField", L"", WS_CHILD | WS_VISIBLE, 20, 80, 440, 32, frame, nullptr, nullptr, nullptr);
    SetFocus(field);
    const int code = win32::RunMessageLoop();
    screen::StopPresenter();
    return code;
}
