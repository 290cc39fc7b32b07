/*
 * Holds the workings behind window handles: class lookup, z-order lists, geometry, repaint marks,
 * window longs and teardown. Windows refer to each other by handle and are found again through
 * LookUpWindow, which gives null once a window is gone. Code that sends messages releases the lock
 * first and then looks the window up anew, since a handler may destroy it. Teardown runs from
 * DestroyTree, which sends the messages, to RemoveWindow, which clears the thread's references,
 * unlinks the window and finally removes the object.
 */
#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>
#include <win32/text.h>

#include <algorithm>
#include <cstring>

namespace win32::detail {
namespace {

// The caller has checked the range. A four-byte value fills the low half of the zeroed result, and
// the cast then extends its sign: bytes FF FF FF FF read as -1, not 4294967295. Copying bytes also
// allows an unaligned index.
LONG_PTR ReadExtra(const Window& window, int index, size_t size)
{
    LONG_PTR value = 0;
    std::memcpy(&value, window.extra.data() + index, size);
    if (size == sizeof(LONG))
        value = static_cast<LONG>(value);
    return value;
}

} // namespace

WindowGlobals& W()
{
    // Never destroyed, like the rest of the kernel state.
    static WindowGlobals* globals = new WindowGlobals;
    return *globals;
}

bool IsAtom(LPCWSTR name)
{
    // An atom travels as a pointer value that fits in 16 bits, such as 0xC001. Null passes this
    // test as well, so FindClass rules it out beforehand.
    return reinterpret_cast<ULONG_PTR>(name) < 0x10000;
}

std::shared_ptr<WindowClass> FindClass(LPCWSTR name)
{
    if (!name)
        return nullptr;
    if (IsAtom(name)) {
        const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        // The map is keyed by name, so an atom needs a search through the values.
        for (auto& [key, windowClass] : W().classes)
            if (windowClass->atom == atom)
                return windowClass;
        return nullptr;
    }
    // Keys are stored folded, so "Edit" and "EDIT" find the same class.
    auto found = W().classes.find(win32::FoldCase(name));
    return found == W().classes.end() ? nullptr : found->second;
}

std::vector<HWND>& Siblings(Window& window)
{
    // A parent handle that no longer resolves falls back to the top-level list, so the caller gets
    // a list in either case. The reference is good only while the lock is held.
    if (window.parent)
        if (Window* parent = LookUpWindow(window.parent))
            return parent->children;
    return W().topLevels;
}

void Unlink(Window& window)
{
    auto& siblings = Siblings(window);
    // Does nothing when the handle is not in the list, which DropWindowsOf relies on.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
}

// Puts the window into its sibling list after `after` (HWND_TOP, HWND_BOTTOM or a sibling).
void Link(Window& window, HWND after)
{
    auto& siblings = Siblings(window);
    // Taking the handle out first lets Link also reorder a window that is already listed, without
    // a duplicate.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    const bool topLevel = &siblings == &W().topLevels;
    // Top-level windows keep the topmost ones in front of all others.
    auto isTopmost = [&](HWND h) {
        Window* w = LookUpWindow(h);
        return topLevel && w && (w->exStyle & WS_EX_TOPMOST);
    };
    // Found after the erase, which would have invalidated it. With topmost windows S and T ahead
    // of A and B, this points at A. In a child list nothing counts as topmost, so it is the
    // beginning.
    auto firstOrdinary = std::find_if_not(siblings.begin(), siblings.end(), isTopmost);
    if (after == HWND_BOTTOM) {
        // A topmost window sent to the bottom stops behind the other topmost ones: S, T, new, A,
        // B.
        siblings.insert(topLevel && (window.exStyle & WS_EX_TOPMOST) ? firstOrdinary : siblings.end(), window.handle);
        return;
    }
    if (after != HWND_TOP) {
        auto position = std::find(siblings.begin(), siblings.end(), after);
        if (position != siblings.end()) {
            siblings.insert(position + 1, window.handle);
            return;
        }
    }
    // Also reached when `after` is not in this list. An ordinary top-level window goes in front of
    // A, behind S and T; a topmost window or a child goes to the very front.
    siblings.insert(topLevel && !(window.exStyle & WS_EX_TOPMOST) ? firstOrdinary : siblings.begin(), window.handle);
}

RECT ClientRect(const Window& window)
{
    // The client area is the whole rectangle moved to the origin, less the scroll bars: 10, 20,
    // 210, 120 becomes 0, 0, 200, 100.
    RECT client{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
    ExcludeScrollBars(window, client);
    return client;
}

void DropSurface(Window& window)
{
    window.pixels.reset();
    window.surfaceWidth = window.surfaceHeight = 0;
}

// Needs the lock. Takes the window out of the table and every list.
void RemoveWindow(Window& window)
{
    // ForgetWindow finds the record by its handle and Unlink reads its parent, so both must come
    // before RemoveObject. Callers must not use the window afterwards.
    ForgetWindow(window.handle);
    Unlink(window);
    if (window.windowClass)
        --window.windowClass->windows;
    RemoveObject(ToValue(window.handle));
}

// Call CurrentThread() before taking the lock: it may take it to make the queue.
bool OnOwnThread(const Window& window, const ThreadData& self)
{
    return window.thread == self.id;
}

// Needs the lock. Sets the failure and gives null for a bad handle.
Window* Require(HWND hwnd)
{
    Window* window = LookUpWindow(hwnd);
    if (!window)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

void DestroyTree(HWND hwnd)
{
    std::vector<HWND> owned;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return;
        // Set before the owned windows are gathered, so two windows that own each other do not
        // recurse for ever. It also keeps WindowToPaint from choosing this window.
        window->destroying = true;
        for (auto& [handle, object] : Objects())
            if (auto* other = dynamic_cast<Window*>(object.get()); other && other->owner == hwnd && !other->destroying)
                owned.push_back(other->handle);
    }
    for (HWND window : owned)
        DestroyTree(window);
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        Locked locked;
        // Copied, because destroying a child erases it from the window's own list during the loop.
        // Read after WM_DESTROY, so changes made by that handler are taken into account.
        if (Window* window = LookUpWindow(hwnd))
            children = window->children;
    }
    for (HWND child : children)
        DestroyTree(child);
    // Sent once the children are gone, while the handle still works; the record is removed only
    // after this message.
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    Locked locked;
    if (Window* window = LookUpWindow(hwnd))
        RemoveWindow(*window);
}

void SendSizeAndMove(HWND hwnd, bool moved, bool sized)
{
    RECT rect{};
    RECT client{};
    DWORD style = 0;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return;
        rect = window->rect;
        client = ClientRect(*window);
        style = window->style;
    }
    if (sized) {
        const WPARAM kind = (style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                            : (style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                    : SIZE_RESTORED;
        // The width goes into the low word and the height into the high word: 200 by 100 gives
        // 0x006400C8.
        SendMessageW(hwnd, WM_SIZE, kind,
                     MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    }
    // A negative coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the receiver has to
    // extend the sign.
    if (moved)
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
}

// Needs the lock. The whole client area, and with it the children's, is to be painted again.
void InvalidateAll(Window& window)
{
    // Replaces any pending rectangle instead of merging, since the whole client area is wanted
    // anyway.
    window.update = ClientRect(window);
    window.erase = true;
    for (HWND child : window.children)
        if (Window* w = LookUpWindow(child))
            InvalidateAll(*w);
    WakeAll();
}

// Applies a new rectangle, asking a top-level window for its limits first.
// Returns whether the position and the size changed.
std::pair<bool, bool> Reshape(HWND hwnd, RECT rect, bool redraw)
{
    bool topLevel;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return {false, false};
        // Children are not asked for limits and take the rectangle as given.
        topLevel = !(window->style & WS_CHILD);
    }
    if (topLevel) {
        MINMAXINFO limits{};
        limits.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        limits.ptMaxTrackSize = POINT{32767, 32767};
        // Sent without the lock; the handler may edit the limits filled in above.
        SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        // The minimum wins over a smaller maximum: with 300 and 200, any width becomes 300. The
        // left and top edges stay put, and only the right and bottom ones give way.
        const LONG width = std::clamp(rect.right - rect.left, std::max<LONG>(0, limits.ptMinTrackSize.x),
                                      std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
        const LONG height = std::clamp(rect.bottom - rect.top, std::max<LONG>(0, limits.ptMinTrackSize.y),
                                       std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return {false, false};
    const bool moved = rect.left != window->rect.left || rect.top != window->rect.top;
    const bool sized = rect.right - rect.left != window->rect.right - window->rect.left ||
                       rect.bottom - rect.top != window->rect.bottom - window->rect.top;
    window->rect = rect;
    if (sized) {
        // The old pixels have the old dimensions, so a change of size drops them, while a mere
        // move keeps them. This happens even when no redraw is asked for.
        DropSurface(*window);
        if (redraw)
            InvalidateAll(*window);
    }
    return {moved, sized};
}

// Needs the lock. The client area a maximised window fills.
RECT MaximisedRect(const Window& window)
{
    // A child's rectangle is in its parent's client coordinates, so the parent's client area fits
    // unchanged. Other windows fill the screen.
    if (window.parent && (window.style & WS_CHILD))
        if (Window* parent = LookUpWindow(window.parent))
            return ClientRect(*parent);
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

LONG_PTR GetLong(HWND hwnd, int index, size_t size)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((window->style & WS_CHILD) ? window->parent : window->owner);
    case GWLP_ID:
        return window->id;
    case GWL_STYLE:
        // The cast to LONG extends the sign, so a style with its top bit set comes back negative,
        // as it would from a 32-bit call.
        return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        // Negative indexes are ruled out before the cast, which would turn them into huge offsets.
        // The whole value must fit: index 4 with size 8 needs at least 12 extra bytes.
        if (index < 0 || static_cast<size_t>(index) + size > window->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return ReadExtra(*window, index, size);
    }
}

// Gives back the value it replaces. Zero can be a genuine previous value as well as a failure, so
// the result alone does not tell them apart.
LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t size)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return 0;
    LONG_PTR previous = 0;
    switch (index) {
    case GWLP_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(window->procedure);
        window->procedure = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWLP_HINSTANCE:
        previous = reinterpret_cast<LONG_PTR>(window->instance);
        window->instance = reinterpret_cast<HINSTANCE>(value);
        return previous;
    case GWLP_HWNDPARENT:
        previous = reinterpret_cast<LONG_PTR>(window->owner);
        window->owner = reinterpret_cast<HWND>(value);
        return previous;
    case GWLP_ID:
        previous = window->id;
        window->id = value;
        return previous;
    case GWL_STYLE:
        previous = static_cast<LONG>(window->style);
        window->style = static_cast<DWORD>(value);
        // A window made visible through its style needs painting just as one shown by ShowWindow
        // does, but no WM_SHOWWINDOW is sent here.
        if ((window->style & WS_VISIBLE) && !(previous & WS_VISIBLE))
            InvalidateAll(*window);
        return previous;
    case GWL_EXSTYLE:
        previous = static_cast<LONG>(window->exStyle);
        window->exStyle = static_cast<DWORD>(value);
        return previous;
    case GWLP_USERDATA:
        previous = window->userData;
        window->userData = value;
        return previous;
    default:
        if (index < 0 || static_cast<size_t>(index) + size > window->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        previous = ReadExtra(*window, index, size);
        // Copies the low bytes of the value: a four-byte write of 0x1122334455667788 stores
        // 0x55667788.
        std::memcpy(window->extra.data() + index, &value, size);
        return previous;
    }
}

Window* LookUpWindow(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto object = FindObject(ToValue(hwnd));
    // A handle of another kind of object gives null through the cast. The result is a bare pointer
    // kept alive by the object table, so it must not be used after the lock is released.
    return dynamic_cast<Window*>(object.get());
}

POINT ClientOrigin(const Window& window)
{
    POINT origin{window.rect.left, window.rect.top};
    // Adds up the offsets along the parent chain: a child at 10, 20 in a top-level window at 100,
    // 50 starts at 110, 70.
    for (Window* parent = LookUpWindow(window.parent); parent; parent = LookUpWindow(parent->parent)) {
        origin.x += parent->rect.left;
        origin.y += parent->rect.top;
    }
    return origin;
}

std::vector<HWND> VisibleOwnedWindows(HWND owner)
{
    std::vector<HWND> owned;
    const auto& list = W().topLevels;
    // The list runs topmost first, so walking it backwards gives the bottom window first.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Window* window = LookUpWindow(*it); window && window->owner == owner && (window->style & WS_VISIBLE))
            owned.push_back(*it);
    return owned;
}

bool Visible(const Window& window)
{
    for (const Window* w = &window; w; w = LookUpWindow(w->parent))
        if (!(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE))
            return false;
    return true;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd)
{
    // The walk starts at hwnd itself, so equal handles give true; an unknown hwnd gives false.
    for (Window* w = LookUpWindow(hwnd); w; w = LookUpWindow(w->parent))
        if (w->handle == ancestor)
            return true;
    return false;
}

DWORD WindowThread(HWND hwnd)
{
    Window* window = LookUpWindow(hwnd);
    return window ? window->thread : 0;
}

HWND WindowToPaint(const ThreadData& thread, HWND filter)
{
    // Handle order is creation order, so parents come before their children.
    for (auto& [handle, object] : Objects()) {
        auto* window = dynamic_cast<Window*>(object.get());
        if (!window || window->thread != thread.id || window->destroying)
            continue;
        // Qualifies with either a non-empty update rectangle or a requested internal paint.
        // Neither is cleared here, so the same window is returned until someone resets them.
        if ((IsRectEmpty(&window->update) && !window->internalPaint) || !Visible(*window))
            continue;
        if (filter && !IsSelfOrDescendant(filter, window->handle))
            continue;
        return window->handle;
    }
    return nullptr;
}

void ForgetWindow(HWND hwnd)
{
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return;
    // Posted messages, timers, focus, capture and leave tracking would otherwise keep naming a
    // dead handle. The lock is held, so the fields are simply cleared and no focus or capture
    // message is sent.
    if (ThreadData* thread = FindThread(window->thread)) {
        auto& posted = thread->posted;
        posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                     posted.end());
        auto& timers = thread->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                     timers.end());
        if (thread->focus == hwnd)
            thread->focus = nullptr;
        if (thread->capture == hwnd)
            thread->capture = nullptr;
        if (thread->leaveTracked == hwnd)
            thread->leaveTracked = nullptr;
    }
}

void DestroyWindowsOf(DWORD threadId)
{
    std::vector<HWND> roots;
    {
        Locked locked;
        for (auto& [handle, object] : Objects()) {
            auto* window = dynamic_cast<Window*>(object.get());
            if (!window || window->thread != threadId)
                continue;
            Window* parent = LookUpWindow(window->parent);
            // Only the tops of this thread's trees are gathered, including children of other
            // threads' windows; DestroyTree reaches the rest. Gathering comes first because
            // DestroyTree changes the table and takes the lock itself.
            if (!parent || parent->thread != threadId)
                roots.push_back(window->handle);
        }
    }
    for (HWND root : roots)
        if (IsWindow(root))
            DestroyTree(root);
}

// Removes the records without sending any message. The caller holds the lock.
void DropWindowsOf(DWORD threadId)
{
    std::vector<Window*> windows;
    for (auto& [handle, object] : Objects())
        if (auto* window = dynamic_cast<Window*>(object.get()); window && window->thread == threadId)
            windows.push_back(window);
    // Children of other threads' windows lose their parent rather than dangle.
    for (Window* window : windows)
        for (HWND child : window->children)
            if (Window* c = LookUpWindow(child); c && c->thread != threadId) {
                c->parent = nullptr;
                // With a null parent, Siblings() gives the top-level list, so the handle has to be
                // in it. It joins at the bottom of the z-order.
                W().topLevels.push_back(child);
            }
    for (Window* window : windows) {
        // A child removed after its parent no longer finds it, so its Unlink searches the
        // top-level list and erases nothing.
        window->children.clear();
        RemoveWindow(*window);
    }
}

} // namespace win32::detail
