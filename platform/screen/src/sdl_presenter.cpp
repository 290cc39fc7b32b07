/*
 * Mirrors the win32 layer's top-level windows as SDL desktop windows and feeds the desktop's
 * events back to them. Each update matches the set of windows, then copies the painted pixels,
 * then sets the cursor; waiting and pumping both update first and then handle events up to the
 * first input event. shown_ records what each desktop window last showed, and both directions
 * compare with it, so a move or resize passed one way is not echoed the other way. Other threads
 * meet the presenter's thread only through painted_ under its lock, two atomic flags and SDL's
 * event queue.
 */
#include "sdl_presenter.h"

#include "cursor_shapes.h"

#include <win32/clipboard.h>
#include <win32/cursor.h>
#include <win32/gdi.h>
#include <win32/icon.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/monitor.h>
#include <win32/text.h>
#include <win32/thread.h>
#include <win32/wait.h>
#include <win32/window.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace screen {
namespace {

std::wstring TextOf(HWND hwnd)
{
    const int length = GetWindowTextLengthW(hwnd);
    // One extra character leaves room for the terminator. The resize below trims to the count
    // really copied, so an empty title or a failed call gives an empty string.
    std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(GetWindowTextW(hwnd, text.data(), length + 1), 0)));
    return text;
}

Uint32 FlagsFor(HWND hwnd)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    // Created hidden, so that Show can set the owner and the minimum size before the window
    // appears.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Testing for both keeps a window
    // with only a thin border borderless.
    if ((style & WS_CAPTION) != WS_CAPTION)
        flags |= SDL_WINDOW_BORDERLESS;
    if (style & WS_THICKFRAME)
        flags |= SDL_WINDOW_RESIZABLE;
    if (exStyle & WS_EX_TOPMOST)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    // Tooltips, drop-down lists and menus: placed by the program, never in the task bar.
    if ((style & WS_POPUP) && (flags & SDL_WINDOW_BORDERLESS) && (exStyle & WS_EX_TOOLWINDOW))
        flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::Create(const char* driver)
{
    // The hints come before SDL_InitSubSystem because SDL reads such settings while it starts.
    // This one leaves the process's SIGINT and SIGTERM handling alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that activates a desktop window is also delivered as a click, as Win32 programs
    // expect.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Pixels go straight into the desktop window (shared memory on X11); no GPU renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (driver)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    // SDL returns this value when no user event numbers are left. The subsystems started above
    // must then be shut down again, since no presenter exists whose destructor would do it.
    if (wakeEvent == static_cast<Uint32>(-1)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // A display that cannot be queried, or reports an empty area, leaves the layer's screen size
    // as it was.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
        win32::SetScreenSize(bounds.w, bounds.h);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        win32::SetWorkArea(RECT{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h});
    // The edit controls cut, copy and paste through the desktop's clipboard.
    win32::SetClipboardProvider(win32::ClipboardProvider{
        [] {
            // The string belongs to the caller and must go back through SDL_free, after it has
            // been converted.
            char* text = SDL_GetClipboardText();
            std::wstring result = text ? win32::Utf8ToWide(text) : std::wstring();
            SDL_free(text);
            return result;
        },
        [](const std::wstring& text) { SDL_SetClipboardText(win32::WideToUtf8(text).c_str()); }});
    // SDL delivers SDL_TEXTINPUT events only while text input is on, so it stays on for the
    // presenter's whole life.
    SDL_StartTextInput();
    return std::unique_ptr<SdlPresenter>(new SdlPresenter(GetCurrentThreadId(), wakeEvent));
}

// input_ finds the target of an event through a callback that captures this; the object can be
// neither copied nor moved, so the pointer holds as long as input_ does.
SdlPresenter::SdlPresenter(DWORD thread, Uint32 wakeEvent)
    : thread_(thread), wakeEvent_(wakeEvent), input_([this](Uint32 id) { return WindowOf(id); })
{
}

// Windows and cursors belong to SDL's video subsystem, so they are released before SDL_Quit. The
// clipboard provider is emptied first as well, because its functions call SDL.
SdlPresenter::~SdlPresenter()
{
    for (auto& [hwnd, shown] : shown_)
        SDL_DestroyWindow(shown.window);
    shown_.clear();
    win32::SetClipboardProvider(win32::ClipboardProvider{});
    win32::SetWorkArea(RECT{});
    for (auto& [shape, cursor] : cursors_)
        SDL_FreeCursor(cursor);
    // A null entry marks a cursor whose picture could not be turned into a desktop cursor.
    for (auto& [handle, cursor] : programCursors_)
        if (cursor)
            SDL_FreeCursor(cursor);
    SDL_StopTextInput();
    // The presenter is SDL's only user in the process: all of it goes.
    SDL_Quit();
}

// Collects the painted area per window until CopyPixels takes it. Areas merge into one bounding
// rectangle: (0,0,10,10) and (20,20,30,30) become (0,0,30,30). A window without an entry starts
// with an empty rectangle, which UnionRect ignores.
void SdlPresenter::WindowPainted(HWND window, const RECT& area)
{
    {
        std::lock_guard<std::mutex> lock(pendingLock_);
        RECT& painted = painted_[window];
        UnionRect(&painted, &painted, &area);
    }
    // Painting on another thread shows at once; on ours it shows before the next wait.
    if (GetCurrentThreadId() != thread_)
        Wake();
}

void SdlPresenter::Wake()
{
    // Events are pushed only between BeginWait and the end of the wait, and the exchange lets only
    // the first of several wakes through, so painting threads cannot flood the queue.
    if (!waiting_ || wakePending_.exchange(true))
        return;
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

void SdlPresenter::WaitForEvents(DWORD milliseconds)
{
    // Whatever was painted since the last round must reach the desktop before the thread sleeps. A
    // wake that comes after BeginWait but before the sleep is not lost: its event is already
    // queued and ends the wait at once.
    Update();
    SDL_Event event{};
    // INFINITE needs the call without a timeout. Other values are capped at the largest int, as
    // SDL takes a signed number of milliseconds.
    int got = milliseconds == INFINITE
                  ? SDL_WaitEvent(&event)
                  : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF)));
    // The thread is awake from here on, so further wakes need no event.
    waiting_ = false;
    // Drains what has arrived without blocking, but stops after an input event and leaves the rest
    // queued for the next round.
    while (got && !Handle(event))
        got = SDL_PollEvent(&event);
    // Re-arms Wake for the next wait.
    wakePending_ = false;
}

bool SdlPresenter::HandleArrived()
{
    Update();
    SDL_Event event{};
    // Becomes true for window and wake events too, so a caller can repeat the call until the queue
    // is found empty.
    bool any = false;
    while (SDL_PollEvent(&event)) {
        any = true;
        if (Handle(event))
            break;
    }
    return any;
}

bool SdlPresenter::Handle(const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window);
        return false;
    }
    // One input event at a time: the window it goes to depends on what the
    // messages before it did (a capture taken or released, the focus moved),
    // so the thread handles those before the next event is aimed.
    return event.type != wakeEvent_ && input_.Handle(event);
}

// The order matters: SyncWindows creates missing desktop windows and marks them wholly painted,
// and CopyPixels discards the areas of windows that have no desktop window.
void SdlPresenter::Update()
{
    SyncWindows();
    CopyPixels();
    ShowCursor();
}

void SdlPresenter::ShowCursor()
{
    HCURSOR wanted = GetCursor();
    // cursorKnown_ tells "nothing set yet" from "hidden". Without it, a null cursor on the first
    // call would equal the initial cursorShown_ and the desktop's pointer would stay visible.
    if (wanted == cursorShown_ && cursorKnown_)
        return;
    cursorShown_ = wanted;
    cursorKnown_ = true;
    if (!wanted) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetCursor(CursorFor(wanted));
}

// Tries the program's own picture first and falls back to a system shape. The emplace makes this a
// single attempt per handle: a failure stays in the map as null and later calls go straight to the
// shape.
SDL_Cursor* SdlPresenter::CursorFor(HCURSOR cursor)
{
    auto [own, added] = programCursors_.emplace(cursor, nullptr);
    if (added) {
        int hotSpotX = 0, hotSpotY = 0;
        if (SDL_Surface* picture = CursorSurfaceFor(cursor, &hotSpotX, &hotSpotY)) {
            own->second = SDL_CreateColorCursor(picture, hotSpotX, hotSpotY);
            SDL_FreeSurface(picture);
        }
    }
    if (own->second)
        return own->second;
    const SDL_SystemCursor shape = CursorShapeFor(cursor);
    // A reference to the map's slot, so a cursor made here is shared by all handles of that shape
    // and freed by the destructor.
    SDL_Cursor*& made = cursors_[shape];
    if (!made)
        made = SDL_CreateSystemCursor(shape);
    return made;
}

Uint32 SdlPresenter::DesktopWindowId(HWND window) const
{
    auto found = shown_.find(window);
    return found == shown_.end() ? 0 : SDL_GetWindowID(found->second.window);
}

// Gives null for an id that no shown window has, which happens when events are still queued for a
// desktop window already destroyed.
HWND SdlPresenter::WindowOf(Uint32 id) const
{
    for (const auto& [hwnd, shown] : shown_)
        if (SDL_GetWindowID(shown.window) == id)
            return hwnd;
    return nullptr;
}

// Takes a list of the visible, non-empty top-level windows, hides the desktop windows of those no
// longer in it, then shows or follows the rest.
void SdlPresenter::SyncWindows()
{
    std::map<HWND, RECT> visible;
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        RECT rect{};
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        if (!(style & WS_CHILD) && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rect) && Width(rect) > 0 &&
            Height(rect) > 0)
            visible.emplace(hwnd, rect);
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        // Taken before Hide, which erases the element that it points to.
        auto next = std::next(it);
        if (!visible.count(it->first))
            Hide(it->first);
        it = next;
    }
    // Owners first, so that an owned window can be kept above its owner's desktop window.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [hwnd, rect] : visible) {
            // The map is ordered by handle, not by ownership. Pass 0 takes the windows without an
            // owner and pass 1 those with one.
            const bool owned = GetWindow(hwnd, GW_OWNER) != nullptr;
            if (owned != (pass == 1))
                continue;
            auto found = shown_.find(hwnd);
            if (found == shown_.end())
                Show(hwnd, rect);
            else
                Follow(hwnd, found->second, rect);
        }
}

void SdlPresenter::Show(HWND hwnd, const RECT& rect)
{
    Shown shown;
    shown.title = TextOf(hwnd);
    shown.rect = rect;
    shown.window = SDL_CreateWindow(win32::WideToUtf8(shown.title).c_str(), rect.left, rect.top, Width(rect),
                                    Height(rect), FlagsFor(hwnd));
    // Nothing is stored on failure, so the next update finds the window missing and tries again.
    if (!shown.window)
        return;
    // An owner that has no desktop window itself leaves this one independent.
    if (HWND owner = GetWindow(hwnd, GW_OWNER)) {
        auto ownerShown = shown_.find(owner);
        if (ownerShown != shown_.end())
            SDL_SetWindowModalFor(shown.window, ownerShown->second.window);
    }
    // Zeroed limits let a window that does not answer go without a minimum. SDL wants both sizes
    // positive, so an answer of 200 by 0 is passed on as 200 by 1.
    MINMAXINFO limits{};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    if (limits.ptMinTrackSize.x > 0 || limits.ptMinTrackSize.y > 0)
        SDL_SetWindowMinimumSize(shown.window, std::max<int>(limits.ptMinTrackSize.x, 1),
                                 std::max<int>(limits.ptMinTrackSize.y, 1));
    SDL_ShowWindow(shown.window);
    // Recorded so that the next Follow sees no change of state and does not repeat the request.
    shown.maximised = IsZoomed(hwnd) != FALSE;
    shown.minimised = IsIconic(hwnd) != FALSE;
    if (shown.maximised)
        SDL_MaximizeWindow(shown.window);
    if (shown.minimised)
        SDL_MinimizeWindow(shown.window);
    // The calls below need the map's copy: ShowIcon stores the icon handle in it, which would be
    // lost in the local one.
    auto& stored = shown_[hwnd] = shown;
    ShowIcon(hwnd, stored);
    MarkAll(hwnd, stored);
}

void SdlPresenter::ShowIcon(HWND hwnd, Shown& shown)
{
    // Asking another thread's window could wait on a thread that waits for us.
    if (GetWindowThreadProcessId(hwnd, nullptr) != thread_)
        return;
    auto icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
    if (icon == shown.icon)
        return;
    // Stored before the drawing, so an icon that cannot be drawn is not tried again on each
    // update.
    shown.icon = icon;
    SIZE size{};
    if (!icon || !win32::GetIconSize(icon, &size) || size.cx <= 0 || size.cy <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (picture && dc && bits) {
        HGDIOBJ previous = SelectObject(dc, picture);
        auto* pixels = static_cast<BYTE*>(bits);
        // DrawIconEx blends with what is there, so the bitmap must start fully transparent.
        std::memset(pixels, 0, static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy) * 4);
        // The loop below divides the alpha out again: a stored 64 at alpha 128 becomes 64 * 255 /
        // 128 = 127. Alpha 0 is skipped to avoid dividing by zero, and 255 needs no change.
        DrawIconEx(dc, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
        // Drawn over nothing the pixels are premultiplied; the desktop wants them straight.
        for (size_t i = 0; i < static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy) * 4; i += 4)
            if (const BYTE alpha = pixels[i + 3]; alpha && alpha < 255)
                for (size_t c = 0; c < 3; ++c)
                    pixels[i + c] = static_cast<BYTE>(std::min(255, pixels[i + c] * 255 / alpha));
        // The surface borrows the bitmap's memory, so the bitmap must outlive it. SDL keeps its
        // own copy of the icon, which allows both to be released afterwards.
        if (SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.cx, size.cy, 32, size.cx * 4, SDL_PIXELFORMAT_BGRA32)) {
            SDL_SetWindowIcon(shown.window, surface);
            SDL_FreeSurface(surface);
        }
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(dc, previous);
    }
    if (dc)
        DeleteDC(dc);
    if (picture)
        DeleteObject(picture);
}

// Compares the layer window with what was last shown and passes only the differences to SDL, since
// this runs for every visible window on every update.
void SdlPresenter::Follow(HWND hwnd, Shown& shown, const RECT& rect)
{
    ShowIcon(hwnd, shown);
    std::wstring title = TextOf(hwnd);
    if (title != shown.title) {
        shown.title = std::move(title);
        SDL_SetWindowTitle(shown.window, win32::WideToUtf8(shown.title).c_str());
    }
    const bool maximised = IsZoomed(hwnd) != FALSE;
    const bool minimised = IsIconic(hwnd) != FALSE;
    if (maximised != shown.maximised || minimised != shown.minimised) {
        shown.maximised = maximised;
        shown.minimised = minimised;
        // Minimised is tested first because it wins when both states are set; restoring is right
        // only when neither is.
        if (minimised)
            SDL_MinimizeWindow(shown.window);
        else if (maximised)
            SDL_MaximizeWindow(shown.window);
        else
            SDL_RestoreWindow(shown.window);
    }
    if (rect.left != shown.rect.left || rect.top != shown.rect.top)
        SDL_SetWindowPosition(shown.window, rect.left, rect.top);
    if (Width(rect) != Width(shown.rect) || Height(rect) != Height(shown.rect)) {
        SDL_SetWindowSize(shown.window, Width(rect), Height(rect));
        // Stored before MarkAll, which takes the size from it. A resized SDL window gets a new
        // surface, so all of it has to be copied again.
        shown.rect = rect;
        MarkAll(hwnd, shown);
    }
    shown.rect = rect;
}

void SdlPresenter::Hide(HWND hwnd)
{
    auto found = shown_.find(hwnd);
    if (found == shown_.end())
        return;
    SDL_DestroyWindow(found->second.window);
    shown_.erase(found);
    // Only painted_ needs the lock; shown_ is used by the presenter's thread alone.
    std::lock_guard<std::mutex> lock(pendingLock_);
    painted_.erase(hwnd);
}

void SdlPresenter::MarkAll(HWND hwnd, const Shown& shown)
{
    std::lock_guard<std::mutex> lock(pendingLock_);
    // Areas are relative to the window's top left corner: a window at (100,50,400,250) is marked
    // as (0,0,300,200). Overwriting loses nothing, as this covers the whole window.
    painted_[hwnd] = RECT{0, 0, Width(shown.rect), Height(shown.rect)};
}

void SdlPresenter::CopyPixels()
{
    std::map<HWND, RECT> painted;
    {
        std::lock_guard<std::mutex> lock(pendingLock_);
        // Taking the whole map at once keeps the lock short: composing below runs without it, and
        // areas painted meanwhile wait for the next round.
        painted.swap(painted_);
    }
    for (auto& [hwnd, area] : painted) {
        auto found = shown_.find(hwnd);
        if (found == shown_.end())
            continue;
        // Fetched on each copy because a resize invalidates the earlier surface.
        SDL_Surface* surface = SDL_GetWindowSurface(found->second.window);
        if (!surface)
            continue;
        // The window may have shrunk since the area was recorded; clipping keeps the writes below
        // inside the surface.
        const RECT whole{0, 0, surface->w, surface->h};
        RECT part{};
        if (!IntersectRect(&part, &area, &whole))
            continue;
        // Only what changed is composed and handed to the desktop.
        const int width = Width(part);
        const int height = Height(part);
        std::vector<BYTE> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (!win32::ComposeWindowArea(hwnd, part, pixels.data(), width * 4))
            continue;
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 0xFF; // the desktop shows windows opaque
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
            continue;
        // The first byte of the part inside the surface. With a pitch of 1200 and 4 bytes per
        // pixel, a part at left 10 and top 2 starts at 2 * 1200 + 10 * 4 = 2440.
        BYTE* target = static_cast<BYTE*>(surface->pixels) + static_cast<size_t>(part.top) * surface->pitch +
                       static_cast<size_t>(part.left) * surface->format->BytesPerPixel;
        // The composed pixels are BGRA, the surface has whatever format the desktop chose, and the
        // two row lengths differ.
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_BGRA32, pixels.data(), width * 4, surface->format->format,
                          target, surface->pitch);
        if (SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
        const SDL_Rect rect{part.left, part.top, width, height};
        SDL_UpdateWindowSurfaceRects(found->second.window, &rect, 1);
    }
}

void SdlPresenter::HandleWindowEvent(const SDL_WindowEvent& event)
{
    HWND hwnd = WindowOf(event.windowID);
    if (!hwnd)
        return;
    Shown& shown = shown_[hwnd];
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // A disabled window, such as the owner of a modal dialog, ignores the close button.
        // Otherwise the program is only asked, and the desktop window stays until the layer window
        // is gone.
        if (IsWindowEnabled(hwnd))
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return;
    case SDL_WINDOWEVENT_MOVED:
        if (event.data1 != shown.rect.left || event.data2 != shown.rect.top) {
            // Moves the record before the layer window, so the next Follow finds them equal and
            // does not send the position back.
            OffsetRect(&shown.rect, event.data1 - shown.rect.left, event.data2 - shown.rect.top);
            SetWindowPos(hwnd, nullptr, event.data1, event.data2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        if (event.data1 == Width(shown.rect) && event.data2 == Height(shown.rect))
            return;
        SetWindowPos(hwnd, nullptr, 0, 0, event.data1, event.data2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Read back because the window may have adjusted the size it was given.
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        shown.rect = rect;
        // The window's limits win over the desktop's size.
        if (Width(rect) != event.data1 || Height(rect) != event.data2)
            SDL_SetWindowSize(shown.window, Width(rect), Height(rect));
        MarkAll(hwnd, shown);
        return;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        // The record takes the desktop's state first; the layer window is changed only if it
        // differs, which ends the echo of a change that began there.
        shown.minimised = true;
        if (!IsIconic(hwnd))
            ShowWindow(hwnd, SW_MINIMIZE);
        return;
    case SDL_WINDOWEVENT_MAXIMIZED:
        shown.maximised = true;
        shown.minimised = false;
        if (!IsZoomed(hwnd))
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        return;
    case SDL_WINDOWEVENT_RESTORED:
        shown.maximised = shown.minimised = false;
        if (IsZoomed(hwnd) || IsIconic(hwnd))
            ShowWindow(hwnd, SW_RESTORE);
        MarkAll(hwnd, shown);
        return;
    case SDL_WINDOWEVENT_EXPOSED:
        MarkAll(hwnd, shown);
        return;
    case SDL_WINDOWEVENT_LEAVE:
        input_.PointerLeft(hwnd);
        return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: {
        // Sent, not posted: the program's handler has run by the next line and may already have
        // placed the focus.
        SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        HWND focus = GetFocus();
        if (focus && (focus == hwnd || IsChild(hwnd, focus)))
            return; // the window chose its focus itself
        HWND saved = shown_[hwnd].savedFocus;
        // The saved window may have been destroyed, moved to another parent or disabled in the
        // meantime; then the top-level window itself takes the focus.
        SetFocus(saved && IsWindow(saved) && IsChild(hwnd, saved) && IsWindowEnabled(saved) ? saved : hwnd);
        return;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        HWND focus = GetFocus();
        const bool inside = focus && (focus == hwnd || IsChild(hwnd, focus));
        // Saved before WM_ACTIVATE, whose handler may move the focus.
        shown.savedFocus = inside ? focus : nullptr;
        SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
        // Clears the focus only if it was in this window and the handler left it there.
        if (inside && GetFocus() == focus)
            SetFocus(nullptr);
        return;
    }
    default:
        return;
    }
}

} // namespace screen
