#pragma once

#include <libribbon/ButtonImage.h>
#include <libribbon/MFCRibbonControlPtr.h>
#include <libribbon/RibbonControlImpl.h>

#include <stdexcept>
#include <string>

namespace libribbon {

/// What the button-like wrappers share: the element they own and its text and
/// image indexes. Kinds that support check states or drop-down items override
/// those operations; here they throw.
template <class I, class Element>
class IRibbonButtonImpl : public IRibbonControlImpl<I> {
public:
    /// A special type (0 to 8) gives the element a fixed command id, -1 the
    /// next one of the range.
    IRibbonButtonImpl(IRibbonEx& ribbon, const std::wstring& id, const std::wstring& text, bool released,
                      int specialType = -1)
        : IRibbonControlImpl<I>(ribbon, id),
          element_(new Element(ElementId(ribbon, id, specialType), text.c_str()), released)
    {
    }

    std::wstring GetText() const override { return element_->GetText(); }
    void SetText(const std::wstring& text) override { element_->SetText(text.c_str()); }
    bool SetImage(const std::wstring& path, bool large) override
    {
        return SetButtonImage(*element_.Get(), path, large);
    }
    bool SetImage(HBITMAP bitmap, bool large) override { return SetButtonImage(*element_.Get(), bitmap, large); }
    void AddToQuickAccessToolbar() override
    {
        AddToQuickAccess(*this->GetRibbon().GetMfcRibbonBar(),
                         this->GetRibbon().GetIdentifierManager()->GetId(this->GetId()));
    }
    bool IsDefaultCommand() const override { return element_->IsDefaultCommand() != FALSE; }
    void SetDefaultCommand(bool defaultCommand) override { element_->SetDefaultCommand(defaultCommand); }
    void SetCompactModeAllowed(bool allowed) override { element_->SetCompactModeAllowed(allowed); }
    void ResetImage(bool large) override { element_->SetImageIndex(-1, large); }
    void SetImageIndex(int index, bool large) override { element_->SetImageIndex(index, large); }
    bool IsChecked() const override { throw std::logic_error("must be implemented in derived class"); }
    void SetCheck(bool) override { throw std::logic_error("must be implemented in derived class"); }
    bool IsCheckable() const override { throw std::logic_error("must be implemented in derived class"); }
    void SetCheckable(bool) override { throw std::logic_error("must be implemented in derived class"); }
    IRibbonButton* AddSubButton(const std::wstring&, const std::wstring&, int) override
    {
        throw std::logic_error("not implemented");
    }

    CMFCRibbonBaseElement* GetMfcElement() override { return element_.Get(); }
    const CMFCRibbonBaseElement* GetMfcElement() const override { return element_.Get(); }
    bool AttachMfcElement(IRibbonTabPanel* panel) override
    {
        auto* own = dynamic_cast<IRibbonTabPanelEx*>(panel);
        if (!own)
            return false;
        element_.SetReleased(true);
        return own->AddMfcElement(element_.Get());
    }
    bool DetachMfcElement() override
    {
        element_.SetReleased(false);
        return true;
    }
    Element* GetMfcButton() const { return element_.Get(); }

protected:
    CMFCRibbonControlPtr<Element>& ElementHolder() { return element_; }

private:
    static unsigned ElementId(IRibbonEx& ribbon, const std::wstring& id, int specialType)
    {
        IControlsIdentifierManager* ids = ribbon.GetIdentifierManager();
        return specialType < 0 ? ids->GetOrCreateId(id) : ids->GetSpecialId(specialType, id);
    }

    CMFCRibbonControlPtr<Element> element_;
};

} // namespace libribbon
