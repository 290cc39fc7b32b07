/*
 * Adapts the shared button wrapper to a button that carries a list of actions. The sub-item
 * operations are switched off, and actions go through their own methods instead.
 */
#pragma once

#include <libribbon/IRibbonUndoRedoButton.h>
#include <libribbon/MFCRibbonUndoButtonEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// The undo (special type 7) or redo (8) button; its command fires event 9.
class CRibbonUndoRedoButton : public IRibbonButtonImpl<IRibbonUndoRedoButtonEx, CMFCRibbonUndoButtonEx> {
public:
    // specialType goes to the base, which asks the identifier manager for the fixed command id
    // instead of the next one of the range.
    CRibbonUndoRedoButton(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text, bool released,
                          int specialType);

    bool IsEnabled() const override;
    void Enable(bool enable) override;
    // The base would ask the element for its count; here the answer is 0 whatever AddAction has
    // added, in line with GetSubControl, which returns null.
    int GetSubItemCount() const override { return 0; }
    IRibbonControl* GetSubControl(int) const override { return nullptr; }
    void RemoveSubControl(const std::wstring&) override {}
    void SetAlwaysShowDescription(bool show) override { GetMfcButton()->SetAlwaysShowDescription(show); }

    void AddAction(const std::wstring& label) override;
    int GetSelectedActionCount() override;
    void RemoveRecentActions(int count) override;
    void SetActionLabels(const std::wstring& one, const std::wstring& several, const std::wstring& cancel) override;
    void SetMaxMenuWidth(int pixels) override;
    void KeepRecentActions(int count) override;

    /// The quick access panel adds the element itself.
    bool AttachMfcElement(IRibbonTabPanel*) override;

    void FireCommand() override { Fire(RibbonControlEventUndoRedo); }
};

} // namespace libribbon
