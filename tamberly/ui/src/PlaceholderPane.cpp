#include <tamberly_ui/PlaceholderPane.h>

#include "PlaceholderPaint.h"

#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CPlaceholderPane, CDockablePane)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CPlaceholderPane::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintPlaceholder(dc, client, RGB(245, 246, 248), label_);
}

} // namespace libtamberly
