#include <libribbon/RibbonPanelControls.h>

#include <libribbon/RibbonButton.h>

#include <algorithm>

namespace libribbon {

CRibbonPanelControls::CRibbonPanelControls(IRibbonTabPanelEx& panel) : panel_(panel) {}

template <class Control>
Control* CRibbonPanelControls::Attach(std::shared_ptr<Control> control)
{
    if (!control->AttachToPanel(&panel_))
        return nullptr;
    controls_.push_back(control);
    return control.get();
}

IRibbonButton* CRibbonPanelControls::AddButton(const std::wstring& id)
{
    return Attach(std::make_shared<CRibbonButton>(*panel_.GetRibbon(), id));
}

IRibbonControl* CRibbonPanelControls::GetControl(unsigned index) const
{
    return index < controls_.size() ? controls_[index].get() : nullptr;
}

unsigned CRibbonPanelControls::GetCount() const
{
    return static_cast<unsigned>(controls_.size());
}

void CRibbonPanelControls::RemoveControls(const std::wstring& id)
{
    for (const auto& control : controls_)
        if (control->GetId() == id)
            control->DetachFromPanel(&panel_);
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                   [&id](const auto& control) { return control->GetId() == id; }),
                    controls_.end());
}

} // namespace libribbon
