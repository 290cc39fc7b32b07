#pragma once

#include <mfc/view.h>

namespace libtamberly {

/// The document's view: it shows nothing itself (the main window's panes do)
/// and passes the document's presentation-loaded hint to the main window.
class CTamberlyView : public CView {
    DECLARE_DYNCREATE(CTamberlyView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
};

} // namespace libtamberly
