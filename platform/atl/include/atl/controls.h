#pragma once

// WTL's wrappers of the standard controls: a window handle with the control's
// messages as member functions.

#include <atl/window.h>

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/edit.h>
#include <win32/list_box.h>
#include <win32/static_control.h>

namespace WTL {

template <class TBase>
class CButtonT : public TBase {
public:
    CButtonT(HWND window = nullptr) : TBase(window) {}
    CButtonT& operator=(HWND window)
    {
        this->m_hWnd = window;
        return *this;
    }
    static LPCWSTR GetWndClassName() { return WC_BUTTONW; }
    HWND Create(HWND parent, RECT rect = ATL::CWindow::rcDefault, LPCWSTR name = nullptr, DWORD style = 0,
                DWORD exStyle = 0, UINT id = 0, LPVOID parameter = nullptr)
    {
        return TBase::Create(GetWndClassName(), parent, rect, name, style, exStyle, id, parameter);
    }
    int GetCheck() const { return static_cast<int>(this->SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { this->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetState() const { return static_cast<UINT>(this->SendMessage(BM_GETSTATE)); }
    void SetState(BOOL pushed) { this->SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed)); }
    UINT GetButtonStyle() const { return static_cast<UINT>(this->GetStyle()) & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { this->SendMessage(BM_SETSTYLE, style, redraw); }
    void Click() { this->SendMessage(BM_CLICK); }
};
using CButton = CButtonT<ATL::CWindow>;

template <class TBase>
class CStaticT : public TBase {
public:
    CStaticT(HWND window = nullptr) : TBase(window) {}
    CStaticT& operator=(HWND window)
    {
        this->m_hWnd = window;
        return *this;
    }
    static LPCWSTR GetWndClassName() { return WC_STATICW; }
};
using CStatic = CStaticT<ATL::CWindow>;

template <class TBase>
class CEditT : public TBase {
public:
    CEditT(HWND window = nullptr) : TBase(window) {}
    CEditT& operator=(HWND window)
    {
        this->m_hWnd = window;
        return *this;
    }
    static LPCWSTR GetWndClassName() { return WC_EDITW; }
    HWND Create(HWND parent, RECT rect = ATL::CWindow::rcDefault, LPCWSTR name = nullptr, DWORD style = 0,
                DWORD exStyle = 0, UINT id = 0, LPVOID parameter = nullptr)
    {
        return TBase::Create(GetWndClassName(), parent, rect, name, style, exStyle, id, parameter);
    }
    void GetSel(int& start, int& end) const
    {
        DWORD first = 0, last = 0;
        this->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
        start = static_cast<int>(first);
        end = static_cast<int>(last);
    }
    void SetSel(int start, int end, BOOL noScroll = FALSE)
    {
        this->SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
        if (!noScroll)
            this->SendMessage(EM_SCROLLCARET);
    }
    void SetSelAll(BOOL noScroll = FALSE) { SetSel(0, -1, noScroll); }
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE)
    {
        this->SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
    }
    void LimitText(int count = 0) { this->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(count)); }
    void SetLimitText(UINT count) { this->SendMessage(EM_SETLIMITTEXT, count); }
    UINT GetLimitText() const { return static_cast<UINT>(this->SendMessage(EM_GETLIMITTEXT)); }
    int GetLineCount() const { return static_cast<int>(this->SendMessage(EM_GETLINECOUNT)); }
    int LineIndex(int line = -1) const { return static_cast<int>(this->SendMessage(EM_LINEINDEX, line)); }
    int LineLength(int index = -1) const { return static_cast<int>(this->SendMessage(EM_LINELENGTH, index)); }
    int LineFromChar(int index = -1) const { return static_cast<int>(this->SendMessage(EM_LINEFROMCHAR, index)); }
    BOOL GetModify() const { return static_cast<BOOL>(this->SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL modified = TRUE) { this->SendMessage(EM_SETMODIFY, modified); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(this->SendMessage(EM_SETREADONLY, readOnly)); }
    BOOL CanUndo() const { return static_cast<BOOL>(this->SendMessage(EM_CANUNDO)); }
    BOOL Undo() { return static_cast<BOOL>(this->SendMessage(EM_UNDO)); }
    void Cut() { this->SendMessage(WM_CUT); }
    void Copy() { this->SendMessage(WM_COPY); }
    void Paste() { this->SendMessage(WM_PASTE); }
    void Clear() { this->SendMessage(WM_CLEAR); }
};
using CEdit = CEditT<ATL::CWindow>;

template <class TBase>
class CListBoxT : public TBase {
public:
    CListBoxT(HWND window = nullptr) : TBase(window) {}
    CListBoxT& operator=(HWND window)
    {
        this->m_hWnd = window;
        return *this;
    }
    static LPCWSTR GetWndClassName() { return WC_LISTBOXW; }
    HWND Create(HWND parent, RECT rect = ATL::CWindow::rcDefault, LPCWSTR name = nullptr, DWORD style = 0,
                DWORD exStyle = 0, UINT id = 0, LPVOID parameter = nullptr)
    {
        return TBase::Create(GetWndClassName(), parent, rect, name, style, exStyle, id, parameter);
    }
    int GetCount() const { return static_cast<int>(this->SendMessage(LB_GETCOUNT)); }
    int AddString(LPCWSTR text)
    {
        return static_cast<int>(this->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    int InsertString(int index, LPCWSTR text)
    {
        return static_cast<int>(
            this->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    int DeleteString(UINT index) { return static_cast<int>(this->SendMessage(LB_DELETESTRING, index)); }
    void ResetContent() { this->SendMessage(LB_RESETCONTENT); }
    int GetCurSel() const { return static_cast<int>(this->SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(this->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetText(int index, LPWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    int GetTextLen(int index) const
    {
        return static_cast<int>(this->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
    }
    DWORD_PTR GetItemData(int index) const
    {
        return static_cast<DWORD_PTR>(this->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return static_cast<int>(
            this->SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    int GetTopIndex() const { return static_cast<int>(this->SendMessage(LB_GETTOPINDEX)); }
    int SetTopIndex(int index)
    {
        return static_cast<int>(this->SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
    }
    int GetItemRect(int index, LPRECT rect) const
    {
        return static_cast<int>(
            this->SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
    }
    int GetItemHeight(int index) const
    {
        return static_cast<int>(this->SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
    }
    int SetItemHeight(int index, UINT height)
    {
        return static_cast<int>(this->SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0)));
    }
    int FindString(int start, LPCWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    int FindStringExact(int start, LPCWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    int SelectString(int start, LPCWSTR text)
    {
        return static_cast<int>(
            this->SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    UINT ItemFromPoint(POINT point, BOOL& outside) const
    {
        const auto result = static_cast<DWORD>(
            this->SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
        outside = HIWORD(result) ? TRUE : FALSE;
        return LOWORD(result);
    }
};
using CListBox = CListBoxT<ATL::CWindow>;

template <class TBase>
class CComboBoxT : public TBase {
public:
    CComboBoxT(HWND window = nullptr) : TBase(window) {}
    CComboBoxT& operator=(HWND window)
    {
        this->m_hWnd = window;
        return *this;
    }
    static LPCWSTR GetWndClassName() { return WC_COMBOBOXW; }
    HWND Create(HWND parent, RECT rect = ATL::CWindow::rcDefault, LPCWSTR name = nullptr, DWORD style = 0,
                DWORD exStyle = 0, UINT id = 0, LPVOID parameter = nullptr)
    {
        return TBase::Create(GetWndClassName(), parent, rect, name, style, exStyle, id, parameter);
    }
    int GetCount() const { return static_cast<int>(this->SendMessage(CB_GETCOUNT)); }
    int AddString(LPCWSTR text)
    {
        return static_cast<int>(this->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    int InsertString(int index, LPCWSTR text)
    {
        return static_cast<int>(
            this->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    int DeleteString(UINT index) { return static_cast<int>(this->SendMessage(CB_DELETESTRING, index)); }
    void ResetContent() { this->SendMessage(CB_RESETCONTENT); }
    int GetCurSel() const { return static_cast<int>(this->SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(this->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetLBText(int index, LPWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    int GetLBTextLen(int index) const
    {
        return static_cast<int>(this->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    }
    DWORD_PTR GetItemData(int index) const
    {
        return static_cast<DWORD_PTR>(this->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return static_cast<int>(
            this->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    int FindString(int start, LPCWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    int FindStringExact(int start, LPCWSTR text) const
    {
        return static_cast<int>(
            this->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    int SelectString(int start, LPCWSTR text)
    {
        return static_cast<int>(
            this->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    void ShowDropDown(BOOL show = TRUE) { this->SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(this->SendMessage(CB_GETDROPPEDSTATE)); }
    BOOL GetComboBoxInfo(PCOMBOBOXINFO info) const { return ::GetComboBoxInfo(this->m_hWnd, info); }
};
using CComboBox = CComboBoxT<ATL::CWindow>;

} // namespace WTL
