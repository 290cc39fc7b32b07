#include <libribbon/MFCRibbonButtonsGroupEx.h>

#include <libribbon/MFCRibbonButtonEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonButtonsGroupEx, CMFCRibbonButtonsGroup)

CMFCRibbonButtonsGroupEx::CMFCRibbonButtonsGroupEx() = default;

void CMFCRibbonButtonsGroupEx::OnDraw(CDC* dc)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* button = dynamic_cast<CMFCRibbonButtonEx*>(GetButton(i)))
            button->SetSavedText(button->GetText());
    CMFCRibbonButtonsGroup::OnDraw(dc);
}

} // namespace libribbon
