#include <libribbon/RibbonButton.h>

#include <algorithm>

namespace libribbon {

CRibbonButton::CRibbonButton(IRibbonEx& ribbon, const std::wstring& id, bool released)
    : IRibbonButtonImpl<IRibbonButtonEx, CMFCRibbonButtonEx>(ribbon, id, id, released)
{
}

CRibbonButton::~CRibbonButton() = default;

bool CRibbonButton::IsChecked() const
{
    return GetMfcButton()->GetChecked() == 1;
}

void CRibbonButton::SetCheck(bool check)
{
    GetMfcButton()->OnCheck(check);
}

bool CRibbonButton::IsCheckable() const
{
    return GetMfcButton()->GetCheckable() == 1;
}

void CRibbonButton::SetCheckable(bool checkable)
{
    GetMfcButton()->SetCheckable(checkable);
}

IRibbonButton* CRibbonButton::AddSubButton(const std::wstring& id, const std::wstring& text, int index)
{
    auto sub = std::make_unique<CRibbonButton>(GetRibbon(), id, true);
    sub->SetText(text);
    CMFCRibbonButtonEx* element = sub->GetMfcButton();
    element->SetGroupMode(GetMfcButton()->GetGroupMode());
    subControls_.push_back(std::move(sub));
    GetMfcButton()->AddSubItem(element, index >= 0 && index < GetMfcButton()->GetSubItemCount() ? index : -1);
    return subControls_.back().get();
}

int CRibbonButton::GetSubItemCount() const
{
    return GetMfcButton()->GetSubItemCount();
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

} // namespace libribbon
