// The dialog's keyboard interface: Tab order, groups, Enter and Escape.

#include <win32/button.h>
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/message_box.h>
#include <win32/window.h>

#include <algorithm>
#include <vector>

namespace {

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

// The control's own styles count, not its parents': a dialog still hidden
// while it initialises has its tab order already.
bool Reachable(HWND window)
{
    // Both bits are tested in one comparison: the masked style equals WS_VISIBLE only when that
    // bit is set and WS_DISABLED is clear.
    return (StyleOf(window) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

/// The dialog's controls in tab order: each child in z-order, the controls of
/// a child dialog (WS_EX_CONTROLPARENT) in its place.
void Collect(HWND parent, std::vector<HWND>& controls)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
            // Since Reachable looks at a window's own style only, a hidden or disabled child
            // dialog has to be skipped here as a whole, or its controls would still count as
            // reachable.
            if (Reachable(child))
                Collect(child, controls);
        } else {
            // Hidden and disabled controls are kept, so that a control that has just been disabled
            // is still found as the starting point; the callers filter the candidates.
            controls.push_back(child);
        }
    }
}

// TRUE says that WPARAM is a window handle. Going through the dialog instead of calling SetFocus
// lets it update its default button along with the focus.
void Focus(HWND dialog, HWND control)
{
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

/// The control that holds the focus inside the dialog, or null.
HWND FocusInside(HWND dialog)
{
    HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? focus : nullptr;
}

// A disabled button swallows the key. A null button still sends the command, so Escape delivers
// IDCANCEL in a dialog that has no such control.
void Press(HWND dialog, HWND button, int id)
{
    if (button && !IsWindowEnabled(button))
        return;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> controls;
    Collect(dialog, controls);
    const int count = static_cast<int>(controls.size());
    if (count == 0)
        return nullptr;
    const auto found = std::find(controls.begin(), controls.end(), control);
    // A null or unknown control starts just outside the list: -1 going forward makes index 0 the
    // first candidate, count going back makes it count - 1.
    int at = found == controls.end() ? (previous ? count : -1) : static_cast<int>(found - controls.begin());
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the second addition: one
        // step back from 0 among 5 gives (-1 % 5 + 5) % 5 = 4.
        const int index = ((at + (previous ? -step : step)) % count + count) % count;
        HWND candidate = controls[static_cast<size_t>(index)];
        if ((StyleOf(candidate) & WS_TABSTOP) && Reachable(candidate))
            return candidate;
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!control)
        return GetNextDlgTabItem(dialog, nullptr, previous);
    std::vector<HWND> siblings;
    for (HWND child = GetWindow(GetParent(control), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        siblings.push_back(child);
    const auto found = std::find(siblings.begin(), siblings.end(), control);
    if (found == siblings.end())
        return control;
    // The group runs from a WS_GROUP control (or the first) to before the next one.
    size_t start = static_cast<size_t>(found - siblings.begin());
    // A WS_GROUP style on the control itself stops this loop at once, while the search for the end
    // starts one further on, so the same style does not close the group it opens.
    while (start > 0 && !(StyleOf(siblings[start]) & WS_GROUP))
        --start;
    size_t end = static_cast<size_t>(found - siblings.begin()) + 1;
    while (end < siblings.size() && !(StyleOf(siblings[end]) & WS_GROUP))
        ++end;
    const int size = static_cast<int>(end - start);
    const int at = static_cast<int>(found - siblings.begin() - static_cast<std::ptrdiff_t>(start));
    // Stopping before size leaves out the control itself; a group of one falls through and returns
    // it unchanged.
    for (int step = 1; step < size; ++step) {
        const int index = ((at + (previous ? -step : step)) % size + size) % size;
        HWND candidate = siblings[start + static_cast<size_t>(index)];
        if (Reachable(candidate))
            return candidate;
    }
    return control;
}

BOOL IsDialogMessageW(HWND dialog, LPMSG message)
{
    if (!message || !dialog || !IsWindow(dialog))
        return FALSE;
    if (message->hwnd != dialog && !IsChild(dialog, message->hwnd))
        return FALSE;
    if (message->message == WM_KEYDOWN) {
        HWND focus = FocusInside(dialog);
        // The message goes along, so a control can claim one key and not others, as the edit
        // control does for Enter.
        const LRESULT code =
            focus ? SendMessageW(focus, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message)) : 0;
        const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
            switch (message->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB)
                    break;
                if (HWND next = GetNextDlgTabItem(dialog, focus, shift ? TRUE : FALSE))
                    Focus(dialog, next);
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN: {
                if (!focus || (code & DLGC_WANTARROWS))
                    break;
                const bool back = message->wParam == VK_LEFT || message->wParam == VK_UP;
                HWND next = GetNextDlgGroupItem(dialog, focus, back ? TRUE : FALSE);
                if (next && next != focus) {
                    Focus(dialog, next);
                    const LRESULT nextCode = SendMessageW(next, WM_GETDLGCODE, 0, 0);
                    // The button type is a number within BS_TYPEMASK, not a bit of its own, so it
                    // has to be masked and compared. The click makes an arrow key check the radio
                    // button it reaches.
                    if ((nextCode & DLGC_RADIOBUTTON) && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                        SendMessageW(next, BM_CLICK, 0, 0);
                }
                return TRUE;
            }
            case VK_RETURN: {
                // A focused push button takes Enter ahead of the dialog's default button.
                if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
                    Press(dialog, focus, GetDlgCtrlID(focus));
                    return TRUE;
                }
                const LRESULT defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
                const int id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
                Press(dialog, GetDlgItem(dialog, id), id);
                return TRUE;
            }
            case VK_ESCAPE:
                Press(dialog, GetDlgItem(dialog, IDCANCEL), IDCANCEL);
                return TRUE;
            default:
                break;
            }
        }
    }
    // Keys that the focused control claimed leave the switch and end here with the other messages.
    // The message is dispatched here, so TRUE tells the caller's loop not to dispatch it again.
    TranslateMessage(message);
    DispatchMessageW(message);
    return TRUE;
}
