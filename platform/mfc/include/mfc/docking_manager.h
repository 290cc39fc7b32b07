#pragma once

// The frame's docking manager: lays the frame's bars and docked panes out
// along the edges of its client area and gives the centre window the rest.
// Bars (status bar, ribbon) go first, in the order they were made; then the
// docked panes in the order they were docked, each taking its extent from
// the outside of what is left (the first docked is outermost). A docked pane
// with a caption gets a caption strip above it; between a pane and the centre
// lies a slider strip by which the user drags the pane wider or narrower,
// never below kMinPaneExtent nor so far that the centre gets narrower than
// kMinPaneExtent. Panes never float and never form tabs.

#include <mfc/geometry.h>

#include <vector>

class CBasePane;
class CDockablePane;
class CFrameWnd;
class CWnd;

class CDockingManager {
public:
    static constexpr int kSliderWidth = 4;
    static constexpr int kMinPaneExtent = 24;

    explicit CDockingManager(CFrameWnd* frame = nullptr) : frame_(frame) {}
    CDockingManager(const CDockingManager&) = delete;
    CDockingManager& operator=(const CDockingManager&) = delete;

    void SetFrame(CFrameWnd* frame) { frame_ = frame; }
    /// A bar laid out before the docked panes.
    void AddPane(CBasePane* pane);
    /// Docks the pane on its own alignment (CBRS_LEFT, ...), outside those docked before.
    void DockPane(CDockablePane* pane);
    void RemovePane(CBasePane* pane);
    /// The bars and docked panes, in layout order.
    const std::vector<CBasePane*>& GetPanes() const { return panes_; }

    /// Lays everything out; `centre` (the frame's centre window, may be null) gets what is left.
    void AdjustDockingLayout(CWnd* centre);
    /// The client rectangle the panes leave free, in the frame's client coordinates.
    CRect GetClientAreaBounds() const { return centre_; }
    /// True while the manager moves panes itself.
    bool IsLayingOut() const { return layingOut_; }

    /// The pane whose slider lies under the point (frame client coordinates), or null.
    CDockablePane* SliderAt(CPoint point) const;
    /// Starts, follows and ends a slider drag; Track returns whether a drag is on.
    void BeginSliderDrag(CDockablePane* pane, CPoint point);
    bool TrackSliderDrag(CPoint point);
    void EndSliderDrag();

    // Feature-pack settings that change nothing here.
    static void SetDockingMode(int) {}
    void EnableDocking(DWORD) {}

private:
    struct Slot {
        CDockablePane* pane;
        CRect slider;
        int outer; // the pane's outer edge along its axis, for dragging
    };

    CFrameWnd* frame_;
    std::vector<CBasePane*> panes_;
    std::vector<Slot> sliders_;
    CRect centre_;
    bool layingOut_ = false;
    CDockablePane* dragging_ = nullptr;
};

constexpr int DT_SMART = 0x80;
constexpr int DT_IMMEDIATE = 0;
