/*
 * Wraps an MFC ribbon button and fills its drop-down menu. Each sub-item is built as a wrapper
 * whose MFC element goes into this button's element, while the wrapper itself goes to
 * KeepSubControl. The returned pointer refers to that kept wrapper.
 */
#include <libribbon/RibbonButton.h>

#include <libribbon/RibbonLabel.h>

#include <memory>

namespace libribbon {

CRibbonButton::CRibbonButton(IRibbonEx& ribbon, const std::wstring& id, bool released)
    : IRibbonButtonImpl<IRibbonButtonEx, CMFCRibbonButtonEx>(ribbon, id, id, released)
{
}

CRibbonButton::~CRibbonButton() = default;

bool CRibbonButton::IsChecked() const
{
    // Only the value 1 counts as checked; a different value reads as unchecked.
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
    // Taken before the move below, because sub is null afterwards.
    CMFCRibbonButtonEx* element = sub->GetMfcButton();
    element->SetGroupMode(GetMfcButton()->GetGroupMode());
    IRibbonButton* added = KeepSubControl(std::move(sub));
    GetMfcButton()->AddSubItem(element, SubItemIndex(index));
    return added;
}

IRibbonLabel* CRibbonButton::AddSubLabel(const std::wstring& text, bool multiLine, int index)
{
    auto label = std::make_unique<CRibbonLabel>(GetRibbon(), multiLine);
    label->SetText(text);
    CMFCRibbonBaseElement* element = label->GetMfcElement();
    const int at = SubItemIndex(index);
    // The label was built unreleased, so its wrapper must give up the element before this button
    // takes it. AddSubButton passes true for released and needs no such step.
    label->ReleaseMfcElement();
    IRibbonLabel* added = KeepSubControl(std::move(label));
    GetMfcButton()->AddSubItem(element, at);
    return added;
}

} // namespace libribbon
