#include <win32/window.h>

#include "case_fold.h"
#include "window_state.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace win32::detail {
namespace {

constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Never destroyed, like the rest of the kernel state.
struct WindowGlobals {
    std::map<std::wstring, std::shared_ptr<WindowClass>> classes; // by lower-case name
    ATOM nextAtom = 0xC000;
    std::vector<HWND> topLevels; // z-order, topmost first
};

WindowGlobals& W()
{
    static WindowGlobals* globals = new WindowGlobals;
    return *globals;
}

std::wstring Lower(LPCWSTR text)
{
    std::wstring result(text);
    for (auto& c : result)
        c = static_cast<wchar_t>(FoldCase(c));
    return result;
}

bool IsAtom(LPCWSTR name)
{
    return reinterpret_cast<ULONG_PTR>(name) < 0x10000;
}

std::shared_ptr<WindowClass> FindClass(LPCWSTR name)
{
    if (!name)
        return nullptr;
    if (IsAtom(name)) {
        const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        for (auto& [key, windowClass] : W().classes)
            if (windowClass->atom == atom)
                return windowClass;
        return nullptr;
    }
    auto found = W().classes.find(Lower(name));
    return found == W().classes.end() ? nullptr : found->second;
}

std::vector<HWND>& Siblings(Window& window)
{
    if (window.parent)
        if (Window* parent = LookUpWindow(window.parent))
            return parent->children;
    return W().topLevels;
}

void Unlink(Window& window)
{
    auto& siblings = Siblings(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
}

// Puts the window into its sibling list after `after` (HWND_TOP, HWND_BOTTOM or a sibling).
void Link(Window& window, HWND after)
{
    auto& siblings = Siblings(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    const bool topLevel = &siblings == &W().topLevels;
    // Top-level windows keep the topmost ones in front of all others.
    auto isTopmost = [&](HWND h) {
        Window* w = LookUpWindow(h);
        return topLevel && w && (w->exStyle & WS_EX_TOPMOST);
    };
    auto firstOrdinary = std::find_if_not(siblings.begin(), siblings.end(), isTopmost);
    if (after == HWND_BOTTOM) {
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
    siblings.insert(topLevel && !(window.exStyle & WS_EX_TOPMOST) ? firstOrdinary : siblings.begin(), window.handle);
}

RECT ClientRect(const Window& window)
{
    return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

void DropSurface(Window& window)
{
    window.pixels.reset();
    window.surfaceWidth = window.surfaceHeight = 0;
}

// Needs the lock. Takes the window out of the table and every list.
void RemoveWindow(Window& window)
{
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

struct Locked {
    std::unique_lock<std::mutex> lock{KernelLock()};
};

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
        if (Window* window = LookUpWindow(hwnd))
            children = window->children;
    }
    for (HWND child : children)
        DestroyTree(child);
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    Locked locked;
    if (Window* window = LookUpWindow(hwnd))
        RemoveWindow(*window);
}

void SendSizeAndMove(HWND hwnd, bool moved, bool sized)
{
    RECT rect{};
    DWORD style = 0;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return;
        rect = window->rect;
        style = window->style;
    }
    if (sized) {
        const WPARAM kind = (style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                            : (style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                    : SIZE_RESTORED;
        SendMessageW(hwnd, WM_SIZE, kind,
                     MAKELPARAM(static_cast<WORD>(rect.right - rect.left), static_cast<WORD>(rect.bottom - rect.top)));
    }
    if (moved)
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
}

// Needs the lock. The whole client area, and with it the children's, is to be painted again.
void InvalidateAll(Window& window)
{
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
        topLevel = !(window->style & WS_CHILD);
    }
    if (topLevel) {
        MINMAXINFO limits{};
        limits.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        limits.ptMaxTrackSize = POINT{32767, 32767};
        SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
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
        DropSurface(*window);
        if (redraw)
            InvalidateAll(*window);
    }
    return {moved, sized};
}

// Needs the lock. The client area a maximised window fills.
RECT MaximisedRect(const Window& window)
{
    if (window.parent && (window.style & WS_CHILD))
        if (Window* parent = LookUpWindow(window.parent))
            return ClientRect(*parent);
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

LONG_PTR ReadExtra(const Window& window, int index, size_t size)
{
    LONG_PTR value = 0;
    std::memcpy(&value, window.extra.data() + index, size);
    if (size == sizeof(LONG))
        value = static_cast<LONG>(value);
    return value;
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
        return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        if (index < 0 || static_cast<size_t>(index) + size > window->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return ReadExtra(*window, index, size);
    }
}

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
        std::memcpy(window->extra.data() + index, &value, size);
        return previous;
    }
}

} // namespace

Window* LookUpWindow(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto object = FindObject(ToValue(hwnd));
    return dynamic_cast<Window*>(object.get());
}

POINT ClientOrigin(const Window& window)
{
    POINT origin{window.rect.left, window.rect.top};
    for (Window* parent = LookUpWindow(window.parent); parent; parent = LookUpWindow(parent->parent)) {
        origin.x += parent->rect.left;
        origin.y += parent->rect.top;
    }
    return origin;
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
            if (!parent || parent->thread != threadId)
                roots.push_back(window->handle);
        }
    }
    for (HWND root : roots)
        if (IsWindow(root))
            DestroyTree(root);
}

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
                W().topLevels.push_back(child);
            }
    for (Window* window : windows) {
        window->children.clear();
        RemoveWindow(*window);
    }
}

} // namespace win32::detail

using namespace win32::detail;

ATOM RegisterClassExW(const WNDCLASSEXW* info)
{
    if (!info || !info->lpszClassName || IsAtom(info->lpszClassName) || !*info->lpszClassName || info->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Locked locked;
    const std::wstring key = Lower(info->lpszClassName);
    if (W().classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = info->lpszClassName;
    windowClass->atom = W().nextAtom++;
    windowClass->info = *info;
    windowClass->info.lpszClassName = nullptr;
    windowClass->info.lpszMenuName = nullptr;
    W().classes.emplace(key, windowClass);
    return windowClass->atom;
}

ATOM RegisterClassW(const WNDCLASSW* info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSEXW extended{sizeof(WNDCLASSEXW), info->style,        info->lpfnWndProc,   info->cbClsExtra,
                               info->cbWndExtra,    info->hInstance,    info->hIcon,         info->hCursor,
                               info->hbrBackground, info->lpszMenuName, info->lpszClassName, nullptr};
    return RegisterClassExW(&extended);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    Locked locked;
    auto windowClass = FindClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (windowClass->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    W().classes.erase(Lower(windowClass->name.c_str()));
    return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* info)
{
    Locked locked;
    auto windowClass = FindClass(className);
    if (!windowClass || !info) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *info = windowClass->info;
    info->lpszClassName = className;
    return windowClass->atom;
}

int GetClassNameW(HWND hwnd, LPWSTR name, int capacity)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !name || capacity <= 0)
        return 0;
    const int length = std::min<int>(capacity - 1, static_cast<int>(window->windowClass->name.size()));
    std::wmemcpy(name, window->windowClass->name.data(), static_cast<size_t>(length));
    name[length] = 0;
    return length;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter)
{
    ThreadData& self = CurrentThread();
    HWND hwnd;
    {
        Locked locked;
        auto windowClass = FindClass(className);
        if (!windowClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        if (parent && !LookUpWindow(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if ((style & WS_CHILD) && !parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT) {
            width = (style & WS_CHILD) ? 0 : kDefaultWidth;
            height = (style & WS_CHILD) ? 0 : kDefaultHeight;
        }
        auto window = std::make_shared<Window>();
        window->thread = self.id;
        window->windowClass = windowClass;
        window->procedure = windowClass->info.lpfnWndProc;
        window->style = style;
        window->exStyle = exStyle;
        window->instance = instance;
        window->extra.assign(static_cast<size_t>(windowClass->info.cbWndExtra), 0);
        window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
        window->normalRect = window->rect;
        if (style & WS_CHILD) {
            window->parent = parent;
            window->id = reinterpret_cast<LONG_PTR>(menu);
        } else if (parent) {
            // The owner of a top-level window is the root of the window given.
            HWND root = parent;
            for (Window* w = LookUpWindow(parent); w; w = LookUpWindow(w->parent))
                root = w->handle;
            window->owner = root;
        }
        hwnd = ToHandle<HWND>(InsertObject(window));
        window->handle = hwnd;
        ++windowClass->windows;
        Link(*window, HWND_TOP);
    }
    CREATESTRUCTW create{parameter,  instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                         windowName, className, exStyle};
    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
        Locked locked;
        if (Window* window = LookUpWindow(hwnd))
            RemoveWindow(*window);
        return nullptr;
    }
    if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    SendSizeAndMove(hwnd, true, true);
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return nullptr;
    if (window->style & WS_VISIBLE)
        InvalidateAll(*window);
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        if (!OnOwnThread(*window, self)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (window->destroying)
            return TRUE;
    }
    DestroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    Locked locked;
    return LookUpWindow(hwnd) != nullptr;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        Locked locked;
        if (Window* window = LookUpWindow(hwnd); window && create && create->lpszName)
            window->text = create->lpszName;
        return TRUE;
    }
    case WM_SETTEXT: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return FALSE;
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        window->text = text ? text : L"";
        return TRUE;
    }
    case WM_GETTEXT: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!window || !buffer || wParam == 0)
            return 0;
        const size_t length = std::min<size_t>(wParam - 1, window->text.size());
        std::wmemcpy(buffer, window->text.data(), length);
        buffer[length] = 0;
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        return window ? static_cast<LRESULT>(window->text.size()) : 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        // Erased with the class's background brush when there is one and GDI draws.
        const win32::WindowDCMaker* maker = win32::GetWindowDCMaker();
        HBRUSH brush = nullptr;
        RECT client{};
        {
            Locked locked;
            if (Window* window = LookUpWindow(hwnd)) {
                brush = window->windowClass->info.hbrBackground;
                client = ClientRect(*window);
            }
        }
        if (!brush || !maker || !wParam)
            return 0;
        maker->fill(reinterpret_cast<HDC>(wParam), client, brush);
        return 1;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_SETCURSOR: {
        // Children let their parent decide.
        HWND parent = nullptr;
        {
            Locked locked;
            if (Window* window = LookUpWindow(hwnd); window && (window->style & WS_CHILD))
                parent = window->parent;
        }
        return parent ? SendMessageW(parent, message, message == WM_SETCURSOR ? reinterpret_cast<WPARAM>(hwnd) : wParam,
                                     lParam)
                      : 0;
    }
    default:
        return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

LONG GetWindowLongW(HWND hwnd, int index)
{
    return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return 0;
    if (processId)
        *processId = static_cast<DWORD>(getpid());
    return window->thread;
}

HWND GetParent(HWND hwnd)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return nullptr;
    return (window->style & WS_CHILD) ? window->parent : window->owner;
}

HWND SetParent(HWND hwnd, HWND parent)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || (parent && (!Require(parent) || IsSelfOrDescendant(hwnd, parent))))
        return nullptr;
    const HWND previous = window->parent;
    Unlink(*window);
    window->parent = parent;
    Link(*window, HWND_TOP);
    if (Visible(*window))
        InvalidateAll(*window);
    return previous;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return nullptr;
    if (flags == GA_PARENT)
        return window->parent;
    while (Window* parent = LookUpWindow(window->parent))
        window = parent;
    if (flags == GA_ROOTOWNER)
        while (Window* owner = LookUpWindow(window->owner))
            window = owner;
    return window->handle;
}

HWND GetWindow(HWND hwnd, UINT command)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return nullptr;
    if (command == GW_OWNER)
        return window->owner;
    if (command == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    const auto& siblings = Siblings(*window);
    auto position = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return position + 1 < siblings.end() ? *(position + 1) : nullptr;
    case GW_HWNDPREV:
        return position > siblings.begin() ? *(position - 1) : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    Locked locked;
    if (!hwnd)
        return W().topLevels.empty() ? nullptr : W().topLevels.front();
    Window* window = Require(hwnd);
    return window && !window->children.empty() ? window->children.front() : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Locked locked;
    for (Window* w = LookUpWindow(hwnd); w && (w->style & WS_CHILD); w = LookUpWindow(w->parent))
        if (w->parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND parent, int id)
{
    Locked locked;
    Window* window = Require(parent);
    if (!window)
        return nullptr;
    for (HWND child : window->children)
        if (Window* c = LookUpWindow(child); c && c->id == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Locked locked;
    Window* window = Require(hwnd);
    return window ? static_cast<int>(window->id) : 0;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int capacity)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window || !text || capacity <= 0)
            return 0;
        if (!OnOwnThread(*window, self)) {
            const int length = std::min<int>(capacity - 1, static_cast<int>(window->text.size()));
            std::wmemcpy(text, window->text.data(), static_cast<size_t>(length));
            text[length] = 0;
            return length;
        }
    }
    return static_cast<int>(
        SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return 0;
        if (!OnOwnThread(*window, self))
            return static_cast<int>(window->text.size());
    }
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !rect)
        return FALSE;
    const POINT origin = ClientOrigin(*window);
    *rect = RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                 origin.y + window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = ClientRect(*window);
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    Locked locked;
    POINT fromOrigin{}, toOrigin{};
    if (from) {
        Window* window = Require(from);
        if (!window)
            return 0;
        fromOrigin = ClientOrigin(*window);
    }
    if (to) {
        Window* window = Require(to);
        if (!window)
            return 0;
        toOrigin = ClientOrigin(*window);
    }
    const LONG dx = fromOrigin.x - toOrigin.x;
    const LONG dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point)
{
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    MapWindowPoints(hwnd, nullptr, point, 1);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point)
{
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    MapWindowPoints(nullptr, hwnd, point, 1);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    RECT rect;
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        rect = window->rect;
        if (!(flags & SWP_NOZORDER)) {
            if (insertAfter == HWND_TOPMOST)
                window->exStyle |= WS_EX_TOPMOST;
            else if (insertAfter == HWND_NOTOPMOST)
                window->exStyle &= ~WS_EX_TOPMOST;
            Link(*window, insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST ? HWND_TOP : insertAfter);
        }
        if (flags & SWP_SHOWWINDOW) {
            if (!(window->style & WS_VISIBLE)) {
                window->style |= WS_VISIBLE;
                InvalidateAll(*window);
            }
        } else if (flags & SWP_HIDEWINDOW) {
            window->style &= ~WS_VISIBLE;
        }
    }
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&rect, x - rect.left, y - rect.top);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    const auto [moved, sized] = Reshape(hwnd, rect, !(flags & SWP_NOREDRAW));
    SendSizeAndMove(hwnd, moved, sized);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL ShowWindow(HWND hwnd, int command)
{
    bool wasVisible;
    DWORD style;
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        wasVisible = (window->style & WS_VISIBLE) != 0;
        style = window->style;
    }
    const bool show = command != SW_HIDE;
    if (show != wasVisible)
        SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    const bool maximise = command == SW_SHOWMAXIMIZED;
    const bool minimise = command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE;
    const bool restore = (command == SW_RESTORE || command == SW_SHOWNORMAL) && (style & (WS_MAXIMIZE | WS_MINIMIZE));
    RECT target{};
    bool reshape = false;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return wasVisible;
        if (!show) {
            window->style &= ~WS_VISIBLE;
        } else if (!wasVisible) {
            window->style |= WS_VISIBLE;
            InvalidateAll(*window);
        }
        if ((maximise || minimise) && !(window->style & (WS_MAXIMIZE | WS_MINIMIZE)))
            window->normalRect = window->rect;
        if (maximise) {
            window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
            target = MaximisedRect(*window);
            reshape = true;
        } else if (minimise) {
            window->style = (window->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
        } else if (restore) {
            window->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            target = window->normalRect;
            reshape = true;
        }
    }
    if (reshape) {
        const auto [moved, sized] = Reshape(hwnd, target, true);
        SendSizeAndMove(hwnd, moved, true);
        (void)sized;
    } else if (minimise && !(style & WS_MINIMIZE)) {
        SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return FALSE;
    for (const Window* w = window; w; w = LookUpWindow(w->parent))
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    bool wasDisabled;
    bool loseFocus = false;
    {
        ThreadData& self = CurrentThread();
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        wasDisabled = (window->style & WS_DISABLED) != 0;
        if (wasDisabled == !enable)
            return wasDisabled ? TRUE : FALSE;
        if (enable)
            window->style &= ~WS_DISABLED;
        else
            window->style |= WS_DISABLED;
        loseFocus = !enable && self.focus && IsSelfOrDescendant(hwnd, self.focus);
    }
    if (loseFocus)
        SetFocus(nullptr);
    SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        if (hwnd) {
            Window* window = Require(hwnd);
            if (!window)
                return nullptr;
            if (!OnOwnThread(*window, self)) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
        }
        previous = self.focus;
        if (previous == hwnd)
            return previous;
        self.focus = hwnd;
    }
    if (previous && IsWindow(previous))
        SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    ThreadData& self = CurrentThread();
    Locked locked;
    return self.focus;
}

HWND SetCapture(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        if (!Require(hwnd))
            return nullptr;
        previous = self.capture;
        self.capture = hwnd;
    }
    if (previous && previous != hwnd)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture()
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        previous = self.capture;
        self.capture = nullptr;
    }
    if (previous)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    ThreadData& self = CurrentThread();
    Locked locked;
    return self.capture;
}
