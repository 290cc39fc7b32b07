// The "ComboBox" class as a drop-down list, and its popup list ("ComboLBox").

#include "list_box_state.h"
#include "standard_classes.h"

#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/list_box.h>

#include <algorithm>

namespace win32::controls {
namespace {

/// The popup tells its combo box which row was clicked.
constexpr UINT kChoose = WM_USER + 0x200;
// Caps the rows shown on account of the item count; a window created taller than that may still
// show more.
constexpr int kMostRows = 30;

// State of the field window. The items and the selection live in the popup's ListState, and the
// window text mirrors the selected item.
struct ComboState {
    // The popup, made in WM_CREATE and destroyed in WM_DESTROY; null outside that span.
    HWND list = nullptr;
    bool dropped = false;
    bool focused = false;
    // Stops KeepFieldHeight from re-entering itself through the WM_SIZE its own resizing causes.
    bool resizing = false;
    int openedWith = -1; // the selection when the list dropped down
    int listHeight = 0; // what the window was made with, less the field
    HFONT font = nullptr;
};

// Reads the popup's state directly, without messages. The result is null when there is no popup,
// and callers must test it.
ListState* ListOf(const ComboState& state)
{
    return state.list ? StateOf<ListState>(state.list) : nullptr;
}

// A memory context is enough to measure the font, so this works without painting or a window's own
// context.
int FieldHeight(const ComboState& state)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, FontOr(state.font));
    const int height = LineHeight(dc) + 8;
    DeleteDC(dc);
    return height;
}

// An index, or -1 when nothing is selected.
int Selection(const ComboState& state)
{
    return state.list ? static_cast<int>(SendMessageW(state.list, LB_GETCURSEL, 0, 0)) : -1;
}

void SyncText(HWND window, const ComboState& state)
{
    std::wstring text;
    if (ListState* list = ListOf(state))
        if (list->selection >= 0 && list->selection < static_cast<int>(list->items.size()))
            text = list->items[static_cast<size_t>(list->selection)].text;
    // Goes straight to the default procedure, so the text is stored without passing through this
    // window's own procedure. No valid selection stores an empty text.
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(window, nullptr, FALSE);
}

// Shrinks or grows the window to the field alone and remembers the surplus as the wanted list
// height. Created 200 high with a field of 24, it keeps 176 in listHeight and becomes 24 high.
void KeepFieldHeight(HWND window, ComboState& state)
{
    RECT rect{};
    GetClientRect(window, &rect);
    const int field = FieldHeight(state);
    if (state.resizing || rect.bottom == field)
        return;
    // A window shorter than the field says nothing about the list, so the remembered height stays.
    if (rect.bottom > field)
        state.listHeight = rect.bottom - field;
    state.resizing = true;
    SetWindowPos(window, nullptr, 0, 0, rect.right, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    state.resizing = false;
}

// Screen rectangle of the open list, directly below the field and equally wide.
RECT DroppedRect(HWND window, ComboState& state)
{
    RECT field{};
    GetWindowRect(window, &field);
    ListState* list = ListOf(state);
    const int count = list ? static_cast<int>(list->items.size()) : 0;
    const int rowHeight = list ? ListItemHeight(state.list, *list) : 16;
    // With listHeight 176 and rows of 16, the window asks for 11 rows. Fifty items raise that to
    // 30; five items cut it to 5 in the next step, giving a height of 5 * 16 + 2 = 82. An empty
    // list still shows one row.
    int rows = std::max(state.listHeight / std::max(1, rowHeight), std::min(count, kMostRows));
    rows = std::max(1, std::min(rows, std::max(count, 1)));
    return RECT{field.left, field.bottom, field.right, field.bottom + rows * rowHeight + 2};
}

void Open(HWND window, ComboState& state)
{
    if (state.dropped || !state.list || !IsWindowEnabled(window))
        return;
    // Sent before measuring, so a parent that fills the list in answer gets a rectangle that fits
    // the new items.
    Notify(window, CBN_DROPDOWN);
    const RECT rect = DroppedRect(window, state);
    // Kept so that Close can undo a cancelled choice and tell whether an accepted one changed
    // anything.
    state.openedWith = Selection(state);
    SetWindowPos(state.list, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOACTIVATE);
    // Shown without activation, so the focus and the keyboard stay with the field.
    ShowWindow(state.list, SW_SHOWNA);
    if (ListState* list = ListOf(state))
        ListSelect(state.list, *list, list->selection);
    state.dropped = true;
    // With the capture, presses outside the popup reach ComboListProcedure as well, which closes
    // the list on them.
    SetCapture(state.list);
    InvalidateRect(window, nullptr, FALSE);
}

// Hides the list and either keeps the current selection or, when not accepted, restores the one
// from opening. Does nothing when already closed, so the focus and enable handlers can call it
// freely.
void Close(HWND window, ComboState& state, bool accept)
{
    if (!state.dropped)
        return;
    // Cleared first, so a nested call made through the messages sent below returns at once.
    state.dropped = false;
    if (GetCapture() == state.list)
        ReleaseCapture();
    ShowWindow(state.list, SW_HIDE);
    InvalidateRect(window, nullptr, FALSE);
    const int chosen = Selection(state);
    // Hovering and arrow keys move the selection while the list is open, so cancelling has to put
    // it back. An openedWith of -1 clears it.
    if (!accept && chosen != state.openedWith)
        SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(state.openedWith), 0);
    // The field text is settled before the notices, so the parent's handlers read the final text.
    SyncText(window, state);
    Notify(window, CBN_CLOSEUP);
    if (!accept) {
        Notify(window, CBN_SELENDCANCEL);
        return;
    }
    Notify(window, CBN_SELENDOK);
    // Reopening and accepting the same item ends with CBN_SELENDOK and no change notice.
    if (chosen != state.openedWith)
        Notify(window, CBN_SELCHANGE);
}

/// A keyboard or mouse choice while closed.
void Choose(HWND window, ComboState& state, int index)
{
    ListState* list = ListOf(state);
    // Choosing the item already selected is ignored, so repeated Down at the end of the list sends
    // no further notices.
    if (!list || index < 0 || index >= static_cast<int>(list->items.size()) || index == list->selection)
        return;
    ListSelect(state.list, *list, index);
    SyncText(window, state);
    Notify(window, CBN_SELCHANGE);
}

// Gives the row a navigation key leads to, kept within the list at the end it moves towards. -2
// means some other key, and -1 comes from Home or End in an empty list; the caller ignores both.
int Step(const ListState& list, WPARAM key)
{
    const int count = static_cast<int>(list.items.size());
    switch (key) {
    case VK_UP:
        return std::max(0, list.selection - 1);
    case VK_DOWN:
        return std::min(count - 1, list.selection + 1);
    case VK_PRIOR:
        return std::max(0, list.selection - 8);
    case VK_NEXT:
        // No selection counts as row 0 here: from -1, Page Down leads to row 8, or to row 4 in a
        // list of five.
        return std::min(count - 1, std::max(0, list.selection) + 8);
    case VK_HOME:
        return count > 0 ? 0 : -1;
    case VK_END:
        return count - 1;
    default:
        return -2;
    }
}

void PaintField(HWND window, ComboState& state, HDC dc, RECT client)
{
    const bool enabled = IsWindowEnabled(window) != FALSE;
    ParentBrush(window, dc, WM_CTLCOLORLISTBOX);
    FillSolid(dc, client, enabled ? RGB(255, 255, 255) : RGB(240, 240, 240));
    FrameSolid(dc, client, state.focused || state.dropped ? kAccent : kBorder);
    const int arrow = BarWidth();
    // GetComboBoxInfo reports this same button rectangle and the text rectangle below, so changes
    // must be made in both places.
    const RECT button{client.right - arrow, client.top + 1, client.right - 1, client.bottom - 1};
    DownArrow(dc, button, enabled ? RGB(64, 64, 64) : kDisabledText);
    RECT text{client.left + 2, client.top + 2, button.left - 1, client.bottom - 2};
    SelectObject(dc, FontOr(state.font));
    SetBkMode(dc, TRANSPARENT);
    // While the list is open the highlight belongs to its row, so the field goes without one.
    const bool highlight = state.focused && !state.dropped;
    if (highlight)
        FillSolid(dc, text, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, !enabled ? kDisabledText : highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
    wchar_t caption[1024];
    const int length = GetWindowTextW(window, caption, 1024);
    text.left += 2;
    if (length > 0)
        DrawTextW(dc, caption, length, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Translates a combo message into its list-box counterpart; 0 means that the combo box handles it
// itself.
UINT ListMessage(UINT message)
{
    switch (message) {
    case CB_ADDSTRING:
        return LB_ADDSTRING;
    case CB_INSERTSTRING:
        return LB_INSERTSTRING;
    case CB_DELETESTRING:
        return LB_DELETESTRING;
    case CB_RESETCONTENT:
        return LB_RESETCONTENT;
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETCURSEL:
        return LB_GETCURSEL;
    case CB_SETCURSEL:
        return LB_SETCURSEL;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_SELECTSTRING:
        return LB_SELECTSTRING;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    default:
        return 0;
    }
}

} // namespace

LRESULT CALLBACK ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // State is created with the first message that can hold it; anything that arrives without
    // state gets default handling.
    ComboState* state = message == WM_NCCREATE ? MakeState<ComboState>(window) : StateOf<ComboState>(window);
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    if (const UINT forwarded = ListMessage(message)) {
        if (!state->list)
            return CB_ERR;
        const LRESULT result = SendMessageW(state->list, forwarded, wParam, lParam);
        // These messages just read, so the text stays valid. The others can alter the items or the
        // selection, and the field must follow.
        if (message != CB_GETCOUNT && message != CB_GETCURSEL && message != CB_GETLBTEXT &&
            message != CB_GETLBTEXTLEN && message != CB_GETITEMDATA && message != CB_FINDSTRING &&
            message != CB_FINDSTRINGEXACT)
            SyncText(window, *state);
        return result;
    }
    switch (message) {
    case WM_NCCREATE:
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_CREATE: {
        const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
        const DWORD listStyle =
            WS_POPUP | WS_BORDER | WS_VSCROLL | ((style & CBS_SORT) ? LBS_SORT : 0) | LBS_HASSTRINGS;
        // The combo box is both the popup's owner and its creation parameter; ComboListProcedure
        // stores the latter to send its choice back. The size is provisional, as Open sets the
        // real one.
        state->list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"ComboLBox", L"", listStyle, 0, 0, 10, 10,
                                      window, nullptr, nullptr, window);
        // Returning -1 from WM_CREATE makes the creation of the combo box fail.
        return state->list ? 0 : -1;
    }
    case WM_SIZE:
        KeepFieldHeight(window, *state);
        return 0;
    case WM_DESTROY:
        if (state->list && IsWindow(state->list))
            DestroyWindow(state->list);
        // From here on ListOf gives null and forwarded messages return CB_ERR.
        state->list = nullptr;
        return 0;
    case WM_NCDESTROY:
        DropState<ComboState>(window);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (state->list) {
            SendMessageW(state->list, WM_SETFONT, wParam, 0);
        }
        // A new font changes the field height, so the window is fitted again.
        KeepFieldHeight(window, *state);
        if (lParam)
            InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case CB_SHOWDROPDOWN:
        // Hiding by message accepts the current row, unlike losing the focus.
        if (wParam)
            Open(window, *state);
        else
            Close(window, *state, true);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = DroppedRect(window, *state);
        return TRUE;
    case CB_SETITEMHEIGHT:
        // An index of -1 addresses the field; other values address the rows of the list.
        if (static_cast<LONG>(wParam) == -1)
            return CB_ERR; // the field keeps the font's height
        return state->list ? SendMessageW(state->list, LB_SETITEMHEIGHT, 0, lParam) : CB_ERR;
    case CB_GETITEMHEIGHT:
        if (static_cast<LONG>(wParam) == -1)
            return FieldHeight(*state);
        return state->list ? SendMessageW(state->list, LB_GETITEMHEIGHT, 0, 0) : CB_ERR;
    // Sent by the popup on release over a row. The row is selected first, so that Close compares
    // it with openedWith and reports the change.
    case kChoose:
        if (ListState* list = ListOf(*state))
            ListSelect(state->list, *list, static_cast<int>(wParam));
        Close(window, *state, true);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Enter and Escape are claimed just while the list is open; when it is closed they stay
        // with the dialog for its default and cancel buttons. The message pointer may be null.
        if (state->dropped && msg && msg->message == WM_KEYDOWN &&
            (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != window)
            SetFocus(window);
        if (state->dropped)
            Close(window, *state, false);
        else
            Open(window, *state);
        return 0;
    case WM_SYSKEYDOWN:
        // Alt with Up or Down toggles the list, and closing it this way accepts the choice.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            if (state->dropped)
                Close(window, *state, true);
            else
                Open(window, *state);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_KEYDOWN: {
        ListState* list = ListOf(*state);
        if (!list)
            return 0;
        if (wParam == VK_F4) {
            if (state->dropped)
                Close(window, *state, true);
            else
                Open(window, *state);
            return 0;
        }
        if (state->dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            Close(window, *state, wParam == VK_RETURN);
            return 0;
        }
        const int target = Step(*list, wParam);
        if (target < 0)
            return 0;
        // While open, the keys just move the row and the notice waits for Close; while closed,
        // each move is a finished choice.
        if (state->dropped)
            ListSelect(state->list, *list, target);
        else
            Choose(window, *state, target);
        return 0;
    }
    case WM_CHAR: {
        ListState* list = ListOf(*state);
        // Control characters such as Enter, Tab and Escape arrive here too and must not start a
        // search.
        if (!list || wParam < 32)
            return 0;
        const wchar_t prefix[2] = {static_cast<wchar_t>(wParam), 0};
        // The search begins after the current row and wraps, so typing the same letter again steps
        // through the items that start with it.
        const LRESULT found = SendMessageW(state->list, LB_FINDSTRING, static_cast<WPARAM>(list->selection),
                                           reinterpret_cast<LPARAM>(prefix));
        if (found >= 0) {
            if (state->dropped)
                ListSelect(state->list, *list, static_cast<int>(found));
            else
                Choose(window, *state, static_cast<int>(found));
        }
        return 0;
    }
    case WM_SETFOCUS:
        state->focused = true;
        InvalidateRect(window, nullptr, FALSE);
        Notify(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        // Leaving the field cancels an open list; the close notices reach the parent before
        // CBN_KILLFOCUS.
        Close(window, *state, false);
        InvalidateRect(window, nullptr, FALSE);
        Notify(window, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        // wParam is zero when the window is being disabled, and a disabled field must not keep its
        // list open.
        if (!wParam)
            Close(window, *state, false);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return Paint(window, message, wParam, [&](HDC dc, RECT client) { PaintField(window, *state, dc, client); });
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Procedure of the popup. It handles the mouse for choosing a row and leaves the other list work
// to HandleListMessage.
LRESULT CALLBACK ComboListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState* state = StateOf<ListState>(window);
    if (message == WM_NCCREATE) {
        state = MakeState<ListState>(window);
        // The creation parameter is the combo box that kChoose is sent to.
        state->combo = static_cast<HWND>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_NCDESTROY:
        DropState<ListState>(window);
        return 0;
    case WM_MOUSEMOVE: {
        const int index = ListItemAt(window, *state, point);
        if (index >= 0 && index != state->selection) {
            // The row follows the pointer without a notice; Close later keeps it or restores the
            // old one.
            state->selection = index;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONDOWN: {
        RECT client{};
        GetClientRect(window, &client);
        if (!PtInRect(&client, point)) {
            // A press outside the open list closes it unchanged.
            if (ComboState* combo = StateOf<ComboState>(state->combo); combo && combo->dropped)
                Close(state->combo, *combo, false);
            return 0;
        }
        const int index = ListItemAt(window, *state, point);
        if (index < 0)
            return HandleListMessage(window, *state, message, wParam, lParam); // the scroll bar
        state->selection = index;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case WM_LBUTTONUP: {
        const int index = ListItemAt(window, *state, point);
        // The choice is made on release, so the button can go down on one row and up on another. A
        // release that hits no row leaves the list open.
        if (index >= 0)
            SendMessageW(state->combo, kChoose, static_cast<WPARAM>(index), 0);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Handled here, so HandleListMessage does not see the change of capture and the list stays
        // as it is.
        return 0;
    default:
        return HandleListMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace win32::controls

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info)
{
    using namespace win32::controls;
    wchar_t name[16] = {};
    GetClassNameW(combo, name, 16);
    // Checked before the state is read, since the state of another window class has a different
    // type.
    if (std::wstring(name) != L"ComboBox")
        return FALSE;
    auto* state = StateOf<ComboState>(combo);
    if (!state || !info)
        return FALSE;
    RECT client{};
    GetClientRect(combo, &client);
    info->rcButton = RECT{client.right - BarWidth(), client.top + 1, client.right - 1, client.bottom - 1};
    info->rcItem = RECT{client.left + 2, client.top + 2, info->rcButton.left - 1, client.bottom - 2};
    info->stateButton = 0;
    info->hwndCombo = combo;
    // A drop-down list has no edit control, because the field is painted by the combo box itself.
    info->hwndItem = nullptr;
    info->hwndList = state->list;
    return TRUE;
}
