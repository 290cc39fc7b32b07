/*
 * Shows a picture of the slide under the cursor and, during a run, fits the slide show window to
 * its own client area. Outside a run, cursor moves and timing changes lead to OnCursorChanged,
 * which picks the slide and has its picture exported on first need into pictures_, from where Draw
 * takes it. During a run the cursor is ignored. The first state after the run brings the slide
 * picture back.
 */
#include <tamberly_ui/PresentationPreviewCtrl.h>

#include <tamberly_ui/FitSize.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/ITimelineController.h>

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <gdiplus/gdiplus.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

namespace {

/// The size slides are exported at, at most.
const CSize kPictureBound(720, 540);
/// PowerPoint 2007 and older draw a frame round the show that the preview hides.
constexpr int kFramedShowVersion = 13;

} // namespace

// The run states are 1 and 8 to 13: state 7 is outside, state 8 inside. The playback pane uses the
// same test, so its toolbar and this preview switch on the same states.
bool IsSyncRunState(unsigned int state)
{
    return state == 1 || (state >= 8 && state <= 13);
}

BEGIN_MESSAGE_MAP(CPresentationPreviewCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPresentationPreviewCtrl::~CPresentationPreviewCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPresentationPreviewCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    controller::CEditor& editor = controller::CEditor::Instance();
    editor.GetSyncController().SetHostWindow(m_hWnd);
    timelineCookie_ =
        editor.GetTimelineController().AddListener([this](const unsigned int& event) { OnTimelineEvent(event); });
    // The window may be created in the middle of a run. Without this, OnStateChanged would return
    // early when that run ends and the slide would not come back.
    inRun_ = IsSyncRunState(editor.GetState().Get());
    return 0;
}

void CPresentationPreviewCtrl::OnDestroy()
{
    controller::CEditor& editor = controller::CEditor::Instance();
    editor.GetTimelineController().RemoveListener(timelineCookie_);
    timelineCookie_ = 0;
    CWnd::OnDestroy();
}

void CPresentationPreviewCtrl::SetSlides(libpresentation::ISlides* slides)
{
    // The pictures are keyed by slide index, so they mean nothing for another set of slides.
    // Clearing shown_ as well keeps OnCursorChanged from taking the same index for the same slide.
    pictures_.clear();
    shown_ = kNoSlide;
    slides_ = slides;
    OnCursorChanged(GetCursorObject().GetPosition());
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

CSize CPresentationPreviewCtrl::GetSlideSize() const
{
    // A size of zero tells the preview area's layout that there is no slide to frame.
    if (!slides_)
        return CSize(0, 0);
    return CSize(static_cast<int>(slides_->GetSlideWidth()), static_cast<int>(slides_->GetSlideHeight()));
}

void CPresentationPreviewCtrl::OnCursorChanged(unsigned int position)
{
    if (IsSyncRunState(controller::CEditor::Instance().GetState().Get()))
        return;
    const int found = slides_ ? controller::FindSlideIndexAtTime(position, false) : -1;
    const unsigned int index = found < 0 ? kNoSlide : static_cast<unsigned int>(found);
    // Moves within one slide end here, so a running cursor costs neither an export nor a repaint
    // until it reaches another slide.
    if (index == shown_)
        return;
    shown_ = index;
    if (shown_ != kNoSlide && !HasPicture(shown_))
        LoadSlideImage(shown_);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CPresentationPreviewCtrl::OnStateChanged(unsigned int state)
{
    const bool inRun = IsSyncRunState(state);
    if (inRun) {
        inRun_ = true;
        PlaceSlideShowWindow();
        return;
    }
    // State changes between two states outside a run leave the picture alone.
    if (!inRun_)
        return;
    // Back from a run: the show has gone, the slide under the cursor comes back.
    inRun_ = false;
    // Forgetting the slide gets past the early return in OnCursorChanged when the cursor still
    // stands on the same one. That method asks the editor for the state, so the editor must
    // already report the new one by now.
    shown_ = kNoSlide;
    OnCursorChanged(GetCursorObject().GetPosition());
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CPresentationPreviewCtrl::OnTimelineEvent(unsigned int event)
{
    if (event == controller::TIMELINE_EVENT_TIMINGS_CHANGED)
        OnCursorChanged(GetCursorObject().GetPosition());
}

void CPresentationPreviewCtrl::LoadSlideImage(unsigned int index)
{
    if (!slides_ || index >= slides_->GetCount())
        return;
    const CSize size = FitSize(GetSlideSize(), kPictureBound);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    HBITMAP exported =
        slides_->GetSlide(index).GetThumbnail(static_cast<unsigned int>(size.cx), static_cast<unsigned int>(size.cy));
    // A failed export is asked again the next time the slide comes.
    if (!exported)
        return;
    auto picture = std::make_shared<Gdiplus::Bitmap>(exported, nullptr);
    ::DeleteObject(exported);
    // Only a bitmap that GDI+ accepted enters the cache, so Draw can use what it finds there
    // without a check.
    if (picture->GetLastStatus() == Gdiplus::Ok)
        pictures_[index] = std::move(picture);
}

void CPresentationPreviewCtrl::PlaceSlideShowWindow()
{
    controller::CEditor& editor = controller::CEditor::Instance();
    HWND show = editor.GetSyncController().GetSlideShowWindow();
    if (!show || !GetSafeHwnd())
        return;
    CRect rect;
    GetClientRect(&rect);
    // For a client area of 400 by 300 the show becomes 404 by 304 at (-2, -2), which puts two
    // pixels on each side outside the visible area.
    if (editor.GetPowerPointValue() < kFramedShowVersion)
        rect.InflateRect(2, 2);
    ::MoveWindow(show, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    ::InvalidateRect(show, nullptr, TRUE);
}

void CPresentationPreviewCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // The show does not follow this window by itself, so a resize during a run has to place it
    // again.
    if (IsSyncRunState(controller::CEditor::Instance().GetState().Get()))
        PlaceSlideShowWindow();
}

void CPresentationPreviewCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    Draw(dc, rect);
}

void CPresentationPreviewCtrl::Draw(CDC& dc, const CRect& rect)
{
    auto found = shown_ == kNoSlide ? pictures_.end() : pictures_.find(shown_);
    if (found == pictures_.end()) {
        dc.FillSolidRect(&rect, RGB(255, 255, 255));
        return;
    }
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    // The picture is stretched to the whole rectangle. Its proportions are right only as long as
    // the window is given those of the slide.
    graphics.DrawImage(found->second.get(), Gdiplus::Rect(0, 0, rect.Width(), rect.Height()));
}

BOOL CPresentationPreviewCtrl::OnEraseBkgnd(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    dc->FillSolidRect(&rect, RGB(255, 255, 255));
    return TRUE;
}

} // namespace libtamberly
