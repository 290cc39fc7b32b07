#pragma once

// Dialogs from templates compiled into the program as RT_DIALOG resources
// (text files of the project's own format, see cmake/Resources.cmake). Dialog
// units are fixed: the base units are 6 x 13 pixels whatever the font, so a
// dialog has the same pixel geometry on every machine. A dialog's window has
// the class "#32770" with DefDlgProcW as its procedure; the dialog procedure
// answers TRUE for what it handled (with DWLP_MSGRESULT as the result).

#include <win32/message.h>
#include <win32/message_box.h> // IDOK, IDCANCEL
#include <win32/user_types.h>

using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
using WNDENUMPROC = BOOL (*)(HWND window, LPARAM lParam);

inline const LPCWSTR WC_DIALOG = L"#32770";

constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;
constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

// The dialog window's extra bytes.
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LONG_PTR));
constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(LONG_PTR));
constexpr int DLGWINDOWEXTRA = DWLP_USER + 2 * static_cast<int>(sizeof(LONG_PTR));

// What a control asks of the dialog's keyboard handling (WM_GETDLGCODE).
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

constexpr UINT DM_GETDEFID = 0x0400; // WM_USER
constexpr UINT DM_SETDEFID = 0x0401;
constexpr WORD DC_HASDEFID = 0x534B;

/// Creates the dialog of the template (its owner is the root of `parent`),
/// sends WM_INITDIALOG with `parameter`, shows it, disables the owner and runs
/// a modal loop that keeps serving the thread's other messages, thread
/// messages and timers, until EndDialog. Returns EndDialog's result, -1 when
/// the template or a control class is missing. A WM_QUIT ends the loop early
/// (with result 0) and is posted again for the loop outside.
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure, LPARAM parameter);
/// A modeless dialog: shown when the template has WS_VISIBLE; a template of
/// DS_CONTROL | WS_CHILD makes a panel inside `parent`. Null on failure.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure, LPARAM parameter);
/// Ends a modal dialog's loop with `result` (the dialog is hidden, then
/// destroyed when its loop ends). FALSE for a window that is not a dialog.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

/// Handles the keys of the dialog's keyboard interface for a message meant for
/// the dialog or one of its descendants, and dispatches every other such
/// message: Tab and Shift+Tab move the focus through the WS_TABSTOP controls,
/// the arrows inside a WS_GROUP group, Enter clicks the focused push button or
/// else the default button (IDOK when none is set), Escape sends IDCANCEL. A
/// control keeps the keys it asks for through WM_GETDLGCODE. FALSE (and
/// nothing done) for other windows' messages.
BOOL IsDialogMessageW(HWND dialog, LPMSG message);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

/// Dialog units to pixels: x times 6 / 4, y times 13 / 8, rounded.
BOOL MapDialogRect(HWND dialog, LPRECT rect);
/// The base units, 6 in the low word and 13 in the high word.
LONG GetDialogBaseUnits();

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

/// Every descendant, each before its own children, in z-order; stops when the
/// callback answers FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);

inline INT_PTR DialogBoxParam(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                              LPARAM parameter)
{
    return DialogBoxParamW(instance, templateName, parent, procedure, parameter);
}
inline HWND CreateDialogParam(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                              LPARAM parameter)
{
    return CreateDialogParamW(instance, templateName, parent, procedure, parameter);
}
inline BOOL IsDialogMessage(HWND dialog, LPMSG message)
{
    return IsDialogMessageW(dialog, message);
}
inline LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendDlgItemMessageW(dialog, id, message, wParam, lParam);
}
inline BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text)
{
    return SetDlgItemTextW(dialog, id, text);
}
