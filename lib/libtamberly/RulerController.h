#pragma once

#include <libtamberly/IInputListener.h>

#include <win32/user_types.h>

namespace libtamberly {

class ITimelineViewInfo;

/// The time ruler's input: dragging on it pans the view like a hand, the
/// pointer wrapping round at the window's sides so that the drag can go on.
/// It takes every press and release, so that a click on the ruler never
/// moves the presentation cursor.
class CRulerController : public IInputListenerImpl {
public:
    explicit CRulerController(ITimelineViewInfo* view);

    /// The timeline window, whose sides the pointer wraps round.
    void SetWindow(HWND window) { window_ = window; }

    void OnMouseLeave() override {}
    bool OnSetCursor(const POINT& clientPoint) override;
    void ClearSelection() override {}
    void OnKillFocus() override {}
    void OnLocalMouseMove(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonDown(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonUp(UINT, const POINT&) override { return true; }
    /// Also without a presentation.
    bool IsEnabled() const override { return true; }

private:
    /// Puts the pointer back at the other side when it reached one side.
    void WrapPointer();

    ITimelineViewInfo* view_;
    POINT last_{0, 0};
    HWND window_ = nullptr;
};

} // namespace libtamberly
