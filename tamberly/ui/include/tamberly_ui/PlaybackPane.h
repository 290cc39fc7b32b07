#pragma once

#include <tamberly_ui/PlaybackButtonsCtrl.h>
#include <tamberly_ui/PresentationInfoCtrl.h>
#include <tamberly_ui/SyncButtonsCtrl.h>

#include <libtamberly/TamberlyState.h>

#include <mfc/dockable_pane.h>

namespace libtamberly {

/// The docking pane under the timeline: the playback buttons and at their left
/// the presentation information or, during a synchronised run, the recording
/// toolbar, which is then the sync controller's view.
class CPlaybackPane : public CDockablePane, public CTamberlyState::CListenerHelper {
public:
    enum : UINT { kInfoId = 1, kButtonsId = 2, kToolbarId = 3 };
    static constexpr int kInfoWidth = 200;

    CPlaybackPane() = default;
    ~CPlaybackPane() override;

    void OnStateChanged(unsigned int state) override;
    void RecalcLayout();

    CPlaybackButtonsCtrl& GetButtons() { return buttons_; }
    CPresentationInfoCtrl& GetInfo() { return info_; }
    CSyncButtonsCtrl& GetToolbar() { return toolbar_; }

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CPlaybackButtonsCtrl buttons_;
    CPresentationInfoCtrl info_;
    CSyncButtonsCtrl toolbar_;
    bool attached_ = false;
};

} // namespace libtamberly
