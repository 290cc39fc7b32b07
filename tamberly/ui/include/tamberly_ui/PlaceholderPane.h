#pragma once

// A docking pane that stands where a pane that is not built yet goes (the
// slide thumbnails, the playback controls): a placeholder window fills it.

#include <tamberly_ui/PlaceholderWnd.h>

#include <mfc/dockable_pane.h>

#include <string>

namespace libtamberly {

class CPlaceholderPane : public CDockablePane {
public:
    explicit CPlaceholderPane(std::wstring label) : contents_(std::move(label), RGB(245, 246, 248)) {}

    /// The pane's contents follow the presentation; nothing here yet.
    void Reload() {}
    const std::wstring& GetLabel() const { return contents_.GetLabel(); }

    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CPlaceholderWnd contents_;
};

} // namespace libtamberly
