#pragma once

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/TamberlyState.h>

#include <libribbon/CustomButtonEx.h>

#include <mfc/wnd.h>

#include <cstdint>

namespace libtamberly {

/// Play, pause, stop, previous and next slide of the playback pane, enabled by
/// the editor state and the cursor.
class CPlaybackButtonsCtrl : public CWnd,
                             public CTamberlyState::CListenerHelper,
                             public CCursorListenerImpl<CPlaybackButtonsCtrl> {
public:
    enum : UINT { kPrevId = 19, kPlayId = 20, kPauseId = 21, kStopId = 22, kNextId = 23 };

    CPlaybackButtonsCtrl();
    ~CPlaybackButtonsCtrl() override;

    CCustomButtonEx* GetButton(UINT id);
    /// Enables previous and next for the cursor at `time` in `state`.
    void UpdateNavButtons(std::uint32_t time, unsigned int state);

    void OnStateChanged(unsigned int state) override;
    void OnCursorChanged(unsigned int position) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* dc);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnButton(UINT id);

    CCustomButtonEx prev_, play_, pause_, stop_, next_;
    std::uint32_t timelineCookie_ = 0;
};

} // namespace libtamberly
