/*
 * Shows the slides as an owner-drawn list of numbered thumbnails and keeps its selection in step
 * with the cursor. SetSlides builds one item per row, and pictures are then exported lazily:
 * scrolling, resizing or a cursor move restarts a short timer, whose tick queues the visible rows
 * still lacking a picture, and a second timer exports one queued row per tick. Rows, items_ and
 * loaded_ share the same index. A user's choice moves the cursor, through the sync controller
 * during a session and through mover_ otherwise.
 */
#include <tamberly_ui/SlideThumbnailsCtrl.h>

#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/ITimelineController.h>
#include <libtamberly/Settings.h>
#include <libtamberly/SlideTimesText.h>
#include <libtamberly/TextHelpers.h>

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>

#include <win32/input.h>
#include <win32/time.h>
#include <win32/tooltip.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

namespace {

constexpr UINT_PTR kTool = 1;
constexpr UINT kQueueDelay = 100;
constexpr int kPictureLeft = 40;
// Half of kRowPadding, so a picture has 5 pixels above and 5 below it: a height of 90 gives rows
// of 100.
constexpr int kPictureTop = 5;
constexpr int kNumberRight = 35;
constexpr int kRowPadding = 10;
constexpr std::size_t kLabelLength = 50;
constexpr COLORREF kPictureFrame = RGB(164, 166, 173);
constexpr COLORREF kHiddenNumber = RGB(110, 110, 110);

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

} // namespace

BEGIN_MESSAGE_MAP(CSlideThumbnailsCtrl, CListBox)
ON_WM_CREATE()
ON_WM_NCDESTROY()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_CONTROL_REFLECT(LBN_SELCHANGE, &CSlideThumbnailsCtrl::OnSelChange)
ON_NOTIFY(TTN_GETDISPINFOW, kTool, &CSlideThumbnailsCtrl::OnGetDispInfo)
END_MESSAGE_MAP()

CSlideThumbnailsCtrl::CSlideThumbnailsCtrl()
{
    selectionBackground_ = LoadBitmapWithDimension(351);
    hoverBackground_ = LoadBitmapWithDimension(352);
    placeholder_.LoadBitmap(442);
    // The listener captures this, so the destructor has to remove it by the cookie.
    timelineCookie_ =
        Editor().GetTimelineController().AddListener([this](const unsigned int& event) { OnTimelineEvent(event); });
}

CSlideThumbnailsCtrl::~CSlideThumbnailsCtrl()
{
    Editor().GetTimelineController().RemoveListener(timelineCookie_);
}

int CSlideThumbnailsCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CListBox::OnCreate(create) == -1)
        return -1;
    CreateFontWithFallback(numberFont_, 14, L"Microsoft Sans Serif", FW_NORMAL);
    CMFCToolTipInfo params;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bRoundedCorners = TRUE;
    params.m_nMaxDescrWidth = 240;
    tooltip_.SetParams(&params);
    // One tool spans the whole client area and asks for its text on demand, so OnGetDispInfo can
    // answer for the row under the mouse. If creation fails the list works without tooltips, which
    // is why later uses test the handle.
    if (tooltip_.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
        CRect client;
        GetClientRect(&client);
        tooltip_.AddTool(this, LPSTR_TEXTCALLBACKW, &client, kTool);
    }
    return 0;
}

void CSlideThumbnailsCtrl::OnNcDestroy()
{
    // Timers are ended before the base call, which detaches the window handle that KillTimer
    // needs.
    stopped_ = true;
    loadTimerRunning_ = false;
    KillTimer(kLoadTimer);
    CListBox::OnNcDestroy();
}

LRESULT CSlideThumbnailsCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsTooltipInput(message) && tooltip_.GetSafeHwnd()) {
        // The tooltip sees no mouse input of the list by itself, so the relevant messages are
        // passed on to it before normal handling.
        MSG relayed{m_hWnd, message, wParam, lParam, 0, {}};
        tooltip_.RelayEvent(&relayed);
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

// Replaces the whole content. The items keep the addresses of the slides, so these must stay alive
// until the next call; a null list or one without slides leaves the control empty.
void CSlideThumbnailsCtrl::SetSlides(libpresentation::ISlides* slides, unsigned int width, unsigned int height)
{
    StopLoadTimer();
    ResetContent();
    pictureWidth_ = width;
    pictureHeight_ = height;
    hovered_ = kNone;
    selected_ = kNone;
    count_ = slides ? slides->GetCount() : 0;
    items_.clear();
    pending_.clear();
    queue_.clear();
    loaded_.clear();
    if (count_ == 0)
        return;
    SetItemHeight(0, height + kRowPadding);
    for (unsigned int i = 0; i < count_; ++i) {
        libpresentation::ISlide& slide = slides->GetSlide(i);
        // The item is stored before its row is added, so a draw request for the new row finds it.
        // The row text is empty because DrawItem takes everything from items_.
        items_.push_back(std::make_unique<SItem>(SItem{&slide, std::to_wstring(i + 1), nullptr, slide.IsHidden()}));
        pending_.insert(i);
        AddString(L"");
    }
    loaded_.assign(count_, false);
    // Cleared before OnCursorMoved, whose RestartQueueTimer does nothing while loading is stopped
    // and would leave the first rows without pictures.
    stopped_ = false;
    StartLoadTimer();
    OnCursorMoved(GetCursorObject().GetPosition());
}

// Changes the highlight from code. SetCurSel sends no LBN_SELCHANGE, so this does not come back
// through OnSelChange and move the cursor.
void CSlideThumbnailsCtrl::SetSelection(unsigned int index)
{
    InvalidateRow(selected_);
    selected_ = index;
    SetCurSel(index == kNone ? -1 : static_cast<int>(index));
}

void CSlideThumbnailsCtrl::InvalidateRow(unsigned int index)
{
    if (index == kNone || index >= count_ || !GetSafeHwnd())
        return;
    CRect row;
    // No background erase is needed, as DrawItem fills the complete row itself.
    if (GetItemRect(static_cast<int>(index), &row) != LB_ERR)
        InvalidateRect(&row, FALSE);
}

void CSlideThumbnailsCtrl::StartLoadTimer()
{
    if (!GetSafeHwnd())
        return;
    SetTimer(kLoadTimer, loadPeriod_, nullptr);
    loadTimerRunning_ = true;
}

void CSlideThumbnailsCtrl::StopLoadTimer()
{
    if (GetSafeHwnd())
        KillTimer(kLoadTimer);
    loadTimerRunning_ = false;
}

// Setting a running timer again restarts its delay, so a burst of scrolling causes one rebuild:
// with calls at 0, 40 and 80 ms it comes about 100 ms after the last, near 180.
void CSlideThumbnailsCtrl::RestartQueueTimer()
{
    if (!stopped_ && GetSafeHwnd())
        SetTimer(kQueueTimer, kQueueDelay, nullptr);
}

// Rebuilds the queue from scratch, so rows that have scrolled out of view lose their place and the
// visible ones are exported first, from top to bottom.
void CSlideThumbnailsCtrl::QueueVisibleItems()
{
    if (stopped_)
        return;
    queue_.clear();
    CRect client;
    GetClientRect(&client);
    for (unsigned int i = 0; i < count_; ++i) {
        if (loaded_[i])
            continue;
        CRect row;
        GetItemRect(static_cast<int>(i), &row);
        // Rows lie in order, so the first one starting at or below the lower edge ends the search.
        // In a client area 300 high, a row starting at 300 stops it, and a row ending at 0 is
        // skipped by the test below.
        if (row.top >= client.bottom)
            break;
        if (row.bottom > client.top)
            queue_.push_back(i);
    }
    // An empty queue stops the timer: nothing is taken from it then.
    if (queue_.empty())
        StopLoadTimer();
    else if (!loadTimerRunning_)
        StartLoadTimer();
}

bool CSlideThumbnailsCtrl::LoadThumbnail(unsigned int index)
{
    if (index >= items_.size())
        throw std::out_of_range("'at()' out of bounds");
    SItem& item = *items_[index];
    const DWORD started = ::GetTickCount();
    HBITMAP exported = item.slide->GetThumbnail(pictureWidth_, pictureHeight_);
    if (!exported)
        return false;
    auto picture = std::make_shared<CBitmap>();
    // The CBitmap takes over the handle and deletes it when the last shared pointer goes.
    picture->Attach(exported);
    item.picture = picture;
    // The next export waits at least as long as this one took, leaving the interface time to
    // respond: after 250 ms the pause is 250 ms, unless kMinLoadPeriod is longer. The unsigned
    // difference stays right when the tick count wraps.
    loadPeriod_ = std::max<std::uint32_t>(::GetTickCount() - started, kMinLoadPeriod);
    Invalidate(FALSE);
    return true;
}

void CSlideThumbnailsCtrl::OnTimer(UINT_PTR id)
{
    if (id == kQueueTimer) {
        KillTimer(kQueueTimer);
        QueueVisibleItems();
        return;
    }
    if (id != kLoadTimer) {
        CListBox::OnTimer(id);
        return;
    }
    // Each tick is used once and the timer set again at the end, so the period just measured by
    // LoadThumbnail applies to the next one.
    StopLoadTimer();
    if (queue_.empty())
        return;
    const unsigned int index = queue_.front();
    queue_.erase(queue_.begin());
    // A failed export keeps its placeholder and stays pending: the next
    // rebuild of the queue offers it again while it is in view.
    if (LoadThumbnail(index)) {
        loaded_[index] = true;
        pending_.erase(index);
    }
    // With a picture for each row there is nothing left to load, and stopped_ turns off further
    // queue rebuilds until SetSlides.
    if (pending_.empty()) {
        stopped_ = true;
        return;
    }
    if (!queue_.empty())
        StartLoadTimer();
}

// Has to give the same height as SetSlides passes to SetItemHeight.
void CSlideThumbnailsCtrl::MeasureItem(LPMEASUREITEMSTRUCT measure)
{
    measure->itemHeight = pictureHeight_ + kRowPadding;
}

void CSlideThumbnailsCtrl::DrawItem(LPDRAWITEMSTRUCT draw)
{
    // An item id of -1 is how an empty list asks for its focus to be drawn.
    if (draw->itemID == static_cast<UINT>(-1) || draw->itemID >= items_.size())
        return;
    const unsigned int index = draw->itemID;
    const SItem& item = *items_[index];
    CDC* dc = CDC::FromHandle(draw->hDC);
    const CRect row(draw->rcItem);
    dc->FillSolidRect(&row, RGB(255, 255, 255));
    const CRect background(row.left + 1, row.top, row.right - 1, row.bottom);
    // Selection wins over hovering, and hovering is shown just while choosing is enabled.
    if (index == selected_ && selectionBackground_ && selectionBackground_->GetSafeHandle())
        StretchBitmap(selectionBackground_.get(), dc, background);
    else if (index == hovered_ && enabled_ && hoverBackground_ && hoverBackground_->GetSafeHandle())
        StretchBitmap(hoverBackground_.get(), dc, background);

    const CRect picture(row.left + kPictureLeft, row.top + kPictureTop,
                        row.left + kPictureLeft + static_cast<int>(pictureWidth_),
                        row.top + kPictureTop + static_cast<int>(pictureHeight_));
    if (item.picture) {
        StretchBitmap(item.picture.get(), dc, picture);
    } else {
        dc->FillSolidRect(&picture, RGB(255, 255, 255));
        if (placeholder_.GetSafeHandle()) {
            const CSize size = placeholder_.GetBitmapDimension();
            const CPoint centre = picture.CenterPoint();
            // The far edges are the near ones plus the full size, so odd sizes lose no pixel: a
            // width of 33 runs from centre - 16 to centre + 17.
            const CRect target(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                               centre.y - size.cy / 2 + size.cy);
            DrawBitmapAlphaBlended(const_cast<CTransparentBitmap&>(placeholder_), *dc, target);
        }
    }
    CRect frame = picture;
    frame.InflateRect(1, 1);
    dc->Draw3dRect(&frame, kPictureFrame, kPictureFrame);

    CRect number(row.left, row.top + kPictureTop, row.left + kNumberRight, row.bottom);
    // A hidden slide has its number in brackets and grey, so the third one reads "(3)".
    const std::wstring text = item.hidden ? L"(" + item.number + L")" : item.number;
    CAutoSelectObject font(*dc, numberFont_);
    const COLORREF colour = dc->SetTextColor(item.hidden ? kHiddenNumber : RGB(0, 0, 0));
    const int mode = dc->SetBkMode(TRANSPARENT);
    ::DrawTextW(*dc, text.c_str(), -1, &number, DT_RIGHT | DT_SINGLELINE);
    dc->SetBkMode(mode);
    dc->SetTextColor(colour);
}

void CSlideThumbnailsCtrl::ScrollIntoView(unsigned int index)
{
    CRect client;
    GetClientRect(&client);
    CRect row;
    if (GetItemRect(static_cast<int>(index), &row) == LB_ERR)
        return;
    // A row that is fully visible does not move the list; one that is cut off or out of view is
    // brought to the top.
    if (row.top < client.top || row.bottom > client.bottom)
        SetTopIndex(static_cast<int>(index));
}

// Follows the cursor to its slide. Positions without a slide keep the old selection, but the queue
// timer is restarted either way.
void CSlideThumbnailsCtrl::OnCursorMoved(unsigned int time)
{
    if (!GetSafeHwnd())
        return;
    const int index = controller::FindSlideIndexAtTime(time, true);
    if (index >= 0 && static_cast<unsigned int>(index) < count_ && static_cast<unsigned int>(index) != selected_) {
        SetSelection(static_cast<unsigned int>(index));
        ScrollIntoView(static_cast<unsigned int>(index));
    }
    RestartQueueTimer();
}

void CSlideThumbnailsCtrl::OnTimelineEvent(unsigned int event)
{
    if (event == controller::TIMELINE_EVENT_TIMINGS_CHANGED)
        OnCursorMoved(GetCursorObject().GetPosition());
}

bool CSlideThumbnailsCtrl::IsSessionActive() const
{
    const unsigned int state = Editor().GetState().Get();
    return state == 1 || (state >= 8 && state <= 13);
}

void CSlideThumbnailsCtrl::OnStateChanged(unsigned int state)
{
    // A recording in the main window owns the cursor: choosing is off then.
    enabled_ = !(state >= 4 && state <= 7);
    if (!enabled_)
        SetHovered(kNone);
}

// By now the list box has already moved its own selection, so a refused click has to be undone and
// not just ignored.
void CSlideThumbnailsCtrl::OnSelChange()
{
    const int chosen = GetCurSel();
    const int atCursor = controller::FindSlideIndexAtTime(GetCursorObject().GetPosition(), true);
    if (chosen == atCursor || chosen < 0)
        return;
    if (!enabled_) {
        // The click is refused: the highlight stays on the cursor's slide.
        SetSelection(atCursor < 0 ? kNone : static_cast<unsigned int>(atCursor));
        return;
    }
    InvalidateRow(selected_);
    // Stored before the cursor moves, so the OnCursorMoved that follows finds the slide already
    // selected and does not scroll the list under the mouse.
    selected_ = static_cast<unsigned int>(chosen);
    if (IsSessionActive())
        Editor().GetSyncController().GotoSlide(chosen);
    else
        mover_.MoveToSlide(static_cast<unsigned int>(chosen));
    Editor().GetSettings().SetFollowCursor(true);
    RestartQueueTimer();
}

void CSlideThumbnailsCtrl::OnSize(UINT type, int cx, int cy)
{
    CListBox::OnSize(type, cx, cy);
    if (tooltip_.GetSafeHwnd()) {
        CRect client(0, 0, cx, cy);
        tooltip_.SetToolRect(this, kTool, &client);
    }
    RestartQueueTimer();
}

void CSlideThumbnailsCtrl::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    // Using the scroll bar does not focus the list by itself, and keyboard input goes to the
    // window with the focus.
    if (GetFocus() != this)
        SetFocus();
    CListBox::OnVScroll(code, position, bar);
    RestartQueueTimer();
}

BOOL CSlideThumbnailsCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const BOOL result = CListBox::OnMouseWheel(flags, delta, point);
    RestartQueueTimer();
    return result;
}

void CSlideThumbnailsCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    CListBox::OnLButtonDown(flags, point);
}

unsigned int CSlideThumbnailsCtrl::RowAt(CPoint point) const
{
    BOOL outside = TRUE;
    const UINT row = ItemFromPoint(point, outside);
    // ItemFromPoint returns the nearest row even for a point outside, so its flag has to be
    // checked; the count covers an empty list.
    return outside || row >= count_ ? kNone : row;
}

void CSlideThumbnailsCtrl::SetHovered(unsigned int index)
{
    // Moves within one row must not get further, or the tooltip would be dismissed with each of
    // them. A change of row does dismiss it, so the next one asks for fresh text.
    if (index == hovered_)
        return;
    InvalidateRow(hovered_);
    hovered_ = index;
    InvalidateRow(hovered_);
    if (tooltip_.GetSafeHwnd())
        tooltip_.Pop();
}

void CSlideThumbnailsCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        // A leave request is good for one notification, which is why OnMouseLeave clears the flag.
        // If the request fails, the next move tries again.
        trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
    }
    SetHovered(RowAt(point));
    CListBox::OnMouseMove(flags, point);
}

void CSlideThumbnailsCtrl::OnMouseLeave()
{
    trackingLeave_ = false;
    SetHovered(kNone);
}

void CSlideThumbnailsCtrl::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    // An empty text is prepared first, so returning early over no row shows no tooltip.
    info->szText[0] = L'\0';
    info->lpszText = info->szText;
    if (hovered_ == kNone || hovered_ >= items_.size())
        return;
    const libpresentation::ISlide& slide = *items_[hovered_]->slide;
    std::wstring name;
    slide.GetDisplayName(name, false);
    const std::wstring label = TruncateWithEllipsis(name, kLabelLength);
    // One place is reserved for the null, which copy does not write: the 80 characters of szText
    // hold 79 of text.
    const std::size_t room = sizeof(info->szText) / sizeof(info->szText[0]) - 1;
    label.copy(info->szText, std::min(room, label.size()));
    info->szText[std::min(room, label.size())] = L'\0';
    tooltip_.SetDescription(FormatSlideTimesTooltip(slide).c_str());
}

} // namespace libtamberly
