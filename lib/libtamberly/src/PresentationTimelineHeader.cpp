/*
 * Draws the column beside the timeline, with a ruler band and rows for slides, audio and video,
 * and holds the tool buttons and record strips of those rows. RowTops computes the row positions
 * from the settings for both painting and layout, so labels and controls agree. Clicks arrive in
 * OnCommand and go on to the slides controller, the settings or the playback controller. The
 * record strips must be set before the window is created, because OnCreate is where they get their
 * windows.
 */
#include <libtamberly/ATLControlStateListener.h>
#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/DoubleCustomButtonStateListener.h>
#include <libtamberly/Editor.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/PresentationTimelineHeader.h>
#include <libtamberly/SlidesController.h>
#include <libtamberly/TextHelpers.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>

#include <libi18n/Translate.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <boost/make_shared.hpp>

#include <utility>

#include <win32/button.h>

namespace libtamberly {

namespace {

constexpr COLORREF kBackground = RGB(217, 221, 229);
constexpr COLORREF kLine = RGB(134, 133, 131);
constexpr int kRulerHeight = 30;
constexpr int kSlidesHeight = 35;
constexpr int kAudioHeight = 40;
constexpr int kVideoHeight = 110;
constexpr int kLabelLeft = 8;
// The audio and video labels keep the top of their rows; the record strips go below them.
constexpr int kRowLabelHeight = 16;
constexpr int kStripLeft = 4;
// The tools' pictures: normal, hover and pressed.
constexpr UINT kFollowOffImages[] = {330, 347, 348};
constexpr UINT kFollowOnImages[] = {346, 360, 441};
constexpr UINT kNextSlideImages[] = {349, 356, 310};
constexpr UINT kNextAnimationImages[] = {350, 355, 312};
constexpr UINT kMuteImages[] = {389, 390, 391};
constexpr UINT kUnmuteImages[] = {345, 353, 354};

// Taking a reference to an array of three makes a picture set of another size a compile error.
boost::shared_ptr<CCustomButtonEx> Tool(const UINT (&images)[3])
{
    return boost::make_shared<CCustomButtonEx>(images[0], images[1], images[2]);
}

boost::shared_ptr<CDoubleCustomButtonEx> MutePair()
{
    // The first button mutes and the second unmutes, so the second state stands for a muted row.
    // OnMute relies on this order.
    return boost::make_shared<CDoubleCustomButtonEx>(Tool(kMuteImages), Tool(kUnmuteImages));
}

void CreateTool(CCustomButtonEx& button, HWND parent, UINT id, const wchar_t* tipKey)
{
    // The button takes the size of its picture; its place is set later by OnSize.
    const SIZE size = button.GetImageSize();
    button.Create(parent, id, RECT{0, 0, size.cx, size.cy});
    button.SetToolTipText(Translate(tipKey).c_str());
}

void SetToolTips(CDoubleCustomButtonEx& pair, const wchar_t* tipKey)
{
    // Both buttons get the same text, so the tip does not depend on the state of the pair.
    const std::wstring tip = Translate(tipKey);
    pair.First().SetToolTipText(tip.c_str());
    pair.Second().SetToolTipText(tip.c_str());
}

unsigned int TrackCount(bool audio)
{
    const auto presentation = controller::CEditor::Instance().GetPresentation();
    // A missing presentation, narration or track list counts as no tracks, which leaves the mute
    // buttons disabled.
    if (!presentation || !presentation->GetNarration())
        return 0;
    libpresentation::INarration& narration = *presentation->GetNarration();
    if (audio) {
        const auto tracks = narration.GetAudioTracks();
        return tracks ? tracks->GetCount() : 0;
    }
    const auto tracks = narration.GetVideoTracks();
    return tracks ? tracks->GetCount() : 0;
}

} // namespace

// Button clicks have no entry here because they reach the OnCommand override, a virtual method of
// CWnd. WM_DRAWITEM is mapped as a plain message, so its handler gets the raw parameters.
BEGIN_MESSAGE_MAP(CPresentationTimelineHeader, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_DRAWITEM, &CPresentationTimelineHeader::OnDrawItem)
END_MESSAGE_MAP()

CPresentationTimelineHeader::CPresentationTimelineHeader(CSlidesController* slides)
    : slides_(slides), follow_(Tool(kFollowOffImages), Tool(kFollowOnImages)), nextSlide_(Tool(kNextSlideImages)),
      nextAnimation_(Tool(kNextAnimationImages)), audioMute_(MutePair()), videoMute_(MutePair())
{
    // The listeners are tied to the buttons before these have windows. They are kept as members
    // because the destructor needs the same pointers to remove them.
    nextAnimationListener_ =
        boost::make_shared<CATLControlStateListener<CCustomButtonEx>>(*nextAnimation_, kNextAnimationId);
    nextSlideListener_ = boost::make_shared<CATLControlStateListener<CCustomButtonEx>>(*nextSlide_, kNextSlideId);
    followListener_ = boost::make_shared<CDoubleCustomButtonStateListener>(follow_, kFollowId);
    if (slides_) {
        slides_->AddListener(nextAnimationListener_);
        slides_->AddListener(nextSlideListener_);
    }
    CSettings& settings = controller::CEditor::Instance().GetSettings();
    settings.AddListener(followListener_);
    // The listener can only report later changes, so the starting state is read from the settings
    // here.
    follow_.SetState(settings.GetFollowCursor() ? CDoubleCustomButtonEx::kSecond : CDoubleCustomButtonEx::kFirst);
}

CPresentationTimelineHeader::~CPresentationTimelineHeader()
{
    // Does nothing if OnDestroy has already unsubscribed. It matters when the object goes without
    // that message having been handled.
    Unsubscribe();
    if (slides_) {
        slides_->RemoveListener(nextAnimationListener_.get());
        slides_->RemoveListener(nextSlideListener_.get());
    }
    // The settings belong to the editor, and the listener refers to a button pair that is about to
    // go.
    controller::CEditor::Instance().GetSettings().RemoveListener(followListener_.get());
}

BOOL CPresentationTimelineHeader::Create(CWnd* parent, DWORD style)
{
    return CWnd::Create(nullptr, L"", style, RECT{0, 0, kWidth, 110}, parent, kControlId);
}

int CPresentationTimelineHeader::OnCreate(LPCREATESTRUCTW create)
{
    // Returning -1 makes Windows give up creating the window.
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CreateFontWithFallback(font_, 13, L"Tahoma", FW_NORMAL);
    follow_.Create(m_hWnd, kFollowId, kFollowId);
    SetToolTips(follow_, L"TQ_SIDE_PANEL_TOOL_FOLLOW");
    CreateTool(*nextAnimation_, m_hWnd, kNextAnimationId, L"TQ_SIDE_PANEL_TOOL_NEXT_ANIM");
    CreateTool(*nextSlide_, m_hWnd, kNextSlideId, L"TQ_SIDE_PANEL_TOOL_NEXT_SLIDE");
    audioMute_->Create(m_hWnd, kMuteAudioId, kUnmuteAudioId);
    SetToolTips(*audioMute_, L"TQ_SIDE_PANEL_TOOL_MUTE_AUDIO");
    videoMute_->Create(m_hWnd, kMuteVideoId, kUnmuteVideoId);
    SetToolTips(*videoMute_, L"TQ_SIDE_PANEL_TOOL_MUTE_VIDEO");
    if (audioStrip_)
        audioStrip_->Create(this);
    if (videoStrip_)
        videoStrip_->Create(this);

    // The callback captures this object, so the cookie is kept for Unsubscribe to remove it before
    // the window is gone.
    timelineCookie_ =
        controller::CEditor::Instance().GetTimelineController().AddListener([this](const unsigned int& event) {
            if (event == controller::TIMELINE_EVENT_VIDEO_TRACKS_CHANGED ||
                event == controller::TIMELINE_EVENT_AUDIO_TRACKS_CHANGED)
                UpdateMuteButtons();
        });
    subscribed_ = true;

    // Rows hidden in the settings start with their tools and strips hidden as well.
    const CSettings& settings = controller::CEditor::Instance().GetSettings();
    audioMute_->Show(settings.GetShowAudio());
    videoMute_->Show(settings.GetShowVideo());
    if (audioStrip_)
        audioStrip_->Show(settings.GetShowAudio());
    if (videoStrip_)
        videoStrip_->Show(settings.GetShowVideo());
    // The listener above hears only later track changes, so the first state is set by hand.
    UpdateMuteButtons();
    // Asked for last, when the slide buttons have their windows.
    if (slides_)
        slides_->UpdateControlsState(true);
    return 0;
}

void CPresentationTimelineHeader::OnDestroy()
{
    Unsubscribe();
    CWnd::OnDestroy();
}

void CPresentationTimelineHeader::Unsubscribe()
{
    // The flag makes a second call harmless, since both OnDestroy and the destructor come here.
    if (!subscribed_)
        return;
    controller::CEditor::Instance().GetTimelineController().RemoveListener(timelineCookie_);
    subscribed_ = false;
}

void CPresentationTimelineHeader::UpdateMuteButtons()
{
    // A row without tracks has nothing to mute, so its pair is disabled.
    audioMute_->Enable(TrackCount(true) > 0);
    videoMute_->Enable(TrackCount(false) > 0);
}

void CPresentationTimelineHeader::SetRecordStrips(boost::shared_ptr<IRecordStrip> audio,
                                                  boost::shared_ptr<IRecordStrip> video)
{
    // Only stored here; this neither creates a window nor lays the strip out.
    audioStrip_ = std::move(audio);
    videoStrip_ = std::move(video);
}

void CPresentationTimelineHeader::RefreshRecordHeaders()
{
    if (audioStrip_)
        audioStrip_->RefreshState();
    if (videoStrip_)
        videoStrip_->RefreshState();
}

void CPresentationTimelineHeader::RowTops(int& audioTop, int& videoTop) const
{
    const CSettings& settings = controller::CEditor::Instance().GetSettings();
    // Ruler and slides take 30 + 35, so audio starts at 65 and video at 105. With audio hidden,
    // video moves up to 65. A hidden row gets -1, which callers test before using the value.
    int top = kRulerHeight + kSlidesHeight;
    audioTop = settings.GetShowAudio() ? top : -1;
    if (audioTop >= 0)
        top += kAudioHeight;
    videoTop = settings.GetShowVideo() ? top : -1;
}

BOOL CPresentationTimelineHeader::OnEraseBkgnd(CDC* dc)
{
    RECT client{};
    GetClientRect(&client);
    dc->FillSolidRect(&client, kBackground);
    // Tells Windows that the background is done, so it does not erase again.
    return TRUE;
}

LRESULT CPresentationTimelineHeader::OnDrawItem(WPARAM, LPARAM lParam)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (!item || !item->hDC)
        return FALSE;
    // Clears the item's area to the column's colour. The brush is a GDI object made for this call
    // and must be deleted, or repeated drawing would use up handles.
    HBRUSH brush = ::CreateSolidBrush(kBackground);
    ::FillRect(item->hDC, &item->rcItem, brush);
    ::DeleteObject(brush);
    return TRUE;
}

void CPresentationTimelineHeader::OnPaint()
{
    // Constructing this object validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    RECT client{};
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackground);
    CAutoSelectObject font(dc, font_);
    // Keeps the text from drawing a box in the device context's background colour behind the
    // letters.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0x000000);

    int audioTop = -1;
    int videoTop = -1;
    RowTops(audioTop, videoTop);
    const auto band = [&](int top, int height, const wchar_t* key, int labelHeight) {
        if (key) {
            RECT text{client.left + kLabelLeft, top, client.right, top + labelHeight};
            dc.DrawText(Translate(key), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        // The line lies on the band's last pixel row: the ruler, with top 0 and height 30, gets it
        // at 29. The next band begins right below.
        dc.FillSolidRect(client.left, top + height - 1, client.right - client.left, 1, kLine);
    };
    // The ruler band has no label, which the null key stands for.
    band(0, kRulerHeight, nullptr, kRulerHeight);
    band(kRulerHeight, kSlidesHeight, L"TQ_TIMELINE_SLIDES", kSlidesHeight);
    // With a strip in the row, the label is centred in the top 16 pixels only, leaving the rest to
    // the strip; otherwise it is centred in the whole row.
    if (audioTop >= 0)
        band(audioTop, kAudioHeight, L"TQ_TIMELINE_AUDIO", audioStrip_ ? kRowLabelHeight : kAudioHeight);
    if (videoTop >= 0)
        band(videoTop, kVideoHeight, L"TQ_TIMELINE_VIDEO", videoStrip_ ? kRowLabelHeight : kVideoHeight);
    // The column's edge against the timeline.
    dc.FillSolidRect(client.right - 1, client.top, 1, client.bottom - client.top, kLine);
}

void CPresentationTimelineHeader::OnSize(UINT type, int width, int height)
{
    CWnd::OnSize(type, width, height);
    follow_.MoveTo(POINT{113, 5});
    const SIZE next = nextSlide_->GetImageSize();
    // Positions are counted back from the fixed kWidth, not from the width passed in, leaving 4
    // pixels at the right edge.
    const int right = kWidth - 4 - next.cx;
    // Centred in the slides row: a picture 21 high gets 30 + (35 - 21) / 2 = 37.
    const int slidesTop = kRulerHeight + (kSlidesHeight - next.cy) / 2;
    nextSlide_->MoveWindow(right, slidesTop, next.cx, next.cy, TRUE);
    const SIZE previous = nextAnimation_->GetImageSize();
    // Placed to the left of the next-slide button with a gap of 2 pixels, so its place depends on
    // both picture widths.
    nextAnimation_->MoveWindow(right - previous.cx - 2, kRulerHeight + (kSlidesHeight - previous.cy) / 2, previous.cx,
                               previous.cy, TRUE);
    const SIZE mute = audioMute_->First().GetImageSize();
    const int muteLeft = kWidth - 4 - mute.cx;
    int audioTop = -1;
    int videoTop = -1;
    RowTops(audioTop, videoTop);
    // A hidden row has no valid top, so its buttons keep their old place and are only hidden
    // below.
    if (audioTop >= 0)
        audioMute_->MoveTo(POINT{muteLeft, audioTop + (kAudioHeight - mute.cy) / 2});
    if (videoTop >= 0)
        videoMute_->MoveTo(POINT{muteLeft, videoTop + 8});
    // The tools of a row go with it when the row is hidden or shown again.
    audioMute_->Show(audioTop >= 0);
    videoMute_->Show(videoTop >= 0);
    if (audioStrip_) {
        audioStrip_->Show(audioTop >= 0);
        // The audio strip starts 15 pixels below the top of its row and the video strip 18. With
        // both rows shown, that is 80 and 123.
        if (audioTop >= 0)
            audioStrip_->Layout(CPoint(kStripLeft, audioTop + kRowLabelHeight - 1));
    }
    if (videoStrip_) {
        videoStrip_->Show(videoTop >= 0);
        if (videoTop >= 0)
            videoStrip_->Layout(CPoint(kStripLeft, videoTop + kRowLabelHeight + 2));
    }
}

BOOL CPresentationTimelineHeader::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word is the notification code; other notifications are left to the base class.
    if (HIWORD(wParam) != BN_CLICKED)
        return CWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kFollowId:
        OnFollow();
        return TRUE;
    case kNextAnimationId:
        // The click counts as handled even without a slides controller.
        if (slides_)
            slides_->SetNextAnimation();
        return TRUE;
    case kNextSlideId:
        if (slides_)
            slides_->SetNextSlide();
        return TRUE;
    // The buttons of a mute pair have separate ids, so the id alone tells both the row and the
    // state wanted.
    case kMuteAudioId:
        OnMute(*audioMute_, true, true);
        return TRUE;
    case kUnmuteAudioId:
        OnMute(*audioMute_, true, false);
        return TRUE;
    case kMuteVideoId:
        OnMute(*videoMute_, false, true);
        return TRUE;
    case kUnmuteVideoId:
        OnMute(*videoMute_, false, false);
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

void CPresentationTimelineHeader::OnFollow()
{
    auto& editor = controller::CEditor::Instance();
    CSettings& settings = editor.GetSettings();
    // The new value is derived from the setting, not from the button. Unlike OnMute, this does not
    // set the pair's state; followListener_ is registered with the settings.
    const bool follow = !settings.GetFollowCursor();
    settings.SetFollowCursor(follow);
    if (!follow)
        return;
    // Without a main window or a timeline view the setting is still changed, but there is nothing
    // to scroll.
    IMainWindowLink* link = GetMainWindowLink();
    ITimelineViewInfo* view = link ? link->GetTimelineInfo() : nullptr;
    if (!view)
        return;
    const std::uint32_t cursor = editor.GetPresentationCursor().GetPosition();
    // The view scrolls only if the cursor lies outside it; a cursor exactly on either edge counts
    // as visible.
    if (cursor < view->GetViewStart() || cursor > view->GetViewEnd()) {
        view->ScrollTo(2, cursor, true);
        view->Invalidate();
    }
}

void CPresentationTimelineHeader::OnMute(CDoubleCustomButtonEx& pair, bool audio, bool mute)
{
    IPlaybackController& playback = controller::CEditor::Instance().GetPlaybackController();
    // Unmuting sets full volume and does not bring back an earlier level.
    if (audio)
        playback.SetAudioVolume(mute ? 0.0 : 1.0);
    else
        playback.SetVideoVolume(mute ? 0.0 : 1.0);
    // The second state offers unmuting, so it is shown once the row is muted.
    pair.SetState(mute ? CDoubleCustomButtonEx::kSecond : CDoubleCustomButtonEx::kFirst);
    if (IMainWindowLink* link = GetMainWindowLink())
        link->ScheduleTimelineRepaint();
}

} // namespace libtamberly
