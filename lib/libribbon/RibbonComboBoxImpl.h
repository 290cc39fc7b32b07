/*
 * Forwards the combo box interface to the element held by the base class, so that both combo kinds
 * share one set of operations. Count, selection, texts and highlight state are read from the
 * element on each call; the wrapper keeps no copy of them. FireCommand turns the highlight state
 * at the moment of the command into one of two events.
 */
#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonComboBox.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <string>

namespace libribbon {

/// The combo box operations of both combo kinds, on their element (a class
/// library combo box with the program's CMFCRibbonComboBoxImpl over it). The
/// command fires event 8 during live preview, otherwise 3.
template <class Element>
class CRibbonComboBoxImpl : public IRibbonElementControlImpl<IControlEx<IRibbonComboBox>, Element> {
public:
    // make is passed down to the base, which calls it once the id is registered. The false means
    // that no container has taken the element yet, so the wrapper starts as its owner.
    template <class Make>
    CRibbonComboBoxImpl(IRibbonEx& ribbon, const std::wstring& id, Make make)
        : IRibbonElementControlImpl<IControlEx<IRibbonComboBox>, Element>(ribbon, id, false, make)
    {
    }

    int GetCount() const override { return Combo()->GetCount(); }
    void AddItem(const std::wstring& text) override { Combo()->AddItem(text.c_str(), 0); }
    void RemoveAllItems() override { Combo()->RemoveAllItems(); }
    bool DeleteItem(int index) override { return Combo()->DeleteItem(index) != FALSE; }
    bool InsertItem(const std::wstring& text, int index) override
    {
        return Combo()->InsertItem(text.c_str(), index, 0) != FALSE;
    }
    int GetCurSel() const override { return Combo()->GetCurSel(); }
    bool SelectItem(int index) override { return Combo()->SelectItem(index) != FALSE; }
    bool GetItem(int index, std::wstring& text) const override
    {
        // A std::wstring must not be assigned from a null pointer, so a null item is replaced
        // first. The return value, not the text, tells whether the item exists; text is
        // overwritten either way.
        const LPCWSTR item = Combo()->GetItem(index);
        text = item ? item : L"";
        return item != nullptr;
    }
    void SetItemText(int index, const std::wstring& text) override { Combo()->SetItemText(index, text.c_str()); }
    std::wstring GetEditText() const override { return Combo()->GetEditText().GetString(); }
    void SetEditText(const std::wstring& text) override { Combo()->SetEditText(text.c_str()); }
    std::wstring GetHighlightedItemText() const override { return Combo()->GetHighlightedItemText(); }
    bool IsHighlightNotification() const override { return Combo()->IsHighlightNotification(); }
    void EnableDropDownListResize(bool enable) override { Combo()->EnableDropDownListResize(enable); }

    void FireCommand() override
    {
        // this-> is needed because Fire comes from a base that depends on the template parameter.
        this->Fire(IsHighlightNotification() ? RibbonControlEventComboBoxItemPreviewed
                                             : RibbonControlEventComboBoxItemChosen);
    }

private:
    Element* Combo() const { return this->GetElement(); }
};

} // namespace libribbon
