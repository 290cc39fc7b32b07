/*
 * Runs two tooltips over a timeline window: a hover tip with one tool for the slides row and one
 * for each added media track, and a plain tracking tip that follows the pointer with text supplied
 * by the caller. Create builds both windows and SetMode picks which one is active. SetToolRect
 * places the hover tools. When the hover tip is about to show, it calls UpdateTipText, which turns
 * the pointer position and tool id into text through GetTipText and hands it back to the tip.
 */
#include <libtamberly/TimelineTooltipHolder.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/Settings.h>
#include <libtamberly/SlideTimesText.h>
#include <libtamberly/SlidesController.h>
#include <libtamberly/TextHelpers.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTrack.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>
#include <dvkutils/path_utils.h>

#include <win32/input.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

namespace {

constexpr int kSlidesRowTop = 30;
constexpr int kSlidesRowBottom = 65;
constexpr int kAudioRowTop = 65;
constexpr int kVideoRowTopUnderAudio = 105;
/// Characters of a slide's number and title in the description line.
constexpr std::size_t kDescriptionChars = 60;

/// " (Slide 3)" when the time lies on a slide, else nothing.
std::wstring SlideSuffix(std::uint32_t time)
{
    const int index = controller::FindSlideIndexAtTime(time, false);
    if (index < 0)
        return L"";
    return L" (" + Translate(L"TQ_SLIDE") + L" " + std::to_wstring(index + 1) + L")";
}

} // namespace

CTimelineTooltipHolder::CTimelineTooltipHolder() = default;

CTimelineTooltipHolder::~CTimelineTooltipHolder()
{
    // Tools are taken out while the hover window still exists. Destroying that window afterwards
    // calls OnTooltipDestroyed, which then finds the track map already empty.
    RemoveAll();
    slidesToolId_ = 0;
    if (tracking_ && tracking_->GetSafeHwnd())
        tracking_->DestroyWindow();
    if (hover_ && hover_->GetSafeHwnd())
        hover_->DestroyWindow();
}

RECT CTimelineTooltipHolder::ClientRect() const
{
    RECT rect{0, 0, 0, 0};
    if (window_ && window_->GetSafeHwnd())
        window_->GetClientRect(&rect);
    return rect;
}

void CTimelineTooltipHolder::Create(CWnd* window, const CSlidesController* slides, const CTracksVizualizerUtils* utils)
{
    window_ = window;
    slides_ = slides;
    utils_ = utils;
    const RECT client = ClientRect();

    hover_ = std::make_unique<CTimelineTooltip>(*this);
    hover_->Create(window, TTS_ALWAYSTIP | TTS_NOPREFIX);
    slidesToolId_ = ++lastToolId_;
    const RECT slidesRow{client.left, kSlidesRowTop, client.right, kSlidesRowBottom};
    hover_->AddTool(window, LPSTR_TEXTCALLBACKW, &slidesRow, slidesToolId_);

    tracking_ = std::make_unique<CToolTipCtrl>();
    tracking_->Create(window, TTS_ALWAYSTIP | TTS_NOPREFIX);
    trackingText_[0] = L'\0';
    trackingInfo_ = TTTOOLINFOW{};
    trackingInfo_.cbSize = sizeof(TTTOOLINFOW);
    // The tool is identified by the window handle, which is why uId holds it. TTF_TRACK leaves
    // showing and placing the tip to this class, and TTF_ABSOLUTE puts it exactly at the given
    // coordinates.
    trackingInfo_.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    trackingInfo_.hwnd = window ? window->GetSafeHwnd() : nullptr;
    trackingInfo_.uId = reinterpret_cast<UINT_PTR>(trackingInfo_.hwnd);
    trackingInfo_.rect = client;
    trackingInfo_.lpszText = trackingText_;
    tracking_->AddTool(trackingInfo_);

    // SetMode returns early when the mode is unchanged, so -1 keeps a value left by an earlier
    // Create from making it skip the new windows.
    mode_ = -1;
    SetMode(kModeNone);
    SetMode(kModeHover);
}

// Switches both tips off first and then at most one on, so the two are not active together. A mode
// other than hover or tracking leaves both off.
void CTimelineTooltipHolder::SetMode(int mode)
{
    if (!hover_ || !tracking_ || mode == mode_)
        return;
    mode_ = mode;
    hover_->Activate(FALSE);
    tracking_->Activate(FALSE);
    tracking_->SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&trackingInfo_));
    if (mode == kModeHover) {
        hover_->Activate(TRUE);
    } else if (mode == kModeTracking) {
        tracking_->Activate(TRUE);
        tracking_->SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&trackingInfo_));
    }
}

// Records the track and hands out an id even when there is no hover window to register it with.
// The pointer is dereferenced later for placing and for text, so the track must stay alive until
// its tool is removed. A null track is accepted but gets neither a place nor a text.
UINT_PTR CTimelineTooltipHolder::AddTool(const libpresentation::media::IMediaTrack* track)
{
    const UINT_PTR id = ++lastToolId_;
    tracks_[id] = track;
    if (hover_ && hover_->GetSafeHwnd()) {
        // Nowhere until the painter places it.
        const RECT nowhere{0, 0, 0, 0};
        hover_->AddTool(window_, LPSTR_TEXTCALLBACKW, &nowhere, id);
    }
    return id;
}

void CTimelineTooltipHolder::RemoveTool(UINT_PTR id)
{
    tracks_.erase(id);
    if (hover_ && hover_->GetSafeHwnd())
        hover_->DelTool(window_, id);
}

void CTimelineTooltipHolder::RemoveAll()
{
    // RemoveTool erases the entry, so each round starts again from begin() instead of keeping an
    // iterator across the erase.
    while (!tracks_.empty())
        RemoveTool(tracks_.begin()->first);
    if (slidesToolId_ != 0 && hover_ && hover_->GetSafeHwnd())
        hover_->DelTool(window_, slidesToolId_);
}

void CTimelineTooltipHolder::OnTooltipDestroyed()
{
    // The id counter is not reset, so ids handed out earlier are not given to new tracks.
    tracks_.clear();
}

// Video moves below the audio row when audio is shown (105) and takes its place when it is hidden
// (65). A track that is neither video nor audio throws, which also reaches callers of SetToolRect.
int CTimelineTooltipHolder::GetTrackRowTop(const libpresentation::media::IMediaTrack& track)
{
    if (dynamic_cast<const libpresentation::media::IVideoTrack*>(&track))
        return controller::GetSettings().GetShowAudio() ? kVideoRowTopUnderAudio : kAudioRowTop;
    if (dynamic_cast<const libpresentation::media::IAudioTrack*>(&track))
        return kAudioRowTop;
    throw std::logic_error("can't find track type!");
}

// For the slides tool only left and right of the rectangle count, as its height is fixed. A
// track's rectangle is relative to its row: 2 to 38 for a video with audio shown is placed at 107
// to 143. An unknown id or a null track is ignored.
void CTimelineTooltipHolder::SetToolRect(UINT_PTR id, const RECT& rect)
{
    if (!hover_ || !hover_->GetSafeHwnd())
        return;
    RECT placed = rect;
    if (id == slidesToolId_) {
        placed.top = kSlidesRowTop;
        placed.bottom = kSlidesRowBottom;
    } else {
        const auto found = tracks_.find(id);
        if (found == tracks_.end() || !found->second)
            return;
        const int top = GetTrackRowTop(*found->second);
        placed.top += top;
        placed.bottom += top;
    }
    hover_->SetToolRect(window_, id, &placed);
}

void CTimelineTooltipHolder::ShowTrackingTip(const std::wstring& text, const std::wstring& description)
{
    if (!tracking_ || !tracking_->GetSafeHwnd())
        return;
    // Room for the terminator: at most size - 1 characters of the text.
    const std::size_t count = std::min(text.size(), kTrackingTextSize - 1);
    std::copy_n(text.c_str(), count, trackingText_);
    trackingText_[count] = L'\0';
    // The plain tooltip has no description line of its own: it goes below.
    std::size_t used = count;
    // The line feed, at least one character and the terminator must still fit, or the description
    // is dropped whole. In a buffer of 10, a text of 7 leaves space for one character of it and a
    // text of 8 for none.
    if (!description.empty() && used + 1 < kTrackingTextSize - 1) {
        trackingText_[used++] = L'\n';
        const std::size_t more = std::min(description.size(), kTrackingTextSize - 1 - used);
        std::copy_n(description.c_str(), more, trackingText_ + used);
        trackingText_[used + more] = L'\0';
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    // Both the cursor position and the tracking position are screen coordinates, so nothing is
    // converted. The offset keeps the tip from lying right under the pointer.
    tracking_->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(pointer.x + 10, pointer.y + 5));
    trackingInfo_.lpszText = trackingText_;
    tracking_->SetToolInfo(&trackingInfo_);
    // A tip switched on before it had a text shows once it has one.
    if (mode_ == kModeTracking && !tracking_->IsWindowVisible())
        tracking_->SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&trackingInfo_));
}

void CTimelineTooltipHolder::Pop()
{
    if (hover_ && hover_->GetSafeHwnd())
        hover_->Pop();
}

void CTimelineTooltipHolder::RelayEvent(MSG* message)
{
    if (hover_ && hover_->GetSafeHwnd())
        hover_->RelayEvent(message);
}

// Clears both strings first, so a false result leaves them empty. The test for 0 keeps a slides
// tool id that was never set or has been zeroed from matching. The point matters only for the
// slides row, since a track's text is the same along its whole length.
bool CTimelineTooltipHolder::GetTipText(UINT_PTR id, const POINT& clientPoint, std::wstring& text,
                                        std::wstring& description) const
{
    text.clear();
    description.clear();
    if (id != 0 && id == slidesToolId_)
        return GetSlidesTipText(clientPoint, text, description);
    const auto found = tracks_.find(id);
    if (found == tracks_.end() || !found->second)
        return false;
    GetTrackTipText(*found->second, text, description);
    return true;
}

// Turns the pointer's x into a time and hit-tests it. The start of an animation step gives just
// that time; otherwise the slide's times become the text and its name the description. Fails when
// there is no presentation, no converter or no slide at that time.
bool CTimelineTooltipHolder::GetSlidesTipText(const POINT& clientPoint, std::wstring& text,
                                              std::wstring& description) const
{
    boost::shared_ptr<libpresentation::IPresentation> presentation;
    if (!controller::GetPresentation(presentation) || !utils_)
        return false;
    libpresentation::ISlides& slides = *presentation->GetSlides();
    const std::uint32_t time = static_cast<std::uint32_t>(utils_->TimeAtX(clientPoint.x));
    libpresentation::ISlide* slide = nullptr;
    libpresentation::ISlideAnimationStep* step = nullptr;
    int side = 0;
    // Without a slides controller this counts as no hit, and the slide is looked up by time
    // further down.
    const int hit = slides_ ? slides_->HitTest(time, slide, step, side) : CSlidesController::kHitNone;
    if (hit == CSlidesController::kHitStepStart && step) {
        text = Translate(L"TQ_START_TIME_TOOL") + FormatTime(step->GetStartTime(), false);
        return true;
    }
    // A slide's end, its transition's end or its inside: that slide.
    if (!slide) {
        const int index = controller::FindSlideIndexAtTime(time, true);
        if (index < 0)
            return false;
        slide = &slides.GetSlide(static_cast<unsigned int>(index));
    }
    text = FormatSlideTimesTooltip(*slide);
    std::wstring name;
    slide->GetDisplayName(name, false);
    description = TruncateWithEllipsis(name, kDescriptionChars);
    return true;
}

// Builds three lines: duration, start and end. A start of 4000 and a duration of 6000 give an end
// of 10000, and either time names its slide only if one lies there. The file name from the track's
// path becomes the description.
void CTimelineTooltipHolder::GetTrackTipText(const libpresentation::media::IMediaTrack& track, std::wstring& text,
                                             std::wstring& description)
{
    const std::uint32_t start = track.GetStartTime();
    const std::uint32_t end = start + track.GetDuration();
    description = TruncateWithEllipsis(dvkutils::get_file_name(track.GetPath()), kDescriptionChars);
    text = Translate(L"TQ_DURATION_TOOL") + FormatTime(track.GetDuration(), false) + L"\n" +
           Translate(L"TQ_START_TIME_TOOL") + FormatTime(start, false) + SlideSuffix(start) + L"\n" +
           Translate(L"TQ_END_TIME_TOOL") + FormatTime(end, false) + SlideSuffix(end);
}

void CTimelineTooltipHolder::UpdateTipText(UINT_PTR id)
{
    if (!hover_ || !hover_->GetSafeHwnd() || !window_)
        return;
    POINT pointer{};
    GetCursorPos(&pointer);
    // The conversion to client coordinates is needed because GetSlidesTipText feeds x to TimeAtX,
    // which counts from the window's left edge.
    window_->ScreenToClient(&pointer);
    std::wstring text;
    std::wstring description;
    // The result can be ignored: on failure both strings are empty, and passing them on replaces
    // the text of the previous show.
    GetTipText(id, pointer, text, description);
    hover_->UpdateTipText(window_, id, text, description);
}

} // namespace libtamberly
