/*
 * Draws the surroundings of the slide preview: a grey ground, kShadow shadow rings of one pixel
 * each and a white frame inside them. OnSize places the preview window within that frame from the
 * same constant, so the drawing and the child stay in step.
 */
#include <tamberly_ui/PresentationPreviewShadowCtrl.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <algorithm>

namespace libtamberly {

namespace {

const COLORREF kBackground = RGB(164, 166, 173);

/// Blends the shadow from the area's background towards dark grey, darkest next to the frame.
COLORREF ShadowColour(int step)
{
    // The strength is a share of 255. Step 0 gives 30 and turns 164 into 145; step 3 gives 72 and
    // turns it into 118. Steps above 16 would pass 255 and make the channels negative.
    const int strength = 30 + step * 14;
    auto channel = [strength](int value) { return value - value * strength / 255; };
    return RGB(channel(164), channel(166), channel(173));
}

} // namespace

BEGIN_MESSAGE_MAP(CPresentationPreviewShadowCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPresentationPreviewShadowCtrl::~CPresentationPreviewShadowCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPresentationPreviewShadowCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    white_.CreateSolidBrush(RGB(255, 255, 255));
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return preview_.Create(AfxRegisterWndClass(0), L"", style, CRect(0, 0, 10, 10), this, kPreviewId) ? 0 : -1;
}

void CPresentationPreviewShadowCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (!preview_.GetSafeHwnd())
        return;
    // The extra pixel is the white frame. A window too small for both insets gives the preview a
    // size of 0 instead of a negative one.
    const int inset = kShadow + 1;
    preview_.MoveWindow(inset, inset, std::max(0, cx - 2 * inset), std::max(0, cy - 2 * inset));
}

BOOL CPresentationPreviewShadowCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CPresentationPreviewShadowCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, kBackground);
    // Rings from the outside in, each darker; the top-left ones fade so that the light falls from there.
    for (int step = 0; step < kShadow; ++step) {
        CRect ring = rect;
        ring.DeflateRect(step, step);
        // Rings with more than two steps left before the frame move one pixel right and down; the
        // last two stay in place.
        ring.OffsetRect(kShadow - step > 2 ? 1 : 0, kShadow - step > 2 ? 1 : 0);
        CBrush brush(ShadowColour(step));
        dc.FrameRect(&ring, &brush);
    }
    CRect frame = rect;
    frame.DeflateRect(kShadow, kShadow);
    dc.FrameRect(&frame, &white_);
}

} // namespace libtamberly
