#include "standard_classes.h"

#include "control_base.h"

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/list_box.h>
#include <win32/rich_edit.h>
#include <win32/scroll_bar.h>
#include <win32/static_control.h>
#include <win32/tooltip.h>

namespace win32::controls {
namespace {

bool Register(LPCWSTR name, WNDPROC procedure, int extraBytes, HBRUSH background)
{
    WNDCLASSW windowClass{};
    // The controls draw the scroll bars their style asks for themselves.
    windowClass.style = CS_DBLCLKS | CS_GLOBALCLASS | CS_OWNSCROLLBARS;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    WNDCLASSEXW existing{};
    return RegisterClassW(&windowClass) != 0 || GetClassInfoExW(nullptr, name, &existing);
}

} // namespace

bool RegisterStandardClasses()
{
    static const bool registered = [] {
        const auto face = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
        bool ok = Register(WC_BUTTONW, ButtonProcedure, kExtraBytes, nullptr);
        ok = Register(WC_STATICW, StaticProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(WC_EDITW, EditProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(MSFTEDIT_CLASS, RichEditProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(RICHEDIT_CLASSW, RichEditProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(WC_LISTBOXW, ListBoxProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(WC_COMBOBOXW, ComboBoxProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(L"ComboLBox", ComboListProcedure, kExtraBytes, nullptr) && ok;
        ok = Register(WC_DIALOG, DefDlgProcW, DLGWINDOWEXTRA, face) && ok;
        ok = Register(TOOLTIPS_CLASSW, TooltipProcedure, 0, nullptr) && ok;
        return ok;
    }();
    return registered;
}

} // namespace win32::controls

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init)
{
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    return win32::controls::RegisterStandardClasses() ? TRUE : FALSE;
}

// The linker keeps this object (the library's link options name the symbol),
// so the classes exist in every program that links the library, as the
// system's classes do on Windows.
extern "C" {
extern const bool win32_standard_controls_registered;
const bool win32_standard_controls_registered = win32::controls::RegisterStandardClasses();
}
