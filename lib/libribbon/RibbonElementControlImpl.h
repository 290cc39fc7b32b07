#pragma once

#include <libribbon/MFCRibbonControlPtr.h>
#include <libribbon/RibbonControlImpl.h>

#include <string>

namespace libribbon {

/// A control wrapper that owns one class-library element of the class
/// Element until a panel or another container of the class library takes it
/// over. I is the kind's full interface.
template <class I, class Element>
class IRibbonElementControlImpl : public IRibbonControlImpl<I> {
public:
    /// make() creates the element; it runs after the control is registered,
    /// so that it may ask the identifier manager for a command id.
    template <class Make>
    IRibbonElementControlImpl(IRibbonEx& ribbon, const std::wstring& id, bool released, Make make)
        : IRibbonControlImpl<I>(ribbon, id), element_(make(), released)
    {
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
    /// A container of the class library (a drop-down list, a group) took the element.
    void ReleaseElement() { element_.SetReleased(true); }

protected:
    Element* GetElement() const { return element_.Get(); }
    CMFCRibbonControlPtr<Element>& ElementHolder() { return element_; }

private:
    CMFCRibbonControlPtr<Element> element_;
};

} // namespace libribbon
