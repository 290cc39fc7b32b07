#pragma once

// The open-file dialog: a real dialog of the layer (a folder list, a file list
// that the chosen filter narrows, a file-name edit, the filter list, Open and
// Cancel) in which a user browses the file system; double-clicking a folder
// enters it. Names are typed or picked in the file list; with
// OFN_ALLOWMULTISELECT a Ctrl+click adds a name and the edit holds several
// names in quotes ("a.wav" "b.wav"). A child template from the caller's
// resources (OFN_ENABLETEMPLATE) becomes a panel below the controls, whose
// dialog procedure is the hook (OFN_ENABLEHOOK): it gets WM_INITDIALOG with the
// OPENFILENAMEW and the WM_COMMAND of the panel's controls.
//
// The result in lpstrFile is the full path of one file, or for several files
// the explorer form "folder\0name\0name\0\0". A buffer too small for it makes
// the call fail with FNERR_BUFFERTOOSMALL and the size needed (in characters)
// in the first character of the buffer.
//
// Tests (and nobody else) set a policy that answers the dialog once it is up,
// by driving its controls as a user would.

#include <win32/user_types.h>

#include <functional>
#include <string>
#include <vector>

using LPOFNHOOKPROC = UINT_PTR (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCWSTR lpstrFilter;
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCWSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using LPOPENFILENAMEW = OPENFILENAMEW*;
using OPENFILENAME = OPENFILENAMEW;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

/// TRUE with the result for Open; FALSE for Cancel (CommDlgExtendedError 0) or a failure.
BOOL GetOpenFileNameW(LPOPENFILENAMEW open);
/// The calling thread's last dialog error, 0 after success or Cancel.
DWORD CommDlgExtendedError();

inline BOOL GetOpenFileName(LPOPENFILENAMEW open)
{
    return GetOpenFileNameW(open);
}

namespace shell {

// The dialog's controls, by the ids the system's dialog uses.
constexpr int kOpenFileList = 0x0460;
constexpr int kOpenFolderList = 0x0461;
constexpr int kOpenFilterList = 0x0470;
constexpr int kOpenFileName = 0x0480;
constexpr int kOpenFolderLabel = 0x0443;

/// Called on the dialog's thread once the dialog and its panel are up; it
/// answers by driving the controls (ending with Open or Cancel).
using OpenFileDialogPolicy = std::function<void(HWND dialog)>;
/// For the whole process; an empty policy leaves the dialog to the user.
OpenFileDialogPolicy SetOpenFileDialogPolicy(OpenFileDialogPolicy policy);

/// The child panel of the dialog, null without a template.
HWND GetOpenFileDialogPanel(HWND dialog);
/// What the file list shows now, in order.
std::vector<std::wstring> GetOpenFileDialogFiles(HWND dialog);
/// Clicks an entry of a list as a user does (`doubleClick` opens a folder or chooses a file).
bool ClickOpenFileDialogEntry(HWND dialog, int listId, const std::wstring& name, bool doubleClick);

} // namespace shell
