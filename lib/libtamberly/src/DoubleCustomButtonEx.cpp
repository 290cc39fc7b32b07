#include <libtamberly/DoubleCustomButtonEx.h>

#include <utility>

namespace libtamberly {

CDoubleCustomButtonEx::CDoubleCustomButtonEx(boost::shared_ptr<Button> first, boost::shared_ptr<Button> second)
    : first_(std::move(first)), second_(std::move(second))
{
}

CDoubleCustomButtonEx::~CDoubleCustomButtonEx() = default;

void CDoubleCustomButtonEx::Create(CWnd* parent, UINT firstId, UINT secondId)
{
    first_->Create(parent, firstId);
    second_->Create(parent, secondId);
    Show(true);
}

void CDoubleCustomButtonEx::MoveTo(const POINT& point)
{
    const SIZE size = first_->GetImageSize();
    for (Button* button : {first_.get(), second_.get()})
        if (button->GetSafeHwnd())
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
        if (button.GetSafeHwnd()) {
            button.ShowWindow(visible ? SW_SHOW : SW_HIDE);
            button.Invalidate();
        }
    };
    apply(*first_, show && (state_ & kFirst) != 0);
    apply(*second_, show && (state_ & kSecond) != 0);
}

void CDoubleCustomButtonEx::Enable(bool enable)
{
    for (Button* button : {first_.get(), second_.get()})
        if (button->GetSafeHwnd()) {
            button->EnableWindow(enable);
            button->Invalidate();
        }
}

} // namespace libtamberly
