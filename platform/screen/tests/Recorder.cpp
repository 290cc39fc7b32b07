/*
 * Implements the test windows: one shared window class whose procedure logs each message before
 * deciding how to answer it. Create remembers a colour for each window, and the procedure looks it
 * up when painting. The procedure is static and finds its object through one global pointer, so
 * one Recorder may be alive at a time.
 */
#include "Recorder.h"

#include <algorithm>

namespace screen::testing {
namespace {

Recorder* current = nullptr;
constexpr const wchar_t* kClassName = L"ScreenTestWindow";

} // namespace

Recorder::Recorder()
{
    // Set before any window exists, because CreateWindowExW already sends messages to the
    // procedure before it returns.
    current = this;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

Recorder::~Recorder()
{
    // The windows go first, because a class cannot be unregistered while windows of it exist.
    // Destroying a parent destroys its children too, so a later handle in the map may already be
    // dead, hence the IsWindow check.
    for (auto& [window, colour] : colours_)
        if (IsWindow(window))
            DestroyWindow(window);
    UnregisterClassW(kClassName, nullptr);
    current = nullptr;
}

HWND Recorder::Create(DWORD style, DWORD exStyle, RECT rect, HWND parent, COLORREF colour, const wchar_t* text)
{
    HWND window = CreateWindowExW(exStyle, kClassName, text, style, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
    // The handle is known only now, so a paint during creation would find no colour and use 0,
    // which is black. The invalidation below makes a visible window paint again with the right
    // one.
    colours_[window] = colour;
    if (style & WS_VISIBLE)
        InvalidateRect(window, nullptr, TRUE);
    return window;
}

std::vector<Received> Recorder::Of(std::vector<UINT> kinds) const
{
    std::vector<Received> result;
    for (const Received& received : received_)
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), received.message) != kinds.end())
            result.push_back(received);
    return result;
}

LRESULT CALLBACK Recorder::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Recorder* self = current;
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    // Logged before the handler runs, so messages that the handler swallows still appear in Of.
    self->received_.push_back(Received{window, message, wParam, lParam});
    if (self->handler && self->handler(window, message, wParam, lParam))
        return 0;
    if (message == WM_GETMINMAXINFO && (self->limits.ptMinTrackSize.x || self->limits.ptMinTrackSize.y)) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = self->limits.ptMinTrackSize;
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        // The DC from BeginPaint is clipped to the invalid area, so filling the whole client area
        // changes just the part that needs painting.
        HBRUSH brush = CreateSolidBrush(self->colours_[window]);
        RECT all{};
        GetClientRect(window, &all);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_CLOSE)
        return 0; // recorded; the test decides what closing means
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace screen::testing
