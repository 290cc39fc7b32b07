/*
 * Gives a control wrapper its identity and the operations that need only the element behind
 * GetMfcElement. The constructor enters the wrapper in the ribbon's controls collection and the
 * destructor takes it out again. Enabling and tooltip images go through dynamic_cast to optional
 * interfaces, and an element without them is left unchanged. Derived classes supply the element
 * and the steps that attach and detach it.
 */
#pragma once

#include <libribbon/ControlsIdentifierManagerImpl.h>
#include <libribbon/EventHandlerImpl.h>
#include <libribbon/IDisableMfcControl.h>
#include <libribbon/IRibbon.h>
#include <libribbon/MFCTooltipControl.h>

#include <mfc/ribbon_base_element.h>

#include <stdexcept>
#include <string>

namespace libribbon {

/// What every control wrapper shares: the ribbon that made it, its string id
/// (registered in the ribbon's controls collection for the wrapper's life),
/// and the panel operations on its element. I is the kind's full interface.
template <class I>
class IRibbonControlImpl : public CEventHandlerImpl<I> {
public:
    IRibbonControlImpl(IRibbonEx& ribbon, std::wstring id) : ribbon_(ribbon), id_(std::move(id))
    {
        // Checked before Add: when a constructor throws, its destructor doesn't run, so an entry
        // made earlier would stay behind as a dangling pointer.
        if (!ribbon_.GetIdentifierManager())
            throw std::logic_error("a ribbon control needs the ribbon's identifier manager: call "
                                   "SetIdentifierManager before adding controls");
        // Only this base part exists at this point, so a virtual call through the pointer would
        // not reach the derived class yet.
        ribbon_.GetControlsCollection().Add(id_, this);
    }
    // The id alone is not enough to find the entry, since several controls can share one: labels,
    // for example, all register under the same id. The pointer tells which is meant.
    ~IRibbonControlImpl() override { ribbon_.GetControlsCollection().Remove(id_, this); }
    IRibbonControlImpl(const IRibbonControlImpl&) = delete;
    IRibbonControlImpl& operator=(const IRibbonControlImpl&) = delete;

    const std::wstring& GetId() const override { return id_; }
    // Goes through the virtual call, so a kind that overrides the two MfcControl methods, such as
    // the buttons group, changes IsEnabled and Enable as well.
    bool IsEnabled() const override { return !this->IsMfcControlDisabled(); }
    void Enable(bool enable) override { this->DisableMfcControl(!enable); }

    bool AttachToPanel(IRibbonTabPanel* panel) override { return panel && this->AttachMfcElement(panel); }

    bool DetachFromPanel(IRibbonTabPanel* panel) override
    {
        // A null panel also ends here, because dynamic_cast of a null pointer gives null.
        auto* own = dynamic_cast<IRibbonTabPanelEx*>(panel);
        if (!own || !own->RemoveMfcElement(this->GetMfcElement()))
            return false;
        // Runs only after the panel has let go of the element. Taking ownership back earlier would
        // leave two owners if the removal failed.
        return this->DetachMfcElement();
    }

    void SetToolTipText(const std::wstring& text) override { this->GetMfcElement()->SetToolTipText(text.c_str()); }
    std::wstring GetToolTipText() const override { return this->GetMfcElement()->GetToolTipText().str(); }
    void SetDescription(const std::wstring& text) override { this->GetMfcElement()->SetDescription(text.c_str()); }
    std::wstring GetDescription() const override { return this->GetMfcElement()->GetDescription().str(); }
    void SetToolTipImage(HBITMAP bitmap) override
    {
        if (auto* tooltip = Tooltip())
            tooltip->SetImage(bitmap);
    }
    HBITMAP GetToolTipImage() const override
    {
        const auto* tooltip = Tooltip();
        return tooltip ? tooltip->GetImage() : nullptr;
    }
    void ResetToolTipImage() override
    {
        if (auto* tooltip = Tooltip())
            tooltip->ResetImage();
    }
    /// The interface's 0 and 1 are stored as the tooltip's 1 (default) and 2 (on top).
    void SetToolTipImagePlacement(int placement) override
    {
        // Any value other than 0 and 1 is stored as not set and reads back as 0: after
        // SetToolTipImagePlacement(5) the getter returns 0, after 1 it returns 1.
        if (auto* tooltip = Tooltip())
            tooltip->SetPlacement(placement == 0   ? CMFCTooltipControl::PlacementDefault
                                  : placement == 1 ? CMFCTooltipControl::PlacementTop
                                                   : CMFCTooltipControl::PlacementNotSet);
    }
    int GetToolTipImagePlacement() const override
    {
        const auto* tooltip = Tooltip();
        return tooltip && tooltip->GetPlacement() == CMFCTooltipControl::PlacementTop ? 1 : 0;
    }

    void DisableMfcControl(bool disable) override
    {
        // An element without this interface ignores the order, and IsMfcControlDisabled then
        // reports false, so such a control stays enabled after Enable(false).
        if (auto* element = dynamic_cast<IDisableMfcControl*>(this->GetMfcElement()))
            element->Disable(disable);
    }

    bool IsMfcControlDisabled() const override
    {
        const auto* element = dynamic_cast<const IDisableMfcControl*>(this->GetMfcElement());
        return element && element->IsDisabled();
    }

protected:
    CMFCTooltipControl* Tooltip() { return dynamic_cast<CMFCTooltipControl*>(this->GetMfcElement()); }
    const CMFCTooltipControl* Tooltip() const { return dynamic_cast<const CMFCTooltipControl*>(this->GetMfcElement()); }
    IRibbonEx& GetRibbon() const { return ribbon_; }
    unsigned CommandId() const { return CommandIdOf(ribbon_, id_); }
    /// The command id the identifier manager gets or gives out for the id.
    static unsigned CommandIdOf(IRibbonEx& ribbon, const std::wstring& id)
    {
        return ribbon.GetIdentifierManager()->GetOrCreateId(id);
    }

private:
    // Used again in the destructor, so the ribbon and its controls collection must outlive the
    // control.
    IRibbonEx& ribbon_;
    const std::wstring id_;
};

} // namespace libribbon
