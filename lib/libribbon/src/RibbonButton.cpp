#include <libribbon/RibbonButton.h>

#include <memory>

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
    sub->GetMfcButton()->SetGroupMode(GetMfcButton()->GetGroupMode());
    CMFCRibbonButtonEx* element = sub->GetMfcButton();
    IRibbonButton* added = KeepSubControl(std::move(sub));
    GetMfcButton()->AddSubItem(element, SubItemIndex(index));
    return added;
}

} // namespace libribbon
