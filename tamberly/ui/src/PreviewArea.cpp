/*
 * Arranges the slide preview and the media window side by side. RecalcLayout collects the client
 * area, the slide size and the editor's state, lets CalcLayout work out two rectangles and moves
 * the children there. CalcLayout touches no window and gets the video size through a callback,
 * because the room on offer is known only halfway through. Loading, a state change, a change of
 * the video tracks and a resize all lead back to RecalcLayout.
 */
#include <tamberly_ui/PreviewArea.h>

#include <tamberly_ui/FitSize.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/ITimelineController.h>
#include <libtamberly/Settings.h>

#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoStream.h>
#include <libpresentation/IVideoTrack.h>
#include <libpresentation/IVideoTracks.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>

#include <algorithm>
#include <exception>

namespace libtamberly {

namespace {

constexpr int kMargin = 20;
constexpr int kGap = 20;
/// The preview area's own decoder key: the thumbnail workers use keys of their own.
constexpr unsigned int kPreviewStreamKey = 0;

// The sides are compared separately, so the result may have the proportions of neither: 320 by 180
// and 240 by 240 give 320 by 240.
CSize Larger(const CSize& a, const CSize& b)
{
    return CSize(std::max(a.cx, b.cx), std::max(a.cy, b.cy));
}

bool RecordsVideo(unsigned int state)
{
    if (state == 6 || state == 7 || state == 12 || state == 13)
        return true;
    // State 9 alone does not tell whether video is recorded, so the kind held by the sync
    // controller decides.
    return state == 9 &&
           controller::CEditor::Instance().GetSyncController().GetKind() == ISyncController::kKindRecordVideo;
}

} // namespace

BEGIN_MESSAGE_MAP(CPreviewArea, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPreviewArea::~CPreviewArea()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CPreviewArea::Create(CWnd* parent, const RECT& rect, UINT id)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CWnd::Create(AfxRegisterWndClass(0), L"", style, rect, parent, id);
}

int CPreviewArea::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    const CRect any(0, 0, 10, 10);
    if (!shadow_.Create(AfxRegisterWndClass(0), L"", style, any, this, kShadowId) ||
        !media_.Create(AfxRegisterWndClass(0), L"", style, any, this, kMediaId))
        return -1;
    timelineCookie_ = controller::CEditor::Instance().GetTimelineController().AddListener(
        [this](const unsigned int& event) { OnTimelineEvent(event); });
    RecalcLayout();
    return 0;
}

void CPreviewArea::OnDestroy()
{
    controller::CEditor::Instance().GetTimelineController().RemoveListener(timelineCookie_);
    timelineCookie_ = 0;
    CWnd::OnDestroy();
}

void CPreviewArea::LoadPresentation()
{
    boost::shared_ptr<libpresentation::IPresentation> presentation = controller::CEditor::Instance().GetPresentation();
    // Without a presentation the preview gets null and reports a slide size of zero, which
    // CalcLayout treats as no slide. The layout therefore has to follow this call.
    shadow_.SetSlides(presentation ? presentation->GetSlides() : nullptr);
    RecalcLayout();
}

void CPreviewArea::OnStateChanged(unsigned int)
{
    RecalcLayout();
}

void CPreviewArea::OnTimelineEvent(unsigned int event)
{
    // Of the timeline's changes, this one can alter the size of the video and with it the layout.
    if (event == controller::TIMELINE_EVENT_VIDEO_TRACKS_CHANGED)
        RecalcLayout();
}

CSize CPreviewArea::GetMaxVideoSize(const CSize& bound)
{
    boost::shared_ptr<libpresentation::IPresentation> presentation = controller::CEditor::Instance().GetPresentation();
    CSize largest(0, 0);
    if (!presentation)
        return largest;
    // A missing track list ends the loop at once and leaves the size at zero, the same as a
    // presentation without video.
    boost::shared_ptr<libpresentation::media::IVideoTracks> tracks = presentation->GetNarration()->GetVideoTracks();
    for (unsigned int i = 0; tracks && i < tracks->GetCount(); ++i) {
        boost::shared_ptr<libpresentation::media::IVideoStream> stream;
        try {
            tracks->GetTrack(i)->GetVideoStream(stream, kPreviewStreamKey);
        } catch (const std::exception&) {
            continue; // a video that cannot be opened takes no room
        }
        // A call that succeeds may still leave the stream empty; such a track takes no room
        // either.
        if (stream)
            largest = Larger(
                largest,
                FitSize(CSize(static_cast<int>(stream->GetWidth()), static_cast<int>(stream->GetHeight())), bound));
    }
    return largest;
}

CSize CPreviewArea::GetVideoSize(const CSize& bound, unsigned int state)
{
    // The recorded tracks count during a recording too, so the media window has room for both them
    // and the new frames.
    CSize size = GetMaxVideoSize(bound);
    if (!RecordsVideo(state))
        return size;
    controller::CEditor& editor = controller::CEditor::Instance();
    CSize frames;
    // A recorder that exists knows its real frame size. Until then the format from the settings
    // stands in, so that the room is already kept.
    if (IMediaRecorder* recorder = editor.GetRecordController().GetRecorder(IRecordController::kRecordVideo)) {
        frames = CSize(recorder->GetVideoWidth(), recorder->GetVideoHeight());
    } else {
        const SVideoFormat& format = editor.GetSettings().GetRecordSettings().GetVideoFormat();
        frames = CSize(static_cast<int>(format.width), static_cast<int>(format.height));
    }
    return Larger(size, FitSize(frames, bound));
}

// Each side is first fitted to half the inner width, then the video and after it the slide may use
// what the other leaves. A client area of 1040 by 560 has an inner area of 1000 by 520 and halves
// of 490.
CPreviewArea::SLayout CPreviewArea::CalcLayout(const CRect& client, const CSize& slideSize,
                                               const std::function<CSize(const CSize&)>& videoSize)
{
    const int width = client.Width();
    const int height = client.Height();
    const int innerWidth = width - 2 * kMargin;
    const int innerHeight = height - 2 * kMargin;
    const int half = (innerWidth - kGap) / 2;

    // The shadow control draws its white frame one pixel wide around the preview. Those two pixels
    // are taken off the bound and added again afterwards, so that the slide itself is fitted and
    // not the slide with its frame. An empty size stays empty.
    CSize slide = FitSize(slideSize, CSize(half - 2, innerHeight - 2));
    if (slide.cx > 0)
        slide = CSize(slide.cx + 2, slide.cy + 2);
    const CSize video = videoSize(CSize(half, innerHeight));
    const int slideWidth = std::min(half, static_cast<int>(slide.cx));

    CSize videoFit(0, 0);
    if (video.cx > 0 && video.cy > 0) {
        // A video narrower than half keeps its own width as the limit. One that fills the half may
        // spread: with an inner width of 1000 and a slide of 300 it may use 680.
        const int boundWidth = video.cx < half ? static_cast<int>(video.cx) : innerWidth - slideWidth - kGap;
        videoFit = FitSize(video, CSize(boundWidth, innerHeight));
    }
    const CSize slideFit = FitSize(slide, CSize(innerWidth - videoFit.cx - kGap, innerHeight));
    // The pair is centred as a whole. In a width of 1040 a slide of 640 and a video of 320 give x0
    // = 30: the slide runs from 30 to 670 and the video from 690 to 1010, with the gap between
    // them.
    const int x0 = (width - slideFit.cx - videoFit.cx - kGap) / 2;

    SLayout layout;
    if (videoFit.cx > 0) {
        layout.video.right = width - x0;
        layout.video.left = layout.video.right - videoFit.cx;
        layout.video.top = (height - videoFit.cy) / 2;
        layout.video.bottom = layout.video.top + videoFit.cy;
    }
    // No slide size (nothing loaded yet) leaves no slide to frame.
    if (slideFit.cx > 0) {
        layout.slide.left = x0;
        layout.slide.top = (height - slideFit.cy) / 2;
        layout.slide.right = x0 + slideFit.cx;
        layout.slide.bottom = layout.slide.top + slideFit.cy;
        // The shadow rings lie outside the fitted slide, in the margin and the gap. The shadow
        // control insets its preview by the same kShadow, which brings the slide back to the
        // fitted place.
        layout.slide.InflateRect(CPresentationPreviewShadowCtrl::kShadow, CPresentationPreviewShadowCtrl::kShadow);
    }
    return layout;
}

void CPreviewArea::RecalcLayout()
{
    if (!GetSafeHwnd() || !shadow_.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const unsigned int state = controller::CEditor::Instance().GetState().Get();
    // The state is read once and captured, so the video size is worked out for the same state
    // however often the callback runs.
    const SLayout layout =
        CalcLayout(client, shadow_.GetSlideSize(), [state](const CSize& bound) { return GetVideoSize(bound, state); });
    // An empty rectangle means that neither a track nor a recording needs room, so the media
    // window is hidden and not moved.
    if (layout.video.IsRectEmpty()) {
        media_.ShowWindow(SW_HIDE);
    } else {
        media_.MoveWindow(&layout.video, TRUE);
        media_.ShowWindow(SW_SHOW);
    }
    shadow_.MoveWindow(&layout.slide, TRUE);
}

void CPreviewArea::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CPreviewArea::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    // The same grey as the ground of the shadow control, so its edge does not show against this
    // area.
    dc->FillSolidRect(&client, RGB(164, 166, 173));
    return TRUE;
}

} // namespace libtamberly
