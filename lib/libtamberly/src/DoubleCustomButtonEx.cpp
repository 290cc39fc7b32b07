/*
 * Runs two buttons that share one spot, with state bits choosing which is on screen. Create,
 * SetState and Show all end in the same visibility pass, where a button appears only if the pair
 * is shown and its own bit is set. State and visibility are remembered, so they may be set before
 * the windows exist.
 */
#include <libtamberly/DoubleCustomButtonEx.h>

#include <utility>

namespace libtamberly {

CDoubleCustomButtonEx::CDoubleCustomButtonEx(boost::shared_ptr<Button> first, boost::shared_ptr<Button> second)
    : first_(std::move(first)), second_(std::move(second))
{
}

CDoubleCustomButtonEx::~CDoubleCustomButtonEx() = default;

void CDoubleCustomButtonEx::Create(HWND parent, UINT firstId, UINT secondId)
{
    // Both start at the origin; MoveTo places them and has an effect only once the windows exist.
    for (auto [button, id] : {std::make_pair(first_.get(), firstId), std::make_pair(second_.get(), secondId)}) {
        const SIZE size = button->GetImageSize();
        button->Create(parent, id, RECT{0, 0, size.cx, size.cy});
    }
    Show(shown_);
}

void CDoubleCustomButtonEx::MoveTo(const POINT& point)
{
    // The first button's image size is applied to both.
    const SIZE size = first_->GetImageSize();
    for (Button* button : {first_.get(), second_.get()})
        if (button->m_hWnd)
            button->MoveWindow(point.x, point.y, size.cx, size.cy, TRUE);
}

void CDoubleCustomButtonEx::SetState(int state)
{
    state_ = state;
    Show(shown_);
}

void CDoubleCustomButtonEx::Show(bool show)
{
    shown_ = show;
    const auto apply = [](Button& button, bool visible) {
        // The button's own ShowWindow repaints it.
        if (button.m_hWnd)
            button.ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    apply(*first_, show && (state_ & kFirst) != 0);
    apply(*second_, show && (state_ & kSecond) != 0);
}

void CDoubleCustomButtonEx::Enable(bool enable)
{
    for (Button* button : {first_.get(), second_.get()})
        if (button->m_hWnd) {
            button->EnableWindow(enable ? TRUE : FALSE);
            button->Invalidate();
        }
}

} // namespace libtamberly
