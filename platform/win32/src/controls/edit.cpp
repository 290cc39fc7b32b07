// The "Edit" class: single- and multi-line text with a caret, a selection and
// the clipboard.

#include "edit_state.h"
#include "standard_classes.h"

#include <win32/clipboard.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/input.h>
#include <win32/rich_edit.h>
#include <win32/scroll.h>

#include <algorithm>
#include <cwctype>
#include <vector>

namespace win32::controls {
namespace {

// One displayed line, as a pair of half-open ranges over the text. The `next` of a line is the
// `start` of the one after it, and `end` differs from `next` only where a line break lies between
// them: "ab\r\nc" gives {0, 2, 4} and {4, 5, 5}.
struct Line {
    size_t start; // first character
    size_t end; // past the last character shown (before a line break)
    size_t next; // the first character of the next line
};

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

bool MultiLine(HWND window)
{
    return (StyleOf(window) & ES_MULTILINE) != 0;
}

/// A memory DC with the control's font, for measuring.
class Measure {
public:
    // The object owns the DC, so copying is forbidden: two copies would delete it twice. The font
    // stays the property of whoever set it.
    Measure(const EditState& state) : dc_(CreateCompatibleDC(nullptr)) { SelectObject(dc_, FontOr(state.font)); }
    ~Measure() { DeleteDC(dc_); }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// The stars are as many as the characters, so an index into the shown text is also an index into
// state.text, and measuring, hit testing and painting work alike for passwords.
std::wstring Shown(HWND window, const EditState& state)
{
    if (StyleOf(window) & ES_PASSWORD)
        return std::wstring(state.text.size(), L'*');
    return state.text;
}

// An empty or reversed range measures 0, so callers need not check the order of their indices.
int Width(HDC dc, const std::wstring& text, size_t from, size_t to)
{
    return to > from ? TextWidth(dc, text.substr(from, to - from)) : 0;
}

/// The area the text is drawn in.
RECT TextRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    const DWORD style = StyleOf(window);
    const bool border = (style & WS_BORDER) || (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    InflateRect(&rect, border ? -3 : -1, border ? -2 : 0);
    if ((style & ES_MULTILINE) && (style & WS_VSCROLL))
        rect.right -= BarWidth();
    // In a control narrower than its margins and scroll bar the right edge would end up left of
    // the left one; this keeps the width at 0 or more.
    if (rect.right < rect.left)
        rect.right = rect.left;
    return rect;
}

// Splits the text into displayed lines. There is at least one line even for empty text, and
// together the lines cover the text without gaps; LineOf, Hit and KeyDown index the result relying
// on that. Nothing is cached, so a result is good only until the text, font, style or size
// changes.
std::vector<Line> Layout(HWND window, const EditState& state, HDC dc)
{
    const std::wstring text = Shown(window, state);
    std::vector<Line> lines;
    if (!MultiLine(window)) {
        // A single-line control keeps everything on one line, even line breaks set by a program.
        lines.push_back({0, text.size(), text.size()});
        return lines;
    }
    const DWORD style = StyleOf(window);
    const RECT area = TextRect(window);
    const int width = area.right - area.left;
    // With ES_AUTOHSCROLL a line runs on to its line break. A width of 0 turns wrapping off too,
    // as no character would fit.
    const bool wrap = !(style & ES_AUTOHSCROLL) && width > 0;
    size_t start = 0;
    for (;;) {
        size_t end = start;
        while (end < text.size() && text[end] != L'\r' && text[end] != L'\n')
            ++end;
        size_t next = end;
        // "\r\n" counts as one break of two characters; a lone \r or \n is a break of one.
        if (next < text.size())
            next += (text[next] == L'\r' && next + 1 < text.size() && text[next + 1] == L'\n') ? 2 : 1;
        size_t position = start;
        // One remaining character is never split, and the search below starts at 1, so each round
        // uses up at least one character and the loop ends even when the area is narrower than a
        // letter.
        while (wrap && end - position > 1 && Width(dc, text, position, end) > width) {
            // The longest part that fits, ended after a blank when there is one.
            size_t low = 1, high = end - position;
            while (low < high) {
                // Rounding up matters: with low 1 and high 2 the middle is 2, so either bound
                // moves. Rounded down it would be 1, and a fitting part would leave low at 1 for
                // ever.
                const size_t middle = (low + high + 1) / 2;
                if (Width(dc, text, position, position + middle) <= width)
                    low = middle;
                else
                    high = middle - 1;
            }
            size_t lineEnd = position + low;
            // Looks back for a blank, which stays at the end of the upper line. If 8 characters of
            // "hello world" fit, the search finds the blank at index 5, so the line is {0, 6, 6}
            // and "world" starts at 6. A word without a blank is cut where the space ends.
            for (size_t i = position + low; i > position + 1; --i)
                if (text[i - 1] == L' ' || text[i - 1] == L'\t') {
                    lineEnd = i;
                    break;
                }
            lines.push_back({position, lineEnd, lineEnd});
            position = lineEnd;
        }
        lines.push_back({position, end, next});
        // Here `end` equals `next` only if the text ended without a line break. "ab\r\n" gets past
        // this test and receives {4, 4, 4} as well, the line on which the caret stands after the
        // break.
        if (next >= text.size() && end == next)
            break;
        if (next >= text.size()) {
            lines.push_back({next, next, next}); // the empty line after a final line break
            break;
        }
        start = next;
    }
    return lines;
}

// Finds the line that holds an index. Characters of a line break belong to the line they end, an
// index at a wrap belongs to the lower line, and an index at or past the end of the text falls on
// the last line.
int LineOf(const std::vector<Line>& lines, size_t index)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (index < lines[i].next || i + 1 == lines.size())
            return static_cast<int>(i);
    return 0;
}

int VisibleLines(HWND window, HDC dc)
{
    const RECT area = TextRect(window);
    // At least one line counts as visible, so the page keys and page scrolling still move in a
    // control lower than its font.
    return std::max(1, static_cast<int>(area.bottom - area.top) / LineHeight(dc));
}

/// The x of the line's start inside the text area, for centred and right-aligned text.
int LineOffset(HWND window, const EditState& state, HDC dc, const Line& line)
{
    const DWORD align = StyleOf(window) & (ES_CENTER | ES_RIGHT);
    if (!align)
        return 0;
    const RECT area = TextRect(window);
    // A line that is wider than the area starts at the left edge whatever its alignment; a
    // negative offset would push its beginning out of view.
    const int free = (area.right - area.left) - Width(dc, Shown(window, state), line.start, line.end);
    if (free <= 0)
        return 0;
    return align == ES_CENTER ? free / 2 : free;
}

/// The top of the first visible line: single-line text stands in the middle.
int LineTop(HWND window, HDC dc)
{
    const RECT area = TextRect(window);
    if (MultiLine(window))
        return area.top;
    return area.top + std::max(0, static_cast<int>(area.bottom - area.top) - LineHeight(dc)) / 2;
}

// Gives the caret's top left corner in client coordinates. `lines` must come from Layout with the
// same state and dc. The result may lie outside the text area when the index is scrolled out of
// view.
POINT CaretPoint(HWND window, const EditState& state, HDC dc, const std::vector<Line>& lines, size_t index)
{
    const RECT area = TextRect(window);
    const int line = LineOf(lines, index);
    const Line& l = lines[static_cast<size_t>(line)];
    const int x = area.left + LineOffset(window, state, dc, l) +
                  Width(dc, Shown(window, state), l.start, std::min(index, l.end)) - state.scrollX;
    const int y = LineTop(window, dc) + (line - state.firstLine) * LineHeight(dc);
    return POINT{x, y};
}

// The counterpart of CaretPoint: finds the character position nearest to a point. Points outside
// the text are moved to the nearest line and to one of its ends, so a drag may leave the control.
size_t Hit(HWND window, const EditState& state, HDC dc, const std::vector<Line>& lines, POINT point)
{
    const RECT area = TextRect(window);
    int line = state.firstLine + (point.y - LineTop(window, dc)) / LineHeight(dc);
    // Division rounds towards zero, so a point just above the text would still give the first
    // visible line. Taking the line before it lets a drag over the top edge scroll upwards.
    if (point.y < LineTop(window, dc))
        line = state.firstLine - 1;
    line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    const Line& l = lines[static_cast<size_t>(line)];
    const std::wstring shown = Shown(window, state);
    const int x = point.x - area.left - LineOffset(window, state, dc, l) + state.scrollX;
    int previous = 0;
    for (size_t i = l.start; i < l.end; ++i) {
        const int right = Width(dc, shown, l.start, i + 1);
        // The boundary is the middle of the character: for one that spans 10 to 20 it is (10 + 20
        // + 1) / 2 = 15, so x = 14 lands before it and x = 15 goes on to the next.
        if (x < (previous + right + 1) / 2)
            return i;
        previous = right;
    }
    return l.end;
}

// No erasing is asked for, because PaintEdit fills the whole background itself.
void Redraw(HWND window)
{
    InvalidateRect(window, nullptr, FALSE);
}

/// Scrolls so that the caret is in view.
void ShowCaret(HWND window, EditState& state)
{
    // The layout is made afresh, because callers arrive here just after changing the text, the
    // caret or the size.
    Measure measure(state);
    HDC dc = measure.Get();
    const auto lines = Layout(window, state, dc);
    const int line = LineOf(lines, state.caret);
    const int visible = VisibleLines(window, dc);
    if (MultiLine(window)) {
        if (line < state.firstLine)
            state.firstLine = line;
        else if (line >= state.firstLine + visible)
            state.firstLine = line - visible + 1;
        state.firstLine = std::clamp(state.firstLine, 0, std::max(0, static_cast<int>(lines.size()) - 1));
        return;
    }
    const RECT area = TextRect(window);
    const int width = area.right - area.left;
    const int x = Width(dc, Shown(window, state), 0, state.caret);
    // Goes a quarter of the width further than needed, so typing at the edge does not scroll at
    // every character: for width 100 and x = 130 the offset becomes 130 - 100 + 1 + 25 = 56,
    // before the clamp.
    if (x - state.scrollX > width - 1)
        state.scrollX = x - width + 1 + width / 4;
    else if (x < state.scrollX)
        state.scrollX = std::max(0, x - width / 4);
    const int total = Width(dc, Shown(window, state), 0, state.text.size());
    // The extra pixel keeps room for the caret behind the last character. Text that fits always
    // returns to offset 0.
    state.scrollX = std::clamp(state.scrollX, 0, std::max(0, total - width + 1));
}

// Hands the text to the default procedure directly. Sending WM_SETTEXT to the window would run
// this class's own handler, which resets the caret, the modified flag and undo.
void Sync(HWND window, const EditState& state)
{
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.text.c_str()));
}

// The anchor stays where a selection began and the caret moves, so either may come first; code
// that needs an ordered range uses this and SelectionEnd.
size_t SelectionStart(const EditState& state)
{
    return std::min(state.anchor, state.caret);
}

size_t SelectionEnd(const EditState& state)
{
    return std::max(state.anchor, state.caret);
}

// A rich edit control reports changes only if its event mask asks for them and then sends
// EN_CHANGE alone; a plain one sends EN_UPDATE first.
void ReportChange(HWND window, const EditState& state)
{
    if (state.rich && !(state.eventMask & ENM_CHANGE))
        return;
    if (!state.rich)
        Notify(window, EN_UPDATE);
    Notify(window, EN_CHANGE);
}

/// Replaces the selection. `user` edits obey the limit and are reported.
bool Replace(HWND window, EditState& state, std::wstring insert, bool user)
{
    const size_t start = SelectionStart(state);
    const size_t end = SelectionEnd(state);
    if (user) {
        // The selected text makes room for the new: with limit 10, 8 characters and 3 of them
        // selected, 5 remain and 5 may be inserted. The comparison comes before the subtraction
        // because the sizes are unsigned and would wrap when the text is already over the limit.
        const size_t room =
            state.limit > state.text.size() - (end - start) ? state.limit - (state.text.size() - (end - start)) : 0;
        if (insert.size() > room) {
            // Text that is too long is cut, not refused, and the parent is told. If nothing is
            // left to insert, a selection is still deleted.
            insert.resize(room);
            Notify(window, EN_MAXTEXT);
            if (insert.empty() && start == end)
                return false;
        }
    }
    // One step of undo is kept, as a copy of the whole text before the change, so each edit
    // overwrites the previous step.
    state.undoText = state.text;
    state.undoCaret = state.caret;
    state.canUndo = true;
    state.text.replace(start, end - start, insert);
    state.anchor = state.caret = start + insert.size();
    state.modified = true;
    // The stored window text, scroll position and display are brought up to date before the parent
    // hears of the change, so a handler of EN_CHANGE that reads the control finds the new text.
    Sync(window, state);
    ShowCaret(window, state);
    Redraw(window);
    if (user)
        ReportChange(window, state);
    return true;
}

// Steps over "\r\n" as one character, so the caret is not moved between the two: in "a\r\nb" it
// goes from 3 to 1, and Next goes from 1 to 3.
size_t Previous(const EditState& state, size_t index)
{
    if (index == 0)
        return 0;
    if (index >= 2 && state.text[index - 1] == L'\n' && state.text[index - 2] == L'\r')
        return index - 2;
    return index - 1;
}

size_t Next(const EditState& state, size_t index)
{
    if (index >= state.text.size())
        return state.text.size();
    if (state.text[index] == L'\r' && index + 1 < state.text.size() && state.text[index + 1] == L'\n')
        return index + 2;
    return index + 1;
}

bool ReadOnly(HWND window)
{
    return (StyleOf(window) & ES_READONLY) != 0;
}

// Without a selection the clipboard keeps what it holds.
void Copy(const EditState& state)
{
    if (state.anchor != state.caret)
        SetClipboardText(state.text.substr(SelectionStart(state), SelectionEnd(state) - SelectionStart(state)));
}

void Cut(HWND window, EditState& state)
{
    if (state.anchor == state.caret || ReadOnly(window))
        return;
    // The copy has to come first, since Replace removes the selected text and collapses the
    // selection.
    Copy(state);
    Replace(window, state, L"", true);
}

void Paste(HWND window, EditState& state)
{
    if (ReadOnly(window))
        return;
    std::wstring text = GetClipboardText();
    if (!MultiLine(window)) {
        // A single-line control takes only the part before the first line break: "ab\r\ncd" pastes
        // "ab", and text that starts with a break pastes nothing.
        const size_t lineEnd = text.find_first_of(L"\r\n");
        if (lineEnd != std::wstring::npos)
            text.resize(lineEnd);
    }
    if (!text.empty())
        Replace(window, state, text, true);
}

void Undo(HWND window, EditState& state, bool user)
{
    if (!state.canUndo || ReadOnly(window))
        return;
    // Swapping instead of copying leaves the undone text in the undo slot, and canUndo stays true,
    // so a second undo brings the change back.
    std::swap(state.text, state.undoText);
    std::swap(state.caret, state.undoCaret);
    state.caret = std::min(state.caret, state.text.size());
    state.anchor = state.caret;
    state.modified = true;
    Sync(window, state);
    ShowCaret(window, state);
    Redraw(window);
    if (user)
        ReportChange(window, state);
}

/// Moves the caret; with `extend` the anchor stays.
void MoveTo(HWND window, EditState& state, size_t index, bool extend)
{
    state.caret = std::min(index, state.text.size());
    if (!extend)
        state.anchor = state.caret;
    ShowCaret(window, state);
    Redraw(window);
}

void KeyDown(HWND window, EditState& state, WPARAM key)
{
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool selected = state.anchor != state.caret;
    Measure measure(state);
    HDC dc = measure.Get();
    const auto lines = Layout(window, state, dc);
    // `line` refers into `lines`, the layout before the key takes effect. It serves for finding
    // the destination and is not to be used after a change to the text.
    const Line& line = lines[static_cast<size_t>(LineOf(lines, state.caret))];
    const bool multi = MultiLine(window);
    // Up and down keep the caret's x.
    auto vertical = [&](int delta) {
        const POINT at = CaretPoint(window, state, dc, lines, state.caret);
        // The target line is kept within the text, so Page Down near the end stops on the last
        // line.
        const int wanted = std::clamp(LineOf(lines, state.caret) + delta, 0, static_cast<int>(lines.size()) - 1);
        const POINT target{at.x, LineTop(window, dc) + (wanted - state.firstLine) * LineHeight(dc)};
        MoveTo(window, state, Hit(window, state, dc, lines, target), shift);
    };
    switch (key) {
    case VK_LEFT:
        // Without Shift an arrow first collapses the selection to the end it points at and goes no
        // further; the next press moves by a character.
        MoveTo(window, state, selected && !shift ? SelectionStart(state) : Previous(state, state.caret), shift);
        break;
    case VK_RIGHT:
        MoveTo(window, state, selected && !shift ? SelectionEnd(state) : Next(state, state.caret), shift);
        break;
    case VK_UP:
        // With only one line, Up and Down act as steps to the left and right.
        if (multi)
            vertical(-1);
        else
            MoveTo(window, state, Previous(state, state.caret), shift);
        break;
    case VK_DOWN:
        if (multi)
            vertical(1);
        else
            MoveTo(window, state, Next(state, state.caret), shift);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (multi)
            vertical((key == VK_PRIOR ? -1 : 1) * VisibleLines(window, dc));
        break;
    case VK_HOME:
        MoveTo(window, state, control ? 0 : line.start, shift);
        break;
    case VK_END:
        MoveTo(window, state, control ? state.text.size() : line.end, shift);
        break;
    case VK_DELETE:
        if (ReadOnly(window))
            break;
        // Shift+Delete cuts, the older counterpart of Ctrl+X; Ctrl+Insert and Shift+Insert below
        // copy and paste.
        if (shift) {
            Cut(window, state);
        } else if (selected) {
            Replace(window, state, L"", true);
        } else if (state.caret < state.text.size()) {
            // Selects the following character so that Replace has something to remove; a "\r\n"
            // pair goes in one press. Backspace in Char does the same with Previous.
            state.anchor = Next(state, state.caret);
            Replace(window, state, L"", true);
        }
        break;
    case VK_INSERT:
        if (control)
            Copy(state);
        else if (shift)
            Paste(window, state);
        break;
    default:
        break;
    }
}

// Handles what the keyboard produced as characters. Ctrl with a letter arrives as the letter's
// place in the alphabet, which is why Ctrl+V is 22. Editing keys without a character are left to
// KeyDown.
void Char(HWND window, EditState& state, wchar_t c)
{
    const DWORD style = StyleOf(window);
    switch (c) {
    case 1: // Ctrl+A
        state.anchor = 0;
        MoveTo(window, state, state.text.size(), true);
        return;
    case 3: // Ctrl+C
        Copy(state);
        return;
    case 22: // Ctrl+V
        Paste(window, state);
        return;
    case 24: // Ctrl+X
        Cut(window, state);
        return;
    case 26: // Ctrl+Z
        Undo(window, state, true);
        return;
    case L'\b':
        if (ReadOnly(window))
            return;
        if (state.anchor == state.caret) {
            if (state.caret == 0)
                return;
            state.anchor = Previous(state, state.caret);
        }
        Replace(window, state, L"", true);
        return;
    case L'\r':
    case L'\n':
        // Enter stores the pair "\r\n" whichever of the two characters arrives, so Previous, Next
        // and Layout treat the new break as a unit.
        if ((style & ES_MULTILINE) && !ReadOnly(window))
            Replace(window, state, L"\r\n", true);
        return;
    case L'\t':
        if ((style & ES_MULTILINE) && !ReadOnly(window))
            Replace(window, state, L"\t", true);
        return;
    default:
        break;
    }
    // Drops the remaining control characters, Escape among them, as well as 127, which
    // Ctrl+Backspace produces.
    if (c < 32 || c == 127 || ReadOnly(window))
        return;
    if ((style & ES_NUMBER) && (c < L'0' || c > L'9'))
        return;
    if (style & ES_UPPERCASE)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    else if (style & ES_LOWERCASE)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    // Going through Replace as a user edit applies the limit, replaces a selection, records undo
    // and informs the parent.
    Replace(window, state, std::wstring(1, c), true);
}

// Selects the run of characters around the index that holds no blank or line break. In "ab cd"
// index 3 selects 3 to 5; index 2, on the blank, selects the word before it, 0 to 2. Between two
// blanks the selection is empty.
void SelectWord(HWND window, EditState& state, size_t index)
{
    auto isWord = [&](size_t i) {
        const wchar_t c = state.text[i];
        return c != L' ' && c != L'\t' && c != L'\r' && c != L'\n';
    };
    size_t start = std::min(index, state.text.size());
    size_t end = start;
    while (start > 0 && isWord(start - 1))
        --start;
    while (end < state.text.size() && isWord(end))
        ++end;
    state.anchor = start;
    MoveTo(window, state, end, true);
}

void PaintEdit(HWND window, EditState& state, HDC dc, RECT client)
{
    const DWORD style = StyleOf(window);
    const bool enabled = !(style & WS_DISABLED);
    // The dc is passed along before its text colour is read below, so a colour that is set on it
    // during this call is the one used. Read-only and disabled controls ask with the message for
    // static text.
    HBRUSH background =
        ParentBrush(window, dc, enabled && !(style & ES_READONLY) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    FillRect(dc, &client, background);
    if ((style & WS_BORDER) || (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
        FrameSolid(dc, client, state.focused ? kAccent : kBorder);
    SelectObject(dc, FontOr(state.font));
    const COLORREF textColor = enabled ? GetTextColor(dc) : kDisabledText;
    const auto lines = Layout(window, state, dc);
    const std::wstring shown = Shown(window, state);
    const RECT area = TextRect(window);
    const int lineHeight = LineHeight(dc);
    const int top = LineTop(window, dc);
    const size_t selStart = SelectionStart(state);
    const size_t selEnd = SelectionEnd(state);
    // Without the focus the selection is kept but not marked, unless ES_NOHIDESEL asks for it.
    const bool showSelection = selStart != selEnd && (state.focused || (style & ES_NOHIDESEL));
    // The clip region set next has to be undone before the scroll bar is drawn, as the bar lies
    // outside the text area.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    for (int i = state.firstLine; i < static_cast<int>(lines.size()); ++i) {
        const int y = top + (i - state.firstLine) * lineHeight;
        if (y >= area.bottom)
            break;
        const Line& line = lines[static_cast<size_t>(i)];
        const int x0 = area.left + LineOffset(window, state, dc, line) - state.scrollX;
        // Three runs: before, inside and after the selection.
        const size_t cuts[] = {line.start, std::clamp(selStart, line.start, line.end),
                               std::clamp(selEnd, line.start, line.end), line.end};
        for (int run = 0; run < 3; ++run) {
            const size_t from = cuts[run];
            const size_t to = cuts[run + 1];
            if (to <= from)
                continue;
            // Each run is measured from the start of the line, not added to the run before, so its
            // position agrees with CaretPoint and Hit.
            const int x = x0 + Width(dc, shown, line.start, from);
            const bool inside = run == 1 && showSelection;
            if (inside) {
                const RECT mark{x, y, x + Width(dc, shown, from, to), y + lineHeight};
                FillSolid(dc, mark, GetSysColor(COLOR_HIGHLIGHT));
            }
            SetTextColor(dc, inside ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
            TextOutW(dc, x, y, shown.data() + from, static_cast<int>(to - from));
        }
    }
    // The caret is a bar one pixel wide painted with the text, not a system caret, so each move
    // needs a Redraw. It is left out while there is a selection.
    if (state.focused && selStart == selEnd) {
        const POINT caret = CaretPoint(window, state, dc, lines, state.caret);
        const RECT bar{caret.x, caret.y, caret.x + 1, caret.y + lineHeight};
        FillSolid(dc, bar, RGB(0, 0, 0));
    }
    RestoreDC(dc, saved);
    if ((style & ES_MULTILINE) && (style & WS_VSCROLL)) {
        RECT bar{area.right, client.top, client.right, client.bottom};
        // Moves the bar inside the frame, which has been painted already and would otherwise be
        // covered.
        if ((style & WS_BORDER) || (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
            InflateRect(&bar, 0, -1), bar.right -= 1;
        DrawVerticalBar(dc, bar, state.firstLine, VisibleLines(window, dc), static_cast<int>(lines.size()));
    }
}

// Moves the view and leaves the caret where it is. The view may go on until the last line stands
// at the top, and nothing is redrawn when it is already at its limit.
void Scroll(HWND window, EditState& state, int lines)
{
    Measure measure(state);
    const int count = static_cast<int>(Layout(window, state, measure.Get()).size());
    const int first = std::clamp(state.firstLine + lines, 0, std::max(0, count - 1));
    if (first != state.firstLine) {
        state.firstLine = first;
        Redraw(window);
    }
}

} // namespace

// Translates window messages into calls of the functions above. All that an edit control remembers
// is in `state`, except what the window's style holds, such as read-only, which is read anew each
// time. User input goes through Char, KeyDown, Cut and Paste and is reported to the parent;
// WM_SETTEXT and EM_REPLACESEL change the text without EN_CHANGE.
LRESULT HandleEditMessage(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (create && create->lpszName)
            state.text = create->lpszName;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        if (lParam)
            Redraw(window);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state.font);
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Claims Enter in a dialog only for a multi-line control that also has ES_WANTRETURN;
        // otherwise IsDialogMessageW presses a button. Tab is not claimed, so it moves on to the
        // next control.
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
            (StyleOf(window) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        state.text = text ? text : L"";
        // New text from a program starts afresh: the old caret, scroll position and undo copy
        // belong to the former text.
        state.anchor = state.caret = 0;
        state.firstLine = state.scrollX = 0;
        state.modified = false;
        state.canUndo = false;
        DefWindowProcW(window, message, wParam, lParam);
        Redraw(window);
        return TRUE;
    }
    case WM_CHAR:
        Char(window, state, static_cast<wchar_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        KeyDown(window, state, wParam);
        return 0;
    case WM_CUT:
        Cut(window, state);
        return 0;
    case WM_COPY:
        Copy(state);
        return 0;
    case WM_PASTE:
        Paste(window, state);
        return 0;
    case WM_CLEAR:
        if (!ReadOnly(window) && state.anchor != state.caret)
            Replace(window, state, L"", true);
        return 0;
    case WM_UNDO:
        Undo(window, state, true);
        return TRUE;
    case EM_UNDO:
        Undo(window, state, false);
        return TRUE;
    case EM_CANUNDO:
        return state.canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        state.canUndo = false;
        return 0;
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(SelectionStart(state));
        const auto end = static_cast<DWORD>(SelectionEnd(state));
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // The packed result has 16 bits for each position, so it is -1 when either does not fit.
        // The pointers, where given, receive the full values.
        return (start > 0xFFFF || end > 0xFFFF) ? -1 : MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_SETSEL: {
        const auto start = static_cast<LONG>(wParam);
        const auto end = static_cast<LONG>(lParam);
        const size_t size = state.text.size();
        // A negative start drops the selection at the caret; a negative end means the end of the
        // text. So 0 and -1 select everything, with the caret at the end.
        if (start < 0) {
            state.anchor = state.caret;
        } else {
            state.anchor = std::min(static_cast<size_t>(start), size);
            state.caret = end < 0 ? size : std::min(static_cast<size_t>(end), size);
        }
        ShowCaret(window, state);
        Redraw(window);
        return 0;
    }
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        // A program's replacement neither obeys the limit nor is reported. With WPARAM 0 it cannot
        // be undone either, and the earlier undo step is lost because Replace has overwritten it.
        Replace(window, state, text ? text : L"", false);
        if (!wParam)
            state.canUndo = false;
        return 0;
    }
    case EM_LIMITTEXT:
        state.limit = wParam ? static_cast<size_t>(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state.limit);
    case EM_GETMODIFY:
        return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state.modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(window);
        SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        Redraw(window);
        return TRUE;
    }
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
    case EM_GETLINE:
    case EM_POSFROMCHAR:
    case EM_CHARFROMPOS: {
        // These queries share one layout and therefore count displayed lines: a wrapped paragraph
        // is several lines here.
        Measure measure(state);
        HDC dc = measure.Get();
        const auto lines = Layout(window, state, dc);
        const auto count = static_cast<LONG>(lines.size());
        switch (message) {
        case EM_GETLINECOUNT:
            return count;
        case EM_LINEINDEX: {
            const LONG line = static_cast<LONG>(wParam) < 0 ? LineOf(lines, state.caret) : static_cast<LONG>(wParam);
            return line < count ? static_cast<LRESULT>(lines[static_cast<size_t>(line)].start) : -1;
        }
        case EM_LINELENGTH: {
            // WPARAM is a character index, not a line number; the answer is the length of the line
            // holding it, without its line break.
            const size_t index = static_cast<LONG>(wParam) < 0 ? state.caret : static_cast<size_t>(wParam);
            const Line& line = lines[static_cast<size_t>(LineOf(lines, index))];
            return static_cast<LRESULT>(line.end - line.start);
        }
        case EM_LINEFROMCHAR:
            return LineOf(lines, static_cast<LONG>(wParam) < 0 ? state.caret : static_cast<size_t>(wParam));
        case EM_GETLINE: {
            auto* buffer = reinterpret_cast<WCHAR*>(lParam);
            if (!buffer || static_cast<LONG>(wParam) < 0 || static_cast<LONG>(wParam) >= count)
                return 0;
            // The caller puts the capacity into the first WORD of the buffer, so it must be read
            // before the copy overwrites it. No terminating zero is added; the returned length is
            // all the caller has.
            const WORD capacity = *reinterpret_cast<const WORD*>(buffer);
            const Line& line = lines[wParam];
            const size_t length = std::min<size_t>(capacity, line.end - line.start);
            std::wmemcpy(buffer, state.text.data() + line.start, length);
            return static_cast<LRESULT>(length);
        }
        case EM_POSFROMCHAR: {
            if (wParam > state.text.size())
                return -1;
            const POINT point = CaretPoint(window, state, dc, lines, wParam);
            return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
        }
        default: {
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const size_t index = Hit(window, state, dc, lines, point);
            return MAKELONG(static_cast<WORD>(index), static_cast<WORD>(LineOf(lines, index)));
        }
        }
    }
    case EM_GETFIRSTVISIBLELINE:
        return state.firstLine;
    case EM_LINESCROLL:
        Scroll(window, state, static_cast<int>(lParam));
        return TRUE;
    case EM_SCROLLCARET:
        ShowCaret(window, state);
        Redraw(window);
        return TRUE;
    case EM_GETRECT:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = TextRect(window);
        return 0;
    case WM_VSCROLL: {
        Measure measure(state);
        const int visible = VisibleLines(window, measure.Get());
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            Scroll(window, state, -1);
            break;
        case SB_LINEDOWN:
            Scroll(window, state, 1);
            break;
        case SB_PAGEUP:
            Scroll(window, state, -visible);
            break;
        case SB_PAGEDOWN:
            Scroll(window, state, visible);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb gives an absolute line while Scroll expects a distance, hence the
            // subtraction.
            Scroll(window, state, HIWORD(wParam) - state.firstLine);
            break;
        case SB_TOP:
            Scroll(window, state, -state.firstLine);
            break;
        case SB_BOTTOM:
            // A distance of 1048576 lines, which Scroll cuts back to the last line.
            Scroll(window, state, 1 << 20);
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
        if (!MultiLine(window))
            return DefWindowProcW(window, message, wParam, lParam);
        // A notch is 120 and moves three lines: 120 gives -3, towards the start, and -120 gives 3.
        // Without the cast to SHORT, -120 would be read as 65416.
        Scroll(window, state, -3 * static_cast<SHORT>(HIWORD(wParam)) / 120);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The focus is taken before the layout is made, because WM_SETFOCUS sends the parent
        // EN_SETFOCUS, and the parent may change the control in response.
        if (GetFocus() != window)
            SetFocus(window);
        Measure measure(state);
        HDC dc = measure.Get();
        const auto lines = Layout(window, state, dc);
        const size_t index = Hit(window, state, dc, lines, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (message == WM_LBUTTONDBLCLK) {
            SelectWord(window, state, index);
            return 0;
        }
        // With the capture, moves outside the window still arrive, so a selection can be dragged
        // past the edge; MoveTo scrolls along with it.
        SetCapture(window);
        state.tracking = true;
        MoveTo(window, state, index, (wParam & MK_SHIFT) != 0);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.tracking) {
            Measure measure(state);
            HDC dc = measure.Get();
            const auto lines = Layout(window, state, dc);
            MoveTo(window, state, Hit(window, state, dc, lines, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}),
                   true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (state.tracking) {
            // Cleared first, since ReleaseCapture sends WM_CAPTURECHANGED back to this handler.
            state.tracking = false;
            if (GetCapture() == window)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Also ends the drag when another window takes the capture and no button release arrives.
        state.tracking = false;
        return 0;
    case WM_SETFOCUS:
        state.focused = true;
        Redraw(window);
        Notify(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        Redraw(window);
        Notify(window, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
    case WM_SIZE:
        // A new width can wrap the text differently, so the caret may now be on another line and
        // out of view.
        ShowCaret(window, state);
        Redraw(window);
        return 0;
    case WM_ERASEBKGND:
        // Claims that the background is erased; PaintEdit fills the whole client area, and erasing
        // it before would flicker.
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return Paint(window, message, wParam, [&](HDC dc, RECT client) { PaintEdit(window, state, dc, client); });
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StateProcedure<EditState, HandleEditMessage>(window, message, wParam, lParam);
}

} // namespace win32::controls
