// The "ListBox" class: one selection, text or owner-drawn rows of one height,
// scrolling.

#include "list_box_state.h"
#include "standard_classes.h"

#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/list_box.h>
#include <win32/scroll.h>

#include <algorithm>
#include <cwctype>

namespace win32::controls {
namespace {

// Runs a single-selection list box: it stores the rows, keeps one selected index and one top
// index, and paints and scrolls from them. Messages enter through ListBoxProcedure and are handled
// in HandleListMessage, which works on the window's ListState. User input goes through Choose,
// which may notify the parent, while selection messages from the program go straight to ListSelect
// and send no notification. Scrolling goes through SetTop, and geometry is worked out afresh from
// the client area, the styles and the cached row height. Messages that remove rows or change the
// row height or window size must bring the top index back into range.
DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

bool OwnerDrawn(HWND window)
{
    return (StyleOf(window) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// Tells whether the lParam of an added row is a string pointer or a plain value to keep as item
// data. An owner-drawn list without LBS_HASSTRINGS holds values, which must not be read as
// pointers.
bool HasStrings(HWND window)
{
    return !OwnerDrawn(window) || (StyleOf(window) & LBS_HASSTRINGS);
}

bool HasBorder(HWND window)
{
    return (StyleOf(window) & WS_BORDER) || (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

int Count(const ListState& state)
{
    return static_cast<int>(state.items.size());
}

// The client area less a one pixel frame on each side when there is a border. A 100 by 50 client
// leaves 98 by 48.
RECT Inside(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    if (HasBorder(window))
        InflateRect(&rect, -1, -1);
    return rect;
}

// Counts whole rows only: 100 pixels at 16 a row give 6, and the strip left over is not counted.
// The minimum of 1 keeps paging and MaxTop sensible in a very short window. It measures Inside
// rather than RowsArea, because RowsArea depends on BarShown, which calls this function.
int PageRows(HWND window, ListState& state)
{
    const RECT inside = Inside(window);
    return std::max(1, static_cast<int>(inside.bottom - inside.top) / ListItemHeight(window, state));
}

// WS_VSCROLL only permits a bar. It appears when the rows overflow a page, or permanently with
// LBS_DISABLENOSCROLL.
bool BarShown(HWND window, ListState& state)
{
    const DWORD style = StyleOf(window);
    return (style & WS_VSCROLL) && (Count(state) > PageRows(window, state) || (style & LBS_DISABLENOSCROLL));
}

/// The area the rows are drawn in.
RECT RowsArea(HWND window, ListState& state)
{
    RECT rect = Inside(window);
    if (BarShown(window, state))
        rect.right = std::max(rect.left, rect.right - BarWidth());
    return rect;
}

// Works for rows out of view too. With the top at 4 and 16 pixel rows, row 2 lies 32 pixels above
// the area.
RECT RowRect(HWND window, ListState& state, int index)
{
    const RECT area = RowsArea(window, state);
    const int height = ListItemHeight(window, state);
    const int top = area.top + (index - state.top) * height;
    return RECT{area.left, top, area.right, top + height};
}

// The highest top index that still fills the page: 10 rows with 6 to a page give 4. It is 0 when
// everything fits.
int MaxTop(HWND window, ListState& state)
{
    return std::max(0, Count(state) - PageRows(window, state));
}

void Redraw(HWND window)
{
    InvalidateRect(window, nullptr, FALSE);
}

// Clamps the request, so callers can pass a top that is out of range, such as top - page. It
// repaints only if the top really moved.
void SetTop(HWND window, ListState& state, int top)
{
    top = std::clamp(top, 0, MaxTop(window, state));
    if (top != state.top) {
        state.top = top;
        Redraw(window);
    }
}

// Scrolls by the least amount that brings the row fully into view. With the top at 0 and 6 rows to
// a page, showing row 8 sets the top to 3, so rows 3 to 8 are visible. Index -1, no selection,
// leaves the scroll position alone.
void ShowRow(HWND window, ListState& state, int index)
{
    if (index < 0)
        return;
    if (index < state.top)
        SetTop(window, state, index);
    else if (index >= state.top + PageRows(window, state))
        SetTop(window, state, index - PageRows(window, state) + 1);
}

// Without LBS_NOTIFY the parent hears of no selection, double click or focus change.
void NotifyList(HWND window, WORD code)
{
    if (StyleOf(window) & LBS_NOTIFY)
        Notify(window, code);
}

/// A choice of the user's: selects and reports a change.
void Choose(HWND window, ListState& state, int index)
{
    // ListItemAt gives -1 off the rows, so dragging outside the list keeps the last selection.
    if (index < 0 || index >= Count(state) || (StyleOf(window) & LBS_NOSEL))
        return;
    // Must be read before ListSelect, which overwrites the selection.
    const bool changed = index != state.selection;
    ListSelect(window, state, index);
    if (changed)
        NotifyList(window, LBN_SELCHANGE);
}

bool Less(const std::wstring& a, const std::wstring& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
        return std::towlower(static_cast<wint_t>(x)) < std::towlower(static_cast<wint_t>(y));
    });
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix, bool exact)
{
    // An exact match differs only in needing equal lengths; the loop below then covers the whole
    // text. The length check also keeps text[i] within range.
    if (exact ? text.size() != prefix.size() : text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(static_cast<wint_t>(text[i])) != std::towlower(static_cast<wint_t>(prefix[i])))
            return false;
    return true;
}

// Searches the rows after the start index, wraps round and tries the start row last. With 5 rows
// and start 3 the order is 4, 0, 1, 2, 3. A negative start begins at row 0. An empty list skips
// the loop, so there is no division by zero.
LRESULT Find(const ListState& state, WPARAM start, LPARAM lParam, bool exact)
{
    const auto* text = reinterpret_cast<LPCWSTR>(lParam);
    if (!text)
        return LB_ERR;
    const int count = Count(state);
    const int first = static_cast<int>(static_cast<LONG>(start));
    for (int step = 1; step <= count; ++step) {
        const int index = ((first < 0 ? -1 : first) + step + count) % count;
        if (StartsWith(state.items[static_cast<size_t>(index)].text, text, exact))
            return index;
    }
    return LB_ERR;
}

LRESULT Insert(HWND window, ListState& state, int index, LPARAM lParam, bool add)
{
    ListItem item;
    if (HasStrings(window)) {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        item.text = text ? text : L"";
    } else {
        item.data = static_cast<ULONG_PTR>(lParam);
    }
    // Sorting applies to added strings only; LB_INSERTSTRING keeps the position it was given. The
    // binary search relies on the rows already being in Less order, and upper_bound puts a new row
    // after those equal to it.
    if (add && (StyleOf(window) & LBS_SORT) && HasStrings(window)) {
        index = static_cast<int>(
            std::upper_bound(state.items.begin(), state.items.end(), item,
                             [](const ListItem& a, const ListItem& b) { return Less(a.text, b.text); }) -
            state.items.begin());
    } else if (index < 0 || index > Count(state)) {
        // Too large an index fails, while a negative one, which unsorted adds also pass, appends.
        if (index > Count(state))
            return LB_ERR;
        index = Count(state);
    }
    state.items.insert(state.items.begin() + index, item);
    // Keeps the same row selected when one is inserted at or before it. With no selection, -1 is
    // below every index and stays.
    if (state.selection >= index)
        ++state.selection;
    Redraw(window);
    return index;
}

void PaintList(HWND window, ListState& state, HDC dc, RECT client)
{
    // The parent may set the text colour on the DC while answering this, so the colour is read
    // afterwards, and before the loop changes it row by row.
    HBRUSH background = ParentBrush(window, dc, WM_CTLCOLORLISTBOX);
    FillRect(dc, &client, background);
    if (HasBorder(window))
        FrameSolid(dc, client, state.combo ? RGB(100, 100, 100) : kBorder);
    SelectObject(dc, FontOr(state.font));
    const COLORREF textColor = GetTextColor(dc);
    const RECT area = RowsArea(window, state);
    const bool enabled = !(StyleOf(window) & WS_DISABLED);
    // The clip to the rows area lasts only until RestoreDC. The scroll bar lies outside that area
    // and would be clipped away if it were drawn earlier.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    HWND owner = state.combo ? GetParent(state.combo) : GetParent(window);
    for (int i = state.top; i < Count(state); ++i) {
        const RECT row = RowRect(window, state, i);
        // Tests the top edge, so a last row that fits only partly is still drawn.
        if (row.top >= area.bottom)
            break;
        const ListItem& item = state.items[static_cast<size_t>(i)];
        const bool selected = i == state.selection;
        // Inside a combo box the rows are drawn as text here, even with an owner-draw style.
        if (OwnerDrawn(window) && !state.combo) {
            DRAWITEMSTRUCT draw{};
            draw.CtlType = ODT_LISTBOX;
            draw.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
            draw.itemID = static_cast<UINT>(i);
            draw.itemAction = ODA_DRAWENTIRE;
            draw.itemState = (selected ? ODS_SELECTED : 0) | (selected && state.focused ? ODS_FOCUS : 0) |
                             (enabled ? 0 : ODS_DISABLED);
            draw.hwndItem = window;
            draw.hDC = dc;
            draw.rcItem = row;
            draw.itemData = item.data;
            if (owner)
                SendMessageW(owner, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
            continue;
        }
        if (selected)
            FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, !enabled ? kDisabledText : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        RECT text = row;
        text.left += 3;
        DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (selected && state.focused && !state.combo)
            DottedFrame(dc, row);
    }
    RestoreDC(dc, saved);
    if (BarShown(window, state)) {
        const RECT inside = Inside(window);
        const RECT bar{area.right, inside.top, inside.right, inside.bottom};
        DrawVerticalBar(dc, bar, state.top, PageRows(window, state), Count(state));
    }
}

void ScrollBy(HWND window, ListState& state, WORD code, int position)
{
    const int page = PageRows(window, state);
    switch (code) {
    case SB_LINEUP:
        SetTop(window, state, state.top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(window, state, state.top + 1);
        break;
    case SB_PAGEUP:
        SetTop(window, state, state.top - page);
        break;
    case SB_PAGEDOWN:
        SetTop(window, state, state.top + page);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetTop(window, state, position);
        break;
    case SB_TOP:
        SetTop(window, state, 0);
        break;
    case SB_BOTTOM:
        SetTop(window, state, MaxTop(window, state));
        break;
    default:
        break;
    }
}

/// A press on the scroll bar: the arrows scroll a row, the track a page.
void PressBar(HWND window, ListState& state, POINT point)
{
    const RECT inside = Inside(window);
    const int width = BarWidth();
    if (point.y < inside.top + width)
        ScrollBy(window, state, SB_LINEUP, 0);
    else if (point.y >= inside.bottom - width)
        ScrollBy(window, state, SB_LINEDOWN, 0);
    else {
        // The track is what remains between the two arrows, each as tall as the bar is wide. With
        // a height of 100, a width of 16, and top 10 of 40 rows, the track is 68 and the thumb
        // starts at 16 + 17 = 33, so a press at 30 pages up.
        const int track = (inside.bottom - inside.top) - 2 * width;
        const int thumbTop =
            inside.top + width + track * state.top / std::max(1, Count(state)); // near enough for up or down
        ScrollBy(window, state, point.y < thumbTop ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
}

} // namespace

int ListItemHeight(HWND window, ListState& state)
{
    // Zero means not measured yet. The height is worked out from the font on first use and then
    // kept, until WM_SETFONT clears it or a message sets another.
    if (state.itemHeight <= 0) {
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, FontOr(state.font));
        state.itemHeight = LineHeight(dc) + 3;
        DeleteDC(dc);
    }
    (void)window;
    return state.itemHeight;
}

// Returns -1 for points outside the rows area, which includes the scroll bar, and for the blank
// space below the last row.
int ListItemAt(HWND window, ListState& state, POINT point)
{
    const RECT area = RowsArea(window, state);
    if (!PtInRect(&area, point))
        return -1;
    const int index = state.top + (point.y - area.top) / ListItemHeight(window, state);
    return index < Count(state) ? index : -1;
}

// Sets the selection without notifying anyone and scrolls it into view, even if it was already
// selected. Index -1 clears it.
void ListSelect(HWND window, ListState& state, int index)
{
    if (index != state.selection) {
        state.selection = index;
        Redraw(window);
    }
    ShowRow(window, state, index);
}

// When state.combo is set, the list takes no focus on a click, draws no focus frame and sends no
// owner-draw messages.
LRESULT HandleListMessage(HWND window, ListState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taken before the message is handled, so cases that add or remove rows must call Count again
    // for the new number.
    const int count = Count(state);
    // An index of -1 arrives as a huge WPARAM; the cast to LONG turns it negative again, so it is
    // refused.
    auto valid = [&](WPARAM index) { return static_cast<LONG>(index) >= 0 && static_cast<int>(index) < count; };
    switch (message) {
    case WM_CREATE:
        if (OwnerDrawn(window) && !state.combo) {
            MEASUREITEMSTRUCT measure{};
            measure.CtlType = ODT_LISTBOX;
            measure.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
            // Filled in before asking, so a parent that leaves the structure alone gets the height
            // taken from the font.
            measure.itemHeight = static_cast<UINT>(ListItemHeight(window, state));
            RECT client{};
            GetClientRect(window, &client);
            measure.itemWidth = static_cast<UINT>(client.right);
            if (HWND parent = GetParent(window))
                SendMessageW(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
            if (measure.itemHeight > 0)
                state.itemHeight = static_cast<int>(measure.itemHeight);
        }
        return 0;
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        // Drops the cached height so that the new font is measured. An owner-drawn list keeps the
        // height it has.
        if (!OwnerDrawn(window))
            state.itemHeight = 0;
        if (lParam)
            Redraw(window);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state.font);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        return Insert(window, state, -1, lParam, true);
    case LB_INSERTSTRING:
        return Insert(window, state, static_cast<int>(static_cast<LONG>(wParam)), lParam, false);
    case LB_DELETESTRING: {
        if (!valid(wParam))
            return LB_ERR;
        const int index = static_cast<int>(wParam);
        state.items.erase(state.items.begin() + index);
        // Deleting the selected row leaves no selection; deleting an earlier one moves the index
        // down with its row.
        if (state.selection == index)
            state.selection = -1;
        else if (state.selection > index)
            --state.selection;
        state.top = std::clamp(state.top, 0, MaxTop(window, state));
        Redraw(window);
        return Count(state);
    }
    case LB_RESETCONTENT:
        state.items.clear();
        state.selection = -1;
        state.top = 0;
        Redraw(window);
        return 0;
    case LB_SETCURSEL:
        // An invalid index, -1 included, clears the selection and returns LB_ERR, so that result
        // is also what a deliberate clear gives.
        if (!valid(wParam)) {
            ListSelect(window, state, -1);
            return LB_ERR;
        }
        ListSelect(window, state, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case LB_GETCURSEL:
        return state.selection;
    case LB_GETSEL:
        return valid(wParam) ? (static_cast<int>(wParam) == state.selection ? 1 : 0) : LB_ERR;
    case LB_GETTEXT: {
        if (!valid(wParam) || !lParam)
            return LB_ERR;
        const std::wstring& text = state.items[wParam].text;
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        // Copies the terminating null as well, so the caller's buffer needs room for LB_GETTEXTLEN
        // plus one characters. The returned length leaves the null out.
        std::wmemcpy(buffer, text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        return valid(wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : LB_ERR;
    case LB_GETCOUNT:
        return count;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(state, wParam, lParam, message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        const LRESULT index = Find(state, wParam, lParam, false);
        if (index != LB_ERR)
            ListSelect(window, state, static_cast<int>(index));
        return index;
    }
    case LB_GETTOPINDEX:
        return state.top;
    case LB_SETTOPINDEX:
        // Index 0 is accepted in an empty list, although it names no row.
        if (!valid(wParam) && !(count == 0 && wParam == 0))
            return LB_ERR;
        SetTop(window, state, static_cast<int>(wParam));
        return LB_OKAY;
    case LB_GETITEMRECT:
        if (!lParam || (!valid(wParam) && !(count == 0 && wParam == 0)))
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = RowRect(window, state, static_cast<int>(wParam));
        return 1;
    case LB_GETITEMDATA:
        return valid(wParam) ? static_cast<LRESULT>(state.items[wParam].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(wParam))
            return LB_ERR;
        state.items[wParam].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case LB_SETITEMHEIGHT:
        // Zero must be refused: PageRows and ListItemAt divide by the height.
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
            return LB_ERR;
        state.itemHeight = LOWORD(lParam);
        state.top = std::clamp(state.top, 0, MaxTop(window, state));
        Redraw(window);
        return LB_OKAY;
    case LB_GETITEMHEIGHT:
        return ListItemHeight(window, state);
    case LB_ITEMFROMPOINT: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const int index = ListItemAt(window, state, point);
        if (index >= 0)
            return MAKELONG(static_cast<WORD>(index), 0);
        const RECT area = RowsArea(window, state);
        // Off the rows, the answer is the nearest row, with 1 in the high word to mark the point
        // as outside. The inner max keeps the upper bound at 0 for an empty list, since clamp
        // needs its bounds in order.
        const int nearest =
            std::clamp(state.top + (point.y - area.top) / ListItemHeight(window, state), 0, std::max(0, count - 1));
        return MAKELONG(static_cast<WORD>(nearest), 1);
    }
    case WM_LBUTTONDOWN: {
        if (GetFocus() != window && !state.combo)
            SetFocus(window);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT area = RowsArea(window, state);
        // Handled before the capture is taken, so a press on the bar scrolls without starting a
        // drag selection.
        if (BarShown(window, state) && point.x >= area.right) {
            PressBar(window, state, point);
            return 0;
        }
        SetCapture(window);
        state.tracking = true;
        Choose(window, state, ListItemAt(window, state, point));
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.tracking) {
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            Choose(window, state, ListItemAt(window, state, point));
        }
        return 0;
    case WM_LBUTTONUP:
        if (state.tracking) {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this window.
            state.tracking = false;
            if (GetCapture() == window)
                ReleaseCapture();
        }
        return 0;
    // Ends the drag if another window takes the capture, as no button release may arrive here
    // then.
    case WM_CAPTURECHANGED:
        state.tracking = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        if (ListItemAt(window, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) >= 0)
            NotifyList(window, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN: {
        const int page = PageRows(window, state);
        // Targets may fall outside the list, and Choose ignores them: in an empty list, End gives
        // -1. With no selection, both Up and Down go to row 0.
        int target = state.selection;
        switch (wParam) {
        case VK_UP:
            target = std::max(0, state.selection - 1);
            break;
        case VK_DOWN:
            target = std::min(count - 1, state.selection + 1);
            break;
        case VK_PRIOR:
            target = std::max(0, state.selection - page + 1);
            break;
        case VK_NEXT:
            // Moves a page less one row, so one row of context remains: from row 2 with 6 to a
            // page, the target is 7.
            target = std::min(count - 1, std::max(0, state.selection) + page - 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        default:
            return 0;
        }
        Choose(window, state, target);
        return 0;
    }
    case WM_VSCROLL:
        ScrollBy(window, state, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One wheel notch is 120 and scrolls three rows; turning away from the user is positive
        // and lowers the top. Multiplying first lets a part notch count: 40 gives one row.
        SetTop(window, state, state.top - 3 * static_cast<SHORT>(HIWORD(wParam)) / 120);
        return 0;
    case WM_SETFOCUS:
        state.focused = true;
        Redraw(window);
        NotifyList(window, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        Redraw(window);
        NotifyList(window, LBN_KILLFOCUS);
        return 0;
    case WM_SIZE:
        // A taller window lowers MaxTop. With 10 rows and the top at 4, growing from 6 to 8 rows a
        // page pulls the top back to 2.
        state.top = std::clamp(state.top, 0, MaxTop(window, state));
        Redraw(window);
        return 0;
    case WM_ENABLE:
        Redraw(window);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, since PaintList fills the whole client area itself;
        // erasing first would only add flicker.
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return Paint(window, message, wParam, [&](HDC dc, RECT client) { PaintList(window, state, dc, client); });
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StateProcedure<ListState, HandleListMessage>(window, message, wParam, lParam);
}

} // namespace win32::controls
