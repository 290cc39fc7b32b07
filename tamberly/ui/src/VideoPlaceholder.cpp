/*
 * Fills a window with black and draws a message over it while video is switched off or no capture
 * device is present. EnableVideo stores the switch and invalidates the window; the repaint then
 * asks ShowsNoVideo whether the painter has to draw.
 */
#include <tamberly_ui/VideoPlaceholder.h>

#include <libtamberly/IMediaDeviceEnum.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CVideoPlaceholder, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVideoPlaceholder::CVideoPlaceholder()
    : ownedPainter_(std::make_shared<CNoVideoAvaliablePainter>(L"VIDEO IS NOT AVAILABLE"))
{
    painter_ = ownedPainter_.get();
}

CVideoPlaceholder::~CVideoPlaceholder()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

void CVideoPlaceholder::EnableVideo(bool enable)
{
    videoEnabled_ = enable;
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

bool CVideoPlaceholder::ShowsNoVideo() const
{
    return !videoEnabled_ || !HasVideoCaptureDevice();
}

BOOL CVideoPlaceholder::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(0, 0, 0));
    return FALSE;
}

void CVideoPlaceholder::OnPaint()
{
    // Constructed ahead of the early return because BeginPaint validates the update region;
    // without it Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (!ShowsNoVideo())
        return; // the capture graph shows the camera here
    CRect client;
    GetClientRect(&client);
    painter_->Paint(dc, client);
}

} // namespace libtamberly
