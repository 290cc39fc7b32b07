#pragma once

#include <mfc/ribbon_cmd_ui.h>
#include <mfc/ribbon_combo_box.h>

#include <win32/window.h>

#include <iterator>
#include <string>

namespace libribbon {

/// What the combo box and the font combo box elements share over the class
/// library's combo box Base: live preview of the item under the pointer (the
/// command is sent at once with the highlight notification set, once per
/// change of the item), item insertion and renaming, and an enabled state that
/// only the application sets, also for the edit window.
template <class Base>
class CMFCRibbonComboBoxImpl : public Base {
public:
    using Base::Base;

    /// Inserts after the item at index (-1: the selected item), or appends
    /// when there is no such item. The selection is not moved. FALSE for -1
    /// without a selection.
    BOOL InsertItem(LPCWSTR text, int index, DWORD_PTR data)
    {
        if (index == -1)
            index = this->m_iSelIndex;
        if (index == -1)
            return FALSE;
        const bool found = index >= 0 && index < this->GetCount();
        auto item = found ? std::next(this->m_lstItems.begin(), index + 1) : this->m_lstItems.end();
        this->m_lstItems.insert(item, CString(text ? text : L""));
        const bool dataFound = found && index < static_cast<int>(this->m_lstItemData.size());
        auto value = dataFound ? std::next(this->m_lstItemData.begin(), index + 1) : this->m_lstItemData.end();
        this->m_lstItemData.insert(value, data);
        return TRUE;
    }
    /// index -1 is the selected item; nothing without such an item. The edit
    /// text is left as it is.
    void SetItemText(int index, LPCWSTR text)
    {
        if (index == -1)
            index = this->m_iSelIndex;
        if (index < 0 || index >= this->GetCount())
            return;
        *std::next(this->m_lstItems.begin(), index) = text ? text : L"";
    }
    /// The item last reported under the pointer; empty when none or gone.
    std::wstring GetHighlightedItemText() const
    {
        const LPCWSTR text = this->GetItem(highlighted_);
        return text ? text : L"";
    }
    bool IsHighlightNotification() const { return highlightNotification_ == 1; }

    void NotifyHighlightListItem(int index) override
    {
        if (index == highlighted_)
            return;
        highlightNotification_ = 1;
        highlighted_ = index;
        this->NotifyCommand(FALSE);
        highlightNotification_ = 0;
    }
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL) override
    {
        if (!cmdUI)
            return;
        cmdUI->m_pUpdated = nullptr;
        if (this->m_hWndEdit)
            ::EnableWindow(this->m_hWndEdit, !this->m_bIsDisabled);
        CMFCRibbonBaseElement::OnUpdateCmdUI(cmdUI, target, FALSE);
    }
    /// The edit window follows the element's own flag only (OnUpdateCmdUI).
    void OnEnable(BOOL) override {}

protected:
    void SetDisabledAndRedraw(bool disable)
    {
        this->m_bIsDisabled = disable;
        this->Redraw();
    }

private:
    int highlighted_ = -1;
    int highlightNotification_ = 0;
};

} // namespace libribbon
