/*
 * Runs a slide show in a full-screen frame window with a child window that shows the slide. Run
 * makes the view, which creates both windows, and hands out a window object through which callers
 * reach that view. Next and GotoSlide change the position and the click step under mutex_ and then
 * ask for a repaint; the window procedure paints and counts clicks on the thread that created the
 * windows. With blocking switched on, a step called from another thread waits until a click is
 * counted. The view also logs steps, clicks and state changes as text.
 */
#include <powerpoint/standin/slide_show.h>

#include "slide_picture.h"
#include "standin_util.h"

#include <powerpoint/standin/application.h>
#include <powerpoint/standin/presentation.h>

#include <win32/gdi.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/thread.h>
#include <win32/window.h>

namespace ppt {
namespace {

constexpr wchar_t kClassName[] = L"PptSlideShowWindow";

void RegisterWindowClass(WNDPROC procedure)
{
    // A class name can be registered only once in a process, but the constructor of every view
    // comes through here.
    static std::once_flag once;
    std::call_once(once, [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);
    });
}

} // namespace

HRESULT CSlideShowSettings::get_AdvanceMode(PowerPoint::PpSlideShowAdvanceMode* mode)
{
    // PPT_GET returns from the function on each of its paths, so nothing placed after it would
    // run.
    PPT_GET(advanceMode, mode);
}

HRESULT CSlideShowSettings::put_AdvanceMode(PowerPoint::PpSlideShowAdvanceMode mode)
{
    PPT_ENTER();
    advanceMode = mode;
    return S_OK;
}

HRESULT CSlideShowSettings::get_ShowType(PowerPoint::PpSlideShowType* type)
{
    PPT_GET(showType, type);
}

HRESULT CSlideShowSettings::put_ShowType(PowerPoint::PpSlideShowType type)
{
    PPT_ENTER();
    showType = type;
    return S_OK;
}

HRESULT CSlideShowSettings::get_ShowScrollbar(PowerPoint::MsoTriState* show)
{
    PPT_GET(showScrollbar, show);
}

HRESULT CSlideShowSettings::put_ShowScrollbar(PowerPoint::MsoTriState show)
{
    PPT_ENTER();
    showScrollbar = show;
    return S_OK;
}

HRESULT CSlideShowSettings::Run(PowerPoint::SlideShowWindow** window)
{
    PPT_ENTER();
    if (!window)
        return E_POINTER;
    // The constructor of the view reads the first slide, so a presentation without slides has to
    // be refused before it.
    if (!presentation_ || presentation_->Slides().size() == 0)
        return E_FAIL;
    CComPtr<CSlideShowView> view = com::Make<CSlideShowView>(State(), *presentation_);
    // The constructor cannot return an error; a missing window is how it tells that the show did
    // not start.
    if (!view->Window())
        return E_FAIL;
    // The object made here lives until the end of the statement, so Give adds the caller's
    // reference before the temporary one goes.
    return Give(com::Make<CSlideShowWindow>(State(), *view).p, window);
}

CSlideShowWindow::CSlideShowWindow(StatePtr state, CSlideShowView& view) : CObject(std::move(state)), view_(&view) {}

HRESULT CSlideShowWindow::get_HWND(LONG* window)
{
    PPT_GET(static_cast<LONG>(reinterpret_cast<LONG_PTR>(view_->Window())), window);
}

HRESULT CSlideShowWindow::get_View(PowerPoint::SlideShowView** view)
{
    PPT_ENTER();
    return Give(view_.p, view);
}

// Windows belong to the thread that creates them, so thread_ is remembered: Exit destroys them
// only there, and WaitForClick never blocks that thread.
CSlideShowView::CSlideShowView(StatePtr state, CPresentation& presentation)
    : CObject(std::move(state)), presentation_(&presentation), thread_(GetCurrentThreadId())
{
    RegisterWindowClass(Procedure);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    frame_ = CreateWindowExW(0, kClassName, L"Slide Show", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                             nullptr, nullptr);
    // Returns before AddSlideShow, so the presentation never hears of a show without a frame.
    if (!frame_)
        return;
    window_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, frame_, nullptr, nullptr,
                              nullptr);
    // Messages sent while the windows were being created found no view here and went to
    // DefWindowProcW.
    SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    presentation.AddSlideShow(this);
    log_.push_back("GotoSlide 1 " + std::to_string(presentation.Slide(0).Transition().entryEffect));
}

CSlideShowView::~CSlideShowView()
{
    Orphan();
    // The child goes first, since destroying the frame would destroy it too. IsWindow skips
    // windows that Exit or a WM_CLOSE has already destroyed, and clearing the user data keeps the
    // last messages away from a view that is being destroyed.
    for (HWND window : {window_, frame_}) {
        if (window && IsWindow(window)) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            DestroyWindow(window);
        }
    }
}

// Cuts the tie to the presentation: from then on Next and GotoSlide fail and Paint fills the
// window with black. A second call changes nothing. RemoveSlideShow runs with mutex_ held, so it
// must not call back into a member that takes the lock.
void CSlideShowView::Orphan()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (presentation_)
        presentation_->RemoveSlideShow(this);
    presentation_ = nullptr;
}

LONG CSlideShowView::Position() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return position_;
}

LONG CSlideShowView::ClickIndex() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return clickIndex_;
}

bool CSlideShowView::IsRunning() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == PowerPoint::ppSlideShowRunning;
}

bool CSlideShowView::HasExited() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return exited_;
}

std::vector<std::string> CSlideShowView::Log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returned as a copy, made under the lock, so the caller can read it while the show goes on.
    return log_;
}

void CSlideShowView::SetBlockUntilClick(bool block)
{
    std::lock_guard<std::mutex> lock(mutex_);
    blockUntilClick_ = block;
    // Wakes a step that is waiting, so that switching the blocking off lets it go on without a
    // click.
    clicked_.notify_all();
}

bool CSlideShowView::IsWaitingForClick() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
}

HRESULT CSlideShowView::get_Application(PowerPoint::_Application** application)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PPT_ENTER();
    if (!State()->application)
        return E_FAIL;
    return Give(State()->application, application);
}

// Called with the lock held. The wait gives the lock up, which lets OnClick count a click and
// IsWaitingForClick see waiting_, and takes it back before returning; callers must expect other
// members to have changed meanwhile.
void CSlideShowView::WaitForClick(std::unique_lock<std::mutex>& lock)
{
    // The windows' own thread would wait for a click only it can deliver.
    if (!blockUntilClick_ || state_ != PowerPoint::ppSlideShowRunning || GetCurrentThreadId() == thread_)
        return;
    // Clicks made before the wait do not count: if 4 were seen, the fifth ends it. Testing for a
    // difference, not for a greater number, also holds when the counter wraps.
    const unsigned long seen = clicks_;
    waiting_ = true;
    clicked_.wait(lock, [&] { return clicks_ != seen || !blockUntilClick_; });
    waiting_ = false;
}

// Counts the steps a slide needs before the show can leave it: of three effects in the main
// sequence, two of them triggered by a page click, it returns 2. A position outside the
// presentation has none. Reads presentation_, so the caller holds the lock.
LONG CSlideShowView::ClicksOf(LONG position) const
{
    if (!presentation_ || position < 1 || static_cast<std::size_t>(position) > presentation_->Slides().size())
        return 0;
    LONG clicks = 0;
    for (const auto& effect :
         presentation_->Slide(static_cast<std::size_t>(position - 1)).TimeLine().MainSequence().items)
        clicks += effect->Timing().triggerType == PowerPoint::msoAnimTriggerOnPageClick;
    return clicks;
}

// Plays the next step of the slide, or moves on once all are played. With two click effects
// clickIndex_ goes from 0 to 1 and 2, and the third call shows the next slide at step 0. At the
// end of the last slide nothing moves and the call still succeeds, as it does when the show is not
// running.
HRESULT CSlideShowView::Next()
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        PPT_ENTER();
        if (exited_ || !presentation_)
            return E_FAIL;
        // Logged before the wait, so the log shows a call that is still blocked; GotoSlide logs
        // only after its wait.
        log_.push_back("Next");
        if (state_ != PowerPoint::ppSlideShowRunning)
            return S_OK;
        WaitForClick(lock);
        if (clickIndex_ < ClicksOf(position_)) {
            ++clickIndex_;
        } else if (static_cast<std::size_t>(position_) < presentation_->Slides().size()) {
            ++position_;
            clickIndex_ = 0;
        }
    }
    Redraw();
    return S_OK;
}

// Unlike Next it also moves a show that is paused or blanked, since only an exited or orphaned one
// is refused; WaitForClick returns at once in those states.
HRESULT CSlideShowView::GotoSlide(LONG index, PowerPoint::MsoTriState resetSlide)
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        PPT_ENTER();
        if (exited_ || !presentation_)
            return E_FAIL;
        if (index < 1 || static_cast<std::size_t>(index) > presentation_->Slides().size())
            return E_INVALIDARG;
        WaitForClick(lock);
        // Checked again because the lock was free during the wait, when Orphan may have cleared
        // the pointer.
        if (!presentation_)
            return E_FAIL;
        // Going to the slide on screen without a reset keeps its steps.
        if (index != position_ || resetSlide != PowerPoint::msoFalse)
            clickIndex_ = 0;
        position_ = index;
        const int effect = presentation_->Slide(static_cast<std::size_t>(index - 1)).Transition().entryEffect;
        log_.push_back("GotoSlide " + std::to_string(index) + " " + std::to_string(effect));
    }
    Redraw();
    return S_OK;
}

HRESULT CSlideShowView::get_State(PowerPoint::PpSlideShowState* state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The lock is taken before PPT_GET because the macro reads the value and returns within it.
    PPT_GET(state_, state);
}

HRESULT CSlideShowView::put_State(PowerPoint::PpSlideShowState state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PPT_ENTER();
    if (exited_)
        return E_FAIL;
    // The range covers the running, paused, black and white states. The done state lies above it
    // and is refused, so it is entered through Exit alone.
    if (state < PowerPoint::ppSlideShowRunning || state > PowerPoint::ppSlideShowWhiteScreen)
        return E_INVALIDARG;
    state_ = state;
    log_.push_back("State " + std::to_string(state));
    return S_OK;
}

HRESULT CSlideShowView::get_CurrentShowPosition(LONG* position)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PPT_GET(position_, position);
}

HRESULT CSlideShowView::GetClickIndex(LONG* index)
{
    std::lock_guard<std::mutex> lock(mutex_);
    PPT_GET(clickIndex_, index);
}

// Ends the show once; later calls succeed and do nothing. On another thread it only marks the show
// as done, because DestroyWindow works only on the thread that created the window. The windows are
// destroyed after the lock is released, as destroying them sends messages to Procedure, whose
// handlers take the same lock.
HRESULT CSlideShowView::Exit()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        PPT_ENTER();
        if (exited_)
            return S_OK;
        exited_ = true;
        state_ = PowerPoint::ppSlideShowDone;
        log_.push_back("Exit");
        clicked_.notify_all();
    }
    if (GetCurrentThreadId() != thread_)
        return S_OK;
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
    // That version leaves its empty frame behind.
    if (State()->Major() != kPowerPoint2010 && frame_ && IsWindow(frame_))
        DestroyWindow(frame_);
    return S_OK;
}

// Only marks the window as out of date; the painting happens when its own thread handles WM_PAINT.
// The background needs no erasing, since Paint covers the whole client area.
void CSlideShowView::Redraw()
{
    if (window_)
        InvalidateRect(window_, nullptr, FALSE);
}

// A click does not move the show by itself: it is counted, and a step blocked in WaitForClick then
// goes on.
void CSlideShowView::OnClick()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++clicks_;
    log_.push_back("click");
    clicked_.notify_all();
}

// Leaves the state of the show alone. Procedure passes the message on to DefWindowProcW, which
// destroys the frame and with it the child.
void CSlideShowView::OnClose()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.push_back("WM_CLOSE");
}

// Draws into a bitmap in memory and copies it over in one go, because DrawSlidePicture needs
// direct access to the pixels. BeginPaint and EndPaint run even for an empty client area, or the
// window would keep receiving WM_PAINT.
void CSlideShowView::Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    const LONG width = client.right - client.left;
    const LONG height = client.bottom - client.top;
    if (width > 0 && height > 0) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = CreateCompatibleDC(target);
        HGDIOBJ old = SelectObject(dc, picture);
        CComPtr<CSlide> slide;
        CPresentation* presentation = nullptr;
        {
            // The lock covers only the choice of the slide. Drawing can wait a long time for the
            // file's pages, and other threads must be able to use the view meanwhile; the
            // reference in slide keeps the slide alive until then.
            std::lock_guard<std::mutex> lock(mutex_);
            if (presentation_ && !exited_ && static_cast<std::size_t>(position_) <= presentation_->Slides().size()) {
                presentation = presentation_;
                slide = presentation_->Slides().items[static_cast<std::size_t>(position_ - 1)];
            }
        }
        if (slide) {
            DrawSlidePicture(*slide, presentation, dc, bits, width, height);
        } else {
            // Reached after Exit or Orphan, and when slides were removed so that the position lies
            // past the last one.
            const RECT all{0, 0, width, height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        BitBlt(target, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(picture);
    }
    EndPaint(window, &paint);
}

// Serves both windows, so the handle decides: painting and clicks count for the child only,
// WM_CLOSE for the frame only. Whatever is not answered here goes to DefWindowProcW.
LRESULT CALLBACK CSlideShowView::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* view = reinterpret_cast<CSlideShowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view) {
        switch (message) {
        case WM_PAINT:
            if (window == view->window_) {
                view->Paint(window);
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            if (window == view->window_) {
                view->OnClick();
                return 0;
            }
            break;
        case WM_CLOSE:
            if (window == view->frame_)
                view->OnClose();
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace ppt
