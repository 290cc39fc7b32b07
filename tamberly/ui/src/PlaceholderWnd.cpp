/*
 * Child window that paints a filled background with its label centred in grey, sized by its parent
 * after creation.
 */
#include <tamberly_ui/PlaceholderWnd.h>

#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CPlaceholderWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CPlaceholderWnd::Create(CWnd* parent, UINT id, DWORD style)
{
    return CWnd::Create(nullptr, label_.c_str(), style, CRect(0, 0, 0, 0), parent, id);
}

void CPlaceholderWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Covers the full client area at each paint, so no earlier pixels remain behind the label.
    dc.FillSolidRect(&client, background_);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(128, 128, 128));
    dc.DrawText(label_, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace libtamberly
