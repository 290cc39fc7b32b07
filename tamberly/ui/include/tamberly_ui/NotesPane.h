#pragma once

#include <tamberly_ui/NotesCtrl.h>

#include <mfc/dockable_pane.h>

namespace libtamberly {

/// The docking pane around the notes editor; it keeps to 40 % of the main window's width.
class CNotesPane : public CDockablePane {
public:
    static constexpr UINT kNotesCtrlId = 16;
    /// The main window's relayout timer.
    static constexpr UINT_PTR kRelayoutTimer = 8;

    void Refresh() { notes_.Refresh(); }
    CNotesCtrl& GetNotesCtrl() { return notes_; }

    /// Hidden by its close button: the notes option goes off.
    void OnPressCloseButton() override;
    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CNotesCtrl notes_;
};

} // namespace libtamberly
