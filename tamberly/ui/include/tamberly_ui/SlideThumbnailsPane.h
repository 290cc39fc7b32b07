#pragma once

#include <tamberly_ui/SlideThumbnailsCtrl.h>

#include <mfc/dockable_pane.h>

namespace libtamberly {

/// The docking pane around the slide thumbnails; its width follows the pictures.
class CSlideThumbnailsPane : public CDockablePane {
public:
    static constexpr UINT kListId = 6;

    /// Fills the list from the open presentation; nothing without one.
    virtual void LoadPresentation();
    CSlideThumbnailsCtrl& GetList() { return list_; }

    void OnPressCloseButton() override;
    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CSlideThumbnailsCtrl list_;
};

} // namespace libtamberly
