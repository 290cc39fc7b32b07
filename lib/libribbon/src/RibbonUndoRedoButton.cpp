/*
 * Wraps the MFC undo or redo button and its list of actions. Changes go to the MFC button and are
 * followed by a ribbon layout pass; the two queries skip that pass.
 */
#include <libribbon/RibbonUndoRedoButton.h>

namespace libribbon {

CRibbonUndoRedoButton::CRibbonUndoRedoButton(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text,
                                             bool released, int specialType)
    : IRibbonButtonImpl<IRibbonUndoRedoButtonEx, CMFCRibbonUndoButtonEx>(ribbon, id, text, released, specialType)
{
}

bool CRibbonUndoRedoButton::IsEnabled() const
{
    return !GetMfcButton()->IsDisabled();
}

void CRibbonUndoRedoButton::Enable(bool enable)
{
    // MFC stores the opposite sense: Enable(true) sets the disabled state to false.
    GetMfcButton()->SetDisabledState(!enable);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::AddAction(const std::wstring& label)
{
    GetMfcButton()->AddUndoAction(label.c_str());
    GetRibbon().RecalcLayout();
}

int CRibbonUndoRedoButton::GetSelectedActionCount()
{
    return GetMfcButton()->TakeSelectedActionCount();
}

void CRibbonUndoRedoButton::RemoveRecentActions(int count)
{
    GetMfcButton()->RemoveRecentActions(count);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::SetActionLabels(const std::wstring& one, const std::wstring& several,
                                            const std::wstring& cancel)
{
    GetMfcButton()->SetActionLabels(one, several, cancel);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::SetMaxMenuWidth(int pixels)
{
    GetMfcButton()->SetMaxMenuWidth(pixels);
    GetRibbon().RecalcLayout();
}

void CRibbonUndoRedoButton::KeepRecentActions(int count)
{
    GetMfcButton()->KeepRecentActions(count);
    GetRibbon().RecalcLayout();
}

bool CRibbonUndoRedoButton::AttachMfcElement(IRibbonTabPanel*)
{
    // The panel argument is ignored: the element is only marked as released and success is
    // reported. CRibbonQuickAccessPanel adds the element to its MFC panel itself.
    ElementHolder().SetReleased(true);
    return true;
}

} // namespace libribbon
