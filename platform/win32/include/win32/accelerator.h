#pragma once

// Accelerator tables: keys that become WM_COMMAND. A table resource
// (RT_ACCELERATOR) is UTF-8 text of our own, one entry per line:
//
//     Ctrl+Z 57643
//     Shift+F6 57681
//     Alt+Backspace 57643
//
// Modifiers are Ctrl+, Shift+ and Alt+; keys are letters, digits, F1..F24,
// Backspace, Tab, Enter, Esc, Space, PgUp, PgDn, End, Home, Left, Up, Right,
// Down, Insert, Delete, MediaPlayPause, MediaStop, or a virtual-key code
// written 0xNN. Blank lines and lines starting with '#' are skipped.

#include <win32/message.h>

struct HACCEL__;
using HACCEL = HACCEL__*;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
using LPACCEL = ACCEL*;

/// Null with ERROR_RESOURCE_NAME_NOT_FOUND, or ERROR_INVALID_DATA for a line
/// that cannot be read. The same resource gives the same table.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
HACCEL CreateAcceleratorTableW(LPACCEL entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
/// With null `entries` returns the number of entries.
int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count);
/// For WM_KEYDOWN / WM_SYSKEYDOWN of a key in the table with exactly its
/// modifiers held (the thread's key state): sends WM_COMMAND (code 1, the
/// id in the low word) to `window` and returns TRUE.
int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message);

inline HACCEL LoadAccelerators(HINSTANCE instance, LPCWSTR name)
{
    return LoadAcceleratorsW(instance, name);
}
inline int TranslateAccelerator(HWND window, HACCEL table, LPMSG message)
{
    return TranslateAcceleratorW(window, table, message);
}
