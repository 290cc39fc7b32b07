#pragma once

namespace libtamberly {

class ITimelineViewInfo;

/// What the editor core asks of the application's main editor window. The
/// application installs its link while that window is its main window, and
/// removes it (null) before the window goes. Application thread only.
class IMainWindowLink {
public:
    virtual ~IMainWindowLink() = default;
    /// Brings the record buttons in line with the editor state and the devices.
    virtual void UpdateRecordButtons() = 0;
    /// The zoom display follows the timeline's zoom level.
    virtual void RefreshZoomDisplay() {}
    /// The ribbon's key tips off while the timeline pans a track with Alt
    /// held, and on again after.
    virtual void EnableRibbonKeyTips(bool /*enable*/) {}
    /// The view of the main window's timeline; null while it has none.
    virtual ITimelineViewInfo* GetTimelineInfo() { return nullptr; }
    /// The timeline repaints soon (the main window's repaint timer).
    virtual void ScheduleTimelineRepaint() {}
    /// A presentation was loaded into the controller: the panes reload from it.
    virtual void OnPresentationLoaded() {}
};

void SetMainWindowLink(IMainWindowLink* link);
/// Null while no main editor window is installed.
IMainWindowLink* GetMainWindowLink();

} // namespace libtamberly
