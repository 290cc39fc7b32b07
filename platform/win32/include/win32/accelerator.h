#pragma once

// Accelerator tables turn keys into commands. Tables come from RT_ACCELERATOR
// resources: UTF-8 text, one entry a line, the key, its modifiers and the
// command:
//
//   # comment
//   S CONTROL 32797          a letter or digit is its virtual key
//   VK_F6 SHIFT 57681        virtual keys by their published names
//   VK_BACK ALT 57643        Alt entries answer WM_SYSKEYDOWN
//   VK_MEDIA_PLAY_PAUSE 32796
//   "?" 100                  a quoted character answers WM_CHAR
//   0x70 NOINVERT 32818      or the key's number
//
// A virtual-key entry matches only with exactly its modifiers held.

#include <win32/message.h>
#include <win32/user_types.h>

struct HACCEL__;
using HACCEL = HACCEL__*;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
using LPACCEL = ACCEL*;

/// Null (ERROR_RESOURCE_NAME_NOT_FOUND) when the module lacks the table or it does not parse.
HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name);
HACCEL CreateAcceleratorTableW(LPACCEL entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
/// With null `entries` the number of entries.
int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count);
/// For a key message that matches an entry, sends WM_COMMAND with the command
/// in the low word and 1 in the high word to `window` and returns 1: the
/// caller then neither translates nor dispatches the message. 0 otherwise.
int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message);

inline HACCEL LoadAccelerators(HINSTANCE module, LPCWSTR name)
{
    return LoadAcceleratorsW(module, name);
}
inline int TranslateAccelerator(HWND window, HACCEL table, LPMSG message)
{
    return TranslateAcceleratorW(window, table, message);
}
