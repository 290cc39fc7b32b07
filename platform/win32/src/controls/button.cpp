// The "Button" class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.

#include "control_base.h"
#include "standard_classes.h"

#include <win32/button.h>
#include <win32/dialog.h>
#include <win32/gdi_surface.h>
#include <win32/input.h>

#include <cairo.h>

namespace win32::controls {
namespace {

// Per-window state, made at WM_NCCREATE and dropped at WM_NCDESTROY; a handler that can run
// foreign code in between may find it gone afterwards.
struct ButtonState {
    // Changed for check boxes and radio buttons; the other types keep BST_UNCHECKED.
    WPARAM check = BST_UNCHECKED;
    bool pushed = false; // drawn pressed
    bool tracking = false; // the left button went down on it
    // Set from the first space key-down to its key-up, so that auto-repeat is ignored and a key-up
    // without its key-down does not click.
    bool spaceDown = false;
    bool focused = false;
    // Belongs to whoever sent WM_SETFONT and is not deleted here; null makes FontOr choose.
    HFONT font = nullptr;
};

// Read from the style at each use because BM_SETSTYLE can change the type while the window lives.
DWORD TypeOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsCheck(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// No erase is requested, as PaintButton covers or clears the background itself.
void Redraw(HWND window)
{
    InvalidateRect(window, nullptr, FALSE);
}

// Auto radio buttons: the clicked one is checked, the others of its group not.
void CheckInGroup(HWND window)
{
    HWND parent = GetParent(window);
    // Sent as a message rather than written to the state, so a subclass of the button sees the
    // change too.
    SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    if (!parent)
        return;
    // The group walk is circular, so coming back to the starting button ends it. Other controls in
    // the group are stepped over by the type test.
    for (HWND item = GetNextDlgGroupItem(parent, window, FALSE); item && item != window;
         item = GetNextDlgGroupItem(parent, item, FALSE))
        if (TypeOf(item) == BS_AUTORADIOBUTTON)
            SendMessageW(item, BM_SETCHECK, BST_UNCHECKED, 0);
}

// What a click does before it is reported.
void Click(HWND window)
{
    ButtonState* state = StateOf<ButtonState>(window);
    switch (TypeOf(window)) {
    case BS_AUTOCHECKBOX:
        // An indeterminate box becomes checked here, since just BST_CHECKED leads to unchecked.
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Redraw(window);
        break;
    case BS_AUTO3STATE:
        // Cycles through the values 0, 1, 2: unchecked, checked, indeterminate, then unchecked
        // again.
        state->check = (state->check + 1) % 3;
        Redraw(window);
        break;
    case BS_AUTORADIOBUTTON:
        CheckInGroup(window);
        break;
    // The non-automatic types keep their mark; the parent sets it in answer to the notice.
    default:
        break;
    }
    // Sent last: the parent's handler then reads the new check state, and it may destroy the
    // window because nothing here uses the state afterwards.
    Notify(window, BN_CLICKED);
}

// Draws at most 511 characters of the caption, leaving room for the terminator.
void DrawText(HDC dc, HWND window, RECT rect, UINT format)
{
    wchar_t text[512];
    const int length = GetWindowTextW(window, text, 512);
    if (length > 0)
        DrawTextW(dc, text, length, &rect, format);
}

UINT TextFormat(DWORD style, UINT horizontalDefault)
{
    // DT_VCENTER works with single lines alone, so wrapped text starts at the top of its
    // rectangle.
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    // BS_CENTER is the left and right bits together, so it serves as the mask as well. No bits
    // means the caller's default: centred for push buttons, left for checks.
    const DWORD horizontal = style & BS_CENTER;
    if (horizontal == BS_CENTER || (!horizontal && horizontalDefault == DT_CENTER))
        format |= DT_CENTER;
    else if (horizontal == BS_RIGHT)
        format |= DT_RIGHT;
    return format;
}

void PaintPushButton(HDC dc, HWND window, const ButtonState& state, RECT client, DWORD style, bool enabled)
{
    FillSolid(dc, client, state.pushed ? kPressedFace : kButtonFace);
    const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    FrameSolid(dc, client, isDefault || state.focused ? kAccent : kFaceBorder);
    if (isDefault) {
        // The default button gets a second frame one pixel inside the first, which makes its
        // border two pixels wide.
        RECT inner = client;
        InflateRect(&inner, -1, -1);
        FrameSolid(dc, inner, kAccent);
    }
    RECT text = client;
    InflateRect(&text, -4, -2);
    // Moving the caption one pixel down and right makes the button look pressed.
    if (state.pushed)
        OffsetRect(&text, 1, 1);
    SetTextColor(dc, enabled ? GetSysColor(COLOR_BTNTEXT) : kDisabledText);
    DrawText(dc, window, text, TextFormat(style, DT_CENTER));
    if (state.focused) {
        RECT focus = client;
        InflateRect(&focus, -3, -3);
        DottedFrame(dc, focus);
    }
}

// Draws the 13-pixel box or circle, its mark, the caption beside it and the focus frame around the
// caption. BS_LEFTTEXT puts the box at the right edge and the caption to its left.
void PaintCheck(HDC dc, HWND window, const ButtonState& state, RECT client, DWORD style, bool enabled)
{
    const int box = 13;
    const bool leftText = (style & BS_LEFTTEXT) != 0;
    const int top = (client.bottom - client.top - box) / 2;
    // The right edge depends on the left one and is filled in next. In a client area of 100 by 21
    // the top is (21 - 13) / 2 = 4, so the box spans 0 to 13 across and 4 to 17 down, or 87 to 100
    // across with BS_LEFTTEXT.
    RECT boxRect{leftText ? client.right - box : client.left, top, 0, top + box};
    boxRect.right = boxRect.left + box;
    const DWORD type = style & BS_TYPEMASK;
    const COLORREF mark = enabled ? RGB(32, 32, 32) : kDisabledText;
    HPEN borderPen = CreatePen(PS_SOLID, 1, state.pushed ? kAccent : RGB(51, 51, 51));
    HBRUSH fill = CreateSolidBrush(state.pushed ? kPressedFace : RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(dc, borderPen);
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    if (IsRadio(type)) {
        Ellipse(dc, boxRect.left, boxRect.top, boxRect.right, boxRect.bottom);
        if (state.check == BST_CHECKED) {
            RECT dot = boxRect;
            InflateRect(&dot, -3, -3);
            HBRUSH dotBrush = CreateSolidBrush(mark);
            HPEN dotPen = CreatePen(PS_SOLID, 1, mark);
            SelectObject(dc, dotBrush);
            SelectObject(dc, dotPen);
            Ellipse(dc, dot.left, dot.top, dot.right, dot.bottom);
            // The outer brush and pen go back in before the dot's own are deleted, because GDI
            // objects must not be deleted while selected into a device context.
            SelectObject(dc, fill);
            SelectObject(dc, borderPen);
            DeleteObject(dotBrush);
            DeleteObject(dotPen);
        }
    } else {
        Rectangle(dc, boxRect.left, boxRect.top, boxRect.right, boxRect.bottom);
        if (state.check == BST_CHECKED) {
            HPEN markPen = CreatePen(PS_SOLID, 2, mark);
            SelectObject(dc, markPen);
            MoveToEx(dc, boxRect.left + 3, boxRect.top + 6, nullptr);
            LineTo(dc, boxRect.left + 5, boxRect.top + 9);
            LineTo(dc, boxRect.left + 10, boxRect.top + 3);
            SelectObject(dc, borderPen);
            DeleteObject(markPen);
        } else if (state.check == BST_INDETERMINATE) {
            RECT square = boxRect;
            InflateRect(&square, -3, -3);
            FillSolid(dc, square, mark);
        }
    }
    // The context gets its original pen and brush back first, which frees the two made here for
    // deletion.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(borderPen);
    DeleteObject(fill);
    RECT text = client;
    if (leftText)
        text.right = boxRect.left - 4;
    else
        text.left = boxRect.right + 4;
    if (!enabled)
        SetTextColor(dc, kDisabledText);
    DrawText(dc, window, text, TextFormat(style, DT_LEFT));
    if (state.focused) {
        // DT_CALCRECT draws nothing and shrinks the rectangle to the caption, so the frame hugs
        // the words instead of the whole text area.
        RECT measured = text;
        wchar_t caption[512];
        const int length = GetWindowTextW(window, caption, 512);
        DrawTextW(dc, caption, length, &measured, DT_CALCRECT | DT_SINGLELINE);
        const int height = measured.bottom - measured.top;
        // The right edge is limited to the text area for long captions. With a height of 21 and a
        // caption 15 high, the frame runs from 3 - 1 = 2 to 3 + 15 + 1 = 19.
        RECT focus{text.left - 1, (client.bottom - height) / 2 - 1, std::min(measured.right, text.right) + 1,
                   (client.bottom - height) / 2 + height + 1};
        if (length > 0)
            DottedFrame(dc, focus);
    }
}

// Only the frame and the caption: the controls inside show through.
void PaintGroupBox(HDC dc, HWND window, HBRUSH background, RECT client, bool enabled)
{
    // Clears the surface to transparent pixels first, so that what is not drawn below stays
    // see-through.
    DrawWithCairo(dc, [](cairo_t* cr) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
    });
    wchar_t caption[512];
    const int length = GetWindowTextW(window, caption, 512);
    // The frame's top edge runs through the middle of the caption line. A line height of 16 gives
    // half = 8: the frame starts at 8 and the caption occupies 0 to 17.
    const int half = LineHeight(dc) / 2;
    RECT frame{client.left, client.top + half, client.right, client.bottom};
    FrameSolid(dc, frame, RGB(220, 220, 220));
    if (length <= 0)
        return;
    RECT text{client.left + 8, client.top, client.right - 8, client.top + 2 * half + 1};
    RECT measured = text;
    DrawTextW(dc, caption, length, &measured, DT_CALCRECT | DT_SINGLELINE);
    // Painted over the frame with the background brush, so the line breaks two pixels either side
    // of the caption.
    RECT gap{measured.left - 2, client.top, std::min(measured.right, text.right) + 2, client.top + 2 * half + 1};
    FillRect(dc, &gap, background);
    if (!enabled)
        SetTextColor(dc, kDisabledText);
    DrawTextW(dc, caption, length, &text, DT_SINGLELINE);
}

void PaintButton(HWND window, HDC dc, RECT client)
{
    ButtonState* state = StateOf<ButtonState>(window);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const DWORD type = style & BS_TYPEMASK;
    const bool enabled = !(style & WS_DISABLED);
    // Owner-drawn buttons are left wholly to the parent, which gets the state as ODS flags;
    // without a parent nothing is drawn.
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (state->pushed ? ODS_SELECTED : 0) | (state->focused ? ODS_FOCUS : 0) |
                         (enabled ? 0 : ODS_DISABLED) | (state->check == BST_CHECKED ? ODS_CHECKED : 0);
        item.hwndItem = window;
        item.hDC = dc;
        item.rcItem = client;
        if (HWND parent = GetParent(window))
            SendMessageW(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        return;
    }
    const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    HBRUSH background = ParentBrush(window, dc, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    // A group box is not filled, because that would cover the controls inside it.
    if (type != BS_GROUPBOX)
        FillRect(dc, &client, background);
    // Must precede the painters: they measure and draw with whatever font the context holds.
    SelectObject(dc, FontOr(state->font));
    SetBkMode(dc, TRANSPARENT);
    if (push)
        PaintPushButton(dc, window, *state, client, style, enabled);
    else if (type == BS_GROUPBOX)
        PaintGroupBox(dc, window, background, client, enabled);
    else
        PaintCheck(dc, window, *state, client, style, enabled);
}

// Starts a mouse press. The capture keeps moves and the release coming here even when the pointer
// leaves the button.
void Press(HWND window)
{
    ButtonState* state = StateOf<ButtonState>(window);
    if (GetFocus() != window)
        SetFocus(window);
    SetCapture(window);
    // Fetched again because SetFocus and SetCapture send messages whose handlers may destroy this
    // window and its state.
    state = StateOf<ButtonState>(window);
    if (!state)
        return;
    state->tracking = true;
    state->pushed = true;
    Redraw(window);
}

} // namespace

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ButtonState* state = StateOf<ButtonState>(window);
    // Messages can arrive before WM_NCCREATE and after WM_NCDESTROY; without state they take the
    // default path.
    if (!state && message != WM_NCCREATE)
        return DefWindowProcW(window, message, wParam, lParam);
    const DWORD type = TypeOf(window);
    switch (message) {
    case WM_NCCREATE:
        MakeState<ButtonState>(window);
        // WS_EX_TRANSPARENT has the siblings beneath painted before the group box.
        if (type == BS_GROUPBOX)
            SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_NCDESTROY:
        DropState<ButtonState>(window);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        // A nonzero lParam is the sender's request to redraw at once.
        if (lParam)
            Redraw(window);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    // Tells the dialog code how to treat the button: which one is the default for Enter, which can
    // become it, and which are radio buttons.
    case WM_GETDLGCODE:
        if (type == BS_GROUPBOX)
            return DLGC_STATIC;
        if (type == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return IsRadio(type) ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
    case BM_GETCHECK:
        return static_cast<LRESULT>(IsCheck(type) || IsRadio(type) ? state->check : BST_UNCHECKED);
    case BM_SETCHECK:
        if (IsCheck(type) || IsRadio(type)) {
            // Values above BST_INDETERMINATE count as checked, so 5 is stored as BST_CHECKED.
            const WPARAM check = wParam > BST_INDETERMINATE ? BST_CHECKED : wParam;
            if (check != state->check) {
                state->check = check;
                Redraw(window);
            }
        }
        return 0;
    case BM_GETSTATE:
        return static_cast<LRESULT>(state->check | (state->pushed ? BST_PUSHED : 0) | (state->focused ? BST_FOCUS : 0));
    case BM_SETSTATE:
        if (state->pushed != (wParam != 0)) {
            state->pushed = wParam != 0;
            Redraw(window);
        }
        return 0;
    case BM_SETSTYLE: {
        const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
        // Just the low 16 bits, which hold the button styles, are replaced; the WS_ bits above
        // them stay.
        SetWindowLongW(window, GWL_STYLE, static_cast<LONG>((style & ~0xFFFFu) | (wParam & 0xFFFF)));
        if (lParam)
            Redraw(window);
        return 0;
    }
    // Acts as a finished click, without focus, capture or a pressed look.
    case BM_CLICK:
        Click(window);
        return 0;
    case WM_LBUTTONDBLCLK:
        // These report the double click. The rest fall through and treat it as another press, so a
        // check box clicked twice quickly toggles twice.
        if (type == BS_OWNERDRAW || IsRadio(type) ||
            (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_NOTIFY)) {
            Notify(window, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (type != BS_GROUPBOX)
            Press(window);
        return 0;
    case WM_MOUSEMOVE:
        if (state->tracking) {
            RECT client{};
            GetClientRect(window, &client);
            // The GET_X and GET_Y macros keep the sign: under capture, a pointer left of or above
            // the button has negative coordinates.
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const bool inside = PtInRect(&client, point) != FALSE;
            // Dragging off the button raises it and dragging back lowers it again, with a redraw
            // just when that changes.
            if (inside != state->pushed) {
                state->pushed = inside;
                Redraw(window);
            }
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!state->tracking)
            return 0;
        // The release point decides, as a subclass may keep the moves to itself.
        RECT client{};
        GetClientRect(window, &client);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const bool inside = PtInRect(&client, point) != FALSE;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED; that handler then finds
        // nothing left to cancel.
        state->tracking = false;
        state->pushed = false;
        Redraw(window);
        if (GetCapture() == window)
            ReleaseCapture();
        if (inside)
            Click(window);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture to another window cancels the press without a click.
        if (state->tracking) {
            state->tracking = false;
            state->pushed = false;
            Redraw(window);
        }
        return 0;
    case WM_KEYDOWN:
        // Holding the key repeats WM_KEYDOWN, and spaceDown lets the first one through alone.
        if (wParam == VK_SPACE && type != BS_GROUPBOX && !state->spaceDown) {
            state->spaceDown = true;
            state->pushed = true;
            Redraw(window);
        }
        return 0;
    case WM_KEYUP:
        // The click comes on release. If the focus went away meanwhile, spaceDown is already false
        // and no click follows.
        if (wParam == VK_SPACE && state->spaceDown) {
            state->spaceDown = false;
            state->pushed = false;
            Redraw(window);
            Click(window);
        }
        return 0;
    case WM_CHAR:
        return 0;
    case WM_SETFOCUS:
        state->focused = true;
        Redraw(window);
        if (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_NOTIFY)
            Notify(window, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        state->spaceDown = false;
        // A mouse press outlives the loss of focus because it still has the capture; a space press
        // ends here.
        if (!state->tracking)
            state->pushed = false;
        Redraw(window);
        if (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_NOTIFY)
            Notify(window, BN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        Redraw(window);
        return 0;
    case WM_SETTEXT: {
        // The default procedure stores the new text, so it has to run before the redraw.
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        Redraw(window);
        return result;
    }
    case WM_ERASEBKGND:
        // Nonzero reports the background as erased, so it is not painted twice and does not
        // flicker.
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return Paint(window, message, wParam, [&](HDC dc, RECT client) { PaintButton(window, dc, client); });
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace win32::controls
