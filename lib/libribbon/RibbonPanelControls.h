/*
 * Makes controls for one panel and shares in their ownership, while the panel itself is only
 * referred to. Callers get plain pointers that don't own the control.
 */
#pragma once

#include <libribbon/IRibbonTabs.h>

#include <memory>
#include <vector>

namespace libribbon {

/// The controls made through one panel, held for the panel's life.
class CRibbonPanelControls : public IRibbonPanelControls {
public:
    explicit CRibbonPanelControls(IRibbonTabPanelEx& panel);
    CRibbonPanelControls(const CRibbonPanelControls&) = delete;
    CRibbonPanelControls& operator=(const CRibbonPanelControls&) = delete;

    // Here and in the methods below, the result is null when the control could not be attached to
    // the panel.
    IRibbonButtonsGroup* AddButtonsGroup(const std::wstring& id) override;
    IRibbonButton* AddButton(const std::wstring& id) override;
    IRibbonEditBox* AddEditBox(const std::wstring& id) override;
    IRibbonCheckBox* AddCheckBox(const std::wstring& id) override;
    IRibbonLabel* AddLabel(bool multiLine) override;
    IRibbonComboBox* AddComboBox(const std::wstring& id, const std::wstring& label, bool hasEditBox,
                                 int width) override;
    IRibbonComboBox* AddFontComboBox(const std::wstring& id) override;
    IRibbonGallery* AddGallery(const std::wstring& id) override;
    IRibbonColorPicker* AddColorPicker(const std::wstring& id) override;
    IRibbonHyperLink* AddHyperLink(const std::wstring& id) override;
    IRibbonSlider* AddSlider(const std::wstring& id) override;
    IRibbonSeparator* AddSeparator(bool horizontal) override;
    IRibbonControl* GetControl(unsigned index) const override;
    unsigned GetCount() const override;
    // One id can stand for several controls, because labels share a fixed id and so do separators.
    void RemoveControls(const std::wstring& id) override;

private:
    /// Keeps the control when it attached to the panel; null otherwise.
    template <class Control>
    Control* Attach(std::shared_ptr<Control> control);

    // CRibbonTabPanel holds this object as a member declared before its own panel_, so that
    // pointer is not set yet while this constructor runs.
    IRibbonTabPanelEx& panel_;
    std::vector<std::shared_ptr<IRibbonControl>> controls_;
};

} // namespace libribbon
