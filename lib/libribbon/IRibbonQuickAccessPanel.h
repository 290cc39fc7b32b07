#pragma once

#include <libribbon/IRibbonUndoRedoButton.h>

#include <string>

namespace libribbon {

/// The small command strip beside the application button.
class IRibbonQuickAccessPanel {
public:
    /// The redo button (command 57644 for a new id).
    virtual IRibbonUndoRedoButton* AddRedoButton(const std::wstring& id, const std::wstring& text) = 0;
    /// The undo button (command 57643 for a new id).
    virtual IRibbonUndoRedoButton* AddUndoButton(const std::wstring& id, const std::wstring& text) = 0;
    virtual IRibbonButton* AddButton(const std::wstring& id) = 0;

protected:
    // The ribbon destroys the panel as its own class.
    ~IRibbonQuickAccessPanel() = default;
};

class IRibbonQuickAccessPanelEx : public IRibbonQuickAccessPanel {
protected:
    ~IRibbonQuickAccessPanelEx() = default;
};

} // namespace libribbon
