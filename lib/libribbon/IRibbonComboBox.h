#pragma once

#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

/// A combo box with live preview: event 8 while an item of the open list is
/// under the pointer (GetHighlightedItemText), 3 for a choice.
class IRibbonComboBox : public IRibbonControl {
public:
    virtual int GetCount() const = 0;
    virtual void AddItem(const std::wstring& text) = 0;
    /// Items, edit text and selection go.
    virtual void RemoveAllItems() = 0;
    virtual bool DeleteItem(int index) = 0;
    /// Inserts after the item at index (-1: the selected one); appends when
    /// there is no such item; false for -1 without a selection.
    virtual bool InsertItem(const std::wstring& text, int index) = 0;
    /// -1 when none.
    virtual int GetCurSel() const = 0;
    virtual bool SelectItem(int index) = 0;
    /// An empty text and false out of range.
    virtual bool GetItem(int index, std::wstring& text) const = 0;
    /// index -1 is the selected item; the edit text stays as it is.
    virtual void SetItemText(int index, const std::wstring& text) = 0;
    virtual std::wstring GetEditText() const = 0;
    virtual void SetEditText(const std::wstring& text) = 0;
    /// Empty before any highlight or when that item is gone.
    virtual std::wstring GetHighlightedItemText() const = 0;
    virtual bool IsHighlightNotification() const = 0;
    virtual void EnableDropDownListResize(bool enable) = 0;
};

} // namespace libribbon
