#pragma once

// Driving dialogs and controls in tests the way a user's actions would: key
// and mouse messages are posted and then delivered through the dialog's
// keyboard interface, as a modeless dialog's loop does.

#include <win32/dialog.h>
#include <win32/gdi.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/resource.h>
#include <win32/window.h>

#include <functional>
#include <utility>
#include <vector>

namespace controls_testing {

/// What a test dialog saw; its procedure keeps a pointer in DWLP_USER.
struct Recorder {
    std::vector<std::pair<int, int>> commands; // id, notification code
    std::vector<int> endOn; // ids that end the dialog with the id
    LPARAM initParameter = 0;
    int initialised = 0;
    HWND initialFocus = nullptr;
    std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> extra;
};

inline INT_PTR RecordingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* recorder = reinterpret_cast<Recorder*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        recorder->initParameter = lParam;
        ++recorder->initialised;
        recorder->initialFocus = reinterpret_cast<HWND>(wParam);
    }
    auto* recorder = reinterpret_cast<Recorder*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!recorder)
        return FALSE;
    if (recorder->extra)
        if (const INT_PTR handled = recorder->extra(dialog, message, wParam, lParam))
            return handled;
    if (message == WM_COMMAND) {
        const int id = LOWORD(wParam);
        recorder->commands.emplace_back(id, HIWORD(wParam));
        for (int end : recorder->endOn)
            if (end == id)
                EndDialog(dialog, id);
        return TRUE;
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

inline HWND MakeDialog(int id, Recorder& recorder, HWND parent = nullptr)
{
    return CreateDialogParamW(nullptr, MAKEINTRESOURCEW(id), parent, RecordingProcedure,
                              reinterpret_cast<LPARAM>(&recorder));
}

/// Delivers everything queued, keys through the dialog's keyboard interface.
inline void Pump(HWND dialog)
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (dialog && IsDialogMessageW(dialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

/// A key pressed and let go on the window with the focus.
inline void Key(int key)
{
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    PostMessageW(focus, WM_KEYUP, static_cast<WPARAM>(key), static_cast<LPARAM>(0xC0000001u));
}

/// A key held down (Shift, Ctrl) around `keys`.
template <class F>
void WithKey(HWND dialog, int modifier, F&& keys)
{
    PostMessageW(GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(modifier), 1);
    Pump(dialog);
    keys();
    PostMessageW(GetFocus(), WM_KEYUP, static_cast<WPARAM>(modifier), static_cast<LPARAM>(0xC0000001u));
    Pump(dialog);
}

inline void Click(HWND window, int x, int y, WPARAM keys = 0)
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    PostMessageW(window, WM_LBUTTONUP, keys, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

inline RECT RectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace controls_testing
