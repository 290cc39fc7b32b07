// The dialog engine: dialogs made from templates, their default procedure,
// the modal loop and the item helpers.

#include "dialog_template.h"
#include "standard_classes.h"

#include <win32/button.h>
#include <win32/dialog.h>
#include <win32/error.h>
#include <win32/gdi.h>
#include <win32/message_box.h>
#include <win32/message_loop.h>
#include <win32/metrics.h>
#include <win32/text.h>
#include <win32/window.h>

#include <cstdio>
#include <memory>
#include <string>

namespace win32::controls {
namespace {

constexpr int kDataIndex = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

struct DialogData {
    HFONT font = nullptr;
    bool ownFont = false;
    int defaultId = 0;
    bool ended = false;
    INT_PTR result = 0;
    HWND lastFocus = nullptr;
};

bool IsDialog(HWND window)
{
    wchar_t name[16] = {};
    return GetClassNameW(window, name, 16) > 0 && std::wstring(name) == WC_DIALOG;
}

DialogData* DataOf(HWND dialog)
{
    return IsDialog(dialog) ? reinterpret_cast<DialogData*>(GetWindowLongPtrW(dialog, kDataIndex)) : nullptr;
}

/// Rounds as MulDiv does: halves away from zero.
LONG Scale(LONG value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<LONG>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

/// Messages whose dialog-procedure result is the message's result.
bool ResultIsDirect(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_INITDIALOG;
}

HWND DefaultButton(HWND dialog)
{
    const LRESULT id = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    return GetDlgItem(dialog, HIWORD(id) == DC_HASDEFID ? LOWORD(id) : IDOK);
}

void Centre(HWND dialog, HWND owner)
{
    RECT rect{};
    GetWindowRect(dialog, &rect);
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &over);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int x = over.left + (over.right - over.left - width) / 2;
    const int y = over.top + (over.bottom - over.top - height) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT DefaultDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogData* data = reinterpret_cast<DialogData*>(GetWindowLongPtrW(dialog, kDataIndex));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(dialog, kDataIndex, reinterpret_cast<LONG_PTR>(new DialogData));
        return DefWindowProcW(dialog, message, wParam, lParam);
    case WM_CLOSE:
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_SETFONT:
        if (data)
            data->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return data ? reinterpret_cast<LRESULT>(data->font) : 0;
    case DM_GETDEFID:
        if (data && data->defaultId)
            return MAKELONG(static_cast<WORD>(data->defaultId), DC_HASDEFID);
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                return MAKELONG(static_cast<WORD>(GetDlgCtrlID(child)), DC_HASDEFID);
        return 0;
    case DM_SETDEFID: {
        if (!data)
            return FALSE;
        // The old default loses its strong frame, the new one gets it.
        HWND previous = DefaultButton(dialog);
        data->defaultId = static_cast<int>(wParam);
        HWND next = GetDlgItem(dialog, static_cast<int>(wParam));
        if (previous && previous != next && (SendMessageW(previous, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            SendMessageW(previous, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        if (next && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
            SendMessageW(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        return TRUE;
    }
    case WM_NEXTDLGCTL: {
        HWND target =
            lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
        if (target) {
            if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageW(target, 0x00B1 /* EM_SETSEL */, 0, -1);
            SetFocus(target);
            if (data)
                data->lastFocus = target;
        }
        return 0;
    }
    case WM_SETFOCUS: {
        HWND target = data && data->lastFocus && IsChild(dialog, data->lastFocus)
                          ? data->lastFocus
                          : GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (target)
            SetFocus(target);
        return 0;
    }
    case WM_NCDESTROY:
        if (data) {
            if (data->ownFont)
                DeleteObject(data->font);
            delete data;
            SetWindowLongPtrW(dialog, kDataIndex, 0);
        }
        return 0;
    default:
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

HWND CreateFromTemplate(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM parameter, bool modal)
{
    RegisterStandardClasses();
    const auto dialogTemplate = LoadDialogTemplate(instance, name);
    if (!dialogTemplate) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    DWORD style = dialogTemplate->style;
    DWORD exStyle = dialogTemplate->exStyle;
    const bool visible = (style & WS_VISIBLE) != 0;
    style &= ~WS_VISIBLE;
    if (modal)
        style &= ~WS_CHILD;
    const bool child = (style & WS_CHILD) != 0;
    if (style & DS_CONTROL)
        exStyle |= WS_EX_CONTROLPARENT;
    RECT rect = dialogTemplate->units;
    MapDialogRect(nullptr, &rect);
    if (!child && parent && !(style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        OffsetRect(&rect, origin.x, origin.y);
    }
    const std::wstring className = dialogTemplate->className.empty() ? WC_DIALOG : dialogTemplate->className;
    HWND dialog =
        CreateWindowExW(exStyle, className.c_str(), dialogTemplate->caption.c_str(), style, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, nullptr);
    if (!dialog)
        return nullptr;
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (dialogTemplate->pointSize > 0) {
        if (HFONT made = CreateFontW(-Scale(dialogTemplate->pointSize, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH, dialogTemplate->face.c_str())) {
            font = made;
            if (DialogData* data = DataOf(dialog))
                data->ownFont = true;
        }
    }
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (DialogData* data = DataOf(dialog))
        data->font = font; // kept even when the dialog procedure answers WM_SETFONT itself
    for (const DialogItemTemplate& item : dialogTemplate->items) {
        RECT itemRect = item.units;
        MapDialogRect(nullptr, &itemRect);
        HWND control =
            CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                            itemRect.left, itemRect.top, itemRect.right - itemRect.left, itemRect.bottom - itemRect.top,
                            dialog, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(item.id)), instance, nullptr);
        if (!control) {
            if (style & DS_NOFAILCREATE)
                continue;
            std::fprintf(stderr, "dialog: cannot make a control of class %s\n", WideToUtf8(item.className).c_str());
            DestroyWindow(dialog);
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        // Template order is z-order from the top, which is the tab order.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if ((style & DS_CENTER) && !child)
        Centre(dialog, parent);
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), parameter) && IsWindow(dialog)) {
        first = GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (first)
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
    if (!IsWindow(dialog))
        return nullptr;
    DialogData* data = DataOf(dialog);
    if ((visible || modal) && data && !data->ended)
        ShowWindow(dialog, SW_SHOW);
    return dialog;
}

} // namespace

} // namespace win32::controls

using namespace win32::controls;

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC))) {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = procedure(dialog, message, wParam, lParam);
        if (message == WM_NCDESTROY)
            return DefaultDialogProcedure(dialog, message, wParam, lParam);
        if (handled)
            return ResultIsDirect(message) ? handled : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
    }
    return DefaultDialogProcedure(dialog, message, wParam, lParam);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure, LPARAM parameter)
{
    return CreateFromTemplate(instance, templateName, parent, procedure, parameter, false);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure, LPARAM parameter)
{
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    HWND dialog = CreateFromTemplate(instance, templateName, owner, procedure, parameter, true);
    if (!dialog)
        return -1;
    // The thread's own filter still sees every message first.
    auto previous = std::make_shared<win32::MessageFilter>();
    *previous = win32::SetMessageFilter([previous, dialog](MSG& message) {
        if (*previous && (*previous)(message))
            return true;
        return IsDialogMessageW(dialog, &message) != FALSE;
    });
    win32::RunModalLoop(owner, [dialog] {
        DialogData* data = DataOf(dialog);
        return !data || data->ended;
    });
    win32::SetMessageFilter(*previous);
    INT_PTR result = 0;
    if (DialogData* data = DataOf(dialog)) {
        result = data->ended ? data->result : 0;
        DestroyWindow(dialog);
    }
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogData* data = DataOf(dialog);
    if (!data) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    data->ended = true;
    data->result = result;
    ShowWindow(dialog, SW_HIDE);
    PostMessageW(dialog, WM_NULL, 0, 0); // wakes the modal loop
    return TRUE;
}

BOOL MapDialogRect(HWND, LPRECT rect)
{
    if (!rect)
        return FALSE;
    rect->left = Scale(rect->left, kBaseX, 4);
    rect->right = Scale(rect->right, kBaseX, 4);
    rect->top = Scale(rect->top, kBaseY, 8);
    rect->bottom = Scale(rect->bottom, kBaseY, 8);
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    return MAKELONG(kBaseX, kBaseY);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageW(item, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowTextW(item, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        if (text && capacity > 0)
            text[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(item, text, capacity));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    const std::wstring text =
        isSigned ? std::to_wstring(static_cast<INT>(value)) : std::to_wstring(static_cast<unsigned long long>(value));
    return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text, &end, 10);
    const bool ok = end && end != text && *end == 0 && (isSigned || value >= 0) &&
                    value >= (isSigned ? -2147483648LL : 0) && value <= (isSigned ? 2147483647LL : 4294967295LL);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return FALSE;
    SendMessageW(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessageW(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        if (HWND item = GetDlgItem(dialog, id))
            SendMessageW(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

namespace {

bool EnumerateBelow(HWND parent, WNDENUMPROC callback, LPARAM lParam)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!callback(child, lParam))
            return false;
        if (!EnumerateBelow(child, callback, lParam))
            return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam)
{
    if (!callback || !IsWindow(parent))
        return FALSE;
    return EnumerateBelow(parent, callback, lParam) ? TRUE : FALSE;
}
