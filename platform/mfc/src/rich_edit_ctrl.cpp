/*
 * Wraps the rich edit control, passing selections as CHARRANGE messages.
 */
#include <mfc/rich_edit_ctrl.h>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The rich edit window class must be registered by then, or creation fails.
    return CreateEx(0, RICHEDIT_CLASSW, nullptr, style | WS_CHILD, rect, parent, id);
}

void CRichEditCtrl::SetSel(LONG start, LONG end)
{
    // A range from 0 to -1 selects the whole text.
    CHARRANGE range{start, end};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(LONG& start, LONG& end) const
{
    CHARRANGE range{0, 0};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}
