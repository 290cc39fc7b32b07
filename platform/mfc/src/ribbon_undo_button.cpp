/*
 * Keeps the list of undo actions for a split button and the number of them the user chose. OnClick
 * opens the popup from the menu area; while it is open, NotifyHighlightListItem updates the
 * number, and either PickHighlighted sends the command or DismissPopup ends without one.
 * m_bPopupShown lets only one of the two take effect.
 */
#include <mfc/ribbon_undo_button.h>

#include <mfc/ribbon_bar.h>

#include <string>

IMPLEMENT_DYNCREATE(CMFCRibbonUndoButton, CMFCRibbonButton)

CMFCRibbonUndoButton::CMFCRibbonUndoButton() = default;

CMFCRibbonUndoButton::CMFCRibbonUndoButton(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex)
    : CMFCRibbonButton(id, text, smallImageIndex, largeImageIndex)
{
}

void CMFCRibbonUndoButton::AddUndoAction(LPCWSTR text)
{
    // New actions go to the front, so index 0 is the one added last.
    m_arLabels.insert(m_arLabels.begin(), CString(text));
    m_sizeMaxText = CSize();
}

void CMFCRibbonUndoButton::CleanUpUndoList()
{
    m_arLabels.clear();
    m_sizeMaxText = CSize();
}

CString CMFCRibbonUndoButton::GetAction(int index) const
{
    return index >= 0 && index < GetActionCount() ? m_arLabels[static_cast<size_t>(index)] : CString();
}

void CMFCRibbonUndoButton::OnShowPopupMenu()
{
    m_nActionNumber = -1;
    m_bPopupShown = TRUE;
}

void CMFCRibbonUndoButton::NotifyHighlightListItem(int index)
{
    // Turns a row index into a count of actions: row 2 means 3 actions. An index outside the list
    // gives 0.
    if (m_bPopupShown)
        m_nActionNumber = index < 0 || index >= GetActionCount() ? 0 : index + 1;
}

void CMFCRibbonUndoButton::PickHighlighted()
{
    if (!m_bPopupShown)
        return;
    // Cleared before the command goes out, so a later dismissal does nothing.
    m_bPopupShown = FALSE;
    OnClosePopupMenu(TRUE);
    NotifyCommand();
}

void CMFCRibbonUndoButton::DismissPopup()
{
    if (!m_bPopupShown)
        return;
    m_bPopupShown = FALSE;
    OnClosePopupMenu(FALSE);
}

void CMFCRibbonUndoButton::OnClosePopupMenu(BOOL) {}

CString CMFCRibbonUndoButton::FormatActions(int count) const
{
    const std::wstring format = m_strUndoFmt.GetString();
    std::wstring text;
    bool counted = false;
    // Expanded by hand, so the text never serves as a real format string. Only the first %d is
    // replaced and %% becomes %: with count 3, "Undo %d of %d%%" gives "Undo 3 of %d%".
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size() && format[i + 1] == L'%') {
            text += L'%';
            ++i;
        } else if (!counted && format[i] == L'%' && i + 1 < format.size() && format[i + 1] == L'd') {
            text += std::to_wstring(count);
            counted = true;
            ++i;
        } else {
            text += format[i];
        }
    }
    return CString(text.c_str());
}

CString CMFCRibbonUndoButton::GetCancelRowText() const
{
    if (m_nActionNumber <= 0)
        return m_strCancel;
    return m_nActionNumber == 1 ? m_strUndoOne : FormatActions(m_nActionNumber);
}

void CMFCRibbonUndoButton::OnClick(CPoint point)
{
    if (IsMenuAreaHit(point)) {
        auto* bar = dynamic_cast<CMFCRibbonBar*>(m_pParentWnd);
        if (bar && !m_bIsDisabled) {
            OnShowPopupMenu();
            // If the bar shows no menu, the popup state set just above is taken back.
            if (!bar->ShowElementMenu(this))
                DismissPopup();
        }
        return;
    }
    m_nActionNumber = -1;
    CMFCRibbonBaseElement::OnClick(point);
}
