#include <tamberly_ui/PlaceholderWnd.h>

#include "PlaceholderPaint.h"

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
    PaintPlaceholder(dc, client, background_, label_);
}

} // namespace libtamberly
