/*
 * Answers how windows relate: parent, owner, siblings, children and control ids; SetParent also
 * moves a window to another sibling list. The functions hold the lock throughout and send no
 * messages. Relations are stored as handles, so a walk upwards ends at a null handle or at one
 * that is no longer in the table.
 */
#include <win32/window.h>

#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>

using namespace win32::detail;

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
    // A parent at or below the window itself is refused: the cycle would make the walks up the
    // parent chain endless.
    if (!window || (parent && (!Require(parent) || IsSelfOrDescendant(hwnd, parent))))
        return nullptr;
    const HWND previous = window->parent;
    // Unlink finds the list through window->parent, so it must run before the parent changes;
    // afterwards the handle would stay behind in the old list.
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
    // Grandchildren count too, but the climb stops at the first window without WS_CHILD, so an
    // owned pop-up is not a child.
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
    // Looks at direct children only, topmost first, so with duplicate ids the topmost child wins.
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
