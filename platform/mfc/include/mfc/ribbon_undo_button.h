#pragma once

// A split button with a drop-down list of action names, newest first. While
// the list is open, hovering entry i marks i + 1 actions; picking sends the
// command with that number, a click on the button part sends it with -1, and
// closing the list without a pick sends nothing.

#include <mfc/ribbon_button.h>

#include <vector>

class CMFCRibbonUndoButton : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonUndoButton)
public:
    CMFCRibbonUndoButton();
    CMFCRibbonUndoButton(UINT id, LPCWSTR text, int smallImageIndex = -1, int largeImageIndex = -1);

    void AddUndoAction(LPCWSTR text);
    void CleanUpUndoList();
    int GetActionNumber() const { return m_nActionNumber; }
    int GetActionCount() const { return static_cast<int>(m_arLabels.size()); }
    CString GetAction(int index) const;

    BOOL IsPopupShown() const { return m_bPopupShown; }
    virtual void OnShowPopupMenu();
    /// The pointer is over entry `index` of the open list (-1 for none).
    virtual void NotifyHighlightListItem(int index);
    /// The user picked the highlighted entry: the list closes and the command goes out.
    void PickHighlighted();
    /// Escape or a click outside: the list closes without a pick.
    void DismissPopup();
    /// The cancel row's text for the present action number.
    CString GetCancelRowText() const;
    /// The arrow opens the list (its window, over the model above); the
    /// button part sends the command for one action.
    void OnClick(CPoint point) override;
    BOOL HasMenu() const override { return TRUE; }

protected:
    /// The list closed; `picked` tells whether an entry was chosen.
    virtual void OnClosePopupMenu(BOOL picked);
    /// The several-actions text with its one "%d" replaced by the count ("%%" is one percent sign).
    CString FormatActions(int count) const;

    std::vector<CString> m_arLabels;
    int m_nActionNumber = -1;
    CSize m_sizeMaxText;
    CString m_strCancel = L"Cancel";
    CString m_strUndoOne = L"Undo 1 Action";
    CString m_strUndoFmt = L"Undo %d Actions";
    BOOL m_bPopupShown = FALSE;
};
