/*
 * Groups several buttons under one MFC group element. The wrappers live in buttons_, in the order
 * they were added, while the group element owns their MFC elements.
 */
#include <libribbon/RibbonButtonsGroup.h>

#include <libribbon/RibbonButton.h>

#include <stdexcept>

namespace libribbon {

CRibbonButtonsGroup::CRibbonButtonsGroup(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonElementControlImpl(ribbon, id, false, [] { return new CMFCRibbonButtonsGroupEx(); })
{
}

CRibbonButtonsGroup::~CRibbonButtonsGroup() = default;

IRibbonButton* CRibbonButtonsGroup::GetButton(unsigned index) const
{
    // An index past the end gives null: with two buttons, 0 and 1 are valid and 2 returns null.
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

IRibbonButton* CRibbonButtonsGroup::AddButton(const std::wstring& id)
{
    auto button = std::make_unique<CRibbonButton>(GetRibbon(), id, false);
    CMFCRibbonButtonEx* element = button->GetMfcButton();
    GetElement()->AddButton(element);
    // The group element owns the button's element from now on.
    button->ReleaseElement();
    // Set after the hand-over through the raw pointer taken earlier, since the wrapper no longer
    // owns the element.
    element->SetGroupMode(1);
    buttons_.push_back(std::move(button));
    return buttons_.back().get();
}

unsigned CRibbonButtonsGroup::GetCount() const
{
    return static_cast<unsigned>(buttons_.size());
}

void CRibbonButtonsGroup::DisableMfcControl(bool disable)
{
    // Reaches the buttons present at the time of the call.
    for (const auto& button : buttons_)
        button->Enable(!disable);
    disabled_ = disable;
}

void CRibbonButtonsGroup::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon
