#pragma once

#include <win32/user_types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace libtamberly::import {

/// The import file dialog as the import uses it; the application's audio and
/// video dialogs implement it.
class IImportDlg {
public:
    virtual ~IImportDlg() = default;
    /// 1 (IDOK) for OK, anything else for a cancelled dialog.
    virtual INT_PTR DoModal(HWND parent) = 0;
    virtual std::vector<std::wstring> GetFileNames() const = 0;
    /// The check box "Copy to the presentation resource folder".
    virtual bool GetCopyToResourceFolder() const = 0;
    /// 0 at the current slide, 1 at the cursor, 2 after the tracks.
    virtual unsigned int GetInsertPosition() const = 0;
};

/// Makes the audio (video false) or video dialog; told whether a slide lies
/// under the cursor. The application installs it: the editor core has no windows.
using ImportDialogFactory = std::function<std::unique_ptr<IImportDlg>(bool video, bool slideAtCursor)>;
void SetImportDialogFactory(ImportDialogFactory factory);
/// Throws std::logic_error "no import dialog" when none is installed.
std::unique_ptr<IImportDlg> CreateImportDialog(bool video, bool slideAtCursor);

} // namespace libtamberly::import
