#pragma once

// The state of a list box, shared with the drop-down list of the combo box,
// which is a list box in a popup window.

#include "control_base.h"

#include <string>
#include <vector>

namespace win32::controls {

struct ListItem {
    std::wstring text;
    ULONG_PTR data = 0;
};

struct ListState {
    std::vector<ListItem> items;
    int selection = -1;
    int top = 0;
    int itemHeight = 0; // 0 until measured
    HFONT font = nullptr;
    bool focused = false;
    bool tracking = false;
    HWND combo = nullptr; // set for the drop-down list of a combo box
};

/// Everything a list box does; the drop-down list sends what it does not handle itself here.
LRESULT HandleListMessage(HWND window, ListState& state, UINT message, WPARAM wParam, LPARAM lParam);
/// The row under a client point, -1 for none.
int ListItemAt(HWND window, ListState& state, POINT point);
/// Selects without notifying and scrolls the row into view.
void ListSelect(HWND window, ListState& state, int index);
int ListItemHeight(HWND window, ListState& state);

} // namespace win32::controls
