/*
 * Adds a disabled text colour and tooltip copying to the ribbon combo box. Both overrides finish
 * in the base class, which does the actual drawing and copying.
 */
#include <libribbon/MFCRibbonComboBoxEx.h>

#include <mfc/visual_manager.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonComboBoxEx, CMFCRibbonComboBox)

CMFCRibbonComboBoxEx::CMFCRibbonComboBoxEx() = default;

CMFCRibbonComboBoxEx::CMFCRibbonComboBoxEx(UINT id, BOOL hasEditBox, int width, LPCWSTR label, int imageIndex)
    : CMFCRibbonComboBoxImpl<CMFCRibbonComboBox>(id, hasEditBox, width, label, imageIndex)
{
}

void CMFCRibbonComboBoxEx::DrawRibbonText(CDC* dc, const CString& text, CRect rect, UINT format, COLORREF colour)
{
    // CLR_INVALID means the caller chose no colour, so an explicit colour is kept even when the
    // element is disabled.
    if (m_bIsDisabled && colour == CLR_INVALID)
        colour = CMFCVisualManager::GetInstance()->GetToolbarDisabledTextColor();
    CMFCRibbonComboBox::DrawRibbonText(dc, text, rect, format, colour);
}

void CMFCRibbonComboBoxEx::CopyFrom(const CMFCRibbonBaseElement& source)
{
    const auto* combo = dynamic_cast<const CMFCRibbonComboBoxEx*>(&source);
    if (combo)
        CopyTooltipFrom(*combo);
    CMFCRibbonComboBox::CopyFrom(source);
    // Set after the base copy, so the source's flag is the one that remains.
    if (combo)
        m_bIsDisabled = combo->m_bIsDisabled;
}

} // namespace libribbon
