#pragma once

#include <libtamberly/IScrollable.h>

#include <mfc/wnd.h>

#include <deque>

namespace libtamberly {

/// A window with a horizontal scroll bar in pixels and an auto-scroll timer
/// that moves the view while a row is dragged within 20 pixels of (or beyond)
/// the left or right edge. The derived window turns pixels into times.
class CScrollableWnd : public CWnd, public IScrollable {
public:
    static constexpr UINT_PTR kAutoScrollTimer = 1;
    static constexpr int kEdgeZone = 20;

    CScrollableWnd() = default;
    ~CScrollableWnd() override;

    void AutoScrollAtCursor() override;
    void StopAutoScroll() override { EnableAutoScroll(false); }
    void SetAutoScrollForPoint(int x, int y, unsigned flags) override;
    void AddScrollListener(IScrollListener* listener) override;
    void RemoveScrollListener(IScrollListener* listener) override;

    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnScrollPixels(int pixels) = 0;
    virtual bool IsAutoScrolling() const { return autoScrollStep_ != 0; }
    virtual void OnTimer(UINT_PTR id);
    virtual int OnCreate(LPCREATESTRUCTW create);
    virtual void SetScrollPage(UINT page);
    virtual void SetScrollRange(int minPos, int maxPos);
    virtual void SetScrollPos(int pos);
    virtual void UpdateScrollBarEnable(const SCROLLINFO& info);
    virtual void EnableAutoScroll(bool on);
    virtual void SetAutoScrollStep(int step) { autoScrollStep_ = step; }

    int GetAutoScrollStep() const { return autoScrollStep_; }

protected:
    /// Scrolls the view and tells every listener, as a timer tick does.
    void ScrollPixels(int pixels);

    DECLARE_MESSAGE_MAP()

private:
    void NotifyScrollListeners();

    int autoScrollStep_ = 0;
    int scrollPos_ = 0;
    std::deque<IScrollListener*> scrollListeners_;
};

} // namespace libtamberly
