#pragma once

#include <tamberly_ui/AutoTranslateCommon.h>

#include <atl/dialog_impl.h>

/// A modal dialog on T::IDD that translates its texts when it opens, before
/// T's own WM_INITDIALOG handler runs (T chains to this map first).
template <class T, class TBase = ATL::CWindow>
class CAutoTranslateDlg : public ATL::CDialogImpl<T, TBase>,
                          public kestrelwick_commons::CAutoTranslateCommon<CTranslator> {
public:
    BEGIN_MSG_MAP(CAutoTranslateDlg)
    MESSAGE_HANDLER(WM_INITDIALOG, OnTranslateOnInit)
    END_MSG_MAP()

private:
    LRESULT OnTranslateOnInit(UINT, WPARAM, LPARAM, BOOL& handled)
    {
        this->TranslateWindow(this->m_hWnd);
        handled = FALSE; // the dialog's own initialisation follows
        return 0;
    }
};
