/*
 * Docks the timeline beside its header column and keeps the pane as high as the strips that are
 * switched on. GetNeededHeight works the height out from the settings, UpdateHeight applies it to
 * the docked pane, and LayoutChildren gives both children a height derived from it. Loading,
 * duration and clip calls are passed to the timeline. The header's mute buttons are refreshed
 * after a load and after a change of tracks.
 */
#include <tamberly_ui/PresentationTimelinePane.h>
#include <tamberly_ui/RecordHeaderCtrl.h>

#include <libtamberly/Editor.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/Settings.h>

#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/metrics.h>

#include <boost/make_shared.hpp>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CPresentationTimelinePane, CDockablePane)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_VIDEO_TRACKS_CHANGED, &CPresentationTimelinePane::OnTracksChanged)
ON_MESSAGE(WM_AUDIO_TRACKS_CHANGED, &CPresentationTimelinePane::OnTracksChanged)
END_MESSAGE_MAP()

CPresentationTimelinePane::CPresentationTimelinePane(ICursorMover* cursorMover)
    : timeline_(cursorMover), header_(&timeline_.GetSlidesController())
{
    // header_ has just been given the address of the timeline's slides controller. Members are
    // built in the order of their declaration, so timeline_ has to be declared before header_ in
    // the class.
    header_.SetRecordStrips(boost::make_shared<CRecordHeaderCtrl>(CRecordHeaderCtrl::kAudio),
                            boost::make_shared<CRecordHeaderCtrl>(CRecordHeaderCtrl::kVideo));
}

CPresentationTimelinePane::~CPresentationTimelinePane()
{
    // The header goes first because it refers to the slides controller of the timeline.
    if (header_.GetSafeHwnd())
        header_.DestroyWindow();
    if (timeline_.GetSafeHwnd())
        timeline_.DestroyWindow();
}

int CPresentationTimelinePane::GetNeededHeight()
{
    const CSettings& settings = controller::CEditor::Instance().GetSettings();
    // The scroll bar, the ruler and the slide strip always count; the audio and video strips add
    // their heights only while the settings show them.
    int height = ::GetSystemMetrics(SM_CYHSCROLL) + CPresentationTimelineWnd::kRulerHeight +
                 CPresentationTimelineWnd::kSlidesHeight + 4;
    if (settings.GetShowAudio())
        height += CPresentationTimelineWnd::kAudioHeight;
    if (settings.GetShowVideo())
        height += CPresentationTimelineWnd::kVideoHeight;
    return height;
}

int CPresentationTimelinePane::OnCreate(LPCREATESTRUCTW create)
{
    if (CDockablePane::OnCreate(create) == -1)
        return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!header_.Create(this, style) || !timeline_.Create(this, style | WS_HSCROLL))
        return -1;
    // The tracks are set up once the timeline window exists. UpdateHeight comes last, as
    // LayoutChildren does nothing until both children have their windows.
    timeline_.ResetTracks();
    Repaint();
    UpdateHeight();
    return 0;
}

void CPresentationTimelinePane::UpdateHeight()
{
    // The same needed height is used with two offsets. If it is 200, the pane becomes 204 high,
    // while the children start at 4 and are 196 high, so they end at 200.
    const int height = GetNeededHeight() + 4;
    SetDockedExtent(height);
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Windows sends no WM_SIZE when the size stays the same, so the children are laid out here
    // directly as well.
    LayoutChildren();
    Repaint();
}

void CPresentationTimelinePane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    LayoutChildren();
}

void CPresentationTimelinePane::LayoutChildren()
{
    if (!header_.GetSafeHwnd() || !timeline_.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int height = GetNeededHeight() - 4;
    header_.SetWindowPos(nullptr, 1, 4, kHeaderWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The timeline gets the width the header leaves. In a pane narrower than the header the result
    // would be negative, so it is held at 0.
    timeline_.SetWindowPos(nullptr, kHeaderWidth + 1, 4, std::max(0, static_cast<int>(client.right) - kHeaderWidth - 1),
                           height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPresentationTimelinePane::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CRect band = client;
    // Two nested frames of one pixel each: the darker one at the edge, the lighter one inside it.
    for (int i = 0; i < 2; ++i) {
        CBrush brush(i == 0 ? RGB(134, 133, 131) : RGB(217, 221, 229));
        dc->FrameRect(&band, &brush);
        band.DeflateRect(1, 1);
    }
    return TRUE;
}

// Without the validation the update region would remain and Windows would keep sending WM_PAINT.
void CPresentationTimelinePane::OnPaint()
{
    // The background is all there is to draw; the children paint themselves.
    ValidateRect(nullptr);
}

void CPresentationTimelinePane::OnSetFocus(CWnd* oldWnd)
{
    CDockablePane::OnSetFocus(oldWnd);
    Repaint();
}

void CPresentationTimelinePane::Repaint()
{
    if (!GetSafeHwnd())
        return;
    // The first call only marks the pane and its children for repainting; UpdateWindow then has
    // the pane painted at once instead of when the message queue is empty.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    UpdateWindow();
}

ITimelineViewInfo* CPresentationTimelinePane::GetTimelineInfo()
{
    // The result is null until the timeline window exists, so callers have to check it.
    return timeline_.GetSafeHwnd() ? timeline_.GetTimelineViewInfo() : nullptr;
}

// Handles both the audio and the video message; neither parameter is used, since the header looks
// up the state of its buttons itself.
LRESULT CPresentationTimelinePane::OnTracksChanged(WPARAM, LPARAM)
{
    header_.UpdateMuteButtons();
    return 0;
}

void CPresentationTimelinePane::LoadPresentation()
{
    timeline_.LoadPresentation();
    // The buttons are refreshed after the timeline has loaded, so that they match the new tracks.
    header_.UpdateMuteButtons();
}

void CPresentationTimelinePane::RefreshDuration()
{
    timeline_.RefreshDuration();
}

bool CPresentationTimelinePane::HasSelectedTracks() const
{
    return timeline_.HasSelectedTracks();
}

void CPresentationTimelinePane::DeleteSelectedClips()
{
    if (timeline_.HasSelectedTracks())
        timeline_.DeleteSelectedClips();
}

} // namespace libtamberly
