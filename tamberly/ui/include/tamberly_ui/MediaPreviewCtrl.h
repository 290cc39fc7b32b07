#pragma once

#include <libtamberly/TamberlyState.h>

#include <mfc/wnd.h>

namespace libtamberly {

/// The window in which the playback and the record controllers show their video.
class CMediaPreviewCtrl : public CWnd, public CTamberlyState::CListenerHelper {
public:
    CMediaPreviewCtrl() = default;
    ~CMediaPreviewCtrl() override;

    void OnStateChanged(unsigned int state) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateVideoWindow();
};

} // namespace libtamberly
