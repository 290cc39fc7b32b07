#pragma once

// The editor's main window. A plain frame until the panes arrive.

#include <mfc/frame_wnd_ex.h>

namespace PowerPoint {
struct _Presentation;
}

namespace libtamberly {

class CMainFrame : public CFrameWndEx {
public:
    /// Loads the presentation into the controller; false when it could not be loaded.
    bool SetPresentation(PowerPoint::_Presentation* presentation);
};

} // namespace libtamberly
