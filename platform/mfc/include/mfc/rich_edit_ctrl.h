/*
 * Turns typed calls into messages to the control's own window and casts the replies back. The
 * class adds no data members, so the text, selection, undo state and event mask live in the
 * window, and the calls have an effect only once it has been created.
 */
#pragma once

// The class library's rich edit control over the layer's plain-text rich edit.

#include <mfc/string.h>
#include <mfc/wnd.h>

#include <win32/edit.h>
#include <win32/gdi.h>
#include <win32/rich_edit.h>

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();
    ~CRichEditCtrl() override;

    using CWnd::Create;
    // Hides the base overloads by name, which is why the using-declaration above brings them back.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Returns the mask it replaces. A rich edit sends EN_CHANGE only while ENM_CHANGE is in the
    // mask, so ON_EN_CHANGE handlers depend on it.
    DWORD SetEventMask(DWORD mask)
    {
        return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
    }
    DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
    // The message answers zero for success; the comparison turns that into TRUE.
    BOOL SetTextMode(UINT mode) { return SendMessage(EM_SETTEXTMODE, mode) == 0; }
    void LimitText(LONG limit = 0) { SendMessage(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(limit)); }
    void SetSel(LONG start, LONG end);
    void GetSel(LONG& start, LONG& end) const;
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE)
    {
        SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
    }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
    COLORREF SetBackgroundColor(BOOL useSystem, COLORREF color)
    {
        return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(useSystem), color));
    }
    BOOL GetModify() const { return SendMessage(EM_GETMODIFY) != 0; }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
    BOOL CanUndo() const { return SendMessage(EM_CANUNDO) != 0; }
    void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
};

/// Reflected control notifications of edits.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
