#pragma once

#include <win32/geometry.h>
#include <win32/types.h>

namespace libtamberly {

/// A row of the timeline that takes the mouse input the timeline window
/// routes to it. Window points are in the timeline window's client pixels;
/// row points have the row's top at y 0. Flags are the MK_ bits of the message.
class IInputListener {
public:
    virtual ~IInputListener() = default;
    virtual void OnMouseMove(UINT flags, const POINT& windowPoint) = 0;
    /// True when the row took the press.
    virtual bool OnLButtonDown(UINT flags, const POINT& windowPoint) = 0;
    virtual bool OnLButtonUp(UINT flags, const POINT& windowPoint) = 0;
    virtual void OnMouseLeave() = 0;
    /// True when the row set a mouse cursor of its own.
    virtual bool OnSetCursor(const POINT& clientPoint) = 0;
    virtual void ClearSelection() = 0;
    /// The row's top in window pixels.
    virtual int GetTop() const = 0;
    virtual void OnKillFocus() = 0;
    virtual void OnLocalMouseMove(UINT flags, const POINT& rowPoint) = 0;
    virtual bool OnLocalLButtonDown(UINT flags, const POINT& rowPoint) = 0;
    virtual bool OnLocalLButtonUp(UINT flags, const POINT& rowPoint) = 0;
    virtual bool IsEnabled() const = 0;
};

/// Turns window points into row points, remembers the last and the press
/// point and whether a drag started, and takes input only while a
/// presentation is open and the editor is idle or playing back.
class IInputListenerImpl : public IInputListener {
public:
    void OnMouseMove(UINT flags, const POINT& windowPoint) override;
    bool OnLButtonDown(UINT flags, const POINT& windowPoint) override;
    bool OnLButtonUp(UINT flags, const POINT& windowPoint) override;
    int GetTop() const override { return 0; }
    bool IsEnabled() const override;

protected:
    const POINT& GetLastPoint() const { return lastPoint_; }
    const POINT& GetPressPoint() const { return pressPoint_; }
    bool IsDragStarted() const { return dragStarted_; }
    void SetDragStarted(bool started) { dragStarted_ = started; }

private:
    POINT ToRowPoint(const POINT& windowPoint) const { return POINT{windowPoint.x, windowPoint.y - GetTop()}; }

    POINT lastPoint_{0, 0};
    POINT pressPoint_{0, 0};
    bool dragStarted_ = false;
};

} // namespace libtamberly
