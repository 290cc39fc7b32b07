#pragma once

#include "desktop_input.h"

#include <win32/presenter.h>

#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace screen {

/// The presenter over SDL2. Everything but Wake and WindowPainted runs on the
/// thread that made it (SDL's video functions belong to one thread); those two
/// may come from any thread, under the kernel lock, and touch only `pendingLock_`'s
/// state and SDL's thread-safe event queue.
class SdlPresenter final : public win32::Presenter {
public:
    /// Null when SDL's video cannot start with `driver` (null: SDL's choice).
    static std::unique_ptr<SdlPresenter> Create(const char* driver);
    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    DWORD Thread() const override { return thread_; }
    void WindowPainted(HWND window, const RECT& area) override;
    void Wake() override;
    void BeginWait() override { waiting_ = true; }
    void WaitForEvents(DWORD milliseconds) override;

    /// Handles the desktop's events that have arrived, up to and including the
    /// first input event; false when none had arrived.
    bool HandleArrived();
    /// Brings the desktop windows up to date with the layer's windows and their pixels.
    void Update();
    /// 0 when no desktop window shows `window`.
    Uint32 DesktopWindowId(HWND window) const;

private:
    SdlPresenter(DWORD thread, Uint32 wakeEvent);

    // What a desktop window last showed of its layer window.
    struct Shown {
        SDL_Window* window = nullptr;
        RECT rect{};
        std::wstring title;
        bool maximised = false;
        bool minimised = false;
        HWND savedFocus = nullptr;
        HICON icon = nullptr;
    };

    void SyncWindows();
    void Show(HWND hwnd, const RECT& rect);
    void Follow(HWND hwnd, Shown& shown, const RECT& rect);
    void Hide(HWND hwnd);
    void ShowIcon(HWND hwnd, Shown& shown);
    void CopyPixels();
    void MarkAll(HWND hwnd, const Shown& shown);
    /// True for an input event, which ends a round of handling.
    bool Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    HWND WindowOf(Uint32 id) const;
    /// Shows the cursor the layer was last asked to show.
    void ShowCursor();
    SDL_Cursor* CursorFor(HCURSOR cursor);

    const DWORD thread_;
    const Uint32 wakeEvent_;
    std::map<HWND, Shown> shown_;
    std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;
    // The program's own cursors, made from their pictures; null where the desktop cannot show one.
    std::map<HCURSOR, SDL_Cursor*> programCursors_;
    HCURSOR cursorShown_ = nullptr;
    bool cursorKnown_ = false;
    DesktopInput input_;
    std::atomic<bool> waiting_{false};
    std::atomic<bool> wakePending_{false};
    std::mutex pendingLock_;
    std::map<HWND, RECT> painted_; // guarded by pendingLock_
};

} // namespace screen
