/*
 * Keeps the scroll bars that a window draws for itself: their range, page and position, their
 * pixels in the window's surface, and the mouse presses on them. The public functions change the
 * ScrollBarState kept in the window's record, and both painting and mouse handling turn that state
 * into pixels through Measure, so what is drawn and what is hit agree. A press is remembered in
 * WindowScrollBars from button down to button up, and in between it claims the window's mouse
 * messages. Window state is read and written under the lock, while messages to the window
 * procedure are sent after the lock is released.
 */
#include <win32/scroll_bar.h>

#include "window_internal.h"

#include <win32/cursor.h>
#include <win32/error.h>
#include <win32/metrics.h>

#include <algorithm>
#include <vector>

namespace win32::detail {
namespace {

// In pixels along the bar; a shorter track lowers this limit to its own length.
constexpr int kMinThumb = 8;
// Indexed by bar, so the order must follow SB_HORZ (0) and SB_VERT (1).
constexpr DWORD kBarStyle[2] = {WS_HSCROLL, WS_VSCROLL};

// The bars the layer keeps for the window: those of its style, unless its class draws its own.
DWORD Bars(const Window& window)
{
    // A zero result turns off painting, hit testing and the cut in the client area together, since
    // they all ask this function.
    if (window.windowClass && (window.windowClass->info.style & CS_OWNSCROLLBARS))
        return 0;
    return window.style & (WS_HSCROLL | WS_VSCROLL);
}

// The size across the bar. Measure also uses it as the length of an arrow box and as the thumb
// length when no page is set.
int Thickness(int bar)
{
    return GetSystemMetrics(bar == SB_HORZ ? SM_CYHSCROLL : SM_CXVSCROLL);
}

int Width(const Window& window)
{
    return std::max<int>(window.rect.right - window.rect.left, 0);
}

int Height(const Window& window)
{
    return std::max<int>(window.rect.bottom - window.rect.top, 0);
}

// The bar's strip in client coordinates (the client origin is the window's).
RECT BarRect(const Window& window, int bar)
{
    // Each bar stops short of the other, so the corner belongs to neither. With a 200 by 100
    // window, both bars present and a thickness of 17, the horizontal strip is {0, 83, 183, 100}
    // and the vertical one {183, 0, 200, 83}.
    const int width = Width(window), height = Height(window);
    const bool horizontal = Bars(window) & WS_HSCROLL, vertical = Bars(window) & WS_VSCROLL;
    if (bar == SB_HORZ)
        return RECT{0, std::max(0, height - Thickness(SB_HORZ)),
                    std::max(0, width - (vertical ? Thickness(SB_VERT) : 0)), height};
    return RECT{std::max(0, width - Thickness(SB_VERT)), 0, width,
                std::max(0, height - (horizontal ? Thickness(SB_HORZ) : 0))};
}

// Where the parts lie along the bar, in pixels from its start.
struct Layout {
    int length = 0;
    int arrow = 0;
    int thumbStart = 0;
    int thumbLength = 0; // 0: no thumb (nothing to scroll)
    int trackLength() const { return length - 2 * arrow; }
};

// The highest position the thumb can reach, where the last page ends exactly at max. With max 100
// and page 10 it is 91, since a page starting there covers 91 to 100. Pages 0 and 1 both leave max
// itself reachable.
int MaxPos(const ScrollBarState& state)
{
    return state.max - std::max<int>(static_cast<int>(state.page) - 1, 0);
}

// Lays out the bar for `pos`, which the caller passes in so that a drag can be laid out at its
// track position instead of the stored one. The early returns leave thumbLength 0, which painting
// and mouse handling read as a bar with nothing to scroll.
Layout Measure(const Window& window, int bar, int pos)
{
    const RECT rect = BarRect(window, bar);
    const ScrollBarState& state = window.scrollBars.bars[bar];
    Layout layout;
    layout.length = bar == SB_HORZ ? rect.right - rect.left : rect.bottom - rect.top;
    // On a strip too short for two full arrows they share it: 20 pixels with a thickness of 17
    // give two arrows of 10 and no track.
    layout.arrow = std::min(Thickness(bar), layout.length / 2);
    const int track = layout.trackLength();
    const int maxPos = MaxPos(state);
    if (track <= 0 || maxPos <= state.min)
        return layout;
    // Both ends count, so 0 to 100 is 101 positions. The 64-bit type is needed because the
    // difference of two ints may not fit in an int.
    const long long range = static_cast<long long>(state.max) - state.min + 1;
    // The thumb takes the same share of the track as the page takes of the range: a track of 200,
    // page 10 and range 0 to 100 give 200 * 10 / 101 = 19 pixels.
    int thumb = state.page ? static_cast<int>(track * static_cast<long long>(state.page) / range) : Thickness(bar);
    // The lower bound is cut to the track because std::clamp requires low <= high.
    thumb = std::clamp(thumb, std::min(kMinThumb, track), track);
    if (thumb >= track)
        return layout;
    layout.thumbLength = thumb;
    // The division is sound because maxPos > state.min was checked above. Continuing the example
    // with arrows of 17 and pos 45: 17 + (200 - 19) * 45 / 91 = 106.
    layout.thumbStart =
        layout.arrow + static_cast<int>(static_cast<long long>(track - thumb) *
                                        (std::clamp(pos, state.min, maxPos) - state.min) / (maxPos - state.min));
    return layout;
}

// Values other than SB_VERT select the horizontal bar, so the index stays inside the array of two.
ScrollBarState& Bar(Window& window, int bar)
{
    return window.scrollBars.bars[bar == SB_VERT ? SB_VERT : SB_HORZ];
}

// Restores the rules the rest relies on: max >= min, page no larger than the range, pos between
// min and MaxPos. The order matters, since the page limit needs the final range and MaxPos needs
// the final page. Range 0 to 9 with page 50 and pos 7 becomes page 10 and pos 0.
void Clamp(ScrollBarState& state)
{
    if (state.max < state.min)
        state.max = state.min;
    const auto range = static_cast<UINT>(static_cast<long long>(state.max) - state.min + 1);
    state.page = std::min(state.page, range);
    state.pos = std::clamp(state.pos, state.min, std::max(state.min, MaxPos(state)));
}

// Fills the part of `rect` that lies on the surface; an empty or inverted rectangle draws nothing.
// Pixels take four bytes: the high colour byte goes first, the low one third, and the fourth is
// always 0xFF.
void Fill(BYTE* pixels, int stride, int width, int height, RECT rect, DWORD color)
{
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    rect.right = std::min<LONG>(rect.right, width);
    rect.bottom = std::min<LONG>(rect.bottom, height);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            BYTE* pixel = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4;
            pixel[0] = static_cast<BYTE>((color >> 16) & 0xFF);
            pixel[1] = static_cast<BYTE>((color >> 8) & 0xFF);
            pixel[2] = static_cast<BYTE>(color & 0xFF);
            pixel[3] = 0xFF;
        }
}

// A small triangle pointing away from the bar's middle: `direction` -1 to the
// start (left, up), +1 to the end.
void Arrow(BYTE* pixels, int stride, int width, int height, RECT box, bool horizontal, int direction, DWORD color)
{
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Four slices of 1, 3, 5 and 7 pixels, starting at the tip.
    for (int i = 0; i < 4; ++i) {
        // For -1 the slices run from offset -2 to 1, for +1 from 1 down to -2, so the tip is on
        // the outer side in both cases.
        const int offset = direction < 0 ? -2 + i : 1 - i;
        if (horizontal)
            Fill(pixels, stride, width, height, RECT{cx + offset, cy - i, cx + offset + 1, cy + i + 1}, color);
        else
            Fill(pixels, stride, width, height, RECT{cx - i, cy + offset, cx + i + 1, cy + offset + 1}, color);
    }
}

// Colours are 0xRRGGBB.
// The messages one mouse action on a bar sends, made under the lock and sent after.
struct ScrollMessage {
    UINT message;
    WPARAM wParam;
};

} // namespace

// Each edge is cut over its whole length, so with both bars the corner leaves the client area too.
// The limits at left and top keep a small window's client rectangle from turning inside out.
void ExcludeScrollBars(const Window& window, RECT& client)
{
    if (Bars(window) & WS_VSCROLL)
        client.right = std::max<LONG>(client.left, client.right - Thickness(SB_VERT));
    if (Bars(window) & WS_HSCROLL)
        client.bottom = std::max<LONG>(client.top, client.bottom - Thickness(SB_HORZ));
}

// PtInRect leaves out the right and bottom edges, so neighbouring strips do not overlap. With both
// bars shown, a point in the corner between them gives HTCLIENT.
WORD ScrollBarHitTest(const Window& window, POINT point)
{
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (!(Bars(window) & kBarStyle[bar]))
            continue;
        const RECT rect = BarRect(window, bar);
        if (PtInRect(&rect, point))
            return bar == SB_HORZ ? HTHSCROLL : HTVSCROLL;
    }
    return HTCLIENT;
}

void PaintScrollBars(Window& window)
{
    // The bars are placed by the window's size but written with the surface's stride, so a surface
    // of another size is left alone.
    if (!Bars(window) || !window.pixels || window.surfaceWidth != Width(window) ||
        window.surfaceHeight != Height(window))
        return;
    BYTE* pixels = window.pixels->data();
    const int width = window.surfaceWidth, height = window.surfaceHeight, stride = width * 4;
    constexpr DWORD track = 0xF0F0F0, box = 0xE0E0E0, thumb = 0xC0C0C0, pressed = 0xA0A0A0, glyph = 0x606060,
                    grey = 0xB0B0B0;
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (!(Bars(window) & kBarStyle[bar]))
            continue;
        const bool horizontal = bar == SB_HORZ;
        const RECT rect = BarRect(window, bar);
        const ScrollBarState& state = window.scrollBars.bars[bar];
        // During a drag the thumb follows trackPos, because the program may not have moved pos
        // yet.
        const bool dragging = window.scrollBars.pressedBar == bar && window.scrollBars.pressedCode == SB_THUMBTRACK;
        const Layout layout = Measure(window, bar, dragging ? state.trackPos : state.pos);
        Fill(pixels, stride, width, height, rect, track);
        // Turns a span along the bar into a rectangle over its full thickness, so the code below
        // need not care about the direction.
        const auto part = [&](int from, int to) {
            return horizontal ? RECT{rect.left + from, rect.top, rect.left + to, rect.bottom}
                              : RECT{rect.left, rect.top + from, rect.right, rect.top + to};
        };
        const RECT first = part(0, layout.arrow), last = part(layout.length - layout.arrow, layout.length);
        Fill(pixels, stride, width, height, first, box);
        Fill(pixels, stride, width, height, last, box);
        const bool nothing = layout.thumbLength == 0;
        Arrow(pixels, stride, width, height, first, horizontal, -1,
              nothing || (state.disabled & ESB_DISABLE_LTUP) ? grey : glyph);
        Arrow(pixels, stride, width, height, last, horizontal, 1,
              nothing || (state.disabled & ESB_DISABLE_RTDN) ? grey : glyph);
        // A bar with both arrows disabled gets no thumb, which matches the mouse code: it accepts
        // no press on such a bar.
        if (!nothing && state.disabled != ESB_DISABLE_BOTH) {
            RECT thumbRect = part(layout.thumbStart, layout.thumbStart + layout.thumbLength);
            // Narrows the thumb across the bar only, leaving two pixels of track on either side;
            // its length must stay as measured for hits to match.
            if (horizontal)
                InflateRect(&thumbRect, 0, -2);
            else
                InflateRect(&thumbRect, -2, 0);
            Fill(pixels, stride, width, height, thumbRect, dragging ? pressed : thumb);
        }
    }
    // Neither BarRect covers the corner, so it is filled separately.
    if (Bars(window) == (WS_HSCROLL | WS_VSCROLL))
        Fill(pixels, stride, width, height,
             RECT{width - Thickness(SB_VERT), height - Thickness(SB_HORZ), width, height}, box);
}

// Runs in two states. With no press held, a left button down over a bar starts one; with a press
// held, moves drag the thumb and the button's release ends it.
bool HandleScrollBarMouse(const MSG& message)
{
    // The wheel is left to the window; its lParam also holds screen coordinates, which the hit
    // test here could not use.
    if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST || message.message == WM_MOUSEWHEEL)
        return false;
    // Sending runs the window procedure, which may well call SetScrollInfo and so take the lock.
    // Messages are therefore collected here and sent once `locked` is gone.
    std::vector<ScrollMessage> toSend;
    {
        Locked locked;
        Window* window = LookUpWindow(message.hwnd);
        if (!window || !Bars(*window))
            return false;
        WindowScrollBars& bars = window->scrollBars;
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        // The press owns the mouse wherever the pointer is, so there is no hit test in this
        // branch.
        if (bars.pressedBar >= 0) {
            const int bar = bars.pressedBar;
            ScrollBarState& state = bars.bars[bar];
            const UINT barMessage = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
            if (bars.pressedCode == SB_THUMBTRACK &&
                (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONUP)) {
                const Layout layout = Measure(*window, bar, state.trackPos);
                const RECT rect = BarRect(*window, bar);
                const int along = bar == SB_HORZ ? point.x - rect.left : point.y - rect.top;
                const int free = layout.trackLength() - layout.thumbLength;
                // Taking off dragOffset keeps the grabbed pixel of the thumb under the pointer,
                // and the clamp stops the thumb at the arrows.
                const int start = std::clamp(along - bars.dragOffset, layout.arrow, layout.arrow + free);
                const int maxPos = MaxPos(state);
                // The reverse of the placement in Measure, rounded to the nearest position by
                // adding free / 2. In the example there, a thumb 89 pixels into the track gives
                // (89 * 91 + 90) / 181 = 45, the position it was drawn for. Without the rounding
                // it would come out as 44.
                const int trackPos =
                    free > 0
                        ? state.min +
                              static_cast<int>(
                                  (static_cast<long long>(start - layout.arrow) * (maxPos - state.min) + free / 2) /
                                  free)
                        : state.pos;
                // Moves that stay within one position send nothing.
                if (message.message == WM_MOUSEMOVE && trackPos != state.trackPos) {
                    state.trackPos = trackPos;
                    // The message carries only the low 16 bits; a handler can get the full value
                    // from GetScrollInfo with SIF_TRACKPOS.
                    toSend.push_back({barMessage, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(trackPos))});
                }
                if (message.message == WM_LBUTTONUP) {
                    state.trackPos = trackPos;
                    toSend.push_back({barMessage, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(trackPos))});
                }
            }
            // SB_ENDSCROLL closes any press, after SB_THUMBPOSITION when the thumb was held. The
            // press is cleared before the repaint, so the thumb is drawn at pos again until the
            // program sets a new one.
            if (message.message == WM_LBUTTONUP) {
                toSend.push_back({barMessage, MAKEWPARAM(SB_ENDSCROLL, 0)});
                bars.pressedBar = -1;
                state.trackPos = state.pos;
            }
            PaintScrollBars(*window);
        } else {
            // Over a bar, messages other than a left press are swallowed too: they fall through to
            // the `return true` at the end.
            const WORD hit = ScrollBarHitTest(*window, point);
            if (hit == HTCLIENT)
                return false;
            if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) {
                const int bar = hit == HTHSCROLL ? SB_HORZ : SB_VERT;
                ScrollBarState& state = bars.bars[bar];
                const Layout layout = Measure(*window, bar, state.pos);
                const RECT rect = BarRect(*window, bar);
                const int along = bar == SB_HORZ ? point.x - rect.left : point.y - rect.top;
                // Stands here for "nothing was pressed"; this branch does not send it.
                UINT code = SB_ENDSCROLL;
                // The tests run from the start of the bar to its end, so each may rely on the
                // earlier ones having failed. The LEFT and RIGHT codes serve the vertical bar as
                // well, because they have the same values as the UP and DOWN ones.
                if (layout.thumbLength == 0 || state.disabled == ESB_DISABLE_BOTH)
                    code = SB_ENDSCROLL;
                else if (along < layout.arrow)
                    code = (state.disabled & ESB_DISABLE_LTUP) ? SB_ENDSCROLL : SB_LINELEFT;
                else if (along >= layout.length - layout.arrow)
                    code = (state.disabled & ESB_DISABLE_RTDN) ? SB_ENDSCROLL : SB_LINERIGHT;
                else if (along < layout.thumbStart)
                    code = SB_PAGELEFT;
                else if (along >= layout.thumbStart + layout.thumbLength)
                    code = SB_PAGERIGHT;
                else
                    code = SB_THUMBTRACK;
                if (code != SB_ENDSCROLL) {
                    bars.pressedBar = bar;
                    bars.pressedCode = code;
                    state.trackPos = state.pos;
                    // Grabbing the thumb sends nothing until the pointer moves or the button is
                    // released; an arrow or the track sends its message at once.
                    if (code == SB_THUMBTRACK)
                        bars.dragOffset = along - layout.thumbStart;
                    else
                        toSend.push_back(
                            {bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), 0)});
                    PaintScrollBars(*window);
                }
            }
        }
    }
    for (const ScrollMessage& scroll : toSend)
        SendMessageW(message.hwnd, scroll.message, scroll.wParam, 0);
    return true;
}

bool PreDispatchMouse(const MSG& message)
{
    if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST || message.message == WM_MOUSEWHEEL)
        return false;
    ThreadData& self = CurrentThread();
    WORD hit = HTCLIENT;
    bool captured = false;
    {
        Locked locked;
        Window* window = LookUpWindow(message.hwnd);
        if (!window)
            return false;
        hit = ScrollBarHitTest(*window, POINT{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)});
        // Read under the lock but acted on after it, because sending WM_SETCURSOR runs the window
        // procedure.
        captured = self.capture != nullptr;
    }
    if (!captured)
        SendMessageW(message.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(message.hwnd),
                     MAKELPARAM(hit, static_cast<WORD>(message.message)));
    // The message goes on by handle, and the window is looked up again, since the WM_SETCURSOR
    // handler may have changed or destroyed it.
    return HandleScrollBarMouse(message);
}

} // namespace win32::detail

using namespace win32::detail;

// Returns the position after clamping, which may differ from the one asked for. Failure returns 0,
// which can also be a real position.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if (!info || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return 0;
    ScrollBarState& state = Bar(*window, bar);
    if (info->fMask & SIF_RANGE) {
        state.min = info->nMin;
        state.max = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        state.page = info->nPage;
    if (info->fMask & SIF_POS)
        state.pos = info->nPos;
    // Done once, after all requested fields are in. Clamping between them would cut a new position
    // to the old range.
    Clamp(state);
    // While this bar is pressed trackPos belongs to the press, so a program that updates pos
    // during a drag does not pull the thumb from the pointer.
    if (window->scrollBars.pressedBar != bar)
        state.trackPos = state.pos;
    if (redraw)
        PaintScrollBars(*window);
    return state.pos;
}

// Writes only the fields named in fMask and leaves the others as the caller set them.
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info)
{
    if (!info || (bar != SB_HORZ && bar != SB_VERT))
        return FALSE;
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return FALSE;
    const ScrollBarState& state = Bar(*window, bar);
    if (info->fMask & SIF_RANGE) {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = state.page;
    if (info->fMask & SIF_POS)
        info->nPos = state.pos;
    // Equal to pos unless a press on this bar is in progress.
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = state.trackPos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    // Read before the change, because SetScrollInfo returns the new position and not the old one.
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

// The position is pulled into the new range: at 80 with no page, a change to 0 to 50 leaves it at
// 50. Since a clamped position is never below the minimum, the comparison holds after a successful
// change.
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    return IsWindow(hwnd) && SetScrollInfo(hwnd, bar, &info, redraw) >= minPos;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    // The outputs are checked first and written only after success.
    if (!minPos || !maxPos || !GetScrollInfo(hwnd, bar, &info))
        return FALSE;
    *minPos = info.nMin;
    *maxPos = info.nMax;
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return FALSE;
    bool changed = false;
    // SB_BOTH matches on both rounds, and the flags replace the earlier ones, so 0 enables the
    // arrows again.
    for (int which : {SB_HORZ, SB_VERT}) {
        if (bar != static_cast<UINT>(which) && bar != SB_BOTH)
            continue;
        ScrollBarState& state = Bar(*window, which);
        changed = changed || state.disabled != arrows;
        state.disabled = arrows & ESB_DISABLE_BOTH;
    }
    PaintScrollBars(*window);
    return changed ? TRUE : FALSE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    // Values other than SB_HORZ and SB_VERT act on both bars.
    const DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG changed = show ? (style | static_cast<LONG>(bits)) : (style & ~static_cast<LONG>(bits));
    // Nothing to show or hide, so the window gets no WM_SIZE; the result only tells whether the
    // handle is a window.
    if (changed == style)
        return IsWindow(hwnd);
    // The style must change before the client area is measured, because the strips taken off it
    // follow from the style bits.
    SetWindowLongW(hwnd, GWL_STYLE, changed);
    // The client area changed size: the window hears of it as of any resize.
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}
