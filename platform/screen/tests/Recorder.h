#pragma once

// Top-level and child windows for the presenter's tests, each recording the
// messages it receives, with a paint handler that fills its client area.

#include <win32/gdi.h>
#include <win32/message.h>
#include <win32/window.h>

#include <functional>
#include <map>
#include <vector>

namespace screen::testing {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// A window of the recording class (style CS_DBLCLKS) painted in `colour`.
    HWND Create(DWORD style, DWORD exStyle, RECT rect, HWND parent, COLORREF colour, const wchar_t* text = L"");
    /// What arrived of the messages in `kinds` (all of them when empty), oldest first.
    std::vector<Received> Of(std::vector<UINT> kinds) const;
    void Clear() { received_.clear(); }
    /// Runs before the default answer; returning true stops there with result 0.
    std::function<bool(HWND, UINT, WPARAM, LPARAM)> handler;
    MINMAXINFO limits{}; // a minimum track size given to WM_GETMINMAXINFO when set

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::vector<Received> received_;
    std::map<HWND, COLORREF> colours_;
};

} // namespace screen::testing
