/*
 * Passes mouse events on to the local handlers in row coordinates and tracks when a press turns
 * into a drag. Without a presentation, or in an editor state other than the three accepted, moves
 * are dropped and button events return false.
 */
#include <libtamberly/Editor.h>
#include <libtamberly/IInputListener.h>

#include <win32/input.h>

namespace libtamberly {

void IInputListenerImpl::OnMouseMove(UINT flags, const POINT& windowPoint)
{
    if (!IsEnabled())
        return;
    // Windows can send a move message without a change of position, and such a message must not
    // start a drag.
    const bool moved = windowPoint.x != lastPoint_.x || windowPoint.y != lastPoint_.y;
    if (!dragStarted_ && (flags & MK_LBUTTON) != 0 && moved)
        dragStarted_ = true;
    lastPoint_ = windowPoint;
    OnLocalMouseMove(flags, ToRowPoint(windowPoint));
}

bool IInputListenerImpl::OnLButtonDown(UINT flags, const POINT& windowPoint)
{
    if (!IsEnabled())
        return false;
    lastPoint_ = windowPoint;
    pressPoint_ = windowPoint;
    dragStarted_ = false;
    return OnLocalLButtonDown(flags, ToRowPoint(windowPoint));
}

bool IInputListenerImpl::OnLButtonUp(UINT flags, const POINT& windowPoint)
{
    if (!IsEnabled())
        return false;
    return OnLocalLButtonUp(flags, ToRowPoint(windowPoint));
}

bool IInputListenerImpl::IsEnabled() const
{
    auto& editor = controller::CEditor::Instance();
    if (!editor.GetPresentation())
        return false;
    const unsigned int state = editor.GetState().Get();
    return state == 0 || state == 2 || state == 3;
}

} // namespace libtamberly
