/*
 * Creates the controls of one ribbon panel and keeps them in the order they were added. Each Add
 * method builds a wrapper with the panel's ribbon and passes it to Attach, which links it to the
 * panel and stores it. Callers get raw pointers, while controls_ shares ownership of the wrappers.
 */
#include <libribbon/RibbonPanelControls.h>

#include <libribbon/RibbonButton.h>
#include <libribbon/RibbonButtonsGroup.h>
#include <libribbon/RibbonCheckBox.h>
#include <libribbon/RibbonColorPicker.h>
#include <libribbon/RibbonComboBox.h>
#include <libribbon/RibbonEditBox.h>
#include <libribbon/RibbonFontComboBox.h>
#include <libribbon/RibbonGallery.h>
#include <libribbon/RibbonHyperLink.h>
#include <libribbon/RibbonLabel.h>
#include <libribbon/RibbonSeparator.h>
#include <libribbon/RibbonSlider.h>

#include <algorithm>

namespace libribbon {

// Keeps only the reference, so the panel may pass itself in while it is still being constructed.
CRibbonPanelControls::CRibbonPanelControls(IRibbonTabPanelEx& panel) : panel_(panel) {}

template <class Control>
Control* CRibbonPanelControls::Attach(std::shared_ptr<Control> control)
{
    // Attaching comes before storing, so a control the panel refuses never enters controls_. The
    // caller then gets null, and the wrapper dies with the last shared pointer to it.
    if (!control->AttachToPanel(&panel_))
        return nullptr;
    controls_.push_back(control);
    return control.get();
}

IRibbonButtonsGroup* CRibbonPanelControls::AddButtonsGroup(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonButtonsGroup>(*panel_.GetRibbon(), id));
}

IRibbonButton* CRibbonPanelControls::AddButton(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonButton>(*panel_.GetRibbon(), id));
}

IRibbonEditBox* CRibbonPanelControls::AddEditBox(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonEditBox>(*panel_.GetRibbon(), id));
}

IRibbonCheckBox* CRibbonPanelControls::AddCheckBox(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonCheckBox>(*panel_.GetRibbon(), id));
}

IRibbonLabel* CRibbonPanelControls::AddLabel(bool multiLine)
{
    return Attach(std::make_shared<CRibbonLabel>(*panel_.GetRibbon(), multiLine));
}

IRibbonComboBox* CRibbonPanelControls::AddComboBox(const std::wstring& id, const std::wstring& label, bool hasEditBox,
                                                   int width)
{
    return Attach(std::make_shared<CRibbonComboBox>(*panel_.GetRibbon(), id, hasEditBox, width, label));
}

IRibbonComboBox* CRibbonPanelControls::AddFontComboBox(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonFontComboBox>(*panel_.GetRibbon(), id));
}

IRibbonGallery* CRibbonPanelControls::AddGallery(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonGallery>(*panel_.GetRibbon(), id));
}

IRibbonColorPicker* CRibbonPanelControls::AddColorPicker(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonColorPicker>(*panel_.GetRibbon(), id));
}

IRibbonHyperLink* CRibbonPanelControls::AddHyperLink(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonHyperLink>(*panel_.GetRibbon(), id));
}

IRibbonSlider* CRibbonPanelControls::AddSlider(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonSlider>(*panel_.GetRibbon(), id));
}

IRibbonSeparator* CRibbonPanelControls::AddSeparator(bool horizontal)
{
    return Attach(std::make_shared<CRibbonSeparator>(*panel_.GetRibbon(), horizontal, false));
}

IRibbonControl* CRibbonPanelControls::GetControl(unsigned index) const
{
    // An index at or past the count gives null. Indexes shift down when an earlier control is
    // removed.
    return index < controls_.size() ? controls_[index].get() : nullptr;
}

unsigned CRibbonPanelControls::GetCount() const
{
    return static_cast<unsigned>(controls_.size());
}

void CRibbonPanelControls::RemoveControls(const std::wstring& id)
{
    // Detaches each match while its wrapper is still alive, because the erase below may destroy
    // it. Ids are not required to be unique here: with controls a, b, a, removing a takes the
    // first and third, and b moves from index 1 to 0. An unknown id changes nothing.
    for (const auto& control : controls_)
        if (control->GetId() == id)
            control->DetachFromPanel(&panel_);
    // remove_if moves the kept controls forward in their old order, and erase cuts off the rest.
    // Pointers returned earlier for the removed controls must not be used unless something else
    // shares ownership.
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                   [&id](const auto& control) { return control->GetId() == id; }),
                    controls_.end());
}

} // namespace libribbon
