#pragma once

// A docking pane that stands where a pane that is not built yet goes (the
// slide thumbnails, the playback controls): it fills itself and names the pane.

#include <mfc/dockable_pane.h>

#include <string>

namespace libtamberly {

class CPlaceholderPane : public CDockablePane {
public:
    explicit CPlaceholderPane(std::wstring label) : label_(std::move(label)) {}

    /// The pane's contents follow the presentation; nothing here yet.
    void Reload() {}
    const std::wstring& GetLabel() const { return label_; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    std::wstring label_;
};

} // namespace libtamberly
