#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButton.h>

namespace libribbon {

/// The quick access panel's undo and redo buttons with their action lists.
class IRibbonUndoRedoButton : public IRibbonButton {
public:
    /// The label goes on top of the list.
    virtual void AddAction(const std::wstring& label) = 0;
    /// How many actions the user picked from this button's list: 1 unless an
    /// entry was picked since the last call.
    virtual int GetSelectedActionCount() = 0;
    /// Drops the count newest labels (nothing unless 0 < count <= labels).
    virtual void RemoveRecentActions(int count) = 0;
    /// several holds "{N}" where the count goes.
    virtual void SetActionLabels(const std::wstring& one, const std::wstring& several, const std::wstring& cancel) = 0;
    virtual void SetMaxMenuWidth(int pixels) = 0;
    /// Keeps the count newest labels (nothing unless 0 <= count < labels).
    virtual void KeepRecentActions(int count) = 0;
};

class IRibbonUndoRedoButtonEx : public IControlEx<IRibbonUndoRedoButton> {};

} // namespace libribbon
