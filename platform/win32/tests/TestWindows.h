/*
 * Create passes the address of its handler as the creation parameter, ScriptedProcedure copies the
 * handler to the heap on WM_NCCREATE, and later messages find that copy through GWLP_USERDATA
 * until WM_NCDESTROY frees it. The user data slot therefore belongs to this header, and a test
 * must not store anything else there.
 */
#pragma once

// Windows whose procedure is a lambda, for the layer's tests. The handler
// returns a result to stop there, or nothing to let DefWindowProc answer.

#include <win32/message.h>
#include <win32/window.h>

#include <functional>
#include <optional>

namespace testing_windows {

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline LRESULT ScriptedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // The copy is needed because the handler is a parameter of Create and dies when Create
        // returns. Windows made without a creation parameter simply get no handler.
        if (create->lpCreateParams)
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(new Handler(*static_cast<Handler*>(create->lpCreateParams))));
    }
    auto* handler = reinterpret_cast<Handler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    std::optional<LRESULT> result;
    if (handler && *handler)
        result = (*handler)(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The handler has already run for this last message, so it can go now; clearing the slot
        // first leaves no dangling pointer behind.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete handler;
    }
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

inline const wchar_t* ClassName()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ScriptedProcedure;
        windowClass.lpszClassName = L"ScriptedTestWindow";
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    return L"ScriptedTestWindow";
}

inline HWND Create(Handler handler, DWORD style = WS_VISIBLE, HWND parent = nullptr, RECT rect = {0, 0, 100, 100},
                   int id = 0)
{
    return CreateWindowExW(0, ClassName(), L"", style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr,
                           &handler);
}

/// A handler that records the messages it sees and leaves them to DefWindowProc.
inline Handler Recording(std::vector<UINT>& messages)
{
    // The vector is held by reference and must outlive the window, whose destruction is recorded
    // too.
    return [&messages](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        messages.push_back(message);
        return std::nullopt;
    };
}

} // namespace testing_windows
