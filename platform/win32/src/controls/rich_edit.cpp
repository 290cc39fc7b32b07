// The rich edit class in plain-text mode: an edit control with a default
// character format and an event mask.

#include "edit_state.h"
#include "standard_classes.h"

#include <win32/rich_edit.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace win32::controls {
namespace {

struct RichState : EditState {
    CHARFORMAT2W format{};
    HFONT ownFont = nullptr;
};

constexpr LONG kTwipsPerPoint = 20;

void InitialFormat(CHARFORMAT2W& format)
{
    format.cbSize = sizeof(CHARFORMAT2W);
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_FACE | CFM_SIZE | CFM_COLOR |
                    CFM_CHARSET | CFM_WEIGHT;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = 8 * kTwipsPerPoint;
    format.bCharSet = DEFAULT_CHARSET;
    std::wcsncpy(format.szFaceName, L"MS Shell Dlg", 31);
    format.wWeight = FW_NORMAL;
}

/// Makes the font the format describes; the control draws with it.
void ApplyFormat(HWND window, RichState& state)
{
    const CHARFORMAT2W& f = state.format;
    const int weight = (f.dwEffects & CFE_BOLD) ? FW_BOLD : (f.wWeight ? f.wWeight : FW_NORMAL);
    const int height = -static_cast<int>((f.yHeight * 96 + 72 * kTwipsPerPoint / 2) / (72 * kTwipsPerPoint));
    HFONT font = CreateFontW(height, 0, 0, 0, weight, (f.dwEffects & CFE_ITALIC) ? TRUE : FALSE,
                             (f.dwEffects & CFE_UNDERLINE) ? TRUE : FALSE, (f.dwEffects & CFE_STRIKEOUT) ? TRUE : FALSE,
                             f.bCharSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, f.bPitchAndFamily,
                             f.szFaceName);
    if (!font)
        return;
    if (state.ownFont)
        DeleteObject(state.ownFont);
    state.ownFont = font;
    state.font = font;
    InvalidateRect(window, nullptr, FALSE);
}

void Merge(CHARFORMAT2W& into, const CHARFORMATW& from, bool extended)
{
    const DWORD mask = from.dwMask;
    const DWORD effects[] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT};
    for (DWORD effect : effects)
        if (mask & effect)
            into.dwEffects = (into.dwEffects & ~effect) | (from.dwEffects & effect);
    if (mask & CFM_FACE)
        std::wcsncpy(into.szFaceName, from.szFaceName, 31);
    if (mask & CFM_SIZE)
        into.yHeight = from.yHeight;
    if (mask & CFM_CHARSET)
        into.bCharSet = from.bCharSet;
    if (mask & CFM_COLOR) {
        into.crTextColor = from.crTextColor;
        into.dwEffects = (into.dwEffects & ~CFE_AUTOCOLOR) | (from.dwEffects & CFE_AUTOCOLOR);
    }
    if (extended && (mask & CFM_WEIGHT)) {
        into.wWeight = static_cast<const CHARFORMAT2W&>(from).wWeight;
        into.dwEffects = (into.dwEffects & ~CFE_BOLD) | (into.wWeight >= FW_BOLD ? CFE_BOLD : 0);
    } else if (mask & CFM_BOLD) {
        into.wWeight = (from.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    }
}

} // namespace

LRESULT CALLBACK RichEditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RichState* state = StateOf<RichState>(window);
    if (message == WM_NCCREATE) {
        state = new RichState;
        state->rich = true;
        InitialFormat(state->format);
        SetWindowLongPtrW(window, kStateIndex, reinterpret_cast<LONG_PTR>(state));
    }
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        ApplyFormat(window, *state);
        return 0;
    case WM_NCDESTROY:
        if (state->ownFont)
            DeleteObject(state->ownFont);
        delete state;
        SetWindowLongPtrW(window, kStateIndex, 0);
        return 0;
    case WM_SETFONT: {
        // A font set from outside becomes the default format's face and size.
        LOGFONTW font{};
        if (wParam && GetObjectW(reinterpret_cast<HGDIOBJ>(wParam), sizeof(font), &font)) {
            std::wcsncpy(state->format.szFaceName, font.lfFaceName, 31);
            if (font.lfHeight)
                state->format.yHeight = std::abs(font.lfHeight) * 72 * kTwipsPerPoint / 96;
            state->format.wWeight = static_cast<WORD>(font.lfWeight ? font.lfWeight : FW_NORMAL);
            state->format.dwEffects =
                (state->format.dwEffects & ~CFE_BOLD) | (state->format.wWeight >= FW_BOLD ? CFE_BOLD : 0);
            ApplyFormat(window, *state);
        }
        return 0;
    }
    case EM_SETTEXTMODE:
        // Only plain text is kept; the mode can change only while the control is empty.
        return (wParam & TM_RICHTEXT) || !state->text.empty() ? 1 : 0;
    case EM_GETTEXTMODE:
        return static_cast<LRESULT>(TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE);
    case EM_SETEVENTMASK: {
        const DWORD previous = state->eventMask;
        state->eventMask = static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(previous);
    }
    case EM_GETEVENTMASK:
        return static_cast<LRESULT>(state->eventMask);
    case EM_GETCHARFORMAT: {
        auto* format = reinterpret_cast<CHARFORMATW*>(lParam);
        if (!format || (format->cbSize != sizeof(CHARFORMATW) && format->cbSize != sizeof(CHARFORMAT2W)))
            return 0;
        const UINT size = format->cbSize;
        std::memcpy(static_cast<void*>(format), &state->format, size);
        format->cbSize = size;
        return static_cast<LRESULT>(format->dwMask);
    }
    case EM_SETCHARFORMAT: {
        const auto* format = reinterpret_cast<const CHARFORMATW*>(lParam);
        if (!format || (format->cbSize != sizeof(CHARFORMATW) && format->cbSize != sizeof(CHARFORMAT2W)))
            return 0;
        // Plain text has one format: every scope sets it.
        Merge(state->format, *format, format->cbSize == sizeof(CHARFORMAT2W));
        ApplyFormat(window, *state);
        return 1;
    }
    case EM_EXLIMITTEXT:
        return HandleEditMessage(window, *state, EM_LIMITTEXT, static_cast<WPARAM>(lParam), 0);
    case EM_EXGETSEL: {
        auto* range = reinterpret_cast<CHARRANGE*>(lParam);
        if (range) {
            DWORD start = 0, end = 0;
            HandleEditMessage(window, *state, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                              reinterpret_cast<LPARAM>(&end));
            *range = CHARRANGE{static_cast<LONG>(start), static_cast<LONG>(end)};
        }
        return 0;
    }
    case EM_EXSETSEL: {
        const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
        if (range)
            HandleEditMessage(window, *state, EM_SETSEL, static_cast<WPARAM>(range->cpMin),
                              static_cast<LPARAM>(range->cpMax));
        return static_cast<LRESULT>(std::max(state->anchor, state->caret));
    }
    case EM_SETBKGNDCOLOR:
        return 0;
    default:
        return HandleEditMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace win32::controls
