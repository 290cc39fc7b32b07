#pragma once

// Dialog templates: RT_DIALOG resources are UTF-8 text, one statement a line:
//
//   # a comment
//   dialog 0 0 526 147                      position and size in dialog units
//   style DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//   exstyle WS_EX_CONTROLPARENT
//   caption "Record Narration"
//   font 8 "MS Shell Dlg"
//   control 1011 "Button" "Start Record" 168 66 50 50 BS_PUSHBUTTON | WS_TABSTOP
//
// A control line gives id, class, text, x, y, width, height and flags; its
// style starts as WS_CHILD | WS_VISIBLE, "NOT NAME" takes a flag away, WS_EX_
// names go to the extended style. Flags are the published names or numbers
// (decimal or 0x hexadecimal). A text writes a quote as "". Without a style
// line a dialog is DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU.

#include <win32/user_types.h>

#include <optional>
#include <string>
#include <vector>

namespace win32::controls {

struct DialogItemTemplate {
    int id = 0;
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT units{}; // left, top, right, bottom in dialog units
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT units{};
    std::wstring caption;
    std::wstring className;
    int pointSize = 0; // 0: no font statement
    std::wstring face;
    std::vector<DialogItemTemplate> items;
};

/// Null with a message on standard error for text that does not parse.
std::optional<DialogTemplate> ParseDialogTemplate(const std::string& text);
/// Finds and parses the RT_DIALOG resource.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, LPCWSTR name);

} // namespace win32::controls
