#include <mfc/docking_manager.h>

#include <mfc/dockable_pane.h>
#include <mfc/frame_wnd.h>

#include <algorithm>

namespace {

// Guards the manager's own moves, so that panes do not take them for their owner's.
struct LayoutScope {
    bool& flag;
    bool previous;
    explicit LayoutScope(bool& f) : flag(f), previous(f) { flag = true; }
    ~LayoutScope() { flag = previous; }
};

bool Horizontal(DWORD alignment)
{
    return (alignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
}

void Place(CWnd* window, const CRect& rect)
{
    window->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes `extent` pixels off the `alignment` side of `area`; returns the part taken.
CRect TakeEdge(CRect& area, DWORD alignment, int extent)
{
    CRect part = area;
    if (alignment & CBRS_ALIGN_LEFT) {
        part.right = std::min<LONG>(area.right, area.left + extent);
        area.left = part.right;
    } else if (alignment & CBRS_ALIGN_RIGHT) {
        part.left = std::max<LONG>(area.left, area.right - extent);
        area.right = part.left;
    } else if (alignment & CBRS_ALIGN_TOP) {
        part.bottom = std::min<LONG>(area.bottom, area.top + extent);
        area.top = part.bottom;
    } else {
        part.top = std::max<LONG>(area.top, area.bottom - extent);
        area.bottom = part.top;
    }
    return part;
}

} // namespace

void CDockingManager::AddPane(CBasePane* pane)
{
    if (pane && std::find(panes_.begin(), panes_.end(), pane) == panes_.end()) {
        // Bars go before every docked pane.
        auto firstDocked = std::find_if(panes_.begin(), panes_.end(),
                                        [](CBasePane* p) { return dynamic_cast<CDockablePane*>(p) != nullptr; });
        panes_.insert(firstDocked, pane);
    }
}

void CDockingManager::DockPane(CDockablePane* pane)
{
    if (pane && std::find(panes_.begin(), panes_.end(), pane) == panes_.end())
        panes_.push_back(pane);
}

void CDockingManager::RemovePane(CBasePane* pane)
{
    panes_.erase(std::remove(panes_.begin(), panes_.end(), pane), panes_.end());
    sliders_.erase(std::remove_if(sliders_.begin(), sliders_.end(), [pane](const Slot& s) { return s.pane == pane; }),
                   sliders_.end());
    if (dragging_ == pane)
        dragging_ = nullptr;
}

void CDockingManager::AdjustDockingLayout(CWnd* centre)
{
    if (!frame_ || !frame_->GetSafeHwnd())
        return;
    LayoutScope scope(layingOut_);
    CRect area;
    frame_->GetClientRect(&area);
    sliders_.clear();
    for (CBasePane* pane : panes_) {
        if (!pane->GetSafeHwnd() || !pane->IsPaneVisible())
            continue;
        const DWORD alignment = pane->GetCurrentAlignment() ? pane->GetCurrentAlignment() : CBRS_ALIGN_TOP;
        auto* docked = dynamic_cast<CDockablePane*>(pane);
        if (!docked) {
            const int extent = pane->CalcFixedExtent() ? pane->CalcFixedExtent() : pane->GetDockedExtent();
            Place(pane, TakeEdge(area, alignment, extent));
            continue;
        }
        const int outer = Horizontal(alignment) ? (alignment & CBRS_ALIGN_LEFT ? area.left : area.right)
                                                : (alignment & CBRS_ALIGN_TOP ? area.top : area.bottom);
        CRect part = TakeEdge(area, alignment, docked->GetDockedExtent());
        const CRect slider = TakeEdge(area, alignment, kSliderWidth);
        sliders_.push_back({docked, slider, outer});
        if (CWnd* caption = docked->GetCaptionWnd()) {
            CRect strip = part;
            strip.bottom = std::min<LONG>(part.bottom, part.top + CDockablePane::kCaptionHeight);
            part.top = strip.bottom;
            Place(caption, strip);
        }
        Place(docked, part);
    }
    centre_ = area;
    if (centre && centre->GetSafeHwnd())
        Place(centre, area);
}

CDockablePane* CDockingManager::SliderAt(CPoint point) const
{
    for (const Slot& slot : sliders_)
        if (::PtInRect(&slot.slider, point))
            return slot.pane;
    return nullptr;
}

void CDockingManager::BeginSliderDrag(CDockablePane* pane, CPoint)
{
    dragging_ = pane;
}

bool CDockingManager::TrackSliderDrag(CPoint point)
{
    if (!dragging_)
        return false;
    auto slot = std::find_if(sliders_.begin(), sliders_.end(), [this](const Slot& s) { return s.pane == dragging_; });
    if (slot == sliders_.end())
        return true;
    const DWORD alignment = dragging_->GetCurrentAlignment();
    // The pane's new extent runs from its outer edge to the pointer, and the
    // centre keeps at least the minimum beyond the slider.
    int extent = 0, room = 0;
    if (alignment & CBRS_ALIGN_LEFT) {
        extent = point.x - slot->outer;
        room = centre_.right - slot->outer - kSliderWidth;
    } else if (alignment & CBRS_ALIGN_RIGHT) {
        extent = slot->outer - point.x;
        room = slot->outer - centre_.left - kSliderWidth;
    } else if (alignment & CBRS_ALIGN_TOP) {
        extent = point.y - slot->outer;
        room = centre_.bottom - slot->outer - kSliderWidth;
    } else {
        extent = slot->outer - point.y;
        room = slot->outer - centre_.top - kSliderWidth;
    }
    CSize minimum;
    dragging_->GetMinSize(minimum);
    const int least = std::max<int>(kMinPaneExtent, Horizontal(alignment) ? minimum.cx : minimum.cy);
    extent = std::clamp(extent, least, std::max(least, room - kMinPaneExtent));
    if (extent != dragging_->GetDockedExtent()) {
        dragging_->SetDockedExtent(extent);
        frame_->RecalcLayout();
    }
    return true;
}

void CDockingManager::EndSliderDrag()
{
    dragging_ = nullptr;
}
