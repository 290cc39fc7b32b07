/*
 * Dockable pane that holds one child window and stretches it over the whole client area at each
 * resize.
 */
#include <tamberly_ui/PlaceholderPane.h>

#include <mfc/msg_map.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CPlaceholderPane, CDockablePane)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CPlaceholderPane::OnCreate(LPCREATESTRUCTW create)
{
    if (CDockablePane::OnCreate(create) == -1)
        return -1;
    return contents_.Create(this, 1, WS_CHILD | WS_VISIBLE) ? 0 : -1;
}

void CPlaceholderPane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    // A size message can arrive while the child does not exist, so the handle is tested first.
    if (contents_.GetSafeHwnd())
        contents_.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace libtamberly
