#pragma once

// The state of an edit control, shared with the rich edit class, which is an
// edit control with a default character format and an event mask.

#include "control_base.h"

#include <string>

namespace win32::controls {

struct EditState {
    std::wstring text;
    size_t anchor = 0; // the selection runs from the anchor to the caret
    size_t caret = 0;
    size_t limit = 0x7FFFFFFE;
    HFONT font = nullptr;
    bool focused = false;
    bool modified = false;
    bool tracking = false;
    int firstLine = 0; // multi-line: the top visible line
    int scrollX = 0; // single-line: pixels scrolled to the left
    bool canUndo = false;
    std::wstring undoText;
    size_t undoCaret = 0;
    // Rich edit only: EN_CHANGE is sent only when the event mask asks for it.
    bool rich = false;
    DWORD eventMask = 0;
};

/// Everything an edit control does; the rich edit class sends the messages it
/// does not handle itself here.
LRESULT HandleEditMessage(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32::controls
