#pragma once

// What the window functions share: the class table, the sibling lists and the
// steps of creating, reshaping and destroying windows. Guarded by the kernel
// lock like everything in kernel.h; each function says whether it needs it.

#include "window_state.h"

#include <mutex>
#include <utility>
#include <vector>

namespace win32::detail {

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

struct Locked {
    std::unique_lock<std::mutex> lock{KernelLock()};
};

/// Needs the lock.
WindowGlobals& W();
bool IsAtom(LPCWSTR name);
/// Needs the lock. By atom or by name; null when unknown.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name);
/// Needs the lock. The list the window is linked into: its parent's children or the top-level windows.
std::vector<HWND>& Siblings(Window& window);
/// Needs the lock.
void Unlink(Window& window);
/// Needs the lock. Puts the window into its sibling list after `after` (HWND_TOP, HWND_BOTTOM or a sibling).
void Link(Window& window, HWND after);
RECT ClientRect(const Window& window);
void DropSurface(Window& window);
/// Needs the lock. Takes the window out of the table and every list.
void RemoveWindow(Window& window);
/// Call CurrentThread() before taking the lock: it may take it to make the queue.
bool OnOwnThread(const Window& window, const ThreadData& self);
/// Needs the lock. Sets the failure and gives null for a bad handle.
Window* Require(HWND hwnd);
/// Takes the lock itself. Destroys owned windows, then the window with its children.
void DestroyTree(HWND hwnd);
/// Takes the lock itself.
void SendSizeAndMove(HWND hwnd, bool moved, bool sized);
/// Needs the lock. The whole client area, and with it the children's, is to be painted again.
void InvalidateAll(Window& window);
/// Takes the lock itself. Applies a new rectangle, asking a top-level window for its limits first.
/// Returns whether the position and the size changed.
std::pair<bool, bool> Reshape(HWND hwnd, RECT rect, bool redraw);
/// Needs the lock. The client area a maximised window fills.
RECT MaximisedRect(const Window& window);
/// Take the lock themselves.
LONG_PTR GetLong(HWND hwnd, int index, size_t size);
LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t size);

} // namespace win32::detail
