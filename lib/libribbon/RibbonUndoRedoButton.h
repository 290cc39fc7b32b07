#pragma once

#include <libribbon/IRibbonUndoRedoButton.h>
#include <libribbon/MFCRibbonControlPtr.h>
#include <libribbon/MFCRibbonUndoButtonEx.h>
#include <libribbon/RibbonControlImpl.h>

namespace libribbon {

/// The undo (special type 7) or redo (8) button; its command fires event 9.
class CRibbonUndoRedoButton : public IRibbonControlImpl<IRibbonUndoRedoButtonEx> {
public:
    CRibbonUndoRedoButton(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text, bool released,
                          int specialType);

    bool IsEnabled() const override;
    void Enable(bool enable) override;
    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    void ResetImage(bool large) override;
    void SetImageIndex(int index, bool large) override;
    bool IsChecked() const override;
    void SetCheck(bool check) override;
    bool IsCheckable() const override;
    void SetCheckable(bool checkable) override;
    IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) override;
    int GetSubItemCount() const override { return 0; }
    IRibbonControl* GetSubControl(int) const override { return nullptr; }
    void RemoveSubControl(const std::wstring&) override {}

    void AddAction(const std::wstring& label) override;
    int GetSelectedActionCount() override;
    void RemoveRecentActions(int count) override;
    void SetActionLabels(const std::wstring& one, const std::wstring& several, const std::wstring& cancel) override;
    void SetMaxMenuWidth(int pixels) override;
    void KeepRecentActions(int count) override;

    CMFCRibbonBaseElement* GetMfcElement() override { return element_.Get(); }
    const CMFCRibbonBaseElement* GetMfcElement() const override { return element_.Get(); }
    /// The quick access panel adds the element itself.
    bool AttachMfcElement(IRibbonTabPanel*) override;
    bool DetachMfcElement() override;
    CMFCRibbonUndoButtonEx* GetMfcButton() const { return element_.Get(); }

    void FireCommand() override { Fire(RibbonControlEventUndoRedo); }

private:
    CMFCRibbonControlPtr<CMFCRibbonUndoButtonEx> element_;
};

} // namespace libribbon
