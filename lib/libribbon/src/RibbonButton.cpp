#include <libribbon/RibbonButton.h>

#include <algorithm>

namespace libribbon {

CRibbonButton::CRibbonButton(IRibbonEx& ribbon, const std::wstring& id, bool released)
    : IRibbonControlImpl<IRibbonButtonEx>(ribbon, id),
      element_(new CMFCRibbonButtonEx(CommandId(), id.c_str(), -1, -1), released)
{
}

CRibbonButton::~CRibbonButton() = default;

std::wstring CRibbonButton::GetText() const
{
    return element_->GetText();
}

void CRibbonButton::SetText(const std::wstring& text)
{
    element_->SetText(text.c_str());
}

void CRibbonButton::ResetImage(bool large)
{
    element_->SetImageIndex(-1, large);
}

void CRibbonButton::SetImageIndex(int index, bool large)
{
    element_->SetImageIndex(index, large);
}

bool CRibbonButton::IsChecked() const
{
    return element_->GetChecked() == 1;
}

void CRibbonButton::SetCheck(bool check)
{
    element_->OnCheck(check);
}

bool CRibbonButton::IsCheckable() const
{
    return element_->GetCheckable() == 1;
}

void CRibbonButton::SetCheckable(bool checkable)
{
    element_->SetCheckable(checkable);
}

IRibbonButton* CRibbonButton::AddSubButton(const std::wstring& id, const std::wstring& text, int index)
{
    auto sub = std::make_unique<CRibbonButton>(GetRibbon(), id, true);
    sub->SetText(text);
    CMFCRibbonButtonEx* element = sub->GetMfcButton();
    subControls_.push_back(std::move(sub));
    element_->AddSubItem(element, index >= 0 && index < element_->GetSubItemCount() ? index : -1);
    return subControls_.back().get();
}

int CRibbonButton::GetSubItemCount() const
{
    return element_->GetSubItemCount();
}

IRibbonControl* CRibbonButton::GetSubControl(int index) const
{
    return index >= 0 && index < static_cast<int>(subControls_.size()) ? subControls_[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

void CRibbonButton::RemoveSubControl(const std::wstring& id)
{
    subControls_.erase(std::remove_if(subControls_.begin(), subControls_.end(),
                                      [&id](const auto& control) { return control->GetId() == id; }),
                       subControls_.end());
}

bool CRibbonButton::AttachMfcElement(IRibbonTabPanel* panel)
{
    auto* own = dynamic_cast<IRibbonTabPanelEx*>(panel);
    if (!own)
        return false;
    element_.SetReleased(true);
    return own->AddMfcElement(element_.Get());
}

bool CRibbonButton::DetachMfcElement()
{
    element_.SetReleased(false);
    return true;
}

} // namespace libribbon
