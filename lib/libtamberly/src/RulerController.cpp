/*
 * Lets the user drag the ruler to scroll the timeline. A button press records the point in last_;
 * a move with the button held scrolls by the distance from last_ times the view's scale, then
 * updates last_. WrapPointer carries the pointer to the opposite side when it nears the window's
 * edge, so that a drag is not cut short there.
 */
#include <libtamberly/RulerController.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/Settings.h>

#include <win32/input.h>
#include <win32/metrics.h>
#include <win32/window.h>

#include <algorithm>

namespace libtamberly {

namespace {

constexpr UINT kOpenHandCursor = 423;
constexpr UINT kGrabbingCursor = 328;

} // namespace

CRulerController::CRulerController(ITimelineViewInfo* view) : view_(view) {}

bool CRulerController::OnSetCursor(const POINT&)
{
    // Loaded on the first call and kept; cursors from LoadCursorW are shared and need not be
    // destroyed.
    static const HCURSOR hand = LoadProgramCursor(kOpenHandCursor, IDC_HAND);
    SetCursor(hand);
    return true;
}

bool CRulerController::OnLocalLButtonDown(UINT, const POINT& rowPoint)
{
    static const HCURSOR grabbing = LoadProgramCursor(kGrabbingCursor, IDC_SIZEALL);
    SetCursor(grabbing);
    last_ = rowPoint;
    return true;
}

void CRulerController::OnLocalMouseMove(UINT flags, const POINT& rowPoint)
{
    if ((flags & MK_LBUTTON) == 0 || !view_ || view_->GetZoomLevel() == 0) {
        // Kept current without a drag too, so the next one does not start with a jump.
        last_ = rowPoint;
        return;
    }
    controller::GetSettings().SetFollowCursor(false);
    // Dragging right shows earlier times.
    view_->ScrollBy(static_cast<int>(view_->GetScale()) * (last_.x - rowPoint.x), true);
    last_ = rowPoint;
    WrapPointer();
}

void CRulerController::WrapPointer()
{
    if (!window_)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(window_, &topLeft);
    ClientToScreen(window_, &bottomRight);
    // The virtual screen spans every monitor, some of which may lie left of 0.
    const int screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int screenRight = screenLeft + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int left = std::max<int>(topLeft.x, screenLeft);
    const int right = std::min<int>(bottomRight.x, screenRight);
    const int half = GetSystemMetrics(SM_CYCURSOR) / 2;

    POINT pointer{};
    if (!GetCursorPos(&pointer))
        return;
    // With left 0, right 800 and half 16, a pointer at 790 is past 784 and moves to 16. That is
    // not below left + half, so it is not sent straight back.
    int x = pointer.x;
    if (pointer.x > right - half)
        x = left + half;
    else if (pointer.x < left + half)
        x = right - half;
    else
        return;
    SetCursorPos(x, pointer.y);
    // The next move continues from where the pointer now is, so the view
    // does not jump back.
    POINT moved{x, pointer.y};
    ScreenToClient(window_, &moved);
    last_.x = moved.x;
}

} // namespace libtamberly
