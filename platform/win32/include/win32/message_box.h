#pragma once

// Message boxes. Nobody is there to click, so a policy that a test (or a later
// presenter) sets gives the answer. While the box is up its loop dispatches
// the thread's pending messages and timers, and its owner is disabled.

#include <win32/user_types.h>

#include <functional>
#include <string>

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_TOPMOST = 0x00040000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// The answer of the policy; without a policy the default button's answer, with
/// the texts written to standard error.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
inline int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    return MessageBoxW(owner, text, caption, type);
}

namespace win32 {

struct MessageBoxRequest {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
};

/// Returns the button pressed (IDOK, ...); 0 makes MessageBoxW fail.
using MessageBoxPolicy = std::function<int(const MessageBoxRequest&)>;

/// Sets the process's policy (empty restores the default); returns the previous one.
MessageBoxPolicy SetMessageBoxPolicy(MessageBoxPolicy policy);

/// The answer of the default button of a box of `type`.
int DefaultMessageBoxAnswer(UINT type);

} // namespace win32
