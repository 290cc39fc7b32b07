#pragma once

// A combo box of a panel: a label, a field (an edit window, or the selected
// text drawn by the element) and a drop-down list of texts, each with a data
// value. The list is a state of the element: it opens on a click, reports the
// item under the pointer through NotifyHighlightListItem, and a pick selects
// the item and sends the command at once.

#include <mfc/ribbon_edit.h>

#include <list>

class CMFCRibbonComboBox : public CMFCRibbonEdit {
    DECLARE_DYNCREATE(CMFCRibbonComboBox)
public:
    static constexpr int kDropButtonWidth = 14;

    CMFCRibbonComboBox();
    CMFCRibbonComboBox(UINT id, BOOL hasEditBox = TRUE, int width = -1, LPCWSTR label = nullptr, int imageIndex = -1);
    ~CMFCRibbonComboBox() override;

    /// The new item's index.
    INT_PTR AddItem(LPCWSTR text, DWORD_PTR data = 0);
    int GetCount() const { return static_cast<int>(m_lstItems.size()); }
    /// Null out of range.
    LPCWSTR GetItem(int index) const;
    DWORD_PTR GetItemData(int index) const;
    /// FALSE out of range; a selection after the item moves up with it.
    BOOL DeleteItem(int index);
    /// The item's text becomes the edit text; FALSE out of range.
    BOOL SelectItem(int index);
    int GetCurSel() const { return m_iSelIndex; }
    /// Items, data values, the edit text and the selection go.
    void RemoveAllItems();
    /// Lets derived elements free what their data values point to.
    virtual void ClearData() {}
    void EnableDropDownListResize(BOOL enable = TRUE) { m_bResizeDropDownList = enable; }
    BOOL IsDropDownListResizable() const { return m_bResizeDropDownList; }

    BOOL IsPopupShown() const { return m_bPopupShown; }
    virtual void OnShowPopupMenu();
    /// The pointer is over item `index` of the open list (-1 for none).
    virtual void NotifyHighlightListItem(int) {}
    /// The user picked item `index` of the open list.
    void PickItem(int index);
    /// Escape or a click outside: the list closes without a pick.
    void DismissPopup() { m_bPopupShown = FALSE; }
    /// Draws item `index` as the open list shows it.
    virtual void OnDrawDropListItem(CDC* dc, int index, CRect rect, BOOL highlighted);

    /// Copies the items with their data values, the selection and the edit text.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnClick(CPoint point) override;

protected:
    std::list<CString> m_lstItems;
    std::list<DWORD_PTR> m_lstItemData;
    int m_iSelIndex = -1;
    BOOL m_bResizeDropDownList = TRUE;
    BOOL m_bPopupShown = FALSE;
};
