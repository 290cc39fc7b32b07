#pragma once

namespace libtamberly {

/// What the editor core asks of the application's main editor window. The
/// application installs its link while that window is its main window, and
/// removes it (null) before the window goes. Application thread only.
class IMainWindowLink {
public:
    virtual ~IMainWindowLink() = default;
    /// Brings the record buttons in line with the editor state and the devices.
    virtual void UpdateRecordButtons() = 0;
    /// A presentation was loaded into the controller: the panes reload from it.
    virtual void OnPresentationLoaded() {}
};

void SetMainWindowLink(IMainWindowLink* link);
/// Null while no main editor window is installed.
IMainWindowLink* GetMainWindowLink();

} // namespace libtamberly
