#pragma once

#include <libribbon/ButtonImage.h>
#include <libribbon/RibbonElementControlImpl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace libribbon {

/// What the button-like wrappers share: the element they own, its text and
/// image indexes, and the wrappers of the drop-down items they made. Kinds
/// that support check states or drop-down items override those operations;
/// here they throw.
template <class I, class Element>
class IRibbonButtonImpl : public IRibbonElementControlImpl<I, Element> {
public:
    /// A special type (0 to 8) gives the element a fixed command id, -1 the
    /// next one of the range.
    IRibbonButtonImpl(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text, bool released,
                      int specialType = -1)
        : IRibbonElementControlImpl<I, Element>(
              ribbon, id, released, [&] { return new Element(ElementId(ribbon, id, specialType), text.c_str()); })
    {
    }
    /// For kinds whose element is made otherwise.
    template <class Make>
    IRibbonButtonImpl(IRibbonEx& ribbon, const std::wstring& id, bool released, Make make)
        : IRibbonElementControlImpl<I, Element>(ribbon, id, released, make)
    {
    }

    std::wstring GetText() const override { return GetMfcButton()->GetText(); }
    void SetText(const std::wstring& text) override { GetMfcButton()->SetText(text.c_str()); }
    bool SetImage(const std::wstring& path, bool large) override
    {
        return SetButtonImage(*GetMfcButton(), path, large);
    }
    bool SetImage(HBITMAP bitmap, bool large) override { return SetButtonImage(*GetMfcButton(), bitmap, large); }
    void AddToQuickAccessToolbar() override
    {
        AddToQuickAccess(*this->GetRibbon().GetMfcRibbonBar(),
                         this->GetRibbon().GetIdentifierManager()->GetId(this->GetId()));
    }
    bool IsDefaultCommand() const override { return GetMfcButton()->IsDefaultCommand() != FALSE; }
    void SetDefaultCommand(bool defaultCommand) override { GetMfcButton()->SetDefaultCommand(defaultCommand); }
    void SetCompactModeAllowed(bool allowed) override { GetMfcButton()->SetCompactModeAllowed(allowed); }
    void ResetImage(bool large) override { GetMfcButton()->SetImageIndex(-1, large); }
    void SetImageIndex(int index, bool large) override { GetMfcButton()->SetImageIndex(index, large); }
    bool IsChecked() const override { throw std::logic_error("must be implemented in derived class"); }
    void SetCheck(bool) override { throw std::logic_error("must be implemented in derived class"); }
    bool IsCheckable() const override { throw std::logic_error("must be implemented in derived class"); }
    void SetCheckable(bool) override { throw std::logic_error("must be implemented in derived class"); }
    IRibbonButton* AddSubButton(const std::wstring&, const std::wstring&, int) override
    {
        throw std::logic_error("not implemented");
    }
    IRibbonLabel* AddSubLabel(const std::wstring&, bool, int) override { throw std::logic_error("not implemented"); }
    int GetSubItemCount() const override { return GetMfcButton()->GetSubItemCount(); }
    IRibbonControl* GetSubControl(int index) const override
    {
        return index >= 0 && index < static_cast<int>(subControls_.size())
                   ? subControls_[static_cast<size_t>(index)].get()
                   : nullptr;
    }
    /// The items stay in the element's drop-down list; only their wrappers go.
    void RemoveSubControl(const std::wstring& id) override
    {
        subControls_.erase(std::remove_if(subControls_.begin(), subControls_.end(),
                                          [&id](const auto& control) { return control->GetId() == id; }),
                           subControls_.end());
    }

    virtual Element* GetMfcButton() const { return this->GetElement(); }

protected:
    /// Keeps the wrapper of a drop-down item this control made.
    template <class Control>
    Control* KeepSubControl(std::unique_ptr<Control> control)
    {
        Control* kept = control.get();
        subControls_.push_back(std::move(control));
        return kept;
    }
    /// An index of the element's drop-down list, or -1 (append) out of range.
    int SubItemIndex(int index) const { return index >= 0 && index < GetMfcButton()->GetSubItemCount() ? index : -1; }

private:
    static unsigned ElementId(IRibbonEx& ribbon, const std::wstring& id, int specialType)
    {
        IControlsIdentifierManager* ids = ribbon.GetIdentifierManager();
        return specialType < 0 ? ids->GetOrCreateId(id) : ids->GetSpecialId(specialType, id);
    }

    std::vector<std::unique_ptr<IRibbonControl>> subControls_;
};

} // namespace libribbon
