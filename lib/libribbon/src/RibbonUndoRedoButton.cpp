#include <libribbon/RibbonUndoRedoButton.h>

#include <stdexcept>

namespace libribbon {

CRibbonUndoRedoButton::CRibbonUndoRedoButton(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text,
                                             bool released, int specialType)
    : IRibbonControlImpl<IRibbonUndoRedoButtonEx>(ribbon, id),
      element_(new CMFCRibbonUndoButtonEx(ribbon.GetIdentifierManager()->GetSpecialId(specialType, id), text.c_str()),
               released)
{
}

bool CRibbonUndoRedoButton::IsEnabled() const
{
    return !element_->IsDisabled();
}

void CRibbonUndoRedoButton::Enable(bool enable)
{
    element_->SetDisabledState(!enable);
    GetRibbon().RecalcLayout();
}

std::wstring CRibbonUndoRedoButton::GetText() const
{
    return element_->GetText();
}

void CRibbonUndoRedoButton::SetText(const std::wstring& text)
{
    element_->SetText(text.c_str());
}

void CRibbonUndoRedoButton::ResetImage(bool large)
{
    element_->SetImageIndex(-1, large);
}

void CRibbonUndoRedoButton::SetImageIndex(int index, bool large)
{
    element_->SetImageIndex(index, large);
}

bool CRibbonUndoRedoButton::IsChecked() const
{
    throw std::logic_error("must be implemented in derived class");
}

void CRibbonUndoRedoButton::SetCheck(bool)
{
    throw std::logic_error("must be implemented in derived class");
}

bool CRibbonUndoRedoButton::IsCheckable() const
{
    throw std::logic_error("must be implemented in derived class");
}

void CRibbonUndoRedoButton::SetCheckable(bool)
{
    throw std::logic_error("must be implemented in derived class");
}

IRibbonButton* CRibbonUndoRedoButton::AddSubButton(const std::wstring&, const std::wstring&, int)
{
    throw std::logic_error("not implemented");
}

void CRibbonUndoRedoButton::AddAction(const std::wstring& label)
{
    element_->AddUndoAction(label.c_str());
    GetRibbon().RecalcLayout();
}

int CRibbonUndoRedoButton::GetSelectedActionCount()
{
    return element_->TakeSelectedActionCount();
}

void CRibbonUndoRedoButton::RemoveRecentActions(int count)
{
    element_->RemoveRecentActions(count);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::SetActionLabels(const std::wstring& one, const std::wstring& several,
                                            const std::wstring& cancel)
{
    element_->SetActionLabels(one, several, cancel);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::SetMaxMenuWidth(int pixels)
{
    element_->SetMaxMenuWidth(pixels);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::KeepRecentActions(int count)
{
    element_->KeepRecentActions(count);
    GetRibbon().RecalcLayout();
}

bool CRibbonUndoRedoButton::AttachMfcElement(IRibbonTabPanel*)
{
    element_.SetReleased(true);
    return true;
}

bool CRibbonUndoRedoButton::DetachMfcElement()
{
    element_.SetReleased(false);
    return true;
}

} // namespace libribbon
