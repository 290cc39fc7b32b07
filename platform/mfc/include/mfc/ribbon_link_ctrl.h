#pragma once

// A hyperlink of a panel: its text drawn underlined in the link colour. A
// click sends its command (when it has one); the link itself is kept for the
// caller, nothing here opens it.

#include <mfc/ribbon_button.h>

class CMFCRibbonLinkCtrl : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonLinkCtrl)
public:
    CMFCRibbonLinkCtrl();
    CMFCRibbonLinkCtrl(UINT id, LPCWSTR text, LPCWSTR link);

    CString GetLink() const { return m_strLink; }
    void SetLink(LPCWSTR link) { m_strLink = link ? link : L""; }

    BOOL HasLargeMode() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;

protected:
    CString m_strLink;
};
