/*
 * Wraps an MFC panel created inside a category and passes elements between it and the controls
 * collection.
 */
#include <libribbon/RibbonTabPanel.h>

#include <libribbon/IRibbon.h>
#include <libribbon/MFCRibbonCategoryEx.h>
#include <libribbon/MFCRibbonPanelEx.h>

namespace libribbon {

// The cast leaves panel_ null if no panel of the expected class came back. The other methods use
// panel_ unchecked, so CRibbonTab::AddPanel asks IsMade first.
CRibbonTabPanel::CRibbonTabPanel(IRibbonEx& ribbon, CMFCRibbonCategoryEx& category, const std::wstring& name,
                                 int insertAt)
    : ribbon_(ribbon), controls_(*this), panel_(dynamic_cast<CMFCRibbonPanelEx*>(category.AddPanelAt(
                                             insertAt, name.c_str(), nullptr, RUNTIME_CLASS(CMFCRibbonPanelEx))))
{
}

std::wstring CRibbonTabPanel::GetName() const
{
    return panel_->GetName().GetString();
}

void CRibbonTabPanel::SetName(const std::wstring& name)
{
    panel_->SetName(name.c_str());
}

void CRibbonTabPanel::SetCenterColumnVert(BOOL center)
{
    panel_->SetCenterColumnVert(center);
}

void CRibbonTabPanel::SetJustifyColumns(BOOL justify)
{
    panel_->SetJustifyColumns(justify);
}

bool CRibbonTabPanel::AddMfcElement(CMFCRibbonBaseElement* element)
{
    panel_->Add(element);
    return true;
}

bool CRibbonTabPanel::RemoveMfcElement(CMFCRibbonBaseElement* element)
{
    // FALSE tells MFC not to delete the element, which lives on after leaving the panel.
    return panel_->Remove(panel_->GetIndex(element), FALSE) != FALSE;
}

} // namespace libribbon
